/*
 * Draws one picture of the board from back to front: the slots, the hatch on allowed slots, the
 * stars of the last and the current move, the points of the hands and, on top, a ghost move.
 * PaintBoard opens the single QPainter that the helpers share, so a pen, brush or hint set by one
 * stays set for the next. Helpers that find a sound due only raise its flag in TBoardSounds, which
 * PaintBoard returns.
 */
#include "BoardPainter.h"

#include "BoardGeometry.h"
#include "CardArt.h"
#include "board/Board.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {

namespace {

using G = TBoardGeometry;

constexpr int StarOverhang = 9;

void DrawPicture(QPainter& p, const TImageList* list, QPoint at, int index)
{
    if (list)
        list->Draw(p, at.x(), at.y(), index);
}

// A star starts StarOverhang pixels above and to the left of its square and so reaches over the
// neighbours. Stars therefore have to be drawn after all the slots, or the next slot's picture
// would cover their edges.
void DrawStar(QPainter& p, const TImageList* stars, TSlotPos slot, int index)
{
    if (!stars || !OnBoard(slot.Col, slot.Row))
        return;
    const QPoint at = G::SquareOrigin(slot.Col, slot.Row) - QPoint(StarOverhang, StarOverhang);
    stars->Draw(p, at.x(), at.y(), index);
}

void PaintSlots(QPainter& p, const TBoard& board, const TBoardImageLists& lists)
{
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            const QPoint at = G::PictureOrigin(col, row);
            switch (board.SlotKind(col, row)) {
            case TSquareKind::Empty:
                // BoardPictures is indexed by row first, while the board's own arrays are indexed
                // by column first.
                DrawPicture(p, lists.BoardImageList, at, BoardPictures[row][col]);
                break;
            case TSquareKind::Card:
                DrawPicture(p, lists.CardImageList, at, CardToCode(board.Cards[col][row]));
                break;
            case TSquareKind::JokerCard:
                // The joker uses the same card code, moved by HighlightOffset to another picture
                // in the same list.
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
    // The clamp keeps the indexes given to LastMoveSlot within 1 to MaxMoveCards, and a negative
    // count draws nothing.
    const int count = std::clamp(board.LastMoveCardCount(), 0, MaxMoveCards);
    for (int i = 1; i <= count; ++i)
        DrawStar(p, stars, board.LastMoveSlot(i), StarLastMove);
}

void PaintMoveStars(QPainter& p, const TBoard& board, const TImageList* stars, bool bLocalTurn, TBoardSounds& sounds)
{
    const int count = std::clamp(board.PlayerMovesMade(), 0, MaxMoveCards);
    // Tests the count before clamping, so only exactly MaxMoveCards cards qualify.
    const bool fiveCards = board.PlayerMovesMade() == MaxMoveCards;
    // The flag is raised on every paint while the cards lie there, not just on the first; the
    // stars below are drawn in either player's turn.
    if (bLocalTurn && fiveCards)
        sounds.bFiveCards = true;
    for (int i = 1; i <= count; ++i)
        DrawStar(p, stars, board.MoveSlot(i), StarMove);
    // A pass of its own, after all the plain stars: stars overlap their neighbours, and in one
    // shared loop the next card's plain star could cover part of a premium one. The five-card
    // stars come last for the same reason.
    for (int i = 1; i <= count; ++i) {
        const TSlotPos slot = board.MoveSlot(i);
        if (OnBoard(slot.Col, slot.Row) && board.SquareFactor(slot.Col, slot.Row) >= 2)
            DrawStar(p, stars, slot, StarPremium);
    }
    if (fiveCards)
        for (int i = 1; i <= count; ++i)
            DrawStar(p, stars, board.MoveSlot(i), StarFiveCards);
}

void DrawScoreText(QPainter& p, const QString& text, int col, int row, int length, bool horizontal, bool highlight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(ScoreFontPixels);
    p.setFont(font);
    const QFontMetrics metrics(font);

    const QRect line = G::LineRect(col, row, length, horizontal);
    // Centres the text on the hand's line: 40 pixels of text on a 96 pixel line start 28 pixels
    // in. Text wider than the line sticks out on both sides.
    const int tx = line.x() + (line.width() - metrics.horizontalAdvance(text)) / 2;
    const int ty = line.y() + (line.height() - ScoreFontPixels) / 2;
    // (tx, ty) is the top of the text line; QPainter writes on the baseline.
    const int baseline = ty + metrics.ascent();

    // Four white copies, each one pixel off diagonally, form an outline that keeps the number
    // readable on any picture. The coloured copy must come last or they would cover it.
    p.setPen(Qt::white);
    for (const QPoint d : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, -1), QPoint(1, 1)})
        p.drawText(QPoint(tx, baseline) + d, text);
    p.setPen(highlight ? QColor(255, 0, 0) : QColor(0, 0, 255));
    p.drawText(QPoint(tx, baseline), text);
}

