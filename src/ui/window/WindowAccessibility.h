#pragma once
// The window's parts as a screen reader meets them (Qt accessibility, AT-SPI
// on Linux): the board as a table of 121 named squares, each rack slot as a
// named card, the sort bars as buttons, the status bar as its three panels,
// the announcer as an alert. Everything a part says is built by
// TAccessibleNames from what it shows; the parts tell their own changes
// through TAccessibility::Notify.

namespace tarnwick {

class TWindowAccessibility {
public:
    // Registers the interfaces of our own widgets; once per program, before
    // the first window is built (later calls do nothing).
    static void Install();
};

} // namespace tarnwick
