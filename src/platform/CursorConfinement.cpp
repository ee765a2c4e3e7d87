#include "CursorConfinement.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace tarnwick {

QPoint ClampToRect(QPoint point, const QRect& rect)
{
    if (rect.isEmpty())
        return point;
    return {std::clamp(point.x(), rect.left(), rect.right()), std::clamp(point.y(), rect.top(), rect.bottom())};
}

QRect ShrinkForPicture(const QRect& area, QPoint hotSpot, QSize picture)
{
    if (area.isEmpty())
        return {};
    // The picture's left edge may go from area.left() to area.right() + 1 - width,
    // so the pointer from there plus the hot spot; likewise downwards.
    const int width = std::max(1, area.width() - picture.width() + 1);
    const int height = std::max(1, area.height() - picture.height() + 1);
    return {area.left() + hotSpot.x(), area.top() + hotSpot.y(), width, height};
}

TCursorConfinement::TCursorConfinement(QObject* parent) : TCursorConfinement(PlatformMode(), parent) {}

TCursorConfinement::TCursorConfinement(TMode mode, QObject* parent) : QObject(parent), mode_(mode) {}

TCursorConfinement::~TCursorConfinement()
{
    // A grab left behind would keep the pointer from every other program.
    Release();
}

TCursorConfinement::TMode TCursorConfinement::PlatformMode()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return TMode::ClampOnly;
    // Wayland and the embedded platforms do not let a client place the pointer.
    const QString name = QGuiApplication::platformName();
    const bool bMovable = name == QLatin1String("xcb") || name == QLatin1String("offscreen") ||
                          name == QLatin1String("windows") || name == QLatin1String("cocoa");
    return bMovable ? TMode::MovePointer : TMode::ClampOnly;
}

void TCursorConfinement::Confine(const QRect& screenRect, QWindow* grabWindow)
{
    rect_ = screenRect;
    bActive_ = true;
    if (mode_ != TMode::MovePointer)
        return;

    // The offscreen test screen has no pointer of its own to grab.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        grabWindow = nullptr;
    if (grabWindow_ && grabWindow_ != grabWindow)
        grabWindow_->setMouseGrabEnabled(false);
    grabWindow_ = grabWindow;
    // Asked again on every call: a grab asked for before the window was on
    // screen, or lost to another program meanwhile, takes now.
    if (grabWindow_)
        grabWindow_->setMouseGrabEnabled(true);
    if (!bFiltering_) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(this);
            bFiltering_ = true;
        }
    }
    const QPoint pos = QCursor::pos();
    const QPoint inside = Clamp(pos);
    if (inside != pos)
        QCursor::setPos(inside);
}

void TCursorConfinement::Release()
{
    bActive_ = false;
    if (grabWindow_)
        grabWindow_->setMouseGrabEnabled(false);
    grabWindow_ = nullptr;
    if (bFiltering_) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
        bFiltering_ = false;
    }
}

QPoint TCursorConfinement::Clamp(QPoint screenPos) const
{
    return bActive_ ? ClampToRect(screenPos, rect_) : screenPos;
}

bool TCursorConfinement::eventFilter(QObject* watched, QEvent* event)
{
    if (bActive_ && event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint inside = ClampToRect(pos, rect_);
        if (inside != pos) {
            // Moving the pointer back brings a new move event from inside; this one
            // is dropped so nothing ever acts on a position outside the rectangle.
            QCursor::setPos(inside);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarnwick
