#pragma once
// The main window's status bar, 792 x 23, with three panels from the left:
// 0 the long hint of the control under the mouse (500 wide), 1 the move
// timer's text (140 wide, raised; title-bar colours on the player's turn),
// 2 a short embossed notice that takes the rest of the bar.

#include <QRect>
#include <QStatusBar>
#include <QString>

namespace tarnwick {

class TStatusBarPanels : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int BarWidth = 792;
    static constexpr int BarHeight = 23;
    static constexpr int HintPanelWidth = 500;
    static constexpr int TimePanelWidth = 140;
    static constexpr int NoticePanelWidth = 50;
    static constexpr const char* Notice = "BETA";

    explicit TStatusBarPanels(QWidget* parent = nullptr);

    QString PanelText(int index) const;
    void SetHintText(const QString& text);
    void SetTimeText(const QString& text);
    // Whether it is the local player's turn: the time panel takes the title-bar colours.
    void SetPlayersTurn(bool playersTurn);
    bool PlayersTurn() const { return playersTurn_; }

    // The panel's drawing area in the bar's coordinates, inside its bevel.
    QRect PanelRect(int index) const;
    // Fill and text colours of the time panel as it is drawn now.
    QColor TimePanelBackground() const;
    QColor TimePanelForeground() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PanelFrame(int index) const;
    void DrawTimePanel(QPainter& painter) const;
    void DrawNoticePanel(QPainter& painter) const;

    QString hintText_;
    QString timeText_;
    bool playersTurn_ = false;
};

} // namespace tarnwick
