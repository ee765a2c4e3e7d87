// "Play a Numbered Deal": the number offered in the field, a text that is no
// deal number kept in the dialog with the reason, a number accepted, Cancel.

#include "WhenShown.h"

#include "dialogs/DealNumberForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarnwick;

class DealNumberFormTest : public QObject {
    Q_OBJECT

private slots:
    void offers_the_number_and_keeps_a_bad_one_with_its_reason()
    {
        TDealNumberForm form;
        QString offered;
        QString selected;
        QString complaint;
        bool stillOpen = false;
        TWhenShown player(form, [&] {
            offered = form.NumberEdit()->text();
            selected = form.NumberEdit()->selectedText();
            form.NumberEdit()->setText(QStringLiteral("12 345"));
            form.OKBtn()->click();
            complaint = form.ProblemLabel()->text();
            stillOpen = form.isVisible();
            form.NumberEdit()->setText(QStringLiteral("9876543210"));
            form.OKBtn()->click();
        });
        QCOMPARE(form.Ask(18446744073709551615u), std::optional<std::uint64_t>(9876543210u));
        QVERIFY(player.Ran());
        QCOMPARE(offered, QStringLiteral("18446744073709551615"));
        QCOMPARE(selected, offered);
        QVERIFY2(complaint.contains(QStringLiteral("digits")), qPrintable(complaint));
        QVERIFY(stillOpen);
    }

    void cancel_answers_no_number_and_the_next_showing_starts_clean()
    {
        TDealNumberForm form;
        TWhenShown cancel(form, [&] {
            form.NumberEdit()->setText(QStringLiteral("x"));
            form.OKBtn()->click();
            form.reject();
        });
        QCOMPARE(form.Ask(7), std::nullopt);
        QString problem = QStringLiteral("unset");
        QString offered;
        TWhenShown look(form, [&] {
            problem = form.ProblemLabel()->text();
            offered = form.NumberEdit()->text();
            form.reject();
        });
        QCOMPARE(form.Ask(std::nullopt), std::nullopt);
        QVERIFY(problem.isEmpty());
        QVERIFY(offered.isEmpty());
    }
};

QTEST_MAIN(DealNumberFormTest)
#include "DealNumberFormTest.moc"
