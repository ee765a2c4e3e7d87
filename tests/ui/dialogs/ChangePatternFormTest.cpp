// The deck pattern chooser and its ten pictures: a click on a picture answers
// its number, Cancel and Escape answer none; every picture is its own and
// follows the look it is named for.

#include "dialogs/ChangePatternForm.h"
#include "art/CardArt.h"
#include "art/DeckPatterns.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace tarnwick;

namespace {

// Picture n is stored at index n - 1, so the picture of Image4 is element 3.
std::array<QImage, TChangePatternForm::PictureCount> Pictures(const TCardArt& art)
{
    std::array<QImage, TChangePatternForm::PictureCount> pictures;
    for (int n = 1; n <= TChangePatternForm::PictureCount; ++n)
        pictures[static_cast<std::size_t>(n - 1)] = TDeckPatterns::Picture(n, art);
    return pictures;
}

// One opening as Choose() makes it, answered by `answer`: the picture chosen, 0 for none.
int ChooseWith(TChangePatternForm& form, const std::function<void()>& answer)
{
    form.FormActivate();
    form.show();
    answer();
    // A window still open after the answer gives -1, which is neither a picture number nor the 0
    // of a cancelled opening. A click that failed to close the dialog therefore can't pass for a
    // cancel.
    return form.isVisible() ? -1 : form.Chosen();
}

// Takes the point in logical pixels of the 46 x 51 picture and scales it to the stored ones: at a
// ratio of 2 the point (22, 3) is read at (44, 6). Callers must stay inside the picture, as
// pixelColor() has no colour to give beyond it.
QColor Pixel(const QImage& picture, qreal x, qreal y)
{
    const qreal dpr = picture.devicePixelRatio();
    return picture.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

} // namespace

// Each test builds the forms and art it needs, so the order of the tests doesn't matter. The slot
// ending in _data feeds its namesake one row per picture.
class ChangePatternFormTest : public QObject {
    Q_OBJECT

private slots:
    void laid_out_in_two_rows_beside_the_note();
    void a_click_on_a_picture_answers_its_number_data();
    void a_click_on_a_picture_answers_its_number();
    void cancel_and_escape_answer_none();
    void ten_pictures_of_their_own_at_any_density();
    void pictures_follow_their_descriptions();
};

void ChangePatternFormTest::laid_out_in_two_rows_beside_the_note()
{
    TChangePatternForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Change Deck Pattern"));
    QCOMPARE(form.size(), QSize(366, 130));
    auto* group = form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(group);
    QCOMPARE(group->geometry(), QRect(0, 0, 265, 129));
    QCOMPARE(group->title(), QStringLiteral(" Select the Pattern for the Deck "));

    // Listed by picture number, which doesn't run row by row: 1 to 4 fill the upper row, 5 to 8
    // the lower one, and 9 and 10 stand one above the other in the fifth column at x = 211.
    const QPoint panels[] = {{8, 16},  {59, 16},  {110, 16}, {161, 16}, {8, 72},
                             {59, 72}, {110, 72}, {161, 72}, {211, 16}, {211, 72}};
    for (int n = 1; n <= 10; ++n) {
        QLabel* image = form.Image(n);
        QVERIFY(image);
        QCOMPARE(image->objectName(), QStringLiteral("Image%1").arg(n));
        QCOMPARE(image->parentWidget()->geometry(), QRect(panels[n - 1], QSize(48, 53)));
        QCOMPARE(image->size(), QSize(46, 51));
        QVERIFY(group->rect().contains(image->parentWidget()->geometry()));
    }
    // Numbers just outside 1 to 10 give a null pointer here, while TDeckPatterns::Picture()
    // answers such numbers with the first picture.
    QVERIFY(!form.Image(0) && !form.Image(11));

    auto* note = form.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(note);
    QCOMPARE(note->text(), QStringLiteral("We have included pictures of 2 Jokers for you to choose! ;)"));
    QCOMPARE(note->geometry(), QRect(272, 48, 89, 81));
    // The note wraps inside a fixed box of 89 x 81, so the height its text needs at that width
    // must not exceed the box, or the last line would be cut off.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
    QCOMPARE(form.CancelBtn()->pos(), QPoint(272, 8));
    QVERIFY(form.CancelBtn()->geometry().right() < form.width());
}

void ChangePatternFormTest::a_click_on_a_picture_answers_its_number_data()
{
    QTest::addColumn<int>("picture");
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("Image%d", n) << n;
}

void ChangePatternFormTest::a_click_on_a_picture_answers_its_number()
{
    QFETCH(int, picture);
    const TCardArt art;
    TChangePatternForm form;
    form.SetPictures(Pictures(art));
    const int chosen = ChooseWith(form, [&] { QTest::mouseClick(form.Image(picture), Qt::LeftButton); });
    QCOMPARE(chosen, picture);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.isVisible());
    // The pictures shown are the ones given.
    QCOMPARE(form.Image(picture)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             TDeckPatterns::Picture(picture, art).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ChangePatternFormTest::cancel_and_escape_answer_none()
{
    TChangePatternForm form;
    QCOMPARE(ChooseWith(form, [&] { QTest::mouseClick(form.CancelBtn(), Qt::LeftButton); }), 0);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(ChooseWith(form, [&] { QTest::keyClick(&form, Qt::Key_Escape); }), 0);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // A pick, then Cancel: the second opening forgets the first answer.
    QCOMPARE(ChooseWith(form, [&] { form.Image1Click(4); }), 4);
    // The pick of 4 must not survive: a caller would take a number left from the earlier opening
    // for a new choice.
    QCOMPARE(ChooseWith(form, [&] { form.reject(); }), 0);
}

void ChangePatternFormTest::ten_pictures_of_their_own_at_any_density()
{
    for (qreal dpr : {1.0, 2.0}) {
        const TCardArt art(dpr);
        const auto pictures = Pictures(art);
        for (int i = 0; i < 10; ++i) {
            const QImage& picture = pictures[static_cast<std::size_t>(i)];
            // Measured in logical units, so one expectation holds for both ratios: at 2.0 the
            // image stores 92 x 102 pixels and still measures 46 x 51.
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(46, 51));
            QCOMPARE(picture.devicePixelRatio(), dpr);
            QVERIFY2(picture.pixelColor(0, 0).alpha() == 255 &&
                         picture.pixelColor(picture.width() - 1, picture.height() - 1).alpha() == 255,
                     "a deck back covers its whole picture");
            // Each picture is compared with those before it, so each of the 45 pairs is met once;
            // i + 1 and j + 1 turn the indexes back into picture numbers.
            for (int j = 0; j < i; ++j)
                QVERIFY2(picture != pictures[static_cast<std::size_t>(j)],
                         qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(i + 1).arg(j + 1)));
            // The default back is drawn at the same ratio, so that a mere difference in size can't
            // decide the comparison.
            QVERIFY(picture != TCardArt::DefaultDeckImage(dpr));
        }
        // The same drawing every time; a number outside 1 ... 10 is the first picture.
        QCOMPARE(TDeckPatterns::Picture(9, art), pictures[8]);
        QCOMPARE(TDeckPatterns::Picture(0, art), pictures[0]);
        QCOMPARE(TDeckPatterns::Picture(11, art), pictures[0]);
        QCOMPARE(TDeckPatterns::Picture(-5, art), pictures[0]);
    }
}

