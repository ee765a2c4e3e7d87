#pragma once
// The window's parts as a screen reader meets them (Qt accessibility, AT-SPI
// on Linux): the board as a table of 121 named squares, each rack slot as a
// named card, the sort bars as buttons, the status bar as its three panels.
// Everything a part says is built by TAccessibleNames from what it shows.

#include <QAccessible>

class QObject;

namespace tarnwick {

class TAccessibility {
public:
    // Registers the interfaces of our own widgets; once per program, before
    // the first window is built (later calls do nothing).
    static void Install();
    // Tells a listening reader that `object` (or its child `child`, 0 ... n-1)
    // changed; Qt drops the event at once while no reader listens.
    static void Notify(QObject* object, QAccessible::Event type, int child = -1);
};

} // namespace tarnwick
