#pragma once
// The window's labels that answer the mouse: the player box's headers as
// shortcuts (a click on Name takes a board snapshot, a double-click on Score
// exports the moves, one on Cards Left ends the game at the next tick), and
// the logo and the two information labels, which open the web page on a
// double-click. The logo and the window's icon come once the first frame is
// out, so that they never hold the window back.

#include "input/GameCall.h"

#include <QObject>

#include <functional>

class QMainWindow;

namespace tarnwick {

class TGame;
class TMainWindowLayout;

class TWindowLabels : public QObject {
    Q_OBJECT

public:
    struct THooks {
        // Runs a call into the game as the window runs its own.
        TGameCall GameCall;
        std::function<void()> OpenWebPage;
        // A failure the player must know of, in an error box.
        std::function<void(const QString& text)> ShowError;
    };

    // Made before the widgets of `ui`, which take it as their event filter.
    TWindowLabels(TGame& game, const TMainWindowLayout& ui, QMainWindow& window, THooks hooks);

    // After a change of screen: a logo already shown is drawn again at the window's pixel ratio.
    void PixelRatioChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLogo();
    void ExportMoves();

    TGame& game_;
    const TMainWindowLayout& ui_;
    QMainWindow& window_;
    THooks hooks_;
    bool bLogoDue_ = false;
};

} // namespace tarnwick