void ChangePatternFormTest::pictures_follow_their_descriptions()
{
    const TCardArt art;
    const auto picture = [&](int n) { return TDeckPatterns::Picture(n, art); };
    // Warm asks for red to lead blue by more than 60, so a near-grey such as (120, 100, 90) fails
    // it; cool asks only for blue above red.
    auto warm = [](QColor c) { return c.red() > c.blue() + 60; };
    auto cool = [](QColor c) { return c.blue() > c.red(); };

    // Corners outside the monogram's oval show the gradient.
    QVERIFY(warm(Pixel(picture(1), 2, 2)) && Pixel(picture(1), 2, 2).green() > 100);   // orange ...
    // (44, 49) lies one pixel in from the far corner (45, 50) of the picture, and (2, 2) is near
    // the opposite one, so the two points take both ends of the gradient.
    QVERIFY(cool(Pixel(picture(1), 44, 49)));                                          // ... to purple
    QVERIFY(Pixel(picture(2), 2, 2).green() > Pixel(picture(2), 2, 2).red());          // dark green ...
    QVERIFY(warm(Pixel(picture(2), 44, 49)));                                          // ... to red
    QVERIFY(cool(Pixel(picture(5), 22, 3)));                                           // sky above ...
    QVERIFY(warm(Pixel(picture(5), 22, 49)));                                          // ... sand below
    QVERIFY(Pixel(picture(6), 2, 2).blue() > Pixel(picture(6), 2, 2).green());         // purple ...
    QVERIFY(Pixel(picture(6), 44, 49).green() > Pixel(picture(6), 44, 49).blue());     // ... to green
    QVERIFY(Pixel(picture(7), 2, 2).green() > 200 && warm(Pixel(picture(7), 44, 49))); // yellow to orange

    // The portrait is sepia through and through: no pixel is bluer than it is red.
    const QImage portrait = picture(9);
    for (int y = 0; y < portrait.height(); ++y)
        for (int x = 0; x < portrait.width(); ++x) {
            const QColor c = portrait.pixelColor(x, y);
            // Equal red and blue pass, so black, white and grey are allowed. The message names the
            // first pixel that breaks the rule, since QVERIFY2 leaves the test there.
            QVERIFY2(c.red() >= c.blue(), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(ChangePatternFormTest)
#include "ChangePatternFormTest.moc"
