/*
 * Decides whether the game may go on with the given screen: Confirm compares size and depth with
 * the minimum and, when one falls short, hands the question to a callback, by default the warning
 * box.
 */
#include "app/ScreenCheck.h"

#include <QMessageBox>
#include <QScreen>

namespace tarnwick {

bool TScreenCheck::NeedsWarning(int width, int height, int depth)
{
    return width < MinWidth || height < MinHeight || depth < MinDepth;
}

QString TScreenCheck::WarningText()
{
    return QStringLiteral("You must be running in at least 800x600 16 bit graphics mode.\r\nDo you wish to continue?");
}

std::unique_ptr<QMessageBox> TScreenCheck::WarningBox()
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Tarnwick"), WarningText(),
                                             QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

bool TScreenCheck::AskToGoOn()
{
    return WarningBox()->exec() == QMessageBox::Yes;
}

bool TScreenCheck::Confirm(const QScreen* screen, const std::function<bool()>& ask)
{
    if (screen) {
        const QSize size = screen->geometry().size();
        if (!NeedsWarning(size.width(), size.height(), screen->depth()))
            return true;
    }
    // The callback runs for a missing or lacking screen alone and must not be empty: calling an
    // empty std::function throws.
    return ask();
}

} // namespace tarnwick
