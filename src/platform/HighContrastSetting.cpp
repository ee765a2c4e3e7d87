/*
 * Keeps the switch as an integer; a value other than 1, such as 2, reads as off, and Close saves.
 */
#include "HighContrastSetting.h"

#include "ProfileFile.h"
#include "SettingsFile.h"

namespace tarnwick {

bool THighContrastSetting::Read()
{
    return TProfileFile(TSettingsFile::FileName).ReadInt(Section, Key, 0) == 1;
}

void THighContrastSetting::Write(bool on)
{
    TProfileFile file(TSettingsFile::FileName);
    file.WriteInt(Section, Key, on ? 1 : 0);
    file.Close();
}

} // namespace tarnwick
