// Boards of known positions painted off-screen and read back by pixel: the
// squares and cards at their slots, the hatching of allowed squares, the move
// stars, the hand points and the sounds a paint finds due.

#include "tabletop/BoardPainter.h"
#include "TestArt.h"
#include "art/CardArt.h"
#include "board/BoardFixture.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/FocusFrame.h"
#include "tabletop/HintLook.h"

#include <QPainter>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace tarnwick;
using tarnwick::test::Card;

namespace {

// Distance from one slot to the next, in logical pixels. Slot (col, row) starts at (col - 1) * 45,
// (row - 1) * 48. A picture of 43 x 46 leaves two pixels each way for the grid, and eleven slots
// plus one closing pixel make the board 496 x 529.
constexpr int SlotW = 45;
constexpr int SlotH = 48;

const test::TTestArt& Art(qreal dpr = 1.0)
{
    return test::TestArt(dpr);
}

// A position written as "8C@6,6 7H*@7,6 ..@6,1": cards of earlier moves, a
// Joker standing for a card (*), a Joker square whose printed Joker is gone (..).
void Setup(TBoard& board, const QString& position)
{
    // The cards get onto the board without PutCard, so they count as lying there from before and
    // not as part of the current move.
    tarnwick::test::LoadBoard(board, tarnwick::test::Rows(tarnwick::test::Squares(position.toStdString())));
}

// Places the cards of the current move in order, "JD@5,7 ...". False if one is refused.
bool Play(TBoard& board, const QString& moves)
{
    // Stops at the first refusal and leaves the cards placed so far on the board, so callers wrap
    // the call in QVERIFY. An empty text places nothing and succeeds.
    for (const tarnwick::test::TPlaced& square : tarnwick::test::Squares(moves.toStdString()))
        if (!board.PutCard(Card(square.card), square.col, square.row))
            return false;
    return true;
}

// The part of the board image where slot (col, row) shows its picture.
QImage SlotPicture(const QImage& bitmap, int col, int row)
{
    // The copy is cut in device pixels: at a ratio of 2 a picture of 43 x 46 is taken as 86 x 92.
    // The ratio is then set on the part again so that it describes itself correctly.
    const qreal dpr = bitmap.devicePixelRatio();
    const QRect logical(TBoardGeometry::PictureOrigin(col, row), QSize(43, 46));
    QImage part = bitmap.copy(QRect(logical.topLeft() * dpr, logical.size() * dpr));
    part.setDevicePixelRatio(dpr);
    return part;
}

// Both sides are brought to one format first, because images of different formats never compare
// equal. RGB32 also takes alpha out of the comparison.
bool SamePixels(const QImage& painted, const QImage& picture)
{
    return painted.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32);
}

// Paints on a new bitmap each time, so nothing of an earlier paint can be left in the result. The
// sounds found due are handed out only when the caller passes a place for them.
QImage Paint(TBoard& board, const TBoardImageLists& lists, bool local, TBoardSounds* sounds = nullptr, qreal dpr = 1.0)
{
    QImage bitmap = MakeBoardBitmap(dpr);
    const TBoardSounds due = PaintBoard(board, lists, local, bitmap);
    if (sounds)
        *sounds = due;
    return bitmap;
}

