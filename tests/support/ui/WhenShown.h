#pragma once
// Runs a test's part in a dialog that opens itself modally: `act` runs once,
// from the dialog's own event loop, right after the dialog is first shown. No
// polling; a dialog never shown never runs it.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

class TWhenShown : public QObject {
public:
    TWhenShown(QWidget& dialog, std::function<void()> act) : act_(std::move(act)) { dialog.installEventFilter(this); }

    bool Ran() const { return bRan_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && act_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                bRan_ = true;
                std::function<void()> act = std::move(act_);
                act_ = nullptr;
                act();
            });
        }
        return false;
    }

private:
    std::function<void()> act_;
    bool bRan_ = false;
};