void DrawJokerStar(QPainter& p, QPointF centre, qreal radius)
{
    QPolygonF star;
    // Ten corners, 36 degrees apart, lie in turn on the outer and the inner radius; with radius 8
    // the inner one is 3.6. The first angle is -90 degrees, which points up because y grows
    // downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? radius : radius * 0.45;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(220, 0, 160));
    p.drawPolygon(star);
}

// Faces at half strength with a dashed frame read as "could go here", never as
// cards that lie there; the label sits outside the cards so none is hidden.
void PaintGhostMove(QPainter& p, const TImageList* cards, const TGhostMove& ghost)
{
    const QColor frame(255, 215, 0);
    // Without card pictures the size comes from the slot less its margins, so frames and label
    // still appear.
    const int w = cards && cards->Width() > 0 ? cards->Width() : G::SlotWidth - 2 * G::PictureMargin;
    const int h = cards && cards->Height() > 0 ? cards->Height() : G::SlotHeight - 2 * G::PictureMargin;
    QRect bounds;
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TGhostCard& card : ghost.Cards) {
        if (!OnBoard(card.Col, card.Row))
            continue;
        const QPoint at = G::PictureOrigin(card.Col, card.Row);
        const QRect face(at, QSize(w, h));
        // Uniting with a null rectangle gives the other one, so the first card on the board starts
        // the bounds. They stay null when no card is on the board, and then no label is drawn.
        bounds = bounds.united(face);
        p.fillRect(face, QColor(0, 0, 0, 120));
        p.setOpacity(0.55);
        DrawPicture(p, cards, at, card.Code);
        // Back to full strength before the frame, or the dashes and the joker's star would be
        // faint too.
        p.setOpacity(1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(frame, 2.0, Qt::DashLine));
        p.drawRoundedRect(QRectF(face).adjusted(1, 1, -1, -1), 3, 3);
        if (card.bJoker)
            DrawJokerStar(p, QPointF(face.right() - 7, face.top() + 8), 8);
    }
    if (ghost.Label.isEmpty() || bounds.isNull())
        return;

    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    const QFontMetrics metrics(font);
    // Leaves 6 pixels free at each side of the text and 3 above and below it.
    const QSize size(metrics.horizontalAdvance(ghost.Label) + 12, metrics.height() + 6);
    const int boardWidth = G::SquaresSize().width();
    const int boardHeight = G::SquaresSize().height();
    // Above the cards, or below them when they touch the top edge.
    int y = bounds.top() - size.height() - 3;
    // With cards starting at y = 5 and a box 24 high, the place above would be -22, so the box
    // goes below them.
    if (y < 0)
        y = bounds.bottom() + 4;
    // The inner max keeps the upper limit from falling below 0 when the label is wider than the
    // board, which std::clamp does not allow.
    const int x = std::clamp(bounds.center().x() - size.width() / 2, 0, std::max(0, boardWidth - size.width()));
    y = std::clamp(y, 0, std::max(0, boardHeight - size.height()));
    const QRect box(QPoint(x, y), size);
    p.setPen(QPen(frame, 2.0));
    p.setBrush(QColor(20, 20, 20, 220));
    p.drawRoundedRect(QRectF(box).adjusted(1, 1, -1, -1), 5, 5);
    p.setPen(frame);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ghost.Label);
}

void PaintHandScores(QPainter& p, const TMoveView& move, bool bLocalTurn, TBoardSounds& sounds)
{
    if (!move.bLegal || move.Hands.empty())
        return;
    if (bLocalTurn)
        sounds.bScore = true;
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const THandView& hand : move.Hands) {
        // Factors such as 2 and -2 are shown in red; 1, 0 and -1 stay blue.
        const bool highlight = hand.Factor > 1 || hand.Factor < -1;
        DrawScoreText(p, QString::number(hand.Points), hand.Col, hand.Row, hand.Length, hand.Horizontal, highlight);
    }
}

} // namespace

QImage MakeBoardBitmap(qreal devicePixelRatio, int width, int height)
{
    // A ratio that is not finite or not positive counts as 1. At 1.5 the default size of 496 x 529
    // becomes 744 x 794 pixels, while painting goes on in logical units.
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

// A null `move` leaves out the points and with them the score sound; a null or empty `ghost`
// leaves out the ghost cards.
TBoardSounds PaintBoard(const TBoard& board, const TMoveView* move, const TBoardImageLists& lists, bool bLocalTurn,
                        QImage& BoardBitmap, const TGhostMove* ghost)
{
    // Only a null image is made here; an existing one keeps its size and pixel density whatever
    // the lists have.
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
        PaintHandScores(p, *move, bLocalTurn, sounds);
    if (ghost && !ghost->Cards.empty())
        PaintGhostMove(p, lists.CardImageList, *ghost);
    return sounds;
}

// Validates the move itself; a caller that already holds a result passes it to the other overload.
TBoardSounds PaintBoard(const TBoard& board, const TBoardImageLists& lists, bool bLocalTurn, QImage& BoardBitmap,
                        const TGhostMove* ghost)
{
    const TMoveView move = board.MoveValidation();
    return PaintBoard(board, &move, lists, bLocalTurn, BoardBitmap, ghost);
}

} // namespace tarnwick
