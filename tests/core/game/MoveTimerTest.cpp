/*
 * Drives TMoveTimer directly, feeding Step its two flags and reading back the outcome and the tag.
 * A table checks a single step from a chosen tag on a fresh timer. A second test walks one timer
 * through holding, restarting and stopping, where each call depends on what the earlier ones left
 * behind.
 */
#include "game/MoveTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

using TStep = TMoveTimer::TStep;

struct TStepCase {
    const char* Name;
    int iStartAt; // the tag the timer is brought to before the step
    bool bCardHeld;
    bool bCommitting;
    TStep Expected;
    int iTagAfter;
};

TEST(MoveTimerTest, StepsFromEachState)
{
    const std::vector<TStepCase> cases = {
        {"counts down", 5, false, false, TStep::Counted, 4},
        {"counts down under a held card", 5, true, false, TStep::Counted, 4},
        {"runs out at zero", 0, false, false, TStep::RanOut, CountDownStopped},
        {"waits at zero for a held card", 0, true, false, TStep::Waiting, 0},
        {"counts past zero through a commit", 0, false, true, TStep::Counted, -1},
        {"a held card outranks a commit at zero", 0, true, true, TStep::Waiting, 0},
    };
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoveTimer timer;
        timer.Start(c.iStartAt, true);
        EXPECT_EQ(timer.Step(c.bCardHeld, c.bCommitting), c.Expected);
        EXPECT_EQ(timer.iTag(), c.iTagAfter);
    }
}

TEST(MoveTimerTest, HoldStopAndRestart)
{
    TMoveTimer timer;
    timer.Start(30, true);
    timer.Step(false, false);
    // Hold overwrites the tag with CountDownStopped, yet Restart brings back 30 and not the 29
    // reached by the step before: the limit given to Start outlives the tag.
    timer.Hold();
    EXPECT_EQ(timer.Step(false, false), TStep::Idle);
    EXPECT_EQ(timer.iTag(), CountDownStopped);
    timer.Restart();
    EXPECT_EQ(timer.iTag(), 30);
    EXPECT_EQ(timer.PanelText(), "Time Left: 30 seconds");
    // Unlike Hold, Stop leaves the tag at 30.
    timer.Stop();
    EXPECT_EQ(timer.Step(false, false), TStep::Idle);
    EXPECT_EQ(timer.iTag(), 30);

    TMoveTimer unlimited;
    unlimited.Start(120, false);
    EXPECT_FALSE(unlimited.bEnabled());
    EXPECT_EQ(unlimited.Step(false, false), TStep::Idle);
}

} // namespace
} // namespace tarnwick
