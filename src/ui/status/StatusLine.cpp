/*
 * Keeps three texts and a flag for the later hint; Text picks one of them and Show pushes it to
 * the panel.
 */
#include "status/StatusLine.h"

#include "status/StatusBarPanels.h"

namespace tarnwick {

void TStatusLine::SetControlHint(const QString& hint)
{
    controlHint_ = hint;
    bMoveHintNewer_ = false;
    Show();
}

void TStatusLine::SetMoveHint(const QString& message)
{
    moveHint_ = message;
    bMoveHintNewer_ = true;
    Show();
}

void TStatusLine::ShowRefusal(const QString& reason)
{
    refusal_ = reason;
    if (!refusal_.isEmpty())
        Show();
}

void TStatusLine::ClearRefusal()
{
    if (refusal_.isEmpty())
        return;
    refusal_.clear();
    // Puts the control hint first even if a move hint came later; the move hint is kept and shows
    // when the control hint is empty.
    bMoveHintNewer_ = false;
    Show();
}

QString TStatusLine::Text() const
{
    if (!refusal_.isEmpty())
        return refusal_;
    const QString& newer = bMoveHintNewer_ ? moveHint_ : controlHint_;
    const QString& older = bMoveHintNewer_ ? controlHint_ : moveHint_;
    return newer.isEmpty() ? older : newer;
}

void TStatusLine::Show()
{
    bar_.SetHintText(QLatin1Char(' ') + Text());
}

} // namespace tarnwick
