#pragma once
// The main window's clocks: the one-second count-down of a move
// (CountDownTimer) and trigger of the end of a game (AnimateTimer), which feed
// the game's Tick() and follow its switches, and the OK button's frames
// (AnimTimer). A second that falls while the window holds the clock is
// dropped, never made up later.

#include "input/GameCall.h"
#include "tabletop/OkAnimation.h"

#include <QObject>

#include <functional>

class QPushButton;
class QTimer;

namespace tarnwick {

class TGame;

class TGameTimers : public QObject {
    Q_OBJECT

public:
    static constexpr int AnimInterval = 150;
    static constexpr int SecondInterval = 1000;

    struct THooks {
        // Runs a call into the game as the window runs its own.
        TGameCall GameCall;
        // True while a second must not reach the game: a dialog is up, or the
        // game is inside a call that opened one.
        std::function<bool()> Held;
        // True once the window is closing: no timer starts again.
        std::function<bool()> Closing;
    };

    // The timers are children of this object; `ok` shows the animation.
    TGameTimers(TGame& game, QPushButton& ok, THooks hooks, QObject* parent);

    // One second of game time through either timer; the game counts both in one Tick().
    void CountDownTimerTimer();
    void EndOfGameTimerTimer();
    // One frame of the OK button's drawing animation.
    void OkAnimationTimerTimer();

    // The one-second timers run as the game's switches say.
    void Sync();
    // The clock goes on after a dialog: the next second is a whole one.
    void RestartSeconds();
    void StartOkAnimation();
    // The window closes: every timer stops.
    void Stop();

private:
    QTimer* MakeTimer(const char* name, int interval, void (TGameTimers::*handler)());
    void FeedTick();

    TGame& game_;
    QPushButton& ok_;
    THooks hooks_;
    QTimer* CountDownTimer_;
    QTimer* endOfGameTimer_;   // "AnimateTimer": one second, starts the end of a game
    QTimer* okAnimationTimer_; // "AnimTimer": the OK button's frames
    TOkAnimation okAnimation_;
    int animFrameShown_ = 0;
    qreal animIconRatio_ = 0;
};

} // namespace tarnwick
