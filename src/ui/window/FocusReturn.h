#pragma once
// Gives the keyboard back whenever a modal dialog of the application closes:
// to the dialog still open beneath it, else to the window, so accelerators work
// again without a click. Without a window manager, or with a picky one, nobody
// else does.

#include <QObject>
#include <QPointer>

class QWidget;

namespace tarnwick {

class TFocusReturn : public QObject {
    Q_OBJECT

public:
    // Watches the whole application for `window`, which it does not own.
    explicit TFocusReturn(QWidget* window);

    // The modal dialogs closed so far that gave the keyboard back to the window.
    int Returns() const { return iReturns_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiveBack();

    QPointer<QWidget> window_;
    bool bPosted_ = false;
    int iReturns_ = 0;
};

} // namespace tarnwick
