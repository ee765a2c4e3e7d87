#include "accessibility/Announcer.h"

#include "accessibility/Accessibility.h"

#include <QTimer>

namespace tarnwick {

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    // One pixel that paints nothing and takes no mouse: a hidden widget is no
    // alert a reader would speak, so it must stay shown.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TAnnouncer::Announce(const QString& text)
{
    const QString said = text.simplified();
    if (said.isEmpty())
        return;
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &TAnnouncer::Flush);
    pending_.append(said);
}

void TAnnouncer::Flush()
{
    if (pending_.isEmpty())
        return;
    text_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    setAccessibleName(text_);
    // Appearing again is what makes a reader speak an alert it already knows.
    if (QAccessible::isActive() && isVisible()) {
        TAccessibility::Notify(this, QAccessible::ObjectHide);
        TAccessibility::Notify(this, QAccessible::ObjectShow);
        TAccessibility::Notify(this, QAccessible::Alert);
    }
}

} // namespace tarnwick
