// The card picker: its layout, the grid of 52 cards with the rows overlapping by
// 3 pixels, grey cells for the cards a Joker may not stand for, the highlight,
// the pointer held inside the grid, and that only a click on an allowed card
// closes it.

#include "dialogs/PickCardForm.h"
#include "Checked.h"
#include "CursorConfinement.h"
#include "art/ImageList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>
#include <vector>

using namespace tarnwick;

namespace {

// Drives a real TPickCardForm window with synthetic pictures and reads back its geometry, its
// bitmaps and its answers. Before each case init builds a fresh picture list, exclusion set and
// form. A test then adjusts the exclusions, calls Open to give the form its slot and show it, and
// acts through MoveTo and ClickAt, which take grid coordinates. The form reads the shared
// exclusion set through a predicate, so codes have to be set before Open. Cards are named by one
// code throughout, row times 4 plus column, which also indexes their pictures.
constexpr int W = 43;
constexpr int H = 46;
// Offset from a card's code to its highlighted picture: the Eight of Hearts, code 26, has its
// plain face at 26 and its highlighted face at 83.
constexpr int Highlighted = 57;

// Picture i of the test's card list is one flat colour that no other picture,
// the button face or the outline shares, so a pixel tells which picture it is.
QColor PictureColour(int index)
{
    // Red and green both stay within 0 to 255 for the indexes in use: the last one, 112, gives 224
    // and 31. Beyond 127 the colour would become invalid.
    return QColor(2 * index, 255 - 2 * index, 77);
}

// The list has to reach past the highlighted Two of Spades at 57 + 51 = 108. Each picture is W by
// H pixels whatever dpr is, and being one flat colour it looks the same at any scale.
std::unique_ptr<TImageList> MakeCardImages(qreal dpr = 1.0)
{
    auto list = std::make_unique<TImageList>();
    list->SetImageSize(W, H, dpr);
    for (int index = 0; index < 113; ++index) {
        QImage picture(W, H, QImage::Format_ARGB32_Premultiplied);
        picture.fill(PictureColour(index));
        list->Add(picture);
    }
    return list;
}

// Rows and columns of the grid by their card names.
constexpr int Ace = 0, King = 1, Queen = 2, Jack = 3, Ten = 4, Nine = 5, Eight = 6, Seven = 7, Two = 12;
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;

// The code runs along a row before going down: the Eight of Hearts is 6 * 4 + 2 = 26, and the Two
// of Spades, the last card, is 12 * 4 + 3 = 51.
int Code(int value, int suite)
{
    return value * 4 + suite;
}

// Cards a Joker on the slot may not stand for, and the slots it was asked about.
struct TExclusions {
    QSet<int> Codes;
    std::vector<QPoint> Slots;

    // The returned function captures this, so it sees codes changed after it was handed to the
    // form, and the object must stay where it is for as long as the form may call it. Slots grows
    // by one entry per question until init clears it.
    TPickCardForm::TExcludes Predicate()
    {
        return [this](int col, int row, int code) {
            Slots.emplace_back(col, row);
            return Codes.contains(code);
        };
    }
};

// Rows step by 43 pixels, not 46, so the Eight of Hearts gives (2 * 43 + 21, 6 * 43 + 23) = (107,
// 281). At 23 pixels down its cell the point lies well above the strip that the next row covers.
QPoint CellCentre(int col, int row)
{
    return {col * W + W / 2, row * (H - 3) + H / 2};
}

} // namespace

// Qt Test runs the private slots as tests, fills the rows from the matching _data slot first, and
// calls init and cleanup around each row. No form, exclusion or picked card therefore carries over
// from one row to the next.
class PickCardFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasNoCloseButtonAndItsCaption();
    void clientAreaAndControlsHaveTheirSizes();
    void bandCarriesTheTwoLabels_data();
    void bandCarriesTheTwoLabels();
    void placedBesideTheMainWindow();

    void cellsOverlapByThreePixels_data();
    void cellsOverlapByThreePixels();
    void pointInTheGridNamesItsCard_data();
    void pointInTheGridNamesItsCard();

    void gridShowsFacesAndGreyCells_data();
    void gridShowsFacesAndGreyCells();
    void exclusionsAreAskedForTheJokersSlot();
    void sharpPicturesKeepTheLogicalLayout();

    void highlightShowsOnlyOverAllowedCards_data();
    void highlightShowsOnlyOverAllowedCards();
    void highlightIsDrawnOverItsCard();
    void mouseMoveHighlightsTheCardUnderThePointer_data();
    void mouseMoveHighlightsTheCardUnderThePointer();

    void clickOnAnAllowedCardPicksItAndCloses_data();
    void clickOnAnAllowedCardPicksItAndCloses();
    void bottomStripOfTheTwosNeverPicksAJoker();
    void clickOnAGreyCardDoesNothing();
    void clickBesideTheGridDoesNothing();
    void noWayOutButAChoice_data();
    void noWayOutButAChoice();
    void pickedAnswersTheCardOfThisOpening();

    void pointerIsCentredOnTheGridAndHeldThere();
    void pointerGoesBackWhenACardIsPicked();
    void anotherProgramGetsThePointerBack();

    void nothingToChooseLetsThePlayerOut_data();
    void nothingToChooseLetsThePlayerOut();
    void reopeningRedrawsForTheNewSlot();

