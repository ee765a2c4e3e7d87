/*
 * Passes hints, move-hint messages and refusals on to one TStatusLine. The first two arrive by
 * signal; a refusal is fetched from the game when ShowRefusal is called.
 */
#include "status/StatusFeed.h"

#include "accessibility/Announcer.h"
#include "controls/HintRouter.h"
#include "game/Game.h"
#include "hint/MoveHint.h"
#include "status/StatusLine.h"

#include <QLabel>

namespace tarnwick {

TStatusFeed::TStatusFeed(const TGame& game, TControls controls, const TMoveHint& moveHint, QObject* parent)
    : QObject(parent), game_(game), controls_(controls), line_(std::make_unique<TStatusLine>(*controls.StatusBar)),
      hints_(new THintRouter(this))
{
    connect(hints_, &THintRouter::HintChanged, this, &TStatusFeed::DisplayHint);
    connect(&moveHint, &TMoveHint::MessageChanged, this,
            [this](const QString& message) { line_->SetMoveHint(message); });
    // Started after the connections above, so that no hint change is missed.
    hints_->WatchApplication();
}

TStatusFeed::~TStatusFeed() = default;

void TStatusFeed::DisplayHint(const QString& hint)
{
    // Read before the new hint replaces it; it tells which label to turn off.
    const QString last = line_->ControlHint();
    line_->SetControlHint(hint);
    for (QLabel* label : controls_.InfoLabels) {
        const QString own = THintRouter::LongHint(THintRouter::Hint(label));
        if (hint == own)
            label->setEnabled(true);
        if (last == own)
            label->setEnabled(false);
    }
}

void TStatusFeed::ShowRefusal()
{
    const TRefusalNote& refusal = game_.LastRefusal();
    // The count is compared, not the reason, so the same refusal given twice is shown again. Of
    // several since the last call, just the latest appears.
    if (refusal.iCount == iRefusalsShown_)
        return;
    iRefusalsShown_ = refusal.iCount;
    line_->ShowRefusal(QString::fromLatin1(RefusalText(refusal.Reason)));
    controls_.Announcer->Announce(QString::fromLatin1(RefusalText(refusal.Reason)));
}

void TStatusFeed::ClearRefusal()
{
    line_->ClearRefusal();
}

} // namespace tarnwick
