/*
 * Holds the on/off state that gates the sound player and the beep, and keeps player, menu entry
 * and settings file in step. Switch and ApplyStored both go through Set; only Switch writes the
 * file.
 */
#include "window/SoundSwitch.h"

#include "ProfileFile.h"
#include "Sound.h"
#include "SwitchSetting.h"

#include <QAction>
#include <QApplication>

namespace tarnwick {

TSoundSwitch::TSoundSwitch(TWriteError writeError, QObject* parent)
    : QObject(parent), sound_(std::make_unique<TSound>()), writeError_(std::move(writeError))
{
    setObjectName(QStringLiteral("SoundSwitch"));
}

// Defined here, where TSound is a complete type: unique_ptr needs that to delete it, and the
// header only declares the class.
TSoundSwitch::~TSoundSwitch() = default;

void TSoundSwitch::SetAction(QAction* action)
{
    action_ = action;
    if (action_)
        action_->setChecked(bOn_);
}

void TSoundSwitch::Set(bool on)
{
    bOn_ = on;
    sound_->SetEnabled(on);
    // setChecked does not emit triggered, so a menu handler connected to that signal is not called
    // back from here.
    if (action_)
        action_->setChecked(on);
}

void TSoundSwitch::Switch(bool on)
{
    // Comes before the write, so the new state holds even if the write throws.
    Set(on);
    try {
        SoundSetting.Write(on);
    } catch (const TProfileWriteError& error) {
        if (writeError_)
            writeError_(error);
    }
}

void TSoundSwitch::ApplyStored()
{
    Set(SoundSetting.Read());
}

void TSoundSwitch::Play(const QString& fileName)
{
    if (!bOn_)
        return;
    emit Played(fileName);
    sound_->Play(fileName);
}

void TSoundSwitch::Beep()
{
    if (!bOn_)
        return;
    emit Beeped();
    QApplication::beep();
}

} // namespace tarnwick
