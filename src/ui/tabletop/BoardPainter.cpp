#include "tabletop/BoardPainter.h"

#include "art/CardArt.h"
#include "board/Board.h"
#include "controls/UiFonts.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/HintLook.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarnwick {

namespace {

using G = TBoardGeometry;

constexpr int StarOverhang = 9;

void DrawPicture(QPainter& p, const TImageList* list, QPoint at, int index)
{
    if (list)
        list->Draw(p, at.x(), at.y(), index);
}

void DrawStar(QPainter& p, const TImageList* stars, TSlotPos slot, int index)
{
    if (!stars || !OnBoard(slot.Col, slot.Row))
        return;
    QPoint at = G::SquareOrigin(slot.Col, slot.Row) - QPoint(StarOverhang, StarOverhang);
    // A star of an edge square is moved in rather than cut off by the board's edge.
    at.setX(std::clamp(at.x(), 0, std::max(0, G::Width - stars->Width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, G::Height - stars->Height())));
    stars->Draw(p, at.x(), at.y(), index);
}

void PaintSlots(QPainter& p, const TBoard& board, const TBoardImageLists& lists)
{
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            const QPoint at = G::PictureOrigin(col, row);
            switch (board.SlotKind(col, row)) {
            case TSquareKind::Empty:
                DrawPicture(p, lists.BoardImageList, at, BoardPictures[row][col]);
                break;
            case TSquareKind::Card:
                DrawPicture(p, lists.CardImageList, at, CardToCode(board.Cards[col][row]));
                break;
            case TSquareKind::JokerCard:
                DrawPicture(p, lists.CardImageList, at, CardToCode(board.Cards[col][row]) + HighlightOffset);
                break;
            case TSquareKind::StopEnd:
                DrawPicture(p, lists.BoardImageList, at, 2);
                break;
            case TSquareKind::PrintedJoker:
                DrawPicture(p, lists.CardImageList, at, CardToCode(board.JokerFaces[col][row]));
                break;
            }
        }
    }
}

void PaintAllowedSlots(QPainter& p, const TBoard& board)
{
    const QColor green(0, 128, 0);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Hatch and frame scale with the pixel density, so a dense screen shows the
    // same pattern as a plain one rather than a finer, fainter one.
    p.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    p.setPen(QPen(green, 1));
    p.setBrush(QBrush(green, Qt::DiagCrossPattern));
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            if (!board.AllowedSlots[col][row])
                continue;
            const QPoint at = G::PictureOrigin(col, row);
            // The frame runs from one pixel inside the slot to three short of its
            // far edges; the square shows through between the hatch lines.
            p.drawRect(QRect(at.x() + 1, at.y() + 1, G::SlotWidth - 4, G::SlotHeight - 4));
        }
    }
}

void PaintLastMoveStars(QPainter& p, const TBoard& board, const TImageList* stars)
{
    const int count = std::clamp(board.LastMoveCardCount(), 0, MaxMoveCards);
    for (int i = 1; i <= count; ++i)
        DrawStar(p, stars, board.LastMoveSlot(i), StarLastMove);
}

void PaintMoveStars(QPainter& p, const TBoard& board, const TImageList* stars, bool bLocalTurn, TBoardSounds& sounds)
{
    const int count = std::clamp(board.PlayerMovesMade(), 0, MaxMoveCards);
    const bool fiveCards = board.PlayerMovesMade() == MaxMoveCards;
    if (bLocalTurn && fiveCards)
        sounds.bFiveCards = true;
    for (int i = 1; i <= count; ++i)
        DrawStar(p, stars, board.MoveSlot(i), StarMove);
    for (int i = 1; i <= count; ++i) {
        const TSlotPos slot = board.MoveSlot(i);
        if (OnBoard(slot.Col, slot.Row) && board.SquareFactor(slot.Col, slot.Row) >= 2)
            DrawStar(p, stars, slot, StarPremium);
    }
    if (fiveCards)
        for (int i = 1; i <= count; ++i)
            DrawStar(p, stars, board.MoveSlot(i), StarFiveCards);
}