// Counts the pixels of the area that pass the test. QRect's right and bottom are the last pixels
// inside, hence the <= in the loops. The area is in image pixels and must lie within the image.
template <class Test>
int CountIn(const QImage& image, const QRect& area, Test test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Smallest rectangle around the pixels that pass the test. The box starts null, and uniting a null
// rectangle with a pixel gives just that pixel; if nothing passes, the result stays null.
template <class Test>
QRect InkBox(const QImage& image, const QRect& area, Test test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

const QColor HatchGreen(0, 128, 0);

// The pure red and blue of the points; no picture on the board comes this close.
bool IsScoreRed(QColor c)
{
    // The limits take full strokes and leave out smoothed edges: pure red (255, 0, 0) passes,
    // while red half blended with white, about (255, 128, 128), doesn't.
    return c.red() > 240 && c.green() < 30 && c.blue() < 30;
}
bool IsScoreBlue(QColor c)
{
    return c.blue() > 240 && c.red() < 30 && c.green() < 30;
}

// Star overlays that mark where the painter put them: overlay k carries one
// 4 x 4 block of its own colour along its top edge, 8 k pixels further right
// than overlay 0's; up there no hand's points cover it. Rows below 1 only.
const TImageList& ProbeStars()
{
    // Built once and kept for the whole run, so the pointer that a TBoardImageLists holds to it
    // stays valid.
    static const TImageList probes = [] {
        TImageList list;
        list.SetImageSize(StarWidth, StarHeight);
        for (int k = 0; k < StarImageCount; ++k) {
            QImage overlay(StarWidth, StarHeight, QImage::Format_ARGB32_Premultiplied);
            overlay.fill(Qt::transparent);
            // The temporary painter is gone at the end of this statement, so the overlay is
            // complete before it is added. Block 0 starts at x = 8 and block 1 at 16, and the
            // green part of the colour rises by 40 per overlay.
            QPainter(&overlay).fillRect(8 + 8 * k, 2, 4, 4, QColor(200, 10 + 40 * k, 250));
            list.Add(overlay);
        }
        return list;
    }();
    return probes;
}

// Overlay k's block, exactly where the overlay was meant to go: its corner
// pixel in place and the pixels left of and above it free.
bool HasProbe(const QImage& bitmap, int col, int row, int k)
{
    // An overlay begins 9 pixels left of and above its slot, and the block lies 8 + 8k and 2
    // pixels inside the overlay. For slot (5, 7) and overlay 1 this gives x = 180 - 9 + 16 = 187
    // and y = 288 - 9 + 2 = 281.
    const int x = (col - 1) * SlotW - 9 + 8 + 8 * k;
    const int y = (row - 1) * SlotH - 9 + 2;
    const QColor probe(200, 10 + 40 * k, 250);
    // A point off the bitmap gives an invalid colour, which equals no probe. A block starting at
    // the very edge therefore still counts as free on its outer side.
    auto at = [&](int px, int py) { return bitmap.valid(px, py) ? bitmap.pixelColor(px, py) : QColor(); };
    return at(x, y) == probe && at(x - 1, y) != probe && at(x, y - 1) != probe;
}

// A five-card flush across row 7 through a pair of Nines, the Jack of Diamonds
// on his premium square.
const char* const NinesPosition = "9S@6,6 9H@6,5";
// Laid in this order each card touches one already on the board: the Nine goes below the two
// Nines, the Jack and Ace extend the row to the left, the Five and Two to the right.
const char* const FlushMove = "9D@6,7 JD@5,7 AD@4,7 5D@7,7 2D@8,7";

} // namespace

// The tests share one pattern: bring a board into a known position with Setup or Play, paint it
// into an image in memory, then compare whole pictures or count pixels of a telling colour. Tests
// that need to see one kind of mark swap the star images or leave them out, so that other marks
// don't disturb the reading.
class TBoardPainterTest : public QObject {
    Q_OBJECT

private slots:
    void emptyBoardShowsItsSquares_data();
    void emptyBoardShowsItsSquares();
    void slotsShowTheirPicture_data();
    void slotsShowTheirPicture();
    void allowedSquaresAreHatched_data();
    void allowedSquaresAreHatched();
    void starsMarkTheMoves_data();
    void starsMarkTheMoves();
    void realStarsShowOnTheCard();
    void starsOfEdgeSquaresStayWhole();
    void hintFrameIsUnlikeTheKeyboardFrames();
    void handPoints_data();
    void handPoints();
    void lowScoringPointsCarryAMinusSign();
    void soundsFallDue_data();
    void soundsFallDue();
    void badInputPaintsWithoutCrashing_data();
    void badInputPaintsWithoutCrashing();
};

void TBoardPainterTest::emptyBoardShowsItsSquares_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("plain screen") << 1.0;
    QTest::newRow("high-density screen") << 2.0;
}

void TBoardPainterTest::emptyBoardShowsItsSquares()
{
    QFETCH(qreal, dpr);
    const test::TTestArt& art = Art(dpr);
    TBoard board;
    board.ResetBoard();
    const QImage bitmap = Paint(board, art.Lists(), true, nullptr, dpr);
    // At a ratio of 2 the bitmap is 992 x 1058.
    QCOMPARE(bitmap.size(), QSize(qRound(496 * dpr), qRound(529 * dpr)));
    for (int row = 1; row <= 11; ++row) {
        for (int col = 1; col <= 11; ++col) {
            QImage expected;
            // Three sources in order: the middle slot has its own picture, the middles of the four
            // edges show the Joker from the card list, and the rest follow BoardPictures. That
            // table is indexed row first, unlike the board's AllowedSlots, which takes the column
            // first.
            if (col == 6 && row == 6)
                expected = art.Squares.Image(1);
            else if ((col == 6 && (row == 1 || row == 11)) || (row == 6 && (col == 1 || col == 11)))
                expected = art.Cards.Image(JokerCode);
            else
                expected = art.Squares.Image(BoardPictures[row][col]);
            // Exact pixels: nothing hatched, no star, no number on an empty board.
            QVERIFY2(SamePixels(SlotPicture(bitmap, col, row), expected),
                     qPrintable(QStringLiteral("%1,%2").arg(col).arg(row)));
        }
    }
    // The black margins between pictures are the grid lines.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1, 30), QPoint(45, 30), QPoint(46, 30), QPoint(30, 48), QPoint(495, 528)})
        QCOMPARE(bitmap.pixelColor(p * dpr), QColor(Qt::black));
}

