#pragma once
// What the results dialog reads and drives. The main window implements it over
// its game and its board; tests fake it. The dialog holds no rule: the charges
// and the count-down are the game's, the replay and the picture the board's.

#include <QImage>
#include <QString>

namespace tarnwick {

// The player box of the main window as it reads now.
struct TResultsLabels {
    QString Name;
    int iScore = 0;
    int iCardsLeft = 0;
    QString Deal; // the game's deal number in decimal; empty when it has none
};

class TResultsHost {
public:
    virtual ~TResultsHost() = default;

    virtual TResultsLabels Labels() const = 0;
    // Clears the last move's stars and the allowed squares and charges the
    // Jokers still held (with the message line). Charges only once per game.
    virtual void OpenResults() = 0;
    // One card of the count-down (10 points and "score.wav"); false once none is left.
    virtual bool CountDownCard() = 0;

    // The board snapshots kept, oldest and newest; the newest is the final board.
    virtual int FirstSnapshot() const = 0;
    virtual int LastSnapshot() const = 0;
    // Shows snapshot n on the main window's board and repaints it at once.
    virtual void ShowSnapshot(int n) = 0;
    // The board as shown, painted into a new picture of the board's size.
    virtual QImage PaintBoardPicture() = 0;

    // Whether the game can be reviewed: its journal replays it.
    virtual bool CanReview() const { return false; }
    // Opens the review of the game and returns when it is closed.
    virtual void Review() {}
};

} // namespace tarnwick
