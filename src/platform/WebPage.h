#pragma once
// The product web page, opened in the player's default browser. The address is
// fixed here and never taken from anything the program reads or is given.

#include <QString>

namespace tarnwick {

class TWebPage {
public:
    static constexpr const char* ProductAddress = "https://tarnwick.example.org/";

    static QString Address() { return QString::fromLatin1(ProductAddress); }
    // Asks the desktop to open the page; false when no browser could be started.
    static bool Open();
};

} // namespace tarnwick