private:
    [[nodiscard]] bool Open(int col = 6, int row = 6);
    // Image1 lies at (1, 1) in the form, inside the panel's frame, so a grid point and a window
    // point differ by one pixel each way.
    QPoint GridToWindow(QPoint gridPos) const { return form_->Image1()->mapTo(form_.get(), gridPos); }
    void MoveTo(QPoint gridPos);
    void ClickAt(QPoint gridPos);

    std::unique_ptr<TImageList> cards_;
    std::unique_ptr<TPickCardForm> form_;
    TExclusions exclusions_;
};

void PickCardFormTest::init()
{
    // Starts the pointer outside the form, which covers x 100 to 391 and y 20 to 584, so a move
    // seen after opening comes from the form or the test.
    QCursor::setPos(700, 750);
    cards_ = MakeCardImages();
    // Assigns into the existing member instead of making a new object, so its address stays the
    // same for the predicate that captures it below.
    exclusions_ = {};
    form_ = std::make_unique<TPickCardForm>();
    form_->SetCardImageList(cards_.get());
    form_->SetExcludes(exclusions_.Predicate());
    form_->move(100, 20);
}

// The form was given only a raw pointer to the picture list, so the form goes first and the list
// after it.
void PickCardFormTest::cleanup()
{
    form_.reset();
    cards_.reset();
}

// A failing QVERIFY returns only from the lambda it stands in. Checked turns the outcome into a
// bool, which callers wrap in their own QVERIFY so that the test itself stops. The slot is set
// before show because opening the form is what asks about the exclusions.
[[nodiscard]] bool PickCardFormTest::Open(int col, int row)
{
    return tarnwick::test::Checked([&] {
        form_->SlotCol = col;
        form_->SlotRow = row;
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    });
}

void PickCardFormTest::MoveTo(QPoint gridPos)
{
    // Moves the real pointer; the screen sends the mouse move to whatever is under it.
    QTest::mouseMove(form_->Image1(), gridPos);
    QCoreApplication::processEvents();
}

// The pointer moves first so that the card is highlighted, as it would be for a player. The click
// then goes to the window, not to a chosen widget, so Qt delivers it to whichever child lies at
// that point, the highlight included.
void PickCardFormTest::ClickAt(QPoint gridPos)
{
    MoveTo(gridPos);
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, GridToWindow(gridPos));
}

// ---------------------------------------------------------------- layout

void PickCardFormTest::windowHasNoCloseButtonAndItsCaption()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Pick a card to replace the Joker"));
    const Qt::WindowFlags flags = form_->windowFlags();
    // Qt::Dialog contains the bit of Qt::Window, so testing a single flag would also pass for
    // other window types; masking and comparing the whole type does not.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->isModal());
}

void PickCardFormTest::clientAreaAndControlsHaveTheirSizes()
{
    QVERIFY(Open());
    QCOMPARE(form_->CardSize(), QSize(W, H));
    // 13 x 46 - 33: the 13 rows, each 3 pixels over the one above, and a margin.
    QCOMPARE(form_->size(), QSize(292, 565));
    // The panel is 2 pixels wider and higher than the image, one for the frame on each side. The
    // rows need 12 * 43 + 46 = 562 pixels, so the image height of 563 leaves one spare pixel row
    // at the bottom.
    QCOMPARE(form_->Panel3()->geometry(), QRect(0, 0, 4 * W + 2, 565));
    QCOMPARE(form_->Panel3()->frameShadow(), QFrame::Sunken);
    QCOMPARE(form_->Image1()->geometry(), QRect(1, 1, 4 * W, 563));
    QCOMPARE(form_->Image2()->size(), QSize(W, H));
    QCOMPARE(form_->GridBitmap().deviceIndependentSize().toSize(), QSize(4 * W, 563));
    // The band fills the rest of the client area on the right.
    const QWidget* band = form_->CaptionLabel()->parentWidget();
    QCOMPARE(band->geometry(), QRect(4 * W + 2, 0, 292 - (4 * W + 2), 565));
}