QFont ScoreFont(int pixels)
{
    return ArialBold(pixels);
}

// The square a hand's points go on: the empty one just past the line's end, or
// just before its start. A hand's line ends at an empty square or the board's
// edge, so the points hide no card's rank or suit.
std::optional<TSlotPos> ScoreSquare(const TBoard& board, const THandView& hand, const std::vector<TSlotPos>& taken)
{
    const int dc = hand.Horizontal ? 1 : 0;
    const int dr = hand.Horizontal ? 0 : 1;
    const TSlotPos candidates[] = {{hand.Row + dr * hand.Length, hand.Col + dc * hand.Length},
                                   {hand.Row - dr, hand.Col - dc}};
    // A plain empty square first; a stop end's sign is worth seeing while a move is built.
    for (const TSquareKind wanted : {TSquareKind::Empty, TSquareKind::StopEnd}) {
        for (const TSlotPos slot : candidates) {
            if (!OnBoard(slot.Col, slot.Row) || board.SlotKind(slot.Col, slot.Row) != wanted)
                continue;
            if (std::find(taken.begin(), taken.end(), slot) != taken.end())
                continue;
            return slot;
        }
    }
    return std::nullopt;
}

// The points on a white badge in the middle of `square`, red when a premium
// factor applies, else blue; the font shrinks until the badge fits the square.
void DrawScoreBadge(QPainter& p, const QString& text, const QRect& square, bool highlight)
{
    int pixels = ScoreFontPixels;
    QFont font = ScoreFont(pixels);
    while (pixels > 10 && QFontMetrics(font).horizontalAdvance(text) + 6 > square.width() - 2)
        font = ScoreFont(--pixels);
    const QFontMetrics metrics(font);
    const QSize size(std::min(square.width() - 2, metrics.horizontalAdvance(text) + 6),
                     std::min(square.height() - 2, metrics.height() + 2));
    const QRect badge(square.center() - QPoint(size.width() / 2, size.height() / 2), size);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = highlight ? QColor(255, 0, 0) : QColor(0, 0, 255);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(badge).adjusted(1, 1, -1, -1), 5, 5);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

// Where no square beside the line is free (a line from edge to edge): the
// points between the line's middle cards, outlined, as the line itself shows them.
void DrawScoreText(QPainter& p, const QString& text, int col, int row, int length, bool horizontal, bool highlight)
{
    const QFont font = ScoreFont(ScoreFontPixels);
    p.setFont(font);
    const QFontMetrics metrics(font);

    const QRect line = G::LineRect(col, row, length, horizontal);
    const int tx = line.x() + (line.width() - metrics.horizontalAdvance(text)) / 2;
    const int ty = line.y() + (line.height() - ScoreFontPixels) / 2;
    // (tx, ty) is the top of the text line; QPainter writes on the baseline.
    const int baseline = ty + metrics.ascent();

    p.setPen(Qt::white);
    for (const QPoint d : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)})
        p.drawText(QPoint(tx, baseline) + d, text);
    p.setPen(highlight ? QColor(255, 0, 0) : QColor(0, 0, 255));
    p.drawText(QPoint(tx, baseline), text);
}

void DrawJokerStar(QPainter& p, QPointF centre, qreal radius)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? radius : radius * 0.45;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(220, 0, 160));
    p.drawPolygon(star);
}

