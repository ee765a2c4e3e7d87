// The image lists built from the card art: counts, sizes at each pixel density,
// and what each picture shows, read back from its pixels.

#include "art/CardArt.h"
#include "art/ImageList.h"
#include "art/PremiumPalette.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tarnwick;

namespace {

// Draws the card pictures through TCardArt and reads their pixels back with small colour tests, so
// a change in the drawing shows up as a wrong count, box or colour. Build fills the faces first,
// then the squares from those faces, then the stars, and each slot works on lists of its own. At
// and InkBox take and return logical pixels, so one set of coordinates serves at every ratio,
// while CountPixels counts device pixels and its fixed limits are used with lists built at ratio
// 1. The board of 496 by 529 gives pictures of 43 by 46, the numbers that recur below.
constexpr int BoardWidth = 496;
constexpr int BoardHeight = 529;

// The colour at a logical point of an image kept at a pixel ratio.
QColor At(const QImage& image, qreal x, qreal y)
{
    // The product is cut down to a whole device pixel, so at ratio 2 the point (20, 20) reads
    // pixel (40, 40), and at 1.5 an x of 5 reads column 7. At ratio 2 whole coordinates therefore
    // reach even pixels and skip the odd ones.
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

bool IsInk(QColor c) // black text, not the grey shadow
{
    // The limit of 60 lets in the darker part of an anti-aliased edge. Silver, 192 in each
    // channel, is far above it, so the card's edge is not taken for ink.
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

bool IsMaroon(QColor c)
{
    // Needs a red above 90, so a colour cannot be both ink and maroon: IsInk stops at 60.
    return c.red() > 90 && c.red() < 170 && c.green() < 40 && c.blue() < 40;
}

// Bounding box, in logical pixels, of the pixels of `image` inside `area` that
// pass `test`.
template <class Test>
QRectF InkBox(const QImage& image, const QRectF& area, Test test)
{
    // The loops run in device pixels. `area` has to lie inside the image, since outside it
    // pixelColor gives an invalid colour whose channels read 0, and IsInk would accept that as
    // black.
    const qreal dpr = image.devicePixelRatio();
    // Starting values that the first match replaces; right and bottom at -1 also mark that nothing
    // has matched yet.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = static_cast<int>(area.top() * dpr); y < static_cast<int>(area.bottom() * dpr); ++y)
        for (int x = static_cast<int>(area.left() * dpr); x < static_cast<int>(area.right() * dpr); ++x)
            if (test(image.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // No match gives a null rectangle, so callers can ask isEmpty() instead of getting a box made
    // from the starting values.
    if (right < 0)
        return {};
    // Right and bottom are the last matching pixels, so 1 is added to get a width. At ratio 2,
    // columns 10 to 19 give left 5 and width (19 - 10 + 1) / 2 = 5. The box's right() and bottom()
    // then lie just past the ink.
    return QRectF(left / dpr, top / dpr, (right - left + 1) / dpr, (bottom - top + 1) / dpr);
}

template <class Test>
int CountPixels(const QImage& image, Test test)
{
    // Counts device pixels, so the same picture gives about four times the number at ratio 2.
    // Compare with fixed limits at a known ratio.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// One set of lists with the art that drew them. The art sits behind a pointer because its pixel
// ratio is given when it is made, after the struct itself exists; this also makes the struct
// movable but not copyable.
struct TLists {
    std::unique_ptr<TCardArt> art;
    TImageList cards;
    TImageList squares;
    TImageList stars;
};

TLists Build(qreal dpr)
{
    TLists lists;
    lists.art = std::make_unique<TCardArt>(dpr);
    // Has to come before the squares, which are handed the finished card list on the next line.
    lists.art->BuildCardFaceImages(lists.cards, BoardWidth, BoardHeight);
    lists.art->BuildBoardSquareImages(lists.squares, lists.cards, BoardWidth, BoardHeight);
    lists.art->BuildStarImages(lists.stars);
    return lists;
}

// Starts one pixel down, past the silver top row, and ends at 23, half the height of a 46 pixel
// card, where the value label is looked for.
const QRectF ValueArea(0, 1, 43, 22);
const QRectF SuitArea(0, 19, 43, 27);

} // namespace

// Holds no data and has no init or cleanup slot: each test makes the art and lists it needs, so
// tests can be run singly or in another order.
class TCardArtTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data to fill the table for the slot named before the suffix,
    // then runs that one once per row. The two names must stay in step, and QFETCH must use the
    // column's name and type.
    void listsHaveTheirCountsAndSizes_data();
    void listsHaveTheirCountsAndSizes();
    void pictureSizeFollowsTheBoard_data();
    void pictureSizeFollowsTheBoard();
    void facesShowTheirLabelInTheirColour_data();
    void facesShowTheirLabelInTheirColour();
    void tenIsWiderThanAnAce();
    void layoutIsTheSameAtEveryDensity_data();
    void layoutIsTheSameAtEveryDensity();
    void allJokersLookAlike();
    void highlightedFacesKeepTheirLabelOnYellow_data();
    void highlightedFacesKeepTheirLabelOnYellow();
    void silverEdge_data();
    void silverEdge();
    void boardSquaresShowTheirPictures();
    void premiumLabelsAreGreenWithEngraving();
    void highContrastLabelsStandOutOfTheFelt();
    void squaresBuiltBeforeTheCardsStillLookRight();
    void deckBackIsIndex56AndSurvivesARebuild();
    void replacingAnImageKeepsTheTopLeftPart();
    void badIndexesDrawNothing();
};

// A fractional ratio is among the rows because it is the case where logical and device sizes do
// not divide evenly.
void TCardArtTest::listsHaveTheirCountsAndSizes_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("plain screen") << 1.0;
    QTest::newRow("high-density screen") << 2.0;
    QTest::newRow("fractional scaling") << 1.5;
}

void TCardArtTest::listsHaveTheirCountsAndSizes()
{
    QFETCH(qreal, dpr);
    const TLists lists = Build(dpr);
    // The entries hold references to the lists, so `lists` must outlive the table.
    struct {
        const TImageList& list;
        int count;
        QSize size;
    } const expected[] = {
        {lists.cards, CardImageCount, {43, 46}},
        {lists.squares, BoardImageCount, {43, 46}},
        {lists.stars, StarImageCount, {StarWidth, StarHeight}},
        {lists.art->FaceImageList(), 3, {FaceWidth, FaceHeight}},
    };
    for (const auto& e : expected) {
        QCOMPARE(e.list.Count(), e.count);
        QCOMPARE(e.list.ImageSize(), e.size);
        for (int i = 0; i < e.list.Count(); ++i) {
            const QImage image = e.list.Image(i);
            QCOMPARE(image.devicePixelRatio(), dpr);
            // At ratio 1.5 a width of 43 becomes 64.5 and is rounded to 65, and a height of 46
            // becomes 69. Going back, 65 / 1.5 is 43.33, which toSize() rounds to 43, so the
            // logical size survives the rounding.
            QCOMPARE(image.size(), QSize(qRound(e.size.width() * dpr), qRound(e.size.height() * dpr)));
            QCOMPARE(image.deviceIndependentSize().toSize(), e.size);
        }
    }
    QCOMPARE(lists.art->CardDeckImage().deviceIndependentSize().toSize(), QSize(DeckImageWidth, DeckImageHeight));
}

// Besides two ordinary boards, the rows hold the size to its limits: at most WorkWidth by
// WorkHeight, and at least 1 by 1 for a zero or negative board.
void TCardArtTest::pictureSizeFollowsTheBoard_data()
{
    QTest::addColumn<int>("boardWidth");
    QTest::addColumn<int>("boardHeight");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's board") << 496 << 529 << QSize(43, 46);
    QTest::newRow("a smaller board") << 330 << 352 << QSize(28, 30);
    QTest::newRow("larger than the work bitmap") << 2000 << 2000 << QSize(WorkWidth, WorkHeight);
    QTest::newRow("no board at all") << 0 << 0 << QSize(1, 1);
    QTest::newRow("negative size") << -500 << -40 << QSize(1, 1);
}

void TCardArtTest::pictureSizeFollowsTheBoard()
{
    QFETCH(int, boardWidth);
    QFETCH(int, boardHeight);
    QFETCH(QSize, size);
    // The size is checked first as a plain calculation, then through both builders, which must
    // agree with it and still deliver their full number of pictures when each is a single pixel.
    QCOMPARE(CardImageSize(boardWidth, boardHeight), size);
    const TCardArt art;
    TImageList cards;
    TImageList squares;
    art.BuildCardFaceImages(cards, boardWidth, boardHeight);
    art.BuildBoardSquareImages(squares, cards, boardWidth, boardHeight);
    QCOMPARE(cards.Count(), CardImageCount);
    QCOMPARE(squares.Count(), BoardImageCount);
    QCOMPARE(cards.ImageSize(), size);
    QCOMPARE(squares.ImageSize(), size);
}

// A code is four times the rank plus the suit, with ranks from Ace 0 down to Two 12 and suits in
// the order clubs, diamonds, hearts, spades. King of Diamonds is 1 * 4 + 1 = 5, Ten of Clubs 4 * 4
// + 0 = 16, Two of Spades 12 * 4 + 3 = 51.
void TCardArtTest::facesShowTheirLabelInTheirColour_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("red");
    QTest::newRow("Ace of Clubs, black") << 0 << false;
    QTest::newRow("King of Diamonds, maroon") << 5 << true;
    QTest::newRow("Ten of Clubs, black") << 16 << false;
    QTest::newRow("Queen of Hearts, maroon") << 10 << true;
    QTest::newRow("Two of Spades, black") << 51 << false;
}

// Finds the value label by its colour, then looks for the suit sign in what is left of the card
// below it, so the test does not depend on the exact height of the font.
void TCardArtTest::facesShowTheirLabelInTheirColour()
{
    QFETCH(int, code);
    QFETCH(bool, red);
    const TLists lists = Build(1.0);
    const QImage face = lists.cards.Image(code);
    auto wanted = [red](QColor c) { return red ? IsMaroon(c) : IsInk(c); };
    auto other = [red](QColor c) { return red ? IsInk(c) : IsMaroon(c); };
    const QRectF value = InkBox(face, ValueArea, wanted);
    // Begins one pixel under the label and runs to the card's lower edge: a label ending at 20
    // gives a strip from 21 with height 46 - 20 - 1 = 25, ending at 46.
    const QRectF suit = InkBox(face, QRectF(0, value.bottom() + 1, 43, 46 - value.bottom() - 1), wanted);
    QVERIFY2(!value.isEmpty(), "no value label");
    QVERIFY2(!suit.isEmpty(), "no suit sign under the label");
    // The other colour may not occur anywhere on the face, which catches a card whose label is
    // right but whose suit sign is drawn in the wrong colour.
    QCOMPARE(CountPixels(face, other), 0);
    // Both are centred across the card.
    QVERIFY(std::abs(value.center().x() - 21.5) <= 1.5);
    // 21.5 is half the card's width of 43; the margin of 1.5 leaves room for glyphs that are not
    // symmetrical.
    QVERIFY(std::abs(suit.center().x() - 21.5) <= 1.5);
    QVERIFY(suit.top() > value.bottom());
}

// Shows that the ten is drawn with two characters: if just one digit were drawn, its box would be
// hardly wider than the ace's. With an A of 10 px the ten must exceed 14 px.
void TCardArtTest::tenIsWiderThanAnAce()
{
    const TLists lists = Build(1.0);
    const QRectF ace = InkBox(lists.cards.Image(0), ValueArea, IsInk);
    const QRectF ten = InkBox(lists.cards.Image(16), ValueArea, IsInk);
    qDebug("label widths: A %.0f px, 10 %.0f px", ace.width(), ten.width());
    QVERIFY(ten.width() > ace.width() * 1.4);
}

// Code 108 is the Two of Spades, 51, moved up by 57 to its highlighted copy.
void TCardArtTest::layoutIsTheSameAtEveryDensity_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("Ace of Clubs") << 0;
    QTest::newRow("Ten of Clubs") << 16;
    QTest::newRow("Two of Spades, highlighted") << 108;
}

void TCardArtTest::layoutIsTheSameAtEveryDensity()
{
    QFETCH(int, code);
    const TLists plain = Build(1.0);
    const TLists dense = Build(2.0);
    const QRectF a = InkBox(plain.cards.Image(code), QRectF(0, 0, 43, 46), IsInk);
    const QRectF b = InkBox(dense.cards.Image(code), QRectF(0, 0, 43, 46), IsInk);
    QVERIFY(!a.isEmpty());
    // Compares the four edges of the ink in logical pixels. At ratio 2 an edge can fall on a half,
    // such as device column 13 at 6.5, so equal values cannot be asked for. The std::pair on the
    // first entry gives the list its element type.
    for (const auto& [p, q] :
         {std::pair{a.left(), b.left()}, {a.top(), b.top()}, {a.right(), b.right()}, {a.bottom(), b.bottom()}})
        QVERIFY2(std::abs(p - q) <= 1.5, qPrintable(QStringLiteral("ink at %1 vs %2").arg(p).arg(q)));
}

// Takes 53 as the model and compares the other three Jokers and the four highlighted ones with it
// pixel for pixel, so highlighting must leave a Joker unchanged.
void TCardArtTest::allJokersLookAlike()
{
    const TLists lists = Build(1.0);
    const QImage joker = lists.cards.Image(53);
    for (int index :
         {52, 54, 55, 52 + HighlightOffset, 53 + HighlightOffset, 54 + HighlightOffset, 55 + HighlightOffset})
        QVERIFY2(lists.cards.Image(index) == joker, qPrintable(QString::number(index)));
    // The word "Joker" at the top, and no card's face looks like it.
    QVERIFY(!InkBox(joker, QRectF(0, 1, 43, 14), IsInk).isEmpty());
    // The highlighted faces of the 52 codes are each compared, so a Joker cannot be passing for
    // one of them.
    for (int code = 0; code < 52; ++code)
        QVERIFY(lists.cards.Image(code + HighlightOffset) != joker);
}

void TCardArtTest::highlightedFacesKeepTheirLabelOnYellow_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("Two of Spades") << 51;
    QTest::newRow("Ace of Hearts") << 2;
}

