/*
 * Keeps one flag in the settings file: a missing key falls back to 1, and any nonzero number reads
 * as on.
 */
#include "TutorialSetting.h"

#include "ProfileFile.h"
#include "SettingsFile.h"

namespace tarnwick {

bool TTutorialSetting::Read()
{
    return TProfileFile(TSettingsFile::FileName).ReadInt(Section, Key, 1) != 0;
}

void TTutorialSetting::Write(bool on)
{
    TProfileFile file(TSettingsFile::FileName);
    file.WriteInt(Section, Key, on ? 1 : 0);
    file.Close();
}

} // namespace tarnwick