void TBoardPainterTest::slotsShowTheirPicture_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fromCards");
    QTest::addColumn<int>("index");
    QTest::newRow("card of an earlier move") << "8C@6,6" << 6 << 6 << true << CardToCode(Card("8C"));
    // The highlighted pictures lie HighlightOffset behind the plain ones, so the same card is
    // found on yellow by adding it to the card's code.
    QTest::newRow("Joker standing for a card shows the card on yellow")
        << "8C@6,6 7H*@7,6" << 7 << 6 << true << CardToCode(Card("7H")) + HighlightOffset;
    // The line fills columns 4 to 8, so the stops belong on columns 3 and 9, one beyond either
    // end.
    QTest::newRow("stop end beyond a line of five") << "AS@4,6 KS@5,6 QS@6,6 JS@7,6 TS@8,6" << 3 << 6 << false << 2;
    QTest::newRow("stop end at the other end") << "AS@4,6 KS@5,6 QS@6,6 JS@7,6 TS@8,6" << 9 << 6 << false << 2;
    QTest::newRow("printed Joker still on its square") << "8C@6,6" << 6 << 1 << true << JokerCode;
    QTest::newRow("Joker square whose Joker was taken") << "8C@6,6 ..@6,1" << 6 << 1 << false << 0;
    // Square (5, 5) touches the card on (6, 6) only at a corner, so it keeps its own picture.
    QTest::newRow("premium square beside cards") << "8C@6,6" << 5 << 5 << false << BoardPictures[5][5];
    QTest::newRow("card covering a premium square") << "8C@6,6 JC@5,5" << 5 << 5 << true << CardToCode(Card("JC"));
}

void TBoardPainterTest::slotsShowTheirPicture()
{
    QFETCH(QString, position);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, fromCards);
    QFETCH(int, index);
    for (const qreal dpr : {1.0, 2.0}) {
        const test::TTestArt& art = Art(dpr);
        TBoard board;
        // Loading the position afresh for each density keeps the two passes independent.
        Setup(board, position);
        // Not the local turn: no hatching over the squares.
        const QImage bitmap = Paint(board, art.Lists(false), false, nullptr, dpr);
        // The index counts within the list that fromCards selects; the same number means another
        // picture in the other list.
        const QImage expected = (fromCards ? art.Cards : art.Squares).Image(index);
        QVERIFY2(SamePixels(SlotPicture(bitmap, col, row), expected), qPrintable(QStringLiteral("at dpr %1").arg(dpr)));
    }
}

void TBoardPainterTest::allowedSquaresAreHatched_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("hatched");
    // With one card on (6, 6), square (7, 6) shares its row and (6, 8) its column, two rows down,
    // so the hatching reaches past direct neighbours. Square (7, 8) shares neither.
    QTest::newRow("first card on the middle square hatches its row") << "8C@6,6" << true << 7 << 6 << true;
    QTest::newRow("and its column") << "8C@6,6" << true << 6 << 8 << true;
    QTest::newRow("but no square off both lines") << "8C@6,6" << true << 7 << 8 << false;
    QTest::newRow("empty board: the middle is allowed but not hatched") << "" << true << 6 << 6 << false;
    QTest::newRow("other player's turn: nothing hatched") << "8C@6,6" << false << 7 << 6 << false;
}