void TCardArtTest::highlightedFacesKeepTheirLabelOnYellow()
{
    QFETCH(int, code);
    const TLists lists = Build(1.0);
    const QImage plain = lists.cards.Image(code);
    const QImage lit = lists.cards.Image(code + HighlightOffset);
    // The two tests cannot both accept a colour: yellow needs a blue below 170 and white one above
    // 235.
    auto yellow = [](QColor c) { return c.red() > 190 && c.green() > 150 && c.blue() < 170; };
    auto white = [](QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    // A point beside the suit sign, clear of any label.
    QVERIFY(white(At(plain, 5, 30)));
    QVERIFY(yellow(At(lit, 5, 30)));
    // Accepts black and maroon, since the rows hold one card of each colour.
    auto ink = [](QColor c) { return IsInk(c) || IsMaroon(c); };
    const QRectF a = InkBox(plain, QRectF(0, 0, 43, 46), ink);
    const QRectF b = InkBox(lit, QRectF(0, 0, 43, 46), ink);
    // Anti-aliased edges may tip a pixel either way on another background.
    for (const auto& [p, q] :
         {std::pair{a.left(), b.left()}, {a.top(), b.top()}, {a.right(), b.right()}, {a.bottom(), b.bottom()}})
        QVERIFY(std::abs(p - q) <= 1.0);
}

// The `squares` column chooses the list that `index` refers to: false for the card list, true for
// the board squares. Index 60 is a highlighted face, 3 + 57.
void TCardArtTest::silverEdge_data()
{
    QTest::addColumn<bool>("squares");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("edged");
    QTest::newRow("card face") << false << 0 << true;
    QTest::newRow("highlighted face") << false << 60 << true;
    QTest::newRow("Joker") << false << 53 << true;
    QTest::newRow("plain square") << true << 0 << true;
    QTest::newRow("middle square has none") << true << 1 << false;
    QTest::newRow("stop end") << true << 2 << true;
    QTest::newRow("premium square") << true << 3 << true;
}

void TCardArtTest::silverEdge()
{
    QFETCH(bool, squares);
    QFETCH(int, index);
    QFETCH(bool, edged);
    for (const qreal dpr : {1.0, 2.0}) {
        const TLists lists = Build(dpr);
        const QImage image = (squares ? lists.squares : lists.cards).Image(index);
        const QColor silver(0xC0, 0xC0, 0xC0);
        // Walks 43 points along the top and 43 down the left side, adding 1 for each exact silver.
        // The corner is counted from both sides, so a full edge gives 43 + 43 = 86.
        int onEdge = 0;
        for (int k = 0; k < 43; ++k)
            onEdge += (At(image, k, 0) == silver) + (At(image, 0, k) == silver);
        // Every pixel of the left column and the top row, at either density.
        if (edged)
            QCOMPARE(onEdge, 86);
        else
            QVERIFY(onEdge < 10);
        // At ratio 2 the edge must be two device pixels thick. At reads device column 0 there, so
        // column 1 is read directly; an edge drawn one device pixel wide would pass the count
        // above and fail here.
        if (edged && dpr == 2.0)
            QCOMPARE(image.pixelColor(1, 40), silver);
    }
}

void TCardArtTest::boardSquaresShowTheirPictures()
{
    const TLists lists = Build(1.0);
    // Judges by how far green leads the other channels, not by brightness, so the light and dark
    // grains of the felt both pass.
    auto felt = [](QColor c) { return c.green() > c.red() + 20 && c.green() > c.blue() + 10; };
    // Plain felt everywhere inside the edge.
    const QImage plain = lists.squares.Image(0);
    // Cutting off the first column and row leaves 42 by 45, and each of those 1890 pixels must be
    // felt.
    QCOMPARE(CountPixels(plain.copy(1, 1, 42, 45), felt), 42 * 45);
    // START HERE: a dark red disc with yellow capitals, felt in the corners.
    const QImage middle = lists.squares.Image(1);
    // Red must be more than twice green and blue with 30 to spare: (128, 20, 20) passes as 128 >
    // 70, while a yellow such as (230, 200, 40) fails as 230 < 430. The lettering is thus not
    // counted as part of the disc.
    auto deepRed = [](QColor c) { return c.red() > 50 && c.red() > 2 * c.green() + 30 && c.red() > 2 * c.blue() + 30; };
    auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 160 && c.blue() < 90; };
    qDebug("middle square: %d red, %d yellow pixels", CountPixels(middle, deepRed), CountPixels(middle, yellow));
    QVERIFY(CountPixels(middle, deepRed) > 500);
    QVERIFY(CountPixels(middle, yellow) > 40);
    QVERIFY(felt(At(middle, 1, 44)));
    // Stop end: a red sign on blue weave.
    const QImage stop = lists.squares.Image(2);
    // Blue has to lead red and green by a margin, so neither the silver edge nor the sign's red
    // passes.
    auto blue = [](QColor c) { return c.blue() > c.red() + 40 && c.blue() > c.green() + 20; };
    auto signRed = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    QVERIFY(blue(At(stop, 2, 2)));
    QVERIFY(CountPixels(stop, signRed) > 150);
}

