/*
 * Draws a game's score as a line over its turns, with a dashed second line for the best scores
 * known so far, and turns a mouse press into a turn index. The setters store the data and ask for
 * a repaint; paintEvent then works out the axes afresh from the stored turns. Painting and
 * clicking both divide the width of PlotArea by the number of turns, so the two must change
 * together. Position 0 on the turn axis is the start score, so the turn with index i sits at
 * position i + 1.
 */
#include "dialogs/ScoreGraph.h"

#include "controls/UiFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

constexpr int TextPixels = 12;
constexpr int LeftMargin = 56;
constexpr int RightMargin = 14;
constexpr int TopMargin = 28;
constexpr int BottomMargin = 40;
const QColor PlayedColour(20, 70, 200);
const QColor BestColour(215, 110, 0);

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about `parts` pieces.
double NiceStep(double span, int parts)
{
    // A span under 1 counts as 1, since the logarithm of zero would give no usable power. For a
    // span of 187 in 5 parts raw is 37.4 and power 10; 10 and 20 are too small, so the step is 50.
    const double raw = std::max(span, 1.0) / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10.0 * power;
}

} // namespace

TScoreGraph::TScoreGraph(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ScoreGraph"));
    setFont(ArialPlain(TextPixels));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TScoreGraph::SetTurns(int start, std::vector<TPoint> turns)
{
    iStart_ = start;
    turns_ = std::move(turns);
    // A selection past the end moves to the last turn: 7 with five turns becomes 4. With no turns
    // it becomes -1, which means none.
    iSelected_ = std::min(iSelected_, static_cast<int>(turns_.size()) - 1);
    update();
}

void TScoreGraph::SetBestScore(int index, int bestScore)
{
    if (index < 0 || index >= static_cast<int>(turns_.size()))
        return;
    turns_[static_cast<std::size_t>(index)].BestScore = bestScore;
    update();
}

void TScoreGraph::SetSelected(int index)
{
    iSelected_ = index >= 0 && index < static_cast<int>(turns_.size()) ? index : -1;
    update();
}

QSize TScoreGraph::sizeHint() const
{
    return {560, 230};
}

QSize TScoreGraph::minimumSizeHint() const
{
    return {320, 170};
}

QRect TScoreGraph::PlotArea() const
{
    return rect().adjusted(LeftMargin, TopMargin, -RightMargin, -BottomMargin);
}

double TScoreGraph::TurnX(const QRect& plot, int turn) const
{
    // At least 1, so that a game without turns does not divide by zero.
    const int turns = std::max(1, static_cast<int>(turns_.size()));
    return plot.left() + plot.width() * static_cast<double>(turn) / turns;
}

void TScoreGraph::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRect plot = PlotArea();
    const QFontMetrics metrics(font());

    // Beginning at the start score gives a range even without turns. Best scores count too, so a
    // later SetBestScore can rescale the axis.
    int low = iStart_;
    int high = iStart_;
    for (const TPoint& point : turns_) {
        low = std::min(low, point.iScore);
        high = std::max(high, point.iScore);
        if (point.BestScore) {
            low = std::min(low, *point.BestScore);
            high = std::max(high, *point.BestScore);
        }
    }
    const double step = NiceStep(high - low, 5);
    const double bottom = std::floor(low / step) * step;
    // When all scores are equal and lie on a multiple of the step, floor and ceil agree; the extra
    // step keeps top above bottom and the division in y defined. Scores from -12 to 187 give a
    // step of 50 and an axis from -50 to 200.
    const double top = std::max(bottom + step, std::ceil(high / step) * step);
    const auto y = [&](double score) { return plot.bottom() - (score - bottom) / (top - bottom) * plot.height(); };

    // The grid and the score axis.
    p.setPen(QPen(QColor(225, 225, 225), 1));
    // The extra half step keeps the top line despite rounding errors in the running sum.
    for (double value = bottom; value <= top + step / 2; value += step)
        p.drawLine(QPointF(plot.left(), y(value)), QPointF(plot.right(), y(value)));
    p.setPen(palette().color(QPalette::WindowText));
    for (double value = bottom; value <= top + step / 2; value += step) {
        const QString label = QString::number(static_cast<long long>(std::llround(value)));
        p.drawText(QRectF(0, y(value) - metrics.height() / 2.0, LeftMargin - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
    p.drawRect(QRectF(plot).adjusted(0.5, 0.5, -0.5, -0.5));

    // The turn axis: about ten labelled turns whatever the game's length.
    const int turns = static_cast<int>(turns_.size());
    // Short games give a step below 1: for 3 turns it is 0.5, which truncates to 0 and would keep
    // the loop from advancing. For 24 turns it is 5.
    const int every = std::max(1, static_cast<int>(NiceStep(turns, 8)));
    for (int turn = 0; turn <= turns; turn += every) {
        const double x = TurnX(plot, turn);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        p.drawText(QRectF(x - 20, plot.bottom() + 5, 40, metrics.height()), Qt::AlignCenter, QString::number(turn));
    }
    p.drawText(QRect(plot.left(), height() - metrics.height() - 2, plot.width(), metrics.height()), Qt::AlignCenter,
               QStringLiteral("Turn"));
    p.save();
    // The origin moves to the left edge at half the plot's height and turns a quarter back, so the
    // title reads upwards and its rectangle is as wide as the plot is high.
    p.translate(12, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, -metrics.height() / 2 - 2, plot.height(), metrics.height() + 4),
               Qt::AlignCenter, QStringLiteral("Score"));
    p.restore();

    if (iSelected_ >= 0) {
        const double x = TurnX(plot, iSelected_ + 1);
        p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    // The best line first, so the played one lies on top where they meet.
    QPainterPath best;
    best.moveTo(TurnX(plot, 0), y(iStart_));
    QPainterPath played = best;
    for (int i = 0; i < turns; ++i) {
        const TPoint& point = turns_[static_cast<std::size_t>(i)];
        played.lineTo(TurnX(plot, i + 1), y(point.iScore));
        // A turn without a best score adds no point, so the dashed line runs straight from one
        // reviewed turn to the next.
        if (point.BestScore)
            best.lineTo(TurnX(plot, i + 1), y(*point.BestScore));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BestColour, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(best);
    p.setPen(QPen(PlayedColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(played);

    // The legend above the plot, at its right.
    const QString playedText = QStringLiteral("As played");
    const QString bestText = QStringLiteral("Best moves");
    const int sample = 24;
    const int gap = 16;
    const int width = sample + 6 + metrics.horizontalAdvance(playedText) + gap + sample + 6 +
                      metrics.horizontalAdvance(bestText);
    double x = plot.right() - width;
    const double ly = TopMargin / 2.0;
    const auto entry = [&](const QPen& pen, const QString& text) {
        p.setPen(pen);
        p.drawLine(QPointF(x, ly), QPointF(x + sample, ly));
        x += sample + 6;
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(x, ly - metrics.height() / 2.0, metrics.horizontalAdvance(text) + 2, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + gap;
    };
    entry(QPen(PlayedColour, 2), playedText);
    entry(QPen(BestColour, 2, Qt::DashLine), bestText);
}

void TScoreGraph::mousePressEvent(QMouseEvent* event)
{
    const QRect plot = PlotArea();
    if (turns_.empty() || plot.width() <= 0)
        return;
    const double at = (event->position().x() - plot.left()) / plot.width() * static_cast<double>(turns_.size());
    // A press on the start or left of it picks turn 1, one past the end the last turn. With 10
    // turns on a plot 500 wide, a press 130 from its left gives 2.6, rounded to turn 3, and index
    // 2 is emitted.
    const int turn = std::clamp(static_cast<int>(std::lround(at)), 1, static_cast<int>(turns_.size()));
    emit TurnClicked(turn - 1);
}

} // namespace tarnwick
