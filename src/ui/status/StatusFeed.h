#pragma once
// What the status bar's hint panel (TStatusLine) is told, from its three
// sources: the control under the mouse, through the application's hint router
// (the two information labels light up while their own hint shows), the move
// hint's message, and a refusal the game gave since the last one shown, which
// is also announced.

#include <QObject>

#include <array>
#include <memory>

class QLabel;

namespace tarnwick {

class TGame;
class THintRouter;
class TMoveHint;
class TStatusBarPanels;
class TStatusLine;
class TAnnouncer;

class TStatusFeed : public QObject {
    Q_OBJECT

public:
    // The window's widgets that the feed writes to; the window owns them.
    struct TControls {
        TStatusBarPanels* StatusBar = nullptr;
        std::array<QLabel*, 2> InfoLabels{}; // lit while their own hint shows
        TAnnouncer* Announcer = nullptr;
    };

    TStatusFeed(const TGame& game, TControls controls, const TMoveHint& moveHint, QObject* parent);
    ~TStatusFeed() override;

    // The long hint of the control under the mouse.
    void DisplayHint(const QString& hint);
    // A refusal newer than the last one shown goes into the hint line.
    void ShowRefusal();
    // The player acted: the refusal gives way.
    void ClearRefusal();

private:
    const TGame& game_;
    TControls controls_;
    std::unique_ptr<TStatusLine> line_;
    THintRouter* hints_;
    int iRefusalsShown_ = 0;
};

} // namespace tarnwick
