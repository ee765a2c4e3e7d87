#pragma once
// The seconds left for the player's move, counted down one step per second.
// A commit holds the count; the next turn starts it again at the full time.
// It is given its steps and never reads a clock.
#include "GameGlobals.h"
#include <cstdint>
#include <string>

namespace tarnwick {

class TMoveTimer {
public:
    enum class TStep : std::uint8_t {
        Idle,    // held by a commit, or not running
        Counted, // one second less
        Waiting, // at 0, waiting for a held card to be let go
        RanOut,  // the move's time is over; the timer is held until the next turn
    };

    // A new game: the seconds per move, running only when the game has a limit.
    void Start(int secondsPerMove, bool bLimited)
    {
        iSeconds_ = secondsPerMove;
        iTag_ = secondsPerMove;
        bEnabled_ = bLimited;
    }
    // The game is over or abandoned: no more steps.
    void Stop() { bEnabled_ = false; }
    // A commit, a pass or a time-out holds the count until the next turn.
    void Hold() { iTag_ = CountDownStopped; }
    // The next turn: the full time again.
    void Restart() { iTag_ = iSeconds_; }

    // bCardHeld: a card is held with the mouse, which the time-out waits for.
    // bCommitting: a commit is under way, which the time-out never cuts into.
    TStep Step(bool bCardHeld, bool bCommitting)
    {
        if (!bEnabled_ || iTag_ == CountDownStopped)
            return TStep::Idle;
        if (iTag_ > 0 || (bCommitting && !bCardHeld)) {
            --iTag_;
            return TStep::Counted;
        }
        if (bCardHeld)
            return TStep::Waiting;
        iTag_ = CountDownStopped;
        return TStep::RanOut;
    }

    bool bEnabled() const { return bEnabled_; }
    // Seconds left for the move, or CountDownStopped while held.
    int iTag() const { return iTag_; }
    int iSecondsPerMove() const { return iSeconds_; }
    // The time panel's text for the seconds left.
    std::string PanelText() const { return TimeLeftText(iTag_); }
    static std::string TimeLeftText(int seconds) { return "Time Left: " + std::to_string(seconds) + " seconds"; }

private:
    bool bEnabled_ = false;
    int iSeconds_ = 0;
    int iTag_ = CountDownStopped;
};

} // namespace tarnwick