void TBoardPainterTest::allowedSquaresAreHatched()
{
    QFETCH(QString, move);
    QFETCH(bool, local);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, hatched);
    TBoard board;
    board.ResetBoard();
    QVERIFY(Play(board, move));
    // Separates what the board allows from what is painted. On the empty board and in the other
    // player's turn the square is allowed though not hatched, so there the painter must hold the
    // hatching back. Only the square off both lines is refused by the board itself.
    QCOMPARE(board.AllowedSlots[col][row], hatched || move.isEmpty() || !local);
    const QImage bitmap = Paint(board, Art().Lists(false), local);
    const QRect slot(TBoardGeometry::PictureOrigin(col, row), QSize(43, 46));
    const int green = CountIn(bitmap, slot, [](QColor c) { return c == HatchGreen; });
    // Felt is taken to be any pixel clearly greener than it is red, apart from the exact hatch
    // colour, so shades in the square's picture count as well.
    const int felt = CountIn(bitmap, slot, [](QColor c) { return c != HatchGreen && c.green() > c.red() + 20; });
    // For a square that must stay plain, the absence of hatch green is the whole test; the frame
    // checks below would not apply.
    if (!hatched) {
        QCOMPARE(green, 0);
        return;
    }
    qDebug("hatched slot: %d green, %d felt pixels of %d", green, felt, slot.width() * slot.height());
    // The slot has 43 * 46 = 1978 pixels. The two limits together demand a pattern: neither a thin
    // outline nor a solid fill passes.
    QVERIFY(green > 300);
    QVERIFY2(felt > 600, "the square should show through the hatching");
    // The frame runs one pixel in from the picture's left and top edges and
    // ends three pixels short of the slot's right and bottom edges.
    const int x = slot.left();
    const int y = slot.top();
    QCOMPARE(bitmap.pixelColor(x + 1, y + 20), HatchGreen);
    QCOMPARE(bitmap.pixelColor(x + 20, y + 1), HatchGreen);
    // x + 42 is the last column of the 43 pixel wide picture, and y + 45 below is its last row.
    QCOMPARE(bitmap.pixelColor(x + SlotW - 3, y + 20), HatchGreen);
    QCOMPARE(bitmap.pixelColor(x + 20, y + SlotH - 3), HatchGreen);
    // The picture's own first column must stay free, which pins the frame's start to one pixel in.
    QVERIFY(bitmap.pixelColor(x, y + 20) != HatchGreen);
}

void TBoardPainterTest::starsMarkTheMoves_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("turnsFinished");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("stars"); // "col,row:overlay"
    // In these rows overlay 1 marks a card of the current move, 0 a card on its own premium
    // square, 3 the cards of a five-card move and 5 the cards of the last finished move.
    QTest::newRow("one card of the move") << ""
                                          << "8C@6,6" << 0 << true << QStringList{"6,6:1"};
    // Beside a Nine, so the line is no hand and no points cover the marks.
    QTest::newRow("a card on its own premium square") << "9C@4,7"
                                                      << "JD@5,7" << 0 << true << QStringList{"5,7:1", "5,7:0"};
    // The same square as in the row before, but the Jack of Hearts isn't its card, so overlay 0 is
    // absent.
    QTest::newRow("another card on a premium square") << "9C@4,7"
                                                      << "JH@5,7" << 0 << true << QStringList{"5,7:1"};
    // Eleven marks in all: overlays 1 and 3 on each of the five cards, and overlay 0 on the Jack
    // of Diamonds alone.
    QTest::newRow("five cards") << NinesPosition << FlushMove << 0 << true
                                << QStringList{"6,7:1", "5,7:1", "4,7:1", "7,7:1", "8,7:1", "5,7:0",
                                               "6,7:3", "5,7:3", "4,7:3", "7,7:3", "8,7:3"};
    QTest::newRow("the last move after the turn") << ""
                                                  << "8C@6,6 8D@7,6" << 1 << true << QStringList{"6,6:5", "7,6:5"};
    // The second FinishMove ends a turn in which no card was placed; the stars must stay with the
    // move before it.
    QTest::newRow("a turn without cards keeps the last move")
        << ""
        << "8C@6,6 8D@7,6" << 2 << true << QStringList{"6,6:5", "7,6:5"};
    QTest::newRow("the other player's move is starred too") << ""
                                                            << "8C@6,6" << 0 << false << QStringList{"6,6:1"};
}

void TBoardPainterTest::starsMarkTheMoves()
{
    QFETCH(QString, position);
    QFETCH(QString, move);
    QFETCH(int, turnsFinished);
    QFETCH(bool, local);
    QFETCH(QStringList, stars);
    TBoard board;
    Setup(board, position);
    QVERIFY(Play(board, move));
    // The first call turns the cards just played into the last move; a further call finishes a
    // turn without cards.
    for (int i = 0; i < turnsFinished; ++i)
        board.FinishMove();
    const test::TTestArt& art = Art();
    // The probes stand in for the star images, so a mark tells by its colour which overlay was
    // used and by its place which slot it belongs to.
    const QImage bitmap = Paint(board, {&art.Squares, &art.Cards, &ProbeStars()}, local);
    QStringList found;
    // Row 1 is left out because its blocks would start at y = -7, above the bitmap.
    for (int row = 2; row <= 11; ++row)
        for (int col = 1; col <= 11; ++col)
            for (int k = 0; k < StarImageCount; ++k)
                if (HasProbe(bitmap, col, row, k))
                    found << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(k);
    // The scan finds marks by row, column and overlay, while the table lists them in reading
    // order. Sorting both leaves only the content to compare, and an extra mark still shows as a
    // difference.
    std::sort(found.begin(), found.end());
    std::sort(stars.begin(), stars.end());
    if (found != stars)
        qDebug("stars found: %s", qPrintable(found.join(QLatin1Char(' '))));
    QCOMPARE(found, stars);
}

