// "Play a Numbered Deal": the number offered in the field, a text that is no
// deal number kept in the dialog with the reason, a number accepted, Cancel.

#include "dialogs/DealNumberForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarnwick;

// Each test drives a form of its own through FormActivate() and show() and presses OK with
// click(), without running a modal loop.
class DealNumberFormTest : public QObject {
    Q_OBJECT

private slots:
    void offers_the_number_and_keeps_a_bad_one_with_its_reason()
    {
        TDealNumberForm form;
        // The largest unsigned 64-bit value, which a detour through a signed or floating type
        // would not bring back unchanged.
        form.FormActivate(18446744073709551615u);
        form.show();
        QCOMPARE(form.NumberEdit()->text(), QStringLiteral("18446744073709551615"));
        QCOMPARE(form.NumberEdit()->selectedText(), form.NumberEdit()->text());

        // The blank between the digits makes this no deal number; the dialog must not settle for
        // the 12 before it.
        form.NumberEdit()->setText(QStringLiteral("12 345"));
        form.OKBtn()->click();
        QVERIFY2(form.ProblemLabel()->text().contains(QStringLiteral("digits")),
                 qPrintable(form.ProblemLabel()->text()));
        QVERIFY(form.isVisible());
        QCOMPARE(form.Number(), std::nullopt);

        // Beyond the 32-bit limit of 4294967295, so a narrower conversion on the way out would
        // show.
        form.NumberEdit()->setText(QStringLiteral("9876543210"));
        form.OKBtn()->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Number(), std::optional<std::uint64_t>(9876543210u));
    }

    void cancel_answers_no_number_and_the_next_showing_starts_clean()
    {
        TDealNumberForm form;
        form.FormActivate(7);
        form.show();
        form.NumberEdit()->setText(QStringLiteral("x"));
        form.OKBtn()->click();
        QVERIFY(!form.ProblemLabel()->text().isEmpty());
        form.reject();
        QCOMPARE(form.Number(), std::nullopt);

        // Opened again with no number to offer: both the reason shown for "x" and the text itself
        // must be gone.
        form.FormActivate(std::nullopt);
        form.show();
        QVERIFY(form.ProblemLabel()->text().isEmpty());
        QVERIFY(form.NumberEdit()->text().isEmpty());
        form.reject();
        QCOMPARE(form.Number(), std::nullopt);
    }

    // A number accepted answers that opening only.
    void the_next_showing_forgets_the_number_accepted()
    {
        TDealNumberForm form;
        form.FormActivate(7);
        form.show();
        form.OKBtn()->click();
        QCOMPARE(form.Number(), std::optional<std::uint64_t>(7));
        form.FormActivate(8);
        form.show();
        // Read while the second opening is still up: the 7 is forgotten already, and the 8 on
        // offer doesn't count before OK.
        QCOMPARE(form.Number(), std::nullopt);
        form.reject();
        QCOMPARE(form.Number(), std::nullopt);
    }
};

QTEST_MAIN(DealNumberFormTest)
#include "DealNumberFormTest.moc"
