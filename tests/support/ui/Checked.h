#pragma once
// A QVERIFY or QCOMPARE inside a helper returns from the helper alone, and the
// test that called it would go on past a failed step. A helper runs its checks
// through Checked and answers whether they held; its caller QVERIFYs that
// answer, so the test stops at the step that failed.

#include <QTest>

#include <utility>

namespace tarnwick::test {

template <typename TChecks>
[[nodiscard]] bool Checked(TChecks&& checks)
{
    std::forward<TChecks>(checks)();
    return !QTest::currentTestFailed();
}

} // namespace tarnwick::test