// Faces at half strength with the hint's frame read as "could go here", never
// as cards that lie there; the label sits outside the cards so none is hidden.
void PaintGhostMove(QPainter& p, const TImageList* cards, const TGhostMove& ghost)
{
    const int w = cards && cards->Width() > 0 ? cards->Width() : G::SlotWidth - 2 * G::PictureMargin;
    const int h = cards && cards->Height() > 0 ? cards->Height() : G::SlotHeight - 2 * G::PictureMargin;
    QRect bounds;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TGhostCard& card : ghost.Cards) {
        if (!OnBoard(card.Col, card.Row))
            continue;
        const QPoint at = G::PictureOrigin(card.Col, card.Row);
        const QRect face(at, QSize(w, h));
        bounds = bounds.united(face);
        p.fillRect(face, QColor(0, 0, 0, 120));
        p.setOpacity(0.55);
        DrawPicture(p, cards, at, card.Code);
        p.setOpacity(1.0);
        DrawHintFrame(p, QRectF(face));
        if (card.bJoker)
            DrawJokerStar(p, QPointF(face.right() - 7, face.top() + 8), 8);
    }
    if (ghost.Label.isEmpty() || bounds.isNull())
        return;

    const QFont font = ArialBold(15);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(ghost.Label) + 12, metrics.height() + 6);
    const int boardWidth = G::SquaresSize().width();
    const int boardHeight = G::SquaresSize().height();
    // Above the cards, or below them when they touch the top edge.
    int y = bounds.top() - size.height() - 3;
    if (y < 0)
        y = bounds.bottom() + 4;
    const int x = std::clamp(bounds.center().x() - size.width() / 2, 0, std::max(0, boardWidth - size.width()));
    y = std::clamp(y, 0, std::max(0, boardHeight - size.height()));
    const QRect box(QPoint(x, y), size);
    p.setPen(QPen(HintColour, 2.0));
    p.setBrush(QColor(20, 20, 20, 220));
    p.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ghost.Label);
}

void PaintHandScores(QPainter& p, const TBoard& board, const TMoveView& move, bool bLocalTurn, TBoardSounds& sounds)
{
    if (!move.bLegal || move.Hands.empty())
        return;
    if (bLocalTurn)
        sounds.bScore = true;
    p.setRenderHint(QPainter::TextAntialiasing, true);
    std::vector<TSlotPos> taken;
    for (const THandView& hand : move.Hands) {
        const bool highlight = hand.Factor > 1 || hand.Factor < -1;
        const QString text = QString::number(hand.Points);
        if (const std::optional<TSlotPos> square = ScoreSquare(board, hand, taken)) {
            taken.push_back(*square);
            DrawScoreBadge(p, text,
                           QRect(G::SquareOrigin(square->Col, square->Row), QSize(G::SlotWidth, G::SlotHeight)),
                           highlight);
        } else {
            DrawScoreText(p, text, hand.Col, hand.Row, hand.Length, hand.Horizontal, highlight);
        }
    }
}

} // namespace

QImage MakeBoardBitmap(qreal devicePixelRatio, int width, int height)
{
    const qreal dpr = (std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0)
                          ? std::clamp(devicePixelRatio, 0.25, 8.0)
                          : 1.0;
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    QImage bitmap(qRound(width * dpr), qRound(height * dpr), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(dpr);
    bitmap.fill(Qt::black);
    return bitmap;
}

TBoardSounds PaintBoard(const TBoard& board, const TMoveView* move, const TBoardImageLists& lists, bool bLocalTurn,
                        QImage& BoardBitmap, const TGhostMove* ghost)
{
    if (BoardBitmap.isNull()) {
        const TImageList* cards = lists.CardImageList;
        BoardBitmap = MakeBoardBitmap(cards ? cards->DevicePixelRatio() : 1.0);
    }
    TBoardSounds sounds;
    QPainter p(&BoardBitmap);
    p.fillRect(QRectF(QPointF(0, 0), BoardBitmap.deviceIndependentSize()), Qt::black);
    PaintSlots(p, board, lists);
    if (board.CardCount() > 0 && bLocalTurn)
        PaintAllowedSlots(p, board);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    PaintLastMoveStars(p, board, lists.StarImageList);
    PaintMoveStars(p, board, lists.StarImageList, bLocalTurn, sounds);
    if (move)
        PaintHandScores(p, board, *move, bLocalTurn, sounds);
    if (ghost && !ghost->Cards.empty())
        PaintGhostMove(p, lists.CardImageList, *ghost);
    return sounds;
}

TBoardSounds PaintBoard(const TBoard& board, const TBoardImageLists& lists, bool bLocalTurn, QImage& BoardBitmap,
                        const TGhostMove* ghost)
{
    const TMoveView move = board.MoveValidation();
    return PaintBoard(board, &move, lists, bLocalTurn, BoardBitmap, ghost);
}

} // namespace tarnwick