void PickCardFormTest::bandCarriesTheTwoLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("caption") << QStringLiteral("CaptionLabel") << QStringLiteral("Pick a card to replace the Joker")
                             << 19;
    QTest::newRow("advice") << QStringLiteral("AdviceLabel")
                            << QStringLiteral(
                                   "You must pick a card that does not appear in the hand you are about to place")
                            << 15;
}

void PickCardFormTest::bandCarriesTheTwoLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QVERIFY(Open());
    const auto* label = form_->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // The face drawn: the dialogs' one family (asked for as Arial).
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    QVERIFY(label->isVisible());
    // Wrapped, the whole text fits in the band.
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    // Staying inside the band is not enough, since a label that is too short would clip its last
    // line; it must also be as high as its text needs at this width.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));

    const QWidget* band = label->parentWidget();
    // The Active group is named because a colour looked up by role alone comes from the form's
    // current group, which changes with window activation.
    QCOMPARE(band->palette().color(QPalette::Window), form_->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(form_->CaptionLabel()->palette().color(QPalette::WindowText),
             form_->palette().color(QPalette::Active, QPalette::HighlightedText));
}

void PickCardFormTest::placedBesideTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 792, 554);
    form_->PlaceBeside(mainWindow);
    // The offset counts from the main window's frame, not from its client area, so the tops of the
    // two windows line up with their title bars included.
    QCOMPARE(form_->pos(), QPoint(mainWindow.frameGeometry().left() + 500, mainWindow.frameGeometry().top()));
}

// ---------------------------------------------------------------- the grid

void PickCardFormTest::cellsOverlapByThreePixels_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<int>("code");
    QTest::newRow("Ace of Clubs at the top left") << 0 << 0 << QRect(0, 0, W, H) << 0;
    QTest::newRow("Ace of Spades at the top right") << 3 << 0 << QRect(129, 0, W, H) << 3;
    QTest::newRow("King of Clubs 3 pixels over the Ace") << 0 << 1 << QRect(0, 43, W, H) << 4;
    QTest::newRow("Eight of Hearts") << Hearts << Eight << QRect(86, 258, W, H) << Code(Eight, Hearts);
    // The last row starts at 12 * 43 = 516, and its code is 12 * 4 + 0 = 48.
    QTest::newRow("Two of Clubs at the bottom left") << 0 << 12 << QRect(0, 516, W, H) << 48;
    QTest::newRow("Two of Spades at the bottom right") << 3 << 12 << QRect(129, 516, W, H) << 51;
}

void PickCardFormTest::cellsOverlapByThreePixels()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QRect, cell);
    QFETCH(int, code);
    QVERIFY(Open());
    QCOMPARE(form_->CellRect(col, row), cell);
    QCOMPARE(TPickCardForm::CellCode(col, row), code);
}

void PickCardFormTest::pointInTheGridNamesItsCard_data()
{
    QTest::addColumn<QPoint>("gridPos");
    QTest::addColumn<int>("code");
    QTest::newRow("top-left pixel is the Ace of Clubs") << QPoint(0, 0) << 0;
    QTest::newRow("last pixel of the Ace of Clubs' column") << QPoint(42, 10) << 0;
    QTest::newRow("first pixel of the Diamonds") << QPoint(43, 10) << 1;
    QTest::newRow("Ace row down to its step") << QPoint(5, 42) << 0;
    // Pixel rows 43 to 45 lie in both the Ace's and the King's rectangle. The lower card is drawn
    // on top, so the hit test gives them to it: 43 / 43 = 1, hence code 4.
    QTest::newRow("the 3 overlapped pixels belong to the King drawn over them") << QPoint(5, 43) << 4;
    QTest::newRow("Eight of Hearts in the middle of its cell") << CellCentre(Hearts, Eight) << Code(Eight, Hearts);
    QTest::newRow("Two of Spades") << CellCentre(Spades, Two) << 51;
    // Plain division gives 560 / 43 = 13, a row past the Twos, and 13 * 4 + 3 = 55 is no card of
    // the grid. The last card has no neighbour over its lowest 3 pixels, so they have to count as
    // row 12.
    QTest::newRow("bottom strip of the Twos is still the Two, not a Joker") << QPoint(130, 560) << 51;
    QTest::newRow("last pixel row of the Two of Clubs") << QPoint(0, 561) << 48;
    QTest::newRow("margin below the last card") << QPoint(0, 562) << -1;
    QTest::newRow("right of the grid") << QPoint(172, 10) << -1;
    // Integer division rounds towards zero, so -1 / 43 is 0 and would name the first column;
    // negative positions need a check of their own.
    QTest::newRow("left of the grid") << QPoint(-1, 10) << -1;
    QTest::newRow("above the grid") << QPoint(10, -1) << -1;
}

