/*
 * Supplies the settings for the next game and decides whether the tutorial is due. Settings()
 * either returns the given start settings at once or reads the stored keys, fills the setup dialog
 * from them and stores the answer. Refused writes go to the writeError_ callback, if one is set,
 * and stop neither path.
 */
#include "flow/StartFlow.h"

#include "ProfileFile.h"
#include "SettingsFile.h"
#include "SwitchSetting.h"
#include "cards/Random.h"
#include "dialogs/WindowDialogs.h"

#include <QStringDecoder>

#include <chrono>

namespace tarnwick {

namespace {

// The settings file is written in UTF-8; a file from elsewhere may hold Latin-1.
QString SettingText(const std::string& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error too. The decoding happens on
    // conversion to QString, so hasError() means something only after that line. A lone byte 0xE9
    // fails as UTF-8 and comes back as the Latin-1 letter é.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

} // namespace

std::uint64_t TStartFlow::ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

TStartFlow::TStartFlow(std::uint64_t seed) : bClockSeeded_(seed == 0), iSeed_(seed != 0 ? seed : ClockSeed()) {}

bool TStartFlow::TutorialDue()
{
    // The first start is spent by the call itself, even when the answer is no, so turning the
    // questions on later does not bring the tutorial up.
    const bool first = bFirstStart_;
    bFirstStart_ = false;
    return first && bAskForSettings_ && TutorialSetting.Read();
}

void TStartFlow::ShowTutorial(TWindowDialogs& dialogs)
{
    const bool before = TutorialSetting.Read();
    const bool after = dialogs.ShowTutorial(before);
    // An unchanged box writes nothing, so it cannot raise a write error either.
    if (after == before)
        return;
    try {
        TutorialSetting.Write(after);
    } catch (const TProfileWriteError& error) {
        if (writeError_)
            writeError_(error);
    }
}

std::optional<TGameSettings> TStartFlow::Settings(TWindowDialogs& dialogs)
{
    if (!bAskForSettings_)
        return startSettings_;

    if (bClockSeeded_)
        iSeed_ = ClockSeed();
    const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
    if (beforeSetup_)
        beforeSetup_(keys);
    TSetupFields fields;
    fields.Name = SettingText(keys.Name);
    fields.iGameTimeChoice = keys.iLastGameType;
    fields.bHighScoringGame = keys.iGameType == 1;
    if (fields.Name.isEmpty()) {
        // The generator is made afresh from iSeed_: a fixed seed such as 7 suggests the same name
        // at each setup, while a clock seed was renewed above.
        TRandom pick(iSeed_);
        const int index = pick.UniformIndex(static_cast<int>(TDirectPlayForm::BuiltInNames.size()));
        fields.Name = QString::fromLatin1(TDirectPlayForm::BuiltInNames[static_cast<std::size_t>(index)]);
    }

    const TSetupChoice choice = dialogs.AskSettings(fields);
    const std::string name = choice.Name.toStdString();
    // A refused write costs the stored settings, never the game: the choice
    // the player just made still applies.
    try {
        // The game kind is stored only on a start, as 1 for high-scoring and 2 otherwise, matching
        // the test for 1 above. Leaving the dialog without a start still keeps the name and the
        // game time.
        if (choice.bStart)
            TSettingsFile::WriteStartChoice(name, choice.iGameTimeChoice, choice.bHighScoringGame ? 1 : 2);
        else
            TSettingsFile::WritePlayerInfo(name, choice.iGameTimeChoice);
    } catch (const TProfileWriteError& error) {
        if (writeError_)
            writeError_(error);
    }
    if (!choice.bStart)
        return std::nullopt;

    TGameSettings settings;
    settings.PlayerName = name;
    settings.iGameTimeChoice = choice.iGameTimeChoice;
    settings.bHighScoringGame = choice.bHighScoringGame;
    return settings;
}

} // namespace tarnwick
