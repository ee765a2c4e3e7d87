/*
 * Keeps one on/off setting, read at construction; a switch updates the flag, menu entry and
 * listeners before it is stored.
 */
#include "window/HighContrastSwitch.h"

#include "ProfileFile.h"
#include "SwitchSetting.h"

#include <QAction>

namespace tarnwick {

THighContrastSwitch::THighContrastSwitch(TWriteError writeError, QObject* parent)
    : QObject(parent), writeError_(std::move(writeError)), bOn_(HighContrastSetting.Read())
{
    setObjectName(QStringLiteral("HighContrastSwitch"));
}

void THighContrastSwitch::SetAction(QAction* action)
{
    action_ = action;
    // An action attached later takes on the current state; null detaches it.
    if (action_)
        action_->setChecked(bOn_);
}

void THighContrastSwitch::Switch(bool on)
{
    bOn_ = on;
    if (action_)
        action_->setChecked(on);
    emit Changed(on);
    // A refused write costs the stored switch, never the one just made.
    try {
        HighContrastSetting.Write(on);
    } catch (const TProfileWriteError& error) {
        // Without a handler the error ends here unreported.
        if (writeError_)
            writeError_(error);
    }
}

} // namespace tarnwick