void PickCardFormTest::pointInTheGridNamesItsCard()
{
    QFETCH(QPoint, gridPos);
    QFETCH(int, code);
    QVERIFY(Open());
    QCOMPARE(form_->CodeAt(gridPos), code);
}

void PickCardFormTest::gridShowsFacesAndGreyCells_data()
{
    QTest::addColumn<QList<int>>("excluded");
    QTest::newRow("nothing excluded") << QList<int>{};
    QTest::newRow("Seven and Eight of Clubs in the row") << QList<int>{Code(Seven, Clubs), Code(Eight, Clubs)};
    QTest::newRow("Ace of Clubs and Two of Spades, the corners") << QList<int>{0, 51};
    // The first twelve codes step by 5 and so run diagonally, one card per row and a new column
    // each time: 0, 5, 10, 15 in rows 0 to 3, and the same again in rows 4 to 7 and 8 to 11. The
    // last four fill the whole row of Twos.
    QTest::newRow("sixteen cards, four full runs")
        << QList<int>{0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48, 49, 50, 51};
}

void PickCardFormTest::gridShowsFacesAndGreyCells()
{
    QFETCH(QList<int>, excluded);
    exclusions_.Codes = QSet<int>(excluded.begin(), excluded.end());
    QVERIFY(Open());

    const QImage& grid = form_->GridBitmap();
    const QRgb buttonFace = form_->palette().color(QPalette::Button).rgba();
    int allowed = 0;
    for (int row = 0; row < 13; ++row) {
        for (int col = 0; col < 4; ++col) {
            const int code = TPickCardForm::CellCode(col, row);
            const bool bExcluded = excluded.contains(code);
            QCOMPARE(form_->IsExcluded(code), bExcluded);
            // The middle of the cell, clear of the next row's overlap.
            const QRgb expected = bExcluded ? buttonFace : PictureColour(code).rgba();
            QCOMPARE(grid.pixel(CellCentre(col, row)), expected);
            allowed += bExcluded ? 0 : 1;
        }
    }
    // Guards the loop itself: a duplicate or out-of-range code in a data row would make the counts
    // disagree. The longest list leaves 52 - 16 = 36 cards.
    QCOMPARE(allowed, 52 - excluded.size());
    QVERIFY(form_->CanPick());
}

void PickCardFormTest::exclusionsAreAskedForTheJokersSlot()
{
    QVERIFY(Open(3, 9));
    // One question per card and opening. Highlighting the card under the centred pointer must use
    // the answers already given, or the count would go past 52.
    QCOMPARE(exclusions_.Slots.size(), std::size_t{52});
    for (const QPoint& slot : exclusions_.Slots)
        QCOMPARE(slot, QPoint(3, 9));
}

void PickCardFormTest::sharpPicturesKeepTheLogicalLayout()
{
    // This assignment frees the list the form still points to, so the form has to be given the new
    // one before it is shown.
    cards_ = MakeCardImages(2.0);
    form_->SetCardImageList(cards_.get());
    exclusions_.Codes = {Code(Eight, Hearts)};
    QVERIFY(Open());
    QCOMPARE(form_->size(), QSize(292, 565));
    const QImage& grid = form_->GridBitmap();
    QCOMPARE(grid.devicePixelRatio(), 2.0);
    QCOMPARE(grid.size(), QSize(2 * 4 * W, 2 * 563));
    // Pixels of a QImage are addressed in device pixels, so logical positions are doubled here:
    // the Two of Spades is read at (300, 1078) instead of (150, 539).
    QCOMPARE(grid.pixelColor(2 * CellCentre(Spades, Two)), PictureColour(51));
    QCOMPARE(grid.pixel(2 * CellCentre(Hearts, Eight)), form_->palette().color(QPalette::Button).rgba());

    form_->ShowHighlight(3, 12);
    QCOMPARE(form_->HighlightBitmap().size(), QSize(2 * W, 2 * H));
    QCOMPARE(form_->HighlightBitmap().pixelColor(2 * W / 2, 2 * H / 2), PictureColour(Highlighted + 51));
}

