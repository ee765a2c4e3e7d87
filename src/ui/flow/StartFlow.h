#pragma once
// What happens before a game is dealt: the settings it starts with (asked
// through the setup dialog, or given) and the tutorial on the first start of a
// run, which the player may turn off in the tutorial itself. The deal number comes from the game's own deal numbers.

#include "game/Game.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarnwick {

class TProfileWriteError;
class TWindowDialogs;
struct TSetupKeys;

class TStartFlow {
public:
    // Called with the settings file's keys before the setup dialog opens.
    using TBeforeSetup = std::function<void(const TSetupKeys& keys)>;
    // Told a refused write of the player's choice; the game starts all the same.
    using TWriteError = std::function<void(const TProfileWriteError& error)>;

    // `seed` draws the suggested names; 0 seeds from the clock, and then the
    // name is drawn anew at every setup.
    explicit TStartFlow(std::uint64_t seed);

    static std::uint64_t ClockSeed();

    // The settings a game starts with while the player is not asked for them.
    void SetStartSettings(const TGameSettings& settings) { startSettings_ = settings; }
    const TGameSettings& StartSettings() const { return startSettings_; }
    // Whether a start shows the tutorial (first start of a run only) and asks
    // through the setup dialog, as the program does. Off, a game starts at once
    // with StartSettings() and nothing modal opens.
    void SetAskForSettings(bool ask) { bAskForSettings_ = ask; }
    bool AskForSettings() const { return bAskForSettings_; }
    void SetBeforeSetup(TBeforeSetup before) { beforeSetup_ = std::move(before); }
    void SetWriteError(TWriteError writeError) { writeError_ = std::move(writeError); }

    // True at the first start of a run when the player is asked, unless the
    // player unchecked "Show this tutorial at start".
    bool TutorialDue();
    // The tutorial window; its "Show this tutorial at start" box comes from
    // the settings file, and goes back there when the player changed it.
    void ShowTutorial(TWindowDialogs& dialogs);
    // The settings of the next game, asked and stored, or the start settings.
    // No value after QUIT.
    std::optional<TGameSettings> Settings(TWindowDialogs& dialogs);

private:
    TGameSettings startSettings_;
    bool bAskForSettings_ = false;
    bool bFirstStart_ = true;
    bool bClockSeeded_;
    std::uint64_t iSeed_;
    TBeforeSetup beforeSetup_;
    TWriteError writeError_;
};

} // namespace tarnwick
