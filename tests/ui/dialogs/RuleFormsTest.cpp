// The rule dialogs on their own: captions and names, examples that follow the
// card image list they were last drawn from (read back from the painted
// dialog), the marks, text that fits, and the ways out.

#include "dialogs/RuleForms.h"
#include "art/CardArt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tarnwick;

namespace {

// The dialogs whose examples are made of cards. KnockingRules is left out because its ExampleCards
// list is empty, which would fail the non-empty check made over this array, and because its button
// reads "Continue" without the ampersand.
constexpr TRuleDialog PictureDialogs[] = {TRuleDialog::NoValidHands, TRuleDialog::InvalidHand,
                                          TRuleDialog::HandMustConnect, TRuleDialog::CardTwice};

// A card list of plain pictures whose colour tells the index (and the variant),
// so a pixel read back from a dialog names the picture shown there.
TImageList ColourList(int variant, QSize size = {43, 46})
{
    // Index i goes into red as i * 2 and into blue as 255 - i * 2, the variant into green as
    // variant * 100. Index 24 of variant 1 is thus (48, 100, 207). Channels end at 255, so this
    // coding holds for indexes up to 127 and variants up to 2.
    TImageList list;
    list.SetImageSize(size.width(), size.height());
    for (int i = 0; i < CardImageCount; ++i) {
        // RGB32 has no transparency, so the ground behind a card cannot mix into the colour that
        // is read back.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(i * 2, variant * 100, 255 - i * 2));
        list.Add(picture);
    }
    return list;
}

// The index a ColourList pixel stands for, or -1.
int IndexOf(QRgb pixel, int variant)
{
    // Red and blue must add up to 255 and red must be even, so a grey ground such as (240, 240,
    // 240) is refused rather than taken for an index. A picture left from another variant fails on
    // green: 100 is not 200.
    if (qGreen(pixel) != variant * 100 || qRed(pixel) % 2 != 0 || qRed(pixel) + qBlue(pixel) != 255)
        return -1;
    // Undoes the doubling in ColourList: red 48 gives index 24.
    return qRed(pixel) / 2;
}

// The pixel at the middle of an example card, read from the painted dialog.
QRgb CardMiddle(const QImage& shot, const TRuleForm& form, const QLabel& image)
{
    // The label's centre is enough because the picture is centred in its label. The point is in
    // logical coordinates but is used as an image pixel, so the two agree at a device pixel ratio
    // of 1.
    const QPoint middle = image.mapTo(&form, image.rect().center());
    return shot.pixel(middle);
}

// The rectangle of w in the form's coordinates, so that widgets with different parents can be
// compared. The form must be an ancestor of w, as mapTo requires.
QRect InForm(const QWidget& form, const QWidget& w)
{
    return {w.mapTo(&form, QPoint(0, 0)), w.size()};
}

// Finds the marks by how their object names begin, at any depth below the form. The pattern is
// anchored, so labels named CardImage... stay out; a new kind of mark needs its prefix added here,
// or the count and overlap checks will not see it.
QList<QLabel*> MarkLabels(const QWidget& form)
{
    return form.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Card(Down|Right|Check|Cross)")));
}

} // namespace

// Qt Test runs the private slots as tests, except init, cleanup and those ending in _data, which
// supply the rows for the slot of the same name. init and cleanup surround each row as well, so a
// caption, a drawn card list or a dialog result never carries over to the next one.
class RuleFormsTest : public QObject {
    Q_OBJECT

private:
    // Declared before forms_, so it is also destroyed after it, since members go in reverse order.
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<TRuleForms> forms_;

private slots:
    void init()
    {
        // The widget has to exist first, as TRuleForms is handed its raw pointer.
        owner_ = std::make_unique<QWidget>();
        forms_ = std::make_unique<TRuleForms>(owner_.get());
    }
    void cleanup()
    {
        // The reverse of init: the forms go while the widget they were given still exists.
        forms_.reset();
        owner_.reset();
    }