// ---------------------------------------------------------------- the highlight

void PickCardFormTest::highlightShowsOnlyOverAllowedCards_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shown");
    // Seven and Eight of Clubs are excluded.
    QTest::newRow("allowed Ace of Clubs") << 0 << 0 << true;
    QTest::newRow("allowed Eight of Diamonds beside a grey card") << Diamonds << Eight << true;
    QTest::newRow("grey Eight of Clubs") << Clubs << Eight << false;
    QTest::newRow("grey Seven of Clubs") << Clubs << Seven << false;
    QTest::newRow("allowed Two of Spades") << 3 << 12 << true;
    QTest::newRow("no card below the Twos") << 0 << 13 << false;
    // Column 4 of row 0 works out as code 4, the allowed King of Clubs, so checking only the code
    // would highlight a wrong card. The column must be checked by itself.
    QTest::newRow("no card right of the Spades") << 4 << 0 << false;
}

void PickCardFormTest::highlightShowsOnlyOverAllowedCards()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(bool, shown);
    exclusions_.Codes = {Code(Seven, Clubs), Code(Eight, Clubs)};
    QVERIFY(Open());

    // Shown over another card first, so hiding is seen as well as not showing.
    form_->ShowHighlight(2, 2);
    QVERIFY(form_->IsHighlightShown());

    form_->ShowHighlight(col, row);
    QCOMPARE(form_->IsHighlightShown(), shown);
    QCOMPARE(form_->Image2()->isVisible(), shown);
    // A hidden highlight reports -1, so code 0, the Ace of Clubs, remains a real answer.
    QCOMPARE(form_->HighlightedCode(), shown ? TPickCardForm::CellCode(col, row) : -1);
    // The highlight is not a child of the image, so the image's own offset is added: over the Two
    // of Spades it lies at (129 + 1, 516 + 1) = (130, 517).
    if (shown)
        QCOMPARE(form_->Image2()->geometry(),
                 QRect(form_->Image1()->pos() + form_->CellRect(col, row).topLeft(), QSize(W, H)));
}

