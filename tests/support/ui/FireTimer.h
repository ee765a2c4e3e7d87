#pragma once
// Runs now whatever a timer runs when its interval is up, through the timer's
// own timeout signal: a test steps a dialog's timer, connection included,
// instead of waiting for it. The timer itself goes on as it was.

#include <QMetaObject>
#include <QTest>
#include <QTimer>

inline void FireTimer(QTimer& timer)
{
    QVERIFY(QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection));
}
