#pragma once
// How a part of the window tells a screen reader (Qt accessibility, AT-SPI on
// Linux) that what it shows changed; the reader then asks the part's
// accessible interface what it says now.

#include <QAccessible>

class QObject;

namespace tarnwick {

class TAccessibility {
public:
    // Tells a listening reader that `object` (or its child `child`, 0 ... n-1)
    // changed; Qt drops the event at once while no reader listens.
    static void Notify(QObject* object, QAccessible::Event type, int child = -1);
};

} // namespace tarnwick