void PickCardFormTest::highlightIsDrawnOverItsCard()
{
    QVERIFY(Open());
    form_->ShowHighlight(2, 6);
    const QImage& highlight = form_->HighlightBitmap();
    const int code = Code(Eight, Hearts);
    // The highlighted face, a black outline, and a bump frame of light and dark inside it.
    QCOMPARE(highlight.pixelColor(W / 2, H / 2), PictureColour(Highlighted + code));
    QCOMPARE(highlight.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(highlight.pixelColor(W - 1, H - 1), QColor(Qt::black));
    const QRgb light = form_->palette().color(QPalette::Light).rgba();
    const QRgb dark = form_->palette().color(QPalette::Dark).rgba();
    // If the palette gave both colours the same value, the frame checks below would pass with the
    // bevel drawn either way round.
    QVERIFY(light != dark);
    QCOMPARE(highlight.pixel(1, H / 2), light);
    QCOMPARE(highlight.pixel(1, 1), light);
    QCOMPARE(highlight.pixel(W - 2, H / 2), dark);
    QCOMPARE(highlight.pixel(W / 2, H - 2), dark);
    // The second ring swaps the colours of the first: dark at the left and top, light at the right
    // and bottom. The face starts again at the fourth pixel.
    QCOMPARE(highlight.pixel(2, H / 2), dark);
    QCOMPARE(highlight.pixel(W / 2, 2), dark);
    QCOMPARE(highlight.pixel(W - 3, H / 2), light);
    QCOMPARE(highlight.pixelColor(3, H / 2), PictureColour(Highlighted + code));

    // On screen the highlight covers its card, and its frame the 3 overlapped
    // pixels at the top of the card below.
    const QImage screen = form_->grab().toImage();
    QCOMPARE(screen.pixelColor(GridToWindow(CellCentre(Hearts, Eight))), PictureColour(Highlighted + code));
    // The Eight's cell spans rows 258 to 303, and 7 * 43 + 2 = 303 is its last one, where the
    // outline is. For clicks that pixel already belongs to the Seven below.
    QCOMPARE(screen.pixelColor(GridToWindow(QPoint(2 * W + 10, 7 * 43 + 2))), QColor(Qt::black));
    QCOMPARE(screen.pixelColor(GridToWindow(CellCentre(Hearts, Seven))), PictureColour(Code(Seven, Hearts)));
}

void PickCardFormTest::mouseMoveHighlightsTheCardUnderThePointer_data()
{
    QTest::addColumn<QPoint>("gridPos");
    QTest::addColumn<int>("highlighted");
    // Seven and Eight of Clubs are excluded.
    QTest::newRow("over the Ace of Spades") << CellCentre(Spades, Ace) << 3;
    QTest::newRow("over the Eight of Hearts") << CellCentre(Hearts, Eight) << Code(Eight, Hearts);
    QTest::newRow("over the Two of Clubs") << CellCentre(Clubs, Two) << 48;
    QTest::newRow("over the grey Eight of Clubs") << CellCentre(Clubs, Eight) << -1;
    QTest::newRow("over the grey Seven of Clubs") << CellCentre(Clubs, Seven) << -1;
}

void PickCardFormTest::mouseMoveHighlightsTheCardUnderThePointer()
{
    QFETCH(QPoint, gridPos);
    QFETCH(int, highlighted);
    exclusions_.Codes = {Code(Seven, Clubs), Code(Eight, Clubs)};
    QVERIFY(Open());
    // Starts from a highlighted card, so an expected -1 proves that the highlight was taken away
    // and not merely that it had yet to appear.
    MoveTo(CellCentre(Diamonds, Jack));
    QCOMPARE(form_->HighlightedCode(), Code(Jack, Diamonds));

    MoveTo(gridPos);
    QCOMPARE(form_->HighlightedCode(), highlighted);
    QCOMPARE(form_->IsHighlightShown(), highlighted >= 0);
}

// ---------------------------------------------------------------- choosing

void PickCardFormTest::clickOnAnAllowedCardPicksItAndCloses_data()
{
    QTest::addColumn<QPoint>("gridPos");
    QTest::addColumn<int>("picked");
    QTest::newRow("Ace of Clubs gives 0") << CellCentre(Clubs, Ace) << 0;
    QTest::newRow("Two of Spades gives 51") << CellCentre(Spades, Two) << 51;
    QTest::newRow("Eight of Hearts gives 26") << CellCentre(Hearts, Eight) << 26;
    // The point (50, 45) is also the last pixel row of the Ace of Diamonds' rectangle, which ends
    // at 45. The King wins it: row 45 / 43 = 1, column 50 / 43 = 1, code 5.
    QTest::newRow("King of Diamonds on its top pixels, below the Ace") << QPoint(50, 45) << 5;
}

void PickCardFormTest::clickOnAnAllowedCardPicksItAndCloses()
{
    QFETCH(QPoint, gridPos);
    QFETCH(int, picked);
    exclusions_.Codes = {Code(Seven, Clubs), Code(Eight, Clubs)};
    // A valid code that no row expects, so a click that leaves the field alone cannot pass for a
    // right answer.
    form_->PickedCode = 17;
    QVERIFY(Open());

    ClickAt(gridPos);
    QCOMPARE(form_->PickedCode, picked);
    QVERIFY(!form_->isVisible());
    QCOMPARE(form_->result(), int(QDialog::Accepted));
    QVERIFY(!form_->IsHighlightShown());
}

void PickCardFormTest::bottomStripOfTheTwosNeverPicksAJoker()
{
    QVERIFY(Open());
    // The lowest point the pointer can reach in the Spades column.
    const QPoint lowest = form_->Image1()->mapFromGlobal(form_->PointerRect().bottomRight());
    QVERIFY(lowest.y() > 12 * 43 + 42);
    ClickAt(lowest);
    QCOMPARE(form_->PickedCode, 51);
    QVERIFY(!form_->isVisible());
}

void PickCardFormTest::clickOnAGreyCardDoesNothing()
{
    exclusions_.Codes = {Code(Seven, Clubs), Code(Eight, Clubs)};
    form_->PickedCode = 17;
    QVERIFY(Open());
    ClickAt(CellCentre(Clubs, Eight));
    ClickAt(CellCentre(Clubs, Seven));
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->PickedCode, 17);
    QVERIFY(form_->Confinement().IsActive());
}

