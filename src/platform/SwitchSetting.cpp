/*
 * Reads and writes one switch as a number in the settings file; a stored 7 reads as on or off,
 * whichever is the default.
 */
#include "SwitchSetting.h"

#include "ProfileFile.h"
#include "SettingsFile.h"

namespace tarnwick {

bool TSwitchSetting::Read() const
{
    const int value = TProfileFile(TSettingsFile::FileName).ReadInt(Section, Key, bDefault ? 1 : 0);
    return bDefault ? value != 0 : value == 1;
}

void TSwitchSetting::Write(bool on) const
{
    TProfileFile file(TSettingsFile::FileName);
    file.WriteInt(Section, Key, on ? 1 : 0);
    file.Close();
}

} // namespace tarnwick
