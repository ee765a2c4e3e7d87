#pragma once
// One of the two narrow bars at the ends of the rack that sort it: "Panel12" at
// the left sorts from the highest card to the lowest, "Panel13" at the right
// from the lowest to the highest. At rest a bar has the active title bar colour
// and says what it does: "A", an arrow down, "2" (or "2" to "A"); while the left button is
// held on it, it turns to the title bar text colour, so it flashes when clicked.
// A release over the bar is a click.

#include <QColor>
#include <QWidget>

namespace tarnwick {

class TSortBar : public QWidget {
    Q_OBJECT

public:
    enum class TDirection { HighToLow, LowToHigh };

    // Panel12 is 11 x 49 and Panel13 12 x 49; the window places them at (3, 5)
    // and (255, 5) in the rack panel.
    static constexpr int Panel12Width = 11;
    static constexpr int Panel13Width = 12;
    static constexpr int BarHeight = 49;
    static constexpr const char* Panel12Hint =
        "Sort Cards|Click here to sort the cards in your current hand from the highest to the lowest";
    static constexpr const char* Panel13Hint =
        "Sort Cards|Click here to sort the cards in your current hand from the lowest to the highest";

    // Takes the size and object name of Panel12 for HighToLow, of Panel13 for LowToHigh.
    explicit TSortBar(TDirection direction, QWidget* parent = nullptr);

    TDirection Direction() const { return direction_; }
    // The hint text of the bar, "short|long".
    QString Hint() const;
    bool IsPressed() const { return bPressed_; }
    QColor BarColour() const;
    QColor GlyphColour() const;

signals:
    void Clicked(TSortBar::TDirection direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetPressed(bool pressed);

    TDirection direction_;
    bool bPressed_ = false;
};

} // namespace tarnwick
