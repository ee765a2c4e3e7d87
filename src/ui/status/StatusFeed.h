#pragma once
// What the status bar's hint panel (TStatusLine) is told, from its three
// sources: the control under the mouse, through the application's hint router
// (the two information labels light up while their own hint shows), the move
// hint's message, and a refusal the game gave since the last one shown, which
// is also announced.

#include <QObject>

#include <memory>

namespace tarnwick {

class TGame;
class THintRouter;
class TMainWindowLayout;
class TMoveHint;
class TStatusLine;

class TStatusFeed : public QObject {
    Q_OBJECT

public:
    TStatusFeed(const TGame& game, const TMainWindowLayout& ui, const TMoveHint& moveHint, QObject* parent);
    ~TStatusFeed() override;

    // The long hint of the control under the mouse.
    void DisplayHint(const QString& hint);
    // A refusal newer than the last one shown goes into the hint line.
    void ShowRefusal();
    // The player acted: the refusal gives way.
    void ClearRefusal();

private:
    const TGame& game_;
    const TMainWindowLayout& ui_;
    std::unique_ptr<TStatusLine> line_;
    THintRouter* hints_;
    int iRefusalsShown_ = 0;
};

} // namespace tarnwick
