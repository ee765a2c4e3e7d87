/*
 * Sends a change of an object, or of one of its children, to Qt's accessibility layer; a null
 * object sends nothing.
 */
#include "accessibility/Accessibility.h"

namespace tarnwick {

void TAccessibility::Notify(QObject* object, QAccessible::Event type, int child)
{
    if (!object)
        return;
    QAccessibleEvent event(object, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarnwick
