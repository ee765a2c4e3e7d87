#include "window/GameTimers.h"

#include "game/Game.h"

#include <QPushButton>
#include <QTimer>

namespace tarnwick {

TGameTimers::TGameTimers(TGame& game, QPushButton& ok, THooks hooks, QObject* parent)
    : QObject(parent), game_(game), ok_(ok), hooks_(std::move(hooks)),
      CountDownTimer_(MakeTimer("CountDownTimer", SecondInterval, &TGameTimers::CountDownTimerTimer)),
      endOfGameTimer_(MakeTimer("AnimateTimer", SecondInterval, &TGameTimers::EndOfGameTimerTimer)),
      okAnimationTimer_(MakeTimer("AnimTimer", AnimInterval, &TGameTimers::OkAnimationTimerTimer))
{
    setObjectName(QStringLiteral("GameTimers"));
}

QTimer* TGameTimers::MakeTimer(const char* name, int interval, void (TGameTimers::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
}

// The game counts both one-second timers in one Tick(): the end-of-game trigger
// first, then the move count-down. Both QTimers follow the game's switches, and
// a second reaches the game once, through the end-of-game timer whenever it runs.
void TGameTimers::CountDownTimerTimer()
{
    if (!endOfGameTimer_->isActive())
        FeedTick();
}

void TGameTimers::EndOfGameTimerTimer()
{
    FeedTick();
}

void TGameTimers::FeedTick()
{
    // A dialog is up: the clock stands while the player reads. The second is dropped.
    if (hooks_.Held() || hooks_.Closing())
        return;
    hooks_.GameCall([this] { return game_.Tick(); });
}

void TGameTimers::Sync()
{
    const auto follow = [this](QTimer* timer, bool enabled) {
        if (enabled && !hooks_.Closing()) {
            if (!timer->isActive())
                timer->start();
        } else {
            timer->stop();
        }
    };
    follow(endOfGameTimer_, game_.bEndOfGameTimerEnabled());
    follow(CountDownTimer_, game_.bCountDownEnabled());
}

void TGameTimers::RestartSeconds()
{
    // The second that was running when the dialog opened is not owed: the
    // first one after it closes is whole, never a tick at once.
    for (QTimer* second : {CountDownTimer_, endOfGameTimer_})
        if (second->isActive())
            second->start();
}

void TGameTimers::StartOkAnimation()
{
    okAnimationTimer_->start();
}

void TGameTimers::Stop()
{
    endOfGameTimer_->stop();
    CountDownTimer_->stop();
    okAnimationTimer_->stop();
}

void TGameTimers::OkAnimationTimerTimer()
{
    const bool legalMove = game_.PaintValidation().bLegal;
    const int frame = okAnimation_.Tick(ok_.isEnabled(), legalMove, game_.CountSwapMarks());
    const qreal dpr = ok_.devicePixelRatioF();
    if (frame == animFrameShown_ && animIconRatio_ == dpr)
        return;
    animFrameShown_ = frame;
    animIconRatio_ = dpr;
    ok_.setIcon(okAnimation_.FrameIcon(frame, dpr));
    ok_.repaint();
}

} // namespace tarnwick
