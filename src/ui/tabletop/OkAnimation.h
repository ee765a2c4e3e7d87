#pragma once
// The OK button's tick. While OK would commit something it is drawn stroke by
// stroke, one frame per tick of AnimTimer; otherwise it stays complete.
// Frames: 0 the complete tick, 1 empty, 2 the short first stroke, 3 the short
// stroke with the long one half drawn.

#include <QIcon>
#include <QPixmap>

#include <array>

namespace tarnwick {

class TOkAnimation {
public:
    static constexpr int FrameCount = 4;
    static constexpr int GlyphSize = 16;

    // The frame for one tick: the running counter while a legal move lies on
    // the board and OK is enabled, or while cards are marked for swapping;
    // the complete tick otherwise.
    static int ChooseFrame(int animFrame, bool okEnabled, bool legalMoveOnBoard, int swapMarks);
    // The counter after a tick: it advances on every tick, also while the
    // complete tick is shown, and wraps at FrameCount.
    static int NextFrame(int animFrame) { return (animFrame + 1) % FrameCount; }

    int AnimFrame() const { return AnimFrame_; }
    // Chooses this tick's frame, advances the counter and returns the frame.
    int Tick(bool okEnabled, bool legalMoveOnBoard, int swapMarks);

    // One frame as a 16 x 16 glyph at the given pixel density; the disabled
    // glyph is the same strokes, engraved in grey.
    static QPixmap Glyph(int frame, bool enabled, qreal devicePixelRatio);
    static QIcon Icon(int frame, qreal devicePixelRatio);
    // Icon(frame, devicePixelRatio), drawn once per pixel density and kept.
    const QIcon& FrameIcon(int frame, qreal devicePixelRatio);

private:
    int AnimFrame_ = 1;
    std::array<QIcon, FrameCount> icons_;
    qreal iconRatio_ = 0;
};

} // namespace tarnwick