// The squares from index 3 on are the premium ones. Each must have solid green, a silver engraving
// and no maroon, and no two may have the same pixels.
void TCardArtTest::premiumLabelsAreGreenWithEngraving()
{
    const TLists lists = Build(1.0);
    const QColor green(0, 128, 0);
    auto silverish = [](QColor c) {
        return c.red() > 160 && std::abs(c.red() - c.green()) < 24 && std::abs(c.red() - c.blue()) < 24;
    };
    QSet<QByteArray> seen;
    for (int index = 3; index < BoardImageCount; ++index) {
        const QImage square = lists.squares.Image(index);
        const QImage inside = square.copy(1, 1, 42, 45); // away from the silver edge
        // Asks for the exact green, so blended pixels at the edge of a letter do not count.
        QVERIFY2(CountPixels(inside, [&](QColor c) { return c == green; }) > 20, qPrintable(QString::number(index)));
        // The crop matters here: the silver edge itself passes `silverish`, and with it in the
        // picture a square without engraving would reach the limit.
        QVERIFY2(CountPixels(inside, silverish) > 5, qPrintable(QString::number(index)));
        // No red anywhere: the red suits are engraved in green too.
        QCOMPARE(CountPixels(square, IsMaroon), 0);
        // The byte array copies the pixels, so the set stays valid after `square` is gone.
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(square.constBits()), static_cast<int>(square.sizeInBytes())));
    }
    // A set drops duplicates, so 16 means sixteen different pictures; two alike would give 15.
    QCOMPARE(seen.size(), 16);
}

