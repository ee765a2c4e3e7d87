#include "window/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tarnwick {

TFocusReturn::TFocusReturn(QWidget* window) : QObject(window), window_(window)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && !bPosted_) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal() && widget != window_) {
            // After the hide has run its course: the dialog's own exec() may
            // still be returning, and another dialog may open straight away.
            bPosted_ = true;
            QTimer::singleShot(0, this, &TFocusReturn::GiveBack);
        }
    }
    return QObject::eventFilter(watched, event);
}

void TFocusReturn::GiveBack()
{
    bPosted_ = false;
    // A dialog still open (one over another, or the next one already up) gets the keyboard.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal->isVisible())
            modal->activateWindow();
        return;
    }
    if (!window_ || !window_->isVisible())
        return;
    window_->activateWindow();
    window_->raise();
    if (!window_->focusWidget() || !window_->focusWidget()->isVisible())
        window_->setFocus(Qt::ActiveWindowFocusReason);
    ++iReturns_;
}

} // namespace tarnwick