    void names_and_captions_data()
    {
        // The dialog travels as an int, which Qt Test can store without TRuleDialog being
        // registered as a metatype; the test casts it back.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no valid hands") << int(TRuleDialog::NoValidHands) << "TNoValidHandsForm"
                                        << "Tarnwick Information";
        QTest::newRow("invalid hand") << int(TRuleDialog::InvalidHand) << "TInvalidHandForm"
                                      << "Invalid 'Tarnwick' Hand";
        QTest::newRow("does not connect") << int(TRuleDialog::HandMustConnect) << "THandMustConnectForm"
                                          << "The card hand you placed does not connect";
        // Shares its caption with the invalid hand row, so it is the object name that tells the
        // two dialogs apart.
        QTest::newRow("card twice") << int(TRuleDialog::CardTwice) << "TCardTwiceForm"
                                    << "Invalid 'Tarnwick' Hand";
        QTest::newRow("knocking") << int(TRuleDialog::KnockingRules) << "TKnockingRulesForm"
                                  << "Tarnwick Knocking rules";
    }

    void names_and_captions()
    {
        QFETCH(int, dialog);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TRuleForm* form = forms_->Form(TRuleDialog(dialog));
        // A failed QVERIFY returns from the test, so the lines below never dereference a null
        // form.
        QVERIFY(form);
        QCOMPARE(form->objectName(), name);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(QString::fromLatin1(RuleDialogClassName(TRuleDialog(dialog))), name);
        QVERIFY(form->isModal());
        // Without this hint the title bar is not asked to offer a close button, which leaves
        // Continue and the keys as the ways out.
        QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(form->ContinueButton());
        // Being the default button is what lets Enter press Continue from the dialog.
        QVERIFY(form->ContinueButton()->isDefault());
    }

    void frames_and_texts()
    {
        // Collects the frame titles in the order findChildren meets them. The lists are compared
        // in order, so moving a frame in the form's child order fails here even if all the titles
        // are right.
        const auto titles = [this](TRuleDialog dialog) {
            QStringList list;
            for (const QGroupBox* box : forms_->Form(dialog)->findChildren<QGroupBox*>())
                list << box->title();
            return list;
        };
        QCOMPARE(titles(TRuleDialog::InvalidHand),
                 (QStringList{"All hands, horizontally and vertically, must be valid 'Tarnwick' hands",
                              "Example of an invalid hand"}));
        QCOMPARE(titles(TRuleDialog::HandMustConnect),
                 (QStringList{"All card hands placed must connect to existing card hands on the board",
                              "Example of an invalid hand"}));
        QCOMPARE(titles(TRuleDialog::CardTwice),
                 (QStringList{"The same card cannot be used twice in a valid 'Tarnwick' hand",
                              "Example of an invalid hand"}));
        // Two blanks before each bracket; the points are the scoring table's.
        QCOMPARE(titles(TRuleDialog::NoValidHands),
                 (QStringList{"Here are the valid \"Tarnwick\" hands", "Pair  [10 points]", "Two Pair  [20 points]",
                              "Three of a kind  [30 points]", "Straight  [50 points]", "Flush  [60 points]",
                              "House  [80 points]", "Four of a kind  [200 points]", "Straight Flush  [300 points]",
                              "Royal Flush  [1000 points]"}));

        TRuleForm* knocking = forms_->Form(TRuleDialog::KnockingRules);
        // A missing label gives an empty string, so the comparison fails with a readable message
        // instead of crashing on a null pointer.
        const auto text = [knocking](const char* name) {
            const QLabel* label = knocking->findChild<QLabel*>(QString::fromLatin1(name));
            return label ? label->text() : QString();
        };
        QCOMPARE(text("Label1"), QStringLiteral("Passing Rules"));
        // The double blank after the first sentence is part of the expected text, as it is in
        // Label4.
        QCOMPARE(text("Label2"), QStringLiteral("If there are no cards left in the deck during play, you may pass.  "
                                                "Play moves on to the next player."));
        QCOMPARE(text("Label3"),
                 QStringLiteral("If all the players pass, the game ends and the player(s) with the least amount of "
                                "cards take 10 points from all the other players for every additional card the other "
                                "players hold in their hands."));
        QCOMPARE(text("Label4"),
                 QStringLiteral("If there are cards left in the deck, you MUST either make a move or swap some of your "
                                "cards.  You can swap by dragging a card or cards from your hand onto the card deck, "
                                "and pressing the OK button when you are ready to proceed."));
        // The label is known to exist here, because the comparison of its text above would already
        // have ended the test.
        QVERIFY(knocking->findChild<QLabel*>(QStringLiteral("Label1"))->font().underline());
        QCOMPARE(knocking->ContinueButton()->text(), QStringLiteral("Continue"));
        QCOMPARE(knocking->ContinueButton()->objectName(), QStringLiteral("BitBtn1"));
        QVERIFY(knocking->ExampleCards().empty());
        // The ampersand makes Alt+C the accelerator in the four picture dialogs; the knocking
        // rules, checked above, have none.
        for (const TRuleDialog dialog : PictureDialogs)
            QCOMPARE(forms_->Form(dialog)->ContinueButton()->text(), QStringLiteral("&Continue"));
    }

