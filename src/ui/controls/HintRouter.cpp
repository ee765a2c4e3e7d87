/*
 * Turns the mouse's enter and leave events into announcements of the long hint now in force. The
 * event filter only notes the likely hovered widget in pending_ and queues one SettleHover; that
 * hands the widget to HoverWidget, which searches up its parents and emits when the text differs.
 * The hint itself is stored on the widget as a dynamic property, so the router keeps no table of
 * widgets.
 */
#include "controls/HintRouter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace tarnwick {

namespace {
constexpr const char* HintProperty = "tarnwickHint";
}

THintRouter::THintRouter(QObject* parent) : QObject(parent) {}

QString THintRouter::ShortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString THintRouter::LongHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    // "New|Start a new game" gives "Start a new game" here and "New" in ShortHint; "New|" gives an
    // empty long hint.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void THintRouter::SetHint(QWidget* widget, const QString& hint)
{
    if (!widget)
        return;
    widget->setProperty(HintProperty, hint);
    widget->setToolTip(ShortHint(hint));
    // A reader gets the whole sentence the status bar would show under the mouse.
    widget->setAccessibleDescription(LongHint(hint));
}

QString THintRouter::Hint(const QWidget* widget)
{
    return widget ? widget->property(HintProperty).toString() : QString();
}

QString THintRouter::EffectiveHint(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString hint = Hint(w);
        // An empty hint counts as none, so the search goes on to the parent.
        if (!hint.isEmpty())
            return hint;
    }
    return {};
}

void THintRouter::WatchApplication()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void THintRouter::HoverWidget(const QWidget* widget)
{
    const QString hint = LongHint(EffectiveHint(widget));
    if (hint == current_)
        return;
    current_ = hint;
    emit HintChanged(current_);
}

bool THintRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Enter || type == QEvent::Leave) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Moving between two controls gives a leave, then enters from the
        // outermost new parent down to the control itself. Settling once after
        // the burst turns that into a single hint change.
        if (type == QEvent::Enter) {
            pending_ = widget;
            pendingSet_ = true;
        } else if (!pendingSet_ || pending_ == widget) {
            // Leaving a control puts the mouse over its parent until an enter says otherwise;
            // leaving a window puts it over nothing.
            pending_ = widget->isWindow() ? nullptr : widget->parentWidget();
            pendingSet_ = true;
        }
        if (!settlePosted_) {
            settlePosted_ = true;
            QMetaObject::invokeMethod(this, &THintRouter::SettleHover, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void THintRouter::SettleHover()
{
    // Cleared first, so that an event during HoverWidget can queue another settling.
    settlePosted_ = false;
    if (!pendingSet_)
        return;
    pendingSet_ = false;
    // If the widget was destroyed while the call was queued, the QPointer is null and the hint
    // becomes empty.
    HoverWidget(pending_.data());
}

} // namespace tarnwick
