#pragma once
// The main window as the window tests make one for each test function: on the
// fake dialogs (or the real ones), and its first game started past the
// tutorial and the setup dialog with the settings the test gives.

#include "FakeWindowDialogs.h"
#include "window/MainWindow.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdint>
#include <memory>

namespace tarnwick::test {

class TWindowUnderTest {
public:
    // Seed 42 deals the games the window tests are written for.
    static constexpr std::uint64_t Seed = 42;

    TFakeWindowDialogs Dialogs;

    // A new window on fresh fake dialogs, for init().
    void Make()
    {
        Dialogs = {};
        MakeWithRealDialogs();
        window_->SetDialogs(Dialogs);
    }
    // A new window that opens its real dialogs.
    void MakeWithRealDialogs()
    {
        window_.reset();
        window_ = std::make_unique<TMainWindow>(Seed);
    }
    // For cleanup().
    void Drop() { window_.reset(); }

    // Shows the window and starts its first game with these settings, whether
    // the activation or the direct call gets there first. False when the
    // window never came on screen.
    [[nodiscard]] bool Start(const TGameSettings& settings)
    {
        window_->SetStartSettings(settings);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get()))
            return false;
        window_->FormActivate();
        QCoreApplication::processEvents();
        return true;
    }

    TMainWindow* get() const { return window_.get(); }
    TMainWindow* operator->() const { return window_.get(); }
    TMainWindow& operator*() const { return *window_; }

private:
    std::unique_ptr<TMainWindow> window_;
};

} // namespace tarnwick::test
