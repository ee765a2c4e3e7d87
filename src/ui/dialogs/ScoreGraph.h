#pragma once
// The score of a game over its turns: the line as played and, for the turns
// reviewed so far, the line the best moves would have drawn, with a legend and
// labelled axes. A click picks the turn nearest to it.

#include <QWidget>

#include <optional>
#include <vector>

namespace tarnwick {

class TScoreGraph : public QWidget {
    Q_OBJECT

public:
    struct TPoint {
        int iScore = 0;               // after the turn, as played
        std::optional<int> BestScore; // after the turn, along the best moves; none until reviewed
    };

    explicit TScoreGraph(QWidget* parent = nullptr);

    // `start` is the score before the first turn.
    void SetTurns(int start, std::vector<TPoint> turns);
    void SetBestScore(int index, int bestScore);
    // The turn marked by a vertical line, an index into the turns; -1 for none.
    void SetSelected(int index);
    int Selected() const { return iSelected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TurnClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect PlotArea() const;
    // The x of turn `turn` (0 the start, 1 the first turn) in the plot area.
    double TurnX(const QRect& plot, int turn) const;

    int iStart_ = 0;
    std::vector<TPoint> turns_;
    int iSelected_ = -1;
};

} // namespace tarnwick