namespace {

// WCAG 2's relative luminance and contrast ratio.
double Luminance(QColor c)
{
    // Turns a channel from its stored, gamma-encoded value into linear light, as the weights below
    // apply to light and not to stored values. For green 128, s is 0.502 and the result about
    // 0.216; times 0.7152 that gives the label's green a luminance near 0.154.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double ContrastRatio(double a, double b)
{
    // Takes luminances, not colours, in either order. The result runs from 1 for equal values to
    // 1.05 / 0.05 = 21 for black on white, and the 0.05 keeps a black background from dividing by
    // zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

void TCardArtTest::highContrastLabelsStandOutOfTheFelt()
{
    // Against the felt's brightest grain, the strictest background a label can have.
    const TCardArt art;
    // One picture of felt stands for the background of the labels; its pixels are searched for the
    // highest luminance.
    const QImage felt = art.GreenCardImage();
    double brightest = 0;
    for (int y = 0; y < felt.height(); ++y)
        for (int x = 0; x < felt.width(); ++x)
            brightest = std::max(brightest, Luminance(felt.pixelColor(x, y)));

    // The printed green's ratio is logged for comparison and has no limit; what is asserted for it
    // is the colour itself.
    const double plain = ContrastRatio(Luminance(TPremiumPalette::LabelColour(false)), brightest);
    qDebug("printed green label: %.2f:1 against the felt", plain);
    QCOMPARE(TPremiumPalette::LabelColour(false), QColor(0, 128, 0));
    const double label = ContrastRatio(Luminance(TPremiumPalette::LabelColour(true)), brightest);
    qDebug("high-contrast label: %.2f:1", label);
    // 4.5 is WCAG's minimum for normal text at level AA. If the brightest grain had luminance 0.1,
    // a lighter label would need at least 4.5 * 0.15 - 0.05 = 0.625.
    QVERIFY(label >= 4.5);
    const char* const suits[4] = {"clubs", "diamonds", "hearts", "spades"};
    for (int suite = 0; suite < 4; ++suite) {
        QCOMPARE(TPremiumPalette::SuitColour(suite, false), QColor(0, 128, 0));
        const QColor colour = TPremiumPalette::SuitColour(suite, true);
        const double ratio = ContrastRatio(Luminance(colour), brightest);
        qDebug("high-contrast %s %s: %.2f:1", suits[suite], qPrintable(colour.name()), ratio);
        QVERIFY2(ratio >= 4.5, suits[suite]);
        // Each suit apart from every other by colour, not only by shape.
        for (int other = 0; other < suite; ++other) {
            // Running `other` up to `suite` compares each pair of suits once, six pairs in all.
            // The distance is the sum of the three channel differences.
            const QColor o = TPremiumPalette::SuitColour(other, true);
            const int distance = std::abs(colour.red() - o.red()) + std::abs(colour.green() - o.green()) +
                                 std::abs(colour.blue() - o.blue());
            QVERIFY2(distance >= 60, qPrintable(QStringLiteral("%1 and %2").arg(suits[suite], suits[other])));
        }
    }

    // The squares drawn in high contrast carry those colours: "Qx2" of Hearts
    // and of Diamonds differ by their suit's colour.
    TCardArt contrast;
    // Set before either list is built, since the pixels of the finished squares are compared with
    // the high-contrast colours.
    contrast.SetHighContrast(true);
    TImageList cards;
    TImageList squares;
    contrast.BuildCardFaceImages(cards, BoardWidth, BoardHeight);
    contrast.BuildBoardSquareImages(squares, cards, BoardWidth, BoardHeight);
    for (int suite = 0; suite < 4; ++suite) {
        // After the three squares at 0 to 2, the labels come in rows of four suits. The Queens are
        // row 2, so they take 3 + 8 = 11 to 14.
        const QImage square = squares.Image(3 + 2 * 4 + suite); // the Queens' row of labels
        const QColor wanted = TPremiumPalette::SuitColour(suite, true);
        QVERIFY2(CountPixels(square, [&](QColor c) { return c == wanted; }) > 10, suits[suite]);
    }
    // Index 12 is Diamonds and 13 Hearts, following the suit order.
    QVERIFY(squares.Image(3 + 8 + 1) != squares.Image(3 + 8 + 2));
}

// Passes an empty card list to the square builder and expects the same pixels as when the faces
// were there, so callers may build the squares first.
void TCardArtTest::squaresBuiltBeforeTheCardsStillLookRight()
{
    const TCardArt art;
    TImageList noCards;
    TImageList early;
    art.BuildBoardSquareImages(early, noCards, BoardWidth, BoardHeight);
    const TLists usual = Build(1.0);
    QCOMPARE(early.Count(), BoardImageCount);
    for (int index = 0; index < BoardImageCount; ++index)
        QVERIFY2(early.Image(index) == usual.squares.Image(index), qPrintable(QString::number(index)));
}

// Compares the back with its neighbours, the last Joker and the first highlighted face, so a list
// shifted by one place is noticed.
void TCardArtTest::deckBackIsIndex56AndSurvivesARebuild()
{
    TCardArt art;
    TImageList cards;
    art.BuildCardFaceImages(cards, BoardWidth, BoardHeight);
    const QImage brown = cards.Image(DeckBackIndex);
    QVERIFY(brown != cards.Image(DeckBackIndex - 1));
    QVERIFY(brown != cards.Image(DeckBackIndex + 1));

    QImage pattern(DeckImageWidth, DeckImageHeight, QImage::Format_RGB32);
    pattern.fill(QColor(20, 120, 200));
    art.SetCardDeckImage(pattern);
    // The new picture is looked for after the list has been built again. Building into the same
    // list must replace its contents, so the count stays at CardImageCount and does not double.
    art.BuildCardFaceImages(cards, BoardWidth, BoardHeight);
    QCOMPARE(cards.Count(), CardImageCount);
    QCOMPARE(At(cards.Image(DeckBackIndex), 20, 20), QColor(20, 120, 200));
    // A null picture is no pattern: the back stays.
    art.SetCardDeckImage(QImage());
    // Built once more, so that the colour read next comes from the art's own pattern and not from
    // the list filled before.
    art.BuildCardFaceImages(cards, BoardWidth, BoardHeight);
    QCOMPARE(At(cards.Image(DeckBackIndex), 20, 20), QColor(20, 120, 200));
}

// Replace must cut a picture that is too large, not shrink it: shrinking would bring the red
// columns and rows into view.
void TCardArtTest::replacingAnImageKeepsTheTopLeftPart()
{
    TImageList list;
    list.SetImageSize(43, 46, 2.0);
    // A null image still takes up a place, which gives Replace an index 0 to work on.
    list.Add(QImage());
    // A 46 x 51 back whose last three columns and five rows are another colour.
    QImage back(DeckImageWidth, DeckImageHeight, QImage::Format_RGB32);
    back.fill(Qt::red);
    // The unnamed painter ends with this statement, so painting is finished before `back` is read.
    QPainter(&back).fillRect(0, 0, 43, 46, Qt::darkCyan);
    QVERIFY(list.Replace(0, back));
    const QImage kept = list.Image(0);
    QCOMPARE(kept.deviceIndependentSize().toSize(), QSize(43, 46));
    // The list is at ratio 2, so the kept picture is 86 by 92 device pixels and all 7912 must be
    // dark cyan, with no blending at the right and lower edges.
    QCOMPARE(CountPixels(kept, [](QColor c) { return c == QColor(Qt::darkCyan); }), kept.width() * kept.height());
}

void TCardArtTest::badIndexesDrawNothing()
{
    const TLists lists = Build(1.0);
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    // A cheap shared copy; painting on `canvas` would detach it and leave `before` as it was.
    const QImage before = canvas;
    {
        // The inner block ends the painter before the canvas is compared.
        QPainter p(&canvas);
        // CardImageCount is the first index past the end, where an off-by-one in the range check
        // would show.
        for (int index : {-1, -999, CardImageCount, 100000})
            lists.cards.Draw(p, 10, 10, index);
    }
    QCOMPARE(canvas, before);
    QVERIFY(lists.cards.Image(-1).isNull());
    QVERIFY(lists.cards.Pixmap(CardImageCount).isNull());
    // Replace changes the list, so it is tried on a copy; `lists` is const. The count afterwards
    // shows that a refused Replace adds nothing.
    TImageList copy = lists.cards;
    QVERIFY(!copy.Replace(-1, QImage()));
    QVERIFY(!copy.Replace(CardImageCount, QImage()));
    QCOMPARE(copy.Count(), CardImageCount);
    // Nonsense densities fall back to something drawable.
    TImageList odd;
    odd.SetImageSize(10, 10, std::nan(""));
    odd.Add(QImage());
    // Ten device pixels for ten logical ones means that the NaN ratio was taken as 1.
    QCOMPARE(odd.Image(0).size(), QSize(10, 10));
    TCardArt zero(0.0);
    QCOMPARE(zero.DevicePixelRatio(), 1.0);
}

// Creates the application object before the slots run, which QPixmap needs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TCardArtTest)
#include "CardArtTest.moc"
