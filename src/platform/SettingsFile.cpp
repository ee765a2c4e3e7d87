/*
 * Maps the game's few settings to sections and keys of one profile file. Each function opens the
 * file afresh, and a writer collects its keys and then calls Close(), which is where the file is
 * replaced and where a failure is thrown. A caller can pass that error to TSettingsWriteNotice to
 * get the text for the player.
 */
#include "SettingsFile.h"

#include "ProfileFile.h"

namespace tarnwick {

namespace {
// Renaming one of these makes values already stored under the old name read as defaults.
constexpr const char* PlayerInfo = "Player Info";
constexpr const char* GameOptions = "Game Options";
constexpr const char* NameKey = "Name";
constexpr const char* LastGameTypeKey = "Last Game Type";
constexpr const char* DeckImageKey = "Deck Image";
constexpr const char* GameTypeKey = "Game Type";
} // namespace

TSetupKeys TSettingsFile::ReadSetupKeys()
{
    // One opening serves all four reads, so they come from the same state of the file.
    const TProfileFile file(FileName);
    TSetupKeys keys;
    keys.Name = file.ReadString(PlayerInfo, NameKey, "");
    keys.iLastGameType = file.ReadInt(PlayerInfo, LastGameTypeKey, 0);
    // A choice the dialog does not offer would start a game without a time
    // option and be written back for ever.
    if (keys.iLastGameType < 0 || keys.iLastGameType > 3)
        keys.iLastGameType = 0;
    // Only the time choice is limited to its range; this and the game type are handed on as read.
    keys.iDeckImage = file.ReadInt(GameOptions, DeckImageKey, 1);
    keys.iGameType = file.ReadInt(GameOptions, GameTypeKey, 1);
    return keys;
}

void TSettingsFile::WritePlayerInfo(const std::string& name, int lastGameType)
{
    TProfileFile file(FileName);
    file.WriteString(PlayerInfo, NameKey, name);
    file.WriteInt(PlayerInfo, LastGameTypeKey, lastGameType);
    file.Close();
}

void TSettingsFile::WriteStartChoice(const std::string& name, int lastGameType, int gameType)
{
    TProfileFile file(FileName);
    file.WriteString(PlayerInfo, NameKey, name);
    file.WriteInt(PlayerInfo, LastGameTypeKey, lastGameType);
    file.WriteInt(GameOptions, GameTypeKey, gameType);
    // All three keys go out in one Close(), so the file never holds a new name beside an old game
    // type.
    file.Close();
}

int TSettingsFile::ReadDeckImage()
{
    // The default must stay the same as in ReadSetupKeys.
    return TProfileFile(FileName).ReadInt(GameOptions, DeckImageKey, 1);
}

void TSettingsFile::WriteDeckImage(int deckImage)
{
    TProfileFile file(FileName);
    file.WriteInt(GameOptions, DeckImageKey, deckImage);
    file.Close();
}

std::optional<std::string> TSettingsWriteNotice::Text(const TProfileWriteError& error)
{
    // Nullopt means there is nothing new to show, not that the write succeeded.
    if (!told_.FirstTime(error.Path(), error.Why()))
        return std::nullopt;
    return std::string(error.what()) + "\n\nThe settings of this game will not be kept.";
}

} // namespace tarnwick