void TBoardPainterTest::realStarsShowOnTheCard()
{
    // The gold star of the move sits on the card's top-left corner; the last
    // move's star there is silver.
    TBoard board;
    board.ResetBoard();
    QVERIFY(Play(board, "8C@6,6"));
    const test::TTestArt& art = Art();
    // The two paints differ only in whether star images are supplied, so a differing pixel comes
    // from a star.
    const QImage withStars = Paint(board, art.Lists(true), true);
    const QImage without = Paint(board, art.Lists(false), true);
    // Three pixels into slot (6, 6), which is (228, 243) on the bitmap.
    const QPoint corner(5 * SlotW + 3, 5 * SlotH + 3);
    const QColor gold = withStars.pixelColor(corner);
    QVERIFY2(gold.red() > 200 && gold.green() > 130 && gold.blue() < 110, qPrintable(gold.name()));
    QVERIFY(without.pixelColor(corner) != gold);
    // Far from the corner the card is untouched.
    QCOMPARE(withStars.pixelColor(5 * SlotW + 30, 5 * SlotH + 30), without.pixelColor(5 * SlotW + 30, 5 * SlotH + 30));

    // Finishing the move turns the same card into the last move, so the star at the same corner
    // must change its colour.
    board.FinishMove();
    const QColor silver = Paint(board, art.Lists(true), true).pixelColor(corner);
    QVERIFY2(std::abs(silver.red() - silver.blue()) < 60 && silver.green() > 150, qPrintable(silver.name()));
}

void TBoardPainterTest::starsOfEdgeSquaresStayWhole()
{
    // A star as one solid block: every pixel of it must reach the board.
    TImageList solid;
    solid.SetImageSize(StarWidth, StarHeight);
    for (int k = 0; k < StarImageCount; ++k) {
        QImage block(StarWidth, StarHeight, QImage::Format_ARGB32_Premultiplied);
        block.fill(QColor(200, 10, 250));
        solid.Add(block);
    }
    const test::TTestArt& art = Art();
    // A star normally begins 9 pixels outside its slot, so at (1, 1) it would start at (-9, -9)
    // and lose its outer part. The four corners cover both directions on both axes.
    for (const TSlotPos corner : {TSlotPos{1, 11}, TSlotPos{1, 1}, TSlotPos{11, 11}, TSlotPos{11, 1}}) {
        TBoard board;
        board.ResetBoard();
        board.PlaceMoveCard(MakeCard(ValueAce, SuiteSpades), corner.Col, corner.Row);
        board.FinishMove();
        const QImage bitmap = Paint(board, {&art.Squares, &art.Cards, &solid}, true);
        // Counts over the whole bitmap and demands exactly one star's area, so a clipped star
        // fails, and so does a second one elsewhere.
        QCOMPARE(CountIn(bitmap, bitmap.rect(), [](QColor c) { return c == QColor(200, 10, 250); }),
                 StarWidth * StarHeight);
    }
}

void TBoardPainterTest::hintFrameIsUnlikeTheKeyboardFrames()
{
    // On a white card: the hint's frame keeps off the rim, where the keyboard's
    // frame goes, so a card with both shows both; and it shares neither the
    // keyboard's yellow nor its grey level.
    const QColor keyboardYellow(255, 214, 0);
    QImage card(43, 46, QImage::Format_RGB32);
    card.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&card);
        DrawHintFrame(p, QRectF(card.rect()));
    }
    // On the 43 x 46 card this leaves x from 3 to 39 and y from 3 to 42 for the hint's ink.
    const QRect rim = card.rect().adjusted(3, 3, -3, -3);
    int inked = 0;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            const QColor c = card.pixelColor(x, y);
            if (c == QColor(Qt::white))
                continue;
            ++inked;
            QVERIFY2(rim.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2 on the rim").arg(x).arg(y)));
            // Adds up the differences in red, green and blue. Ink blended almost to white still
            // passes, as white itself is 0 + 41 + 255 = 296 away from the yellow.
            QVERIFY(std::abs(c.red() - keyboardYellow.red()) + std::abs(c.green() - keyboardYellow.green()) +
                        std::abs(c.blue() - keyboardYellow.blue()) >
                    150);
        }
    // Without this a frame that drew nothing would pass the checks in the loop.
    QVERIFY(inked > 100);
    // In a greyscale picture the hint is a mid grey, the keyboard's yellow a light one.
    const int hintGrey = qGray(HintColour.rgb());
    // qGray weighs red, green and blue 11, 16 and 5 out of 32, so the yellow gives 194 and the
    // hint may reach 114 at most.
    const int keyGrey = qGray(keyboardYellow.rgb());
    qDebug("grey levels: hint %d, keyboard %d", hintGrey, keyGrey);
    QVERIFY(keyGrey - hintGrey >= 80);
}

