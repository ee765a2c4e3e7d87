/*
 * Checks a screen's size and depth against the game's minimum and, where one falls short, lets the
 * player choose whether to continue.
 */
#include "ScreenCheck.h"

#include <QMessageBox>
#include <QScreen>

namespace tarnwick {

bool TScreenCheck::NeedsWarning(int width, int height, int depth)
{
    // One short measure is enough: 1920 x 1080 at 8 bits still warns.
    return width < MinWidth || height < MinHeight || depth < MinDepth;
}

QString TScreenCheck::WarningText()
{
    return QStringLiteral("You must be running in at least 800x600 16 bit graphics mode.\r\nDo you wish to continue?");
}

bool TScreenCheck::Confirm(const QScreen* screen)
{
    // Without a screen nothing can be measured, so the question is put.
    if (screen) {
        const QSize size = screen->geometry().size();
        if (!NeedsWarning(size.width(), size.height(), screen->depth()))
            return true;
    }
    // Parentless: no window of the game exists yet.
    const auto answer = QMessageBox::warning(nullptr, QStringLiteral("Tarnwick"), WarningText(),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

} // namespace tarnwick