void PickCardFormTest::clickBesideTheGridDoesNothing()
{
    form_->PickedCode = 17;
    QVERIFY(Open());
    // Where the pointer cannot go while held; a click there (sent straight to
    // the window) must still not close the picker without a card.
    for (QWidget* target : {static_cast<QWidget*>(form_->CaptionLabel()), static_cast<QWidget*>(form_->AdviceLabel()),
                            form_->CaptionLabel()->parentWidget(), static_cast<QWidget*>(form_->Panel3())}) {
        // The bottom left corner is used because on the panel it falls on the frame at (0, 564),
        // outside the image, which would otherwise be a click on a card.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(0, target->height() - 1));
        QVERIFY(form_->isVisible());
    }
    QCOMPARE(form_->PickedCode, 17);
}

void PickCardFormTest::noWayOutButAChoice_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Escape key") << QStringLiteral("escape");
    QTest::newRow("window manager's close") << QStringLiteral("close");
    QTest::newRow("close event") << QStringLiteral("closeEvent");
    QTest::newRow("reject") << QStringLiteral("reject");
}

void PickCardFormTest::noWayOutButAChoice()
{
    QFETCH(QString, route);
    form_->PickedCode = 17;
    QVERIFY(Open());
    // Puts the pointer on an allowed card first. A route that wrongly took the highlighted card
    // would change PickedCode from 17 to 5.
    MoveTo(CellCentre(Diamonds, King));
    if (route == QLatin1String("escape")) {
        QTest::keyClick(form_.get(), Qt::Key_Escape);
    } else if (route == QLatin1String("close")) {
        QVERIFY(!form_->close());
    } else if (route == QLatin1String("closeEvent")) {
        // A close event starts out accepted, so it ends up refused only if the form's handler
        // ignores it.
        QCloseEvent event;
        QCoreApplication::sendEvent(form_.get(), &event);
        QVERIFY(!event.isAccepted());
    } else {
        form_->reject();
    }
    QCoreApplication::processEvents();
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->PickedCode, 17);
    QVERIFY(form_->Confinement().IsActive());
}

void PickCardFormTest::pickedAnswersTheCardOfThisOpening()
{
    exclusions_.Codes = {Code(Eight, Clubs)};
    // Read before Open, because opening moves the pointer to the middle of the grid.
    const QPoint before = QCursor::pos();
    QVERIFY(Open(4, 11));
    QCOMPARE(form_->Picked(), -1);
    ClickAt(CellCentre(Diamonds, Ten));
    QCOMPARE(form_->Picked(), Code(Ten, Diamonds));
    QCOMPARE(form_->PickedCode, Code(Ten, Diamonds));
    QVERIFY(!exclusions_.Slots.empty());
    QCOMPARE(exclusions_.Slots.back(), QPoint(4, 11));
    QCOMPARE(QCursor::pos(), before);

    // The next opening has picked nothing until a card is clicked.
    QVERIFY(Open(5, 2));
    // Picked starts again at -1 with each opening, whereas PickedCode keeps the last card until
    // another is chosen.
    QCOMPARE(form_->Picked(), -1);
    ClickAt(CellCentre(Hearts, Two));
    QCOMPARE(form_->Picked(), Code(Two, Hearts));
}

// ---------------------------------------------------------------- the pointer

void PickCardFormTest::pointerIsCentredOnTheGridAndHeldThere()
{
    const QPoint before = QCursor::pos();
    QVERIFY(Open());
    QCOMPARE(form_->SavedCursorPos, before);

    // The client area narrowed to the grid's width, 4 pixels in from every side.
    const QRect expected(form_->mapToGlobal(QPoint(4, 4)), QSize(4 * W - 8, 565 - 8));
    QCOMPARE(form_->PointerRect(), expected);
    QVERIFY(form_->Confinement().IsActive());
    QCOMPARE(form_->Confinement().Rect(), expected);
    // The centre is (85, 282) in the window and (84, 281) in the grid: column 1, row 6, so the
    // Eight of Diamonds is highlighted without any mouse move.
    QCOMPARE(QCursor::pos(), expected.center());
    // The card under the centred pointer is highlighted at once.
    QCOMPARE(form_->HighlightedCode(), form_->CodeAt(form_->Image1()->mapFromGlobal(QCursor::pos())));
    QVERIFY(form_->IsHighlightShown());

    // Out over the band: held on the grid's right edge.
    QTest::mouseMove(form_->CaptionLabel(), QPoint(30, 30));
    QCoreApplication::processEvents();
    // Only the coordinate that leaves the area is changed: x stops at the right edge while y stays
    // where the move put it. That edge is grid column 166 / 43 = 3, the Spades.
    QCOMPARE(QCursor::pos(), QPoint(expected.right(), form_->CaptionLabel()->mapToGlobal(QPoint(30, 30)).y()));
    QVERIFY(form_->IsHighlightShown());
    QCOMPARE(form_->HighlightedCode() % 4, 3);
}