void TBoardPainterTest::handPoints_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("highScoring");
    // Counted in slots, not pixels: QRect(5, 6, 1, 2) is column 5, rows 6 and 7.
    QTest::addColumn<QRect>("handSlots");   // columns and rows the hand covers
    QTest::addColumn<QPoint>("pointsSlot"); // the empty square the points are shown on
    QTest::addColumn<QString>("colour");    // "red", "blue" or "none"
    QTest::newRow("ordinary pair down a column in blue, below it")
        << "JC@5,6"
        << "JH@5,7" << true << QRect(5, 6, 1, 2) << QPoint(5, 8) << "blue";
    // Differs from the row before only in the Jack of Diamonds, who lies on his own premium square
    // and doubles the hand; that is what turns the points red.
    QTest::newRow("doubled pair in red") << "JC@5,6"
                                         << "JD@5,7" << true << QRect(5, 6, 1, 2) << QPoint(5, 8) << "red";
    // The colour follows the doubling and not the sign: points below zero in a low-scoring game
    // are still red when doubled and blue when not.
    QTest::newRow("low-scoring doubled pair in red") << "JC@5,6"
                                                     << "JD@5,7" << false << QRect(5, 6, 1, 2) << QPoint(5, 8) << "red";
    QTest::newRow("low-scoring ordinary pair in blue")
        << "JC@5,6"
        << "JH@5,7" << false << QRect(5, 6, 1, 2) << QPoint(5, 8) << "blue";
    QTest::newRow("pair across a row, right of it") << "8C@6,6"
                                                    << "8D@7,6" << true << QRect(6, 6, 2, 1) << QPoint(8, 6) << "blue";
    QTest::newRow("three of a kind across") << "8C@6,6"
                                            << "8D@7,6 8H@8,6" << true << QRect(6, 6, 3, 1) << QPoint(9, 6) << "blue";
    QTest::newRow("first move of the game") << ""
                                            << "8C@6,6 8D@6,7" << true << QRect(6, 6, 1, 2) << QPoint(6, 8) << "blue";
    // The line ends in column 11, the last one, so there is no square to its right and the points
    // go to column 9.
    QTest::newRow("line at the right edge: left of it")
        << "8C@10,7"
        << "8D@11,7" << true << QRect(10, 7, 2, 1) << QPoint(9, 7) << "blue";
    // The Three spoils the line of Jacks, and then no points may show, not even for the pair
    // within it.
    QTest::newRow("an invalid line shows no points at all")
        << "JC@5,6"
        << "JD@5,7 3S@5,8" << true << QRect(5, 6, 1, 3) << QPoint() << "none";
    QTest::newRow("a single card makes no hand") << ""
                                                 << "8C@6,6" << true << QRect(6, 6, 1, 1) << QPoint() << "none";
}