    // Every example card shows the picture of its index in the list last drawn
    // from, and a redraw from another list replaces every one of them.
    void examples_follow_the_card_list()
    {
        // The second pass is the one that proves the redraw: a card still showing the first list
        // has green 100 where 200 is expected, reads as -1 and cannot match its tag.
        for (const int variant : {1, 2}) {
            forms_->DrawRuleExamples(ColourList(variant));
            for (const TRuleDialog dialog : PictureDialogs) {
                TRuleForm* form = forms_->Form(dialog);
                // grab paints the dialog into a pixmap without it having to be on screen.
                const QImage shot = form->grab().toImage();
                // Without this check a dialog that lost its cards would pass, as the loop below
                // would have nothing to compare.
                QVERIFY(!form->ExampleCards().empty());
                for (const TRuleForm::TExampleCard& card : form->ExampleCards())
                    QCOMPARE(IndexOf(CardMiddle(shot, *form, *card.Image), variant), card.Tag);
            }
        }
    }

    // The cards whose order is easy to get wrong, read left to right from the painted dialog.
    void examples_show_the_cards_in_order_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QList<int>>("pictures");
        // The pictures run four to a rank from the Aces at 0 to 3 down to the Twos at 48 to 51, so
        // one rank up within a suit is four less: the Three of Spades is 47, the Four 43, and the
        // Seven 31.
        QTest::newRow("straight flush, Three up to Seven of Spades")
            << int(TRuleDialog::NoValidHands) << "Straight Flush  [300 points]" << QList<int>{47, 43, 39, 35, 31};
        QTest::newRow("royal flush, Ten up to Ace of Diamonds")
            << int(TRuleDialog::NoValidHands) << "Royal Flush  [1000 points]" << QList<int>{17, 13, 9, 5, 1};
        QTest::newRow("pair of Twos") << int(TRuleDialog::NoValidHands) << "Pair  [10 points]" << QList<int>{50, 51};
        // 24 and 81 both show the Eight of Clubs, the latter highlighted. The highlighted picture
        // has an index of its own, outside the plain cards at 0 to 51.
        QTest::newRow("the second Eight of Clubs highlighted, not a Joker")
            << int(TRuleDialog::CardTwice) << "Example of an invalid hand" << QList<int>{24, 81, 25, 33, 32};
        // Read by columns, the straight is 24, 30, 35, 36, 41, with the seven 31 listed after 30
        // and the six 34 after 35. Sorting by row instead would give another sequence.
        QTest::newRow("straight over a bad pair of sevens and sixes")
            << int(TRuleDialog::InvalidHand) << "Example of an invalid hand" << QList<int>{24, 30, 31, 35, 34, 36, 41};
        QTest::newRow("a pair of Jacks away from the rest")
            << int(TRuleDialog::HandMustConnect) << "Example of an invalid hand"
            << QList<int>{24, 30, 31, 35, 36, 14, 12, 41};
    }

    void examples_show_the_cards_in_order()
    {
        QFETCH(int, dialog);
        QFETCH(QString, frame);
        QFETCH(QList<int>, pictures);
        // One variant is enough where order is the question, but it must be the one passed to
        // IndexOf below.
        forms_->DrawRuleExamples(ColourList(1));
        TRuleForm* form = forms_->Form(TRuleDialog(dialog));
        const QImage shot = form->grab().toImage();
        // The frame is found by its exact title, so a changed title, even in its double blanks,
        // ends the test at the QVERIFY below.
        QGroupBox* box = nullptr;
        for (QGroupBox* b : form->findChildren<QGroupBox*>())
            if (b->title() == frame)
                box = b;
        QVERIFY(box);
        // The frame holds marks and perhaps other labels too; the name prefix keeps just the
        // cards.
        QList<QLabel*> images;
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("CardImage")))
                images << l;
        // Column by column, top to bottom within a column.
        std::sort(images.begin(), images.end(), [form](QLabel* a, QLabel* b) {
            // Positions are taken in the form's coordinates because cards can have different
            // parents, where their own x and y would not be comparable. Two cards count as one
            // column when their x is exactly equal; a pixel's difference puts them in separate
            // columns.
            const QPoint pa = a->mapTo(form, QPoint(0, 0));
            const QPoint pb = b->mapTo(form, QPoint(0, 0));
            return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        QList<int> shown;
        // A pixel that is no ColourList colour enters the list as -1, so a card that is covered or
        // not drawn shows up at its place in the failure message.
        for (QLabel* l : images)
            shown << IndexOf(CardMiddle(shot, *form, *l), 1);
        QCOMPARE(shown, pictures);
    }

    // The real card pictures land unscaled: the dialog's pixels are the list's.
    void examples_are_the_card_pictures_pixel_for_pixel()
    {
        TCardArt art;
        TImageList cards;
        // These two arguments yield pictures of 43 x 46, which the next line confirms. The literal
        // sizes further down rest on it.
        art.BuildCardFaceImages(cards, 496, 529);
        QCOMPARE(cards.ImageSize(), QSize(43, 46));
        forms_->DrawRuleExamples(cards);
        for (const TRuleDialog dialog : PictureDialogs) {
            TRuleForm* form = forms_->Form(dialog);
            // QImage comparison also looks at the format, so the shot is brought to the RGB32 that
            // the expected picture uses.
            const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const TRuleForm::TExampleCard& card : form->ExampleCards()) {
                const QRect place = InForm(*form, *card.Image);
                // The picture sits in the middle of its control, as the style centres it.
                const QRect inLabel = card.Image->style()->itemPixmapRect(card.Image->contentsRect(), Qt::AlignCenter,
                                                                          card.Image->pixmap());
                // A scaled picture would already differ in size here, before pixels are compared.
                QCOMPARE(inLabel.size(), QSize(43, 46));
                // The label's place in the form plus the picture's offset within the label gives
                // the picture's top left pixel in the shot.
                const QPoint corner = place.topLeft() + inLabel.topLeft();
                // Where a picture is transparent the frame's ground shows, as just left of it.
                QImage expected(43, 46, QImage::Format_RGB32);
                // The sample one pixel to the left needs plain ground there; a border or a
                // neighbour touching the picture would give the wrong fill.
                expected.fill(shot.pixel(corner - QPoint(1, 0)));
                QPainter painter(&expected);
                // Drawing over the filled ground blends by the picture's alpha, the same way the
                // label paints its pixmap on the frame.
                painter.drawImage(0, 0, cards.Image(card.Tag));
                // Painting has to be finished before the image is read in the comparison.
                painter.end();
                QCOMPARE(shot.copy(QRect(corner, QSize(43, 46))), expected);
            }
        }
    }

    // Blue arrows pointing their way, a green check, a red cross, each on the dialog's own ground.
    void marks_show_their_kind_on_the_background()
    {
        forms_->DrawRuleExamples(ColourList(1));
        // Sorts a pixel into blue, green or red by wide limits, so the exact shade of a mark may
        // change. A grey ground such as (240, 240, 240) meets none of them and gives '-'.
        const auto hue = [](QRgb p) {
            if (qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 120)
                return 'b';
            if (qGreen(p) > 120 && qRed(p) < 80 && qBlue(p) < 80)
                return 'g';
            if (qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80)
                return 'r';
            return '-';
        };
        // Both points count from the mark's top left corner and lie within 0 to 31, as the marks
        // are 32 x 32.
        struct TMarkCase {
            TRuleDialog Dialog;
            const char* Name;
            QPoint Inside;  // a point on the mark
            QPoint Outside; // a point the mark leaves empty
            char Hue;
        };
        // The point pairs follow the shape: a down arrow is coloured at (16, 27), low on its
        // middle line, and empty beside that at (27, 27), while a right arrow is coloured at (27,
        // 16). A redrawn mark may need new points.
        const TMarkCase cases[] = {
            {TRuleDialog::InvalidHand, "CardDown1Image", {16, 27}, {27, 27}, 'b'},
            {TRuleDialog::InvalidHand, "CardRight1Image", {27, 16}, {5, 27}, 'b'},
            {TRuleDialog::InvalidHand, "CardCheck3Image", {13, 24}, {13, 8}, 'g'},
            {TRuleDialog::InvalidHand, "CardCrossImage", {16, 16}, {16, 4}, 'r'},
            {TRuleDialog::HandMustConnect, "CardDown2Image", {16, 27}, {27, 27}, 'b'},
            {TRuleDialog::HandMustConnect, "CardCrossImage", {9, 9}, {16, 28}, 'r'},
            {TRuleDialog::HandMustConnect, "CardCheck2Image", {25, 9}, {25, 25}, 'g'},
            {TRuleDialog::CardTwice, "CardDown1Image", {16, 5}, {5, 5}, 'b'},
            {TRuleDialog::CardTwice, "CardDown2Image", {16, 27}, {27, 27}, 'b'},
        };
        for (const TMarkCase& c : cases) {
            TRuleForm* form = forms_->Form(c.Dialog);
            const QLabel* mark = form->Mark(c.Name);
            // The case's name is the failure message, since the loop would otherwise not tell
            // which mark was wrong.
            QVERIFY2(mark, c.Name);
            QCOMPARE(mark->size(), QSize(32, 32));
            const QImage shot = form->grab().toImage();
            const QPoint origin = mark->mapTo(form, QPoint(0, 0));
            QVERIFY2(hue(shot.pixel(origin + c.Inside)) == c.Hue, c.Name);
            // The frame's ground, just left of the mark.
            const QColor ground = shot.pixel(origin - QPoint(2, 0));
            QCOMPARE(QColor(shot.pixel(origin + c.Outside)), ground);
            // Two opposite corners must match the ground as well, so a mark painted on a box of
            // its own colour fails.
            QCOMPARE(QColor(shot.pixel(origin)), ground);
            QCOMPARE(QColor(shot.pixel(origin + QPoint(31, 31))), ground);
        }
        // Marks only where the example needs them.
        const auto marks = [this](TRuleDialog dialog) { return MarkLabels(*forms_->Form(dialog)).size(); };
        // The counts come from MarkLabels, so they also catch marks that the cases above do not
        // name.
        QCOMPARE(marks(TRuleDialog::InvalidHand), 8);
        QCOMPARE(marks(TRuleDialog::HandMustConnect), 6);
        QCOMPARE(marks(TRuleDialog::CardTwice), 2);
        QCOMPARE(marks(TRuleDialog::NoValidHands), 0);
    }

    // What a player would see clipped or covered: a title longer than its
    // frame, wrapped text taller than its label, a control sticking out of its
    // parent, cards, marks and the button lying over each other.
    void everything_fits_and_nothing_overlaps()
    {
        for (const TRuleDialog dialog :
             {TRuleDialog::NoValidHands, TRuleDialog::InvalidHand, TRuleDialog::HandMustConnect, TRuleDialog::CardTwice,
              TRuleDialog::KnockingRules}) {
            TRuleForm* form = forms_->Form(dialog);
            // Kept in a variable because QVERIFY2 takes a plain char pointer, which must stay
            // valid through the checks below.
            const QByteArray name = form->objectName().toLatin1();
            for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
                // The style's title indent and a little air on both sides.
                const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
                QVERIFY2(needed <= box->width(), qPrintable(form->objectName() + ": " + box->title()));
            }
            // Asks how tall the text becomes when wrapped at the label's present width; labels
            // that do not wrap are passed over.
            for (const QLabel* label : form->findChildren<QLabel*>())
                if (label->wordWrap())
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(form->objectName() + ": " + label->objectName()));
            QPushButton* button = form->ContinueButton();
            // The size hint covers the caption and the style's padding, so a button narrower than
            // this would cut its text.
            QVERIFY2(button->sizeHint().width() <= button->width(), name.constData());
            for (const QWidget* w : form->findChildren<QWidget*>()) {
                const QWidget* parent = w->parentWidget();
                // geometry is relative to the parent, so it is compared with the parent's own
                // rect, which starts at (0, 0). Checking this at all depths covers controls nested
                // in frames.
                QVERIFY2(parent->rect().contains(w->geometry()),
                         qPrintable(form->objectName() + ": " + w->objectName()));
            }
            QList<QRect> placed;
            // It is the card's parent widget that is entered, not the picture label, so whatever
            // surrounds the picture must keep clear of its neighbours too.
            for (const TRuleForm::TExampleCard& card : form->ExampleCards())
                placed << InForm(*form, *card.Image->parentWidget());
            for (const QLabel* mark : MarkLabels(*form))
                placed << InForm(*form, *mark);
            placed << InForm(*form, *button);
            // Compares each pair once. Rectangles that merely touch do not intersect: one covering
            // x 0 to 9 and another starting at x 10 pass.
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    QVERIFY2(!placed[i].intersects(placed[j]), name.constData());
        }
    }

    void the_caller_sets_the_hand_table_caption()
    {
        TRuleForm* form = forms_->Captioned(TRuleDialog::NoValidHands,
                                            QString::fromLatin1(TNoValidHandsForm::RejectedCaption));
        // Captioned hands back the same dialog that Form does, so a caption set through one is
        // seen through the other.
        QCOMPARE(form, forms_->Form(TRuleDialog::NoValidHands));
        QCOMPARE(form->windowTitle(), QStringLiteral("No valid hands were placed"));
        QCOMPARE(forms_->Captioned(TRuleDialog::NoValidHands, QStringLiteral("Tarnwick Information"))->windowTitle(),
                 QStringLiteral("Tarnwick Information"));
        // Puts the other caption back first. The title already reads "Tarnwick Information" at
        // this point, so without this step the check of the empty caption would pass even if
        // nothing were reset.
        forms_->Captioned(TRuleDialog::NoValidHands, QStringLiteral("No valid hands were placed"));
        // An empty caption is the dialog's own.
        QCOMPARE(forms_->Captioned(TRuleDialog::NoValidHands, QString())->windowTitle(),
                 QStringLiteral("Tarnwick Information"));
        // The fallback belongs to the dialog asked for, not to one common caption.
        QCOMPARE(forms_->Captioned(TRuleDialog::InvalidHand, QString())->windowTitle(),
                 QStringLiteral("Invalid 'Tarnwick' Hand"));
        // Setting a caption must not open the dialog; showing it stays with the caller.
        QVERIFY(!form->isVisible());
    }

    void enter_escape_and_the_button_all_continue_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(TRuleDialog::InvalidHand) << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(TRuleDialog::KnockingRules) << int(Qt::Key_Escape);
        // -1 is no key and stands for the mouse, which the test tells apart by key >= 0.
        QTest::newRow("a click on Continue") << int(TRuleDialog::CardTwice) << -1;
    }

    void enter_escape_and_the_button_all_continue()
    {
        QFETCH(int, dialog);
        QFETCH(int, key);
        TRuleForm* form = forms_->Form(TRuleDialog(dialog));
        // show returns at once where exec would wait for the dialog to close, so the test can send
        // its input on the next lines.
        form->show();
        if (key >= 0)
            QTest::keyClick(form, Qt::Key(key));
        else
            QTest::mouseClick(form->ContinueButton(), Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // A plain QDialog answers Escape with Rejected, so the Escape row shows that this form
        // treats it as Continue.
        QCOMPARE(form->result(), int(QDialog::Accepted));
    }

    // Alt+C presses Continue at once and clicks it a moment later, as Qt
    // animates every accelerator's click.
    void alt_c_presses_continue()
    {
        TRuleForm* form = forms_->Form(TRuleDialog::CardTwice);
        form->show();
        form->activateWindow();
        // Accelerators work in the active window, and activation may arrive later than the
        // request, so the test waits for it before sending the key.
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Shows that the button is up beforehand, so that its being down afterwards is the key's
        // doing.
        QVERIFY(!form->ContinueButton()->isDown());
        QTest::keyClick(form, Qt::Key_C, Qt::AltModifier);
        // Read straight after the key, while the animated click still holds the button down;
        // letting events run for a while first would find it released.
        QVERIFY(form->ContinueButton()->isDown());
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RuleFormsTest)
#include "RuleFormsTest.moc"