void PickCardFormTest::pointerGoesBackWhenACardIsPicked()
{
    QCursor::setPos(650, 700);
    QVERIFY(Open());
    // Without this the last check would also pass for a form that had left the pointer alone.
    QVERIFY(QCursor::pos() != QPoint(650, 700));
    ClickAt(CellCentre(Diamonds, King));
    QVERIFY(!form_->isVisible());
    QVERIFY(!form_->Confinement().IsActive());
    QCOMPARE(QCursor::pos(), QPoint(650, 700));
}

void PickCardFormTest::anotherProgramGetsThePointerBack()
{
    QVERIFY(Open());
    form_->activateWindow();
    // Letting go and taking hold again both depend on activation events, so a platform that sends
    // none has nothing to test here.
    if (!QTest::qWaitForWindowActive(form_.get()))
        QSKIP("this screen does not activate windows");
    QVERIFY(form_->Confinement().IsActive());

    QWidget other;
    other.setGeometry(500, 600, 200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!form_->Confinement().IsActive());

    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QVERIFY(form_->Confinement().IsActive());
    // Holding resumes with the form's own rectangle, not with whatever area the other window left
    // behind.
    QCOMPARE(form_->Confinement().Rect(), form_->PointerRect());
}

void PickCardFormTest::nothingToChooseLetsThePlayerOut_data()
{
    QTest::addColumn<bool>("noPictures");
    QTest::newRow("every card excluded") << false;
    QTest::newRow("no card pictures") << true;
}

void PickCardFormTest::nothingToChooseLetsThePlayerOut()
{
    QFETCH(bool, noPictures);
    if (noPictures) {
        // Without pictures no card can be shown or chosen, so this counts as nothing to pick even
        // though the exclusion set is empty.
        form_->SetCardImageList(nullptr);
    } else {
        for (int code = 0; code < 52; ++code)
            exclusions_.Codes.insert(code);
    }
    form_->PickedCode = 17;
    QVERIFY(Open());
    QTest::keyClick(form_.get(), Qt::Key_Escape);

    QVERIFY(!form_->isVisible());
    // The player left without a card, so Picked gives -1, while PickedCode keeps the 17 set above.
    // A caller that read only PickedCode would take that for a choice.
    QCOMPARE(form_->Picked(), -1);
    QVERIFY(!form_->CanPick());
    QCOMPARE(form_->PickedCode, 17);
    QVERIFY(!form_->Confinement().IsActive());
}

void PickCardFormTest::reopeningRedrawsForTheNewSlot()
{
    // The two openings swap roles: the Eight of Clubs goes from grey to allowed, and the Jack of
    // Spades from picked to grey. A grid or an answer kept from the first opening would show up in
    // either cell.
    exclusions_.Codes = {Code(Eight, Clubs)};
    QVERIFY(Open(5, 5));
    ClickAt(CellCentre(Spades, Jack));
    QCOMPARE(form_->PickedCode, Code(Jack, Spades));

    exclusions_.Codes = {Code(Jack, Spades)};
    QVERIFY(Open(8, 2));
    // Whether a highlight shows depends on the card under the centred pointer, so both outcomes
    // are accepted, as long as it is not the card picked last time, which is now grey.
    QVERIFY(!form_->IsHighlightShown() || form_->HighlightedCode() != Code(Jack, Spades));
    QVERIFY(form_->IsExcluded(Code(Jack, Spades)));
    QVERIFY(!form_->IsExcluded(Code(Eight, Clubs)));
    QCOMPARE(form_->GridBitmap().pixelColor(CellCentre(Clubs, Eight)), PictureColour(Code(Eight, Clubs)));
    QCOMPARE(form_->GridBitmap().pixel(CellCentre(Spades, Jack)), form_->palette().color(QPalette::Button).rgba());
    QCOMPARE(form_->PickedCode, Code(Jack, Spades));
}

QTEST_MAIN(PickCardFormTest)
#include "PickCardFormTest.moc"