void TBoardPainterTest::handPoints()
{
    QFETCH(QString, position);
    QFETCH(QString, move);
    QFETCH(bool, highScoring);
    QFETCH(QRect, handSlots);
    QFETCH(QPoint, pointsSlot);
    QFETCH(QString, colour);
    TBoard board;
    board.SetHighScoringGame(highScoring);
    Setup(board, position);
    QVERIFY(Play(board, move));
    const QImage bitmap = Paint(board, Art().Lists(false), true);
    // Turns slots into pixels: QRect(5, 6, 1, 2) becomes x = 180, y = 240, 45 wide and 96 high.
    const QRect cards((handSlots.left() - 1) * SlotW, (handSlots.top() - 1) * SlotH, handSlots.width() * SlotW,
                      handSlots.height() * SlotH);
    // The points cover no card of the hand: its ranks and suits stay readable.
    QCOMPARE(CountIn(bitmap, cards, IsScoreRed) + CountIn(bitmap, cards, IsScoreBlue), 0);
    // Has to return here: these rows give the null point as points slot, which would place the box
    // below off the board.
    if (colour == QLatin1String("none")) {
        QCOMPARE(CountIn(bitmap, bitmap.rect(), IsScoreRed) + CountIn(bitmap, bitmap.rect(), IsScoreBlue), 0);
        return;
    }
    // For slot (5, 8) the box starts at (180, 336), with its centre at (202, 359).
    const QRect box((pointsSlot.x() - 1) * SlotW, (pointsSlot.y() - 1) * SlotH, SlotW, SlotH);
    const int red = CountIn(bitmap, box, IsScoreRed);
    const int blue = CountIn(bitmap, box, IsScoreBlue);
    // Nothing of either colour anywhere else on the board.
    QCOMPARE(CountIn(bitmap, bitmap.rect(), IsScoreRed), red);
    // The whole board holding no more than the box proves that nothing lies outside it.
    QCOMPARE(CountIn(bitmap, bitmap.rect(), IsScoreBlue), blue);
    const bool wantRed = colour == QLatin1String("red");
    QCOMPARE(wantRed ? blue : red, 0);
    QVERIFY((wantRed ? red : blue) > 40);
    // Centred in its square, on a white badge.
    const QRect ink = InkBox(bitmap, box, wantRed ? IsScoreRed : IsScoreBlue);
    qDebug("points ink %dx%d at (%d,%d) in a square centred on (%d,%d)", ink.width(), ink.height(), ink.x(), ink.y(),
           box.center().x(), box.center().y());
    QVERIFY(std::abs(ink.center().x() - box.center().x()) <= 3);
    QVERIFY(std::abs(ink.center().y() - box.center().y()) <= 4);
    // White within the digits' own extent shows that the badge lies behind them.
    QVERIFY(CountIn(bitmap, ink, [](QColor c) { return c == QColor(Qt::white); }) > 20);
}

void TBoardPainterTest::lowScoringPointsCarryAMinusSign()
{
    QRect widths[2];
    for (const bool high : {true, false}) {
        TBoard board;
        board.SetHighScoringGame(high);
        Setup(board, "JC@5,6");
        QVERIFY(Play(board, "JD@5,7"));
        const QImage bitmap = Paint(board, Art().Lists(false), true);
        const TMoveView move = board.MoveValidation();
        QCOMPARE(move.Hands.size(), std::size_t{1});
        // Pins the values first, so that the widths compared below are known to belong to 20 and
        // -20.
        QCOMPARE(move.Hands.front().Points, high ? 20 : -20);
        // Slot (5, 8), the empty square below the pair, with the high-scoring result stored first.
        widths[high ? 0 : 1] = InkBox(bitmap, QRect(4 * SlotW, 7 * SlotH, SlotW, SlotH), IsScoreRed);
    }
    qDebug("\"20\" is %d px wide, \"-20\" %d px", widths[0].width(), widths[1].width());
    // The same digits with a minus sign in front.
    QVERIFY(widths[1].width() >= widths[0].width() + 6);
    // Centred text that gains a sign grows to both sides, so its left edge moves left as well.
    QVERIFY(widths[1].left() < widths[0].left());
}

void TBoardPainterTest::soundsFallDue_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("score");
    QTest::addColumn<bool>("fiveCards");
    QTest::newRow("no move on the board") << "8C@6,6"
                                          << "" << true << false << false;
    QTest::newRow("a legal move in the local turn") << "8C@6,6"
                                                    << "8D@7,6" << true << true << false;
    QTest::newRow("a legal move in another player's turn") << "8C@6,6"
                                                           << "8D@7,6" << false << false << false;
    // A Three beside an Eight makes no hand, so the score sound stays out although it is the local
    // turn.
    QTest::newRow("an invalid move") << "8C@6,6"
                                     << "3D@7,6" << true << false << false;
    QTest::newRow("a legal five-card move") << NinesPosition << FlushMove << true << true << true;
    // The Two of Clubs breaks the flush. The score sound needs a legal move, but the five-card
    // sound depends only on the number of cards and the local turn.
    QTest::newRow("an invalid five-card move")
        << NinesPosition << "9D@6,7 JD@5,7 AD@4,7 5D@7,7 2C@8,7" << true << false << true;
    QTest::newRow("a five-card move in another player's turn") << NinesPosition << FlushMove << false << false << false;
}

void TBoardPainterTest::soundsFallDue()
{
    QFETCH(QString, position);
    QFETCH(QString, move);
    QFETCH(bool, local);
    QFETCH(bool, score);
    QFETCH(bool, fiveCards);
    TBoard board;
    Setup(board, position);
    QVERIFY(Play(board, move));
    TBoardSounds sounds;
    // Paint overwrites the whole result, so the second call below reports its own findings and not
    // what the first one left.
    Paint(board, Art().Lists(), local, &sounds);
    QCOMPARE(sounds.bScore, score);
    QCOMPARE(sounds.bFiveCards, fiveCards);
    // Due again at the next paint: the sound goes with every paint of the move.
    Paint(board, Art().Lists(), local, &sounds);
    QCOMPARE(sounds.bScore, score);
    QCOMPARE(sounds.bFiveCards, fiveCards);
}

void TBoardPainterTest::badInputPaintsWithoutCrashing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no image lists") << "no lists";
    QTest::newRow("empty image lists") << "empty lists";
    QTest::newRow("a card of no known value") << "bad card";
    QTest::newRow("a move count beyond five") << "move count 99";
    QTest::newRow("a negative move count") << "move count -5";
    QTest::newRow("a move slot off the board") << "move slot off";
    QTest::newRow("a last move count beyond five") << "last count 1000";
    QTest::newRow("a last move slot off the board") << "last slot off";
    QTest::newRow("a bitmap far too small") << "small bitmap";
    QTest::newRow("a null bitmap") << "null bitmap";
}

void TBoardPainterTest::badInputPaintsWithoutCrashing()
{
    QFETCH(QString, fault);
    TBoard board;
    Setup(board, "8C@6,6");
    QVERIFY(Play(board, "8D@7,6"));
    // A local copy, so a fault can replace the lists without touching the art shared by the other
    // tests.
    TBoardImageLists lists = Art().Lists();
    // The lists hold pointers to it, so it has to live until the painting is done.
    const TImageList empty;
    QImage bitmap = MakeBoardBitmap(1.0);
    if (fault == QLatin1String("no lists"))
        lists = {};
    else if (fault == QLatin1String("empty lists"))
        lists = {&empty, &empty, &empty};
    else if (fault == QLatin1String("bad card"))
        board.Cards[3][3] = TPlayingCard{200, 1};
    // The move's state can only be written through the board's operations,
    // which keep it in range: the faults try to push it out.
    else if (fault == QLatin1String("move count 99"))
        for (int i = 0; i < 99; ++i)
            board.PlaceMoveCard(Card("9S"), 1 + i % BoardSize, 1 + i / BoardSize % BoardSize);
    else if (fault == QLatin1String("move count -5")) {
        // Clearing first leaves the slot off the board as the only placement of the move.
        board.ClearMove();
        board.PlaceMoveCard(Card("9S"), -5, 6);
    } else if (fault == QLatin1String("move slot off"))
        board.PlaceMoveCard(Card("9S"), 40, -3);
    else if (fault == QLatin1String("last count 1000")) {
        // The squares run along the rows and start over after the last: i = 10 gives (11, 1), i =
        // 11 gives (1, 2) and i = 121 is back at (1, 1). The slots therefore stay on the board and
        // only the count is excessive.
        for (int i = 0; i < 1000; ++i)
            board.PlaceMoveCard(Card("9S"), 1 + i % BoardSize, 1 + i / BoardSize % BoardSize);
        board.FinishMove();
    } else if (fault == QLatin1String("last slot off")) {
        board.ClearMove();
        board.PlaceMoveCard(Card("9S"), -7, 12);
        // Finishing carries whatever the move holds into the last move, which is the state this
        // fault is after.
        board.FinishMove();
    } else if (fault == QLatin1String("small bitmap"))
        bitmap = QImage(10, 10, QImage::Format_RGB32);
    else if (fault == QLatin1String("null bitmap"))
        bitmap = QImage();
    // Called directly instead of through Paint, which would supply a good bitmap of its own.
    PaintBoard(board, lists, true, bitmap);
    // The bitmap is passed by reference, so a null one must come back as a real image.
    QVERIFY(!bitmap.isNull());
    if (fault == QLatin1String("no lists") || fault == QLatin1String("empty lists")) {
        // Only the points of the pair are written on the black ground.
        QCOMPARE(bitmap.pixelColor(5 * SlotW + 20, 2 * SlotH + 20), QColor(Qt::black));
        // The pair of Eights is still scored, and its points are drawn as text, which needs no
        // image list.
        QVERIFY(CountIn(bitmap, bitmap.rect(), IsScoreBlue) > 0);
    }
    if (fault == QLatin1String("null bitmap"))
        QCOMPARE(bitmap.deviceIndependentSize().toSize(), QSize(496, 529));
    // The middle of slot (3, 3), where the unknown card was put, must keep the black ground.
    if (fault == QLatin1String("bad card"))
        QCOMPARE(bitmap.pixelColor(2 * SlotW + 20, 2 * SlotH + 20), QColor(Qt::black));
}

// Provides main and the application object, which painting text into an image depends on.
QTEST_MAIN(TBoardPainterTest)
#include "BoardPainterTest.moc"
