// The setup dialog on its own: what it shows when it opens, the empty name,
// START and QUIT by mouse and keyboard, the 16-character name, the tab order,
// the accelerators, the information text and the caption START leaves behind.

#include "dialogs/DirectPlayForm.h"
#include "Checked.h"
#include "FakeDialogBoxes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace tarnwick;

// init() builds a new form before each test and each data row, and cleanup() deletes it
// afterwards, so no test sees what another left. Tests that need the window shown and active go
// through Open().
class DirectPlayFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDirectPlayForm> form_;
    // Records the boxes the form would put up. The form is given its address, so it has to outlive
    // the form: cleanup() deletes the form first, although as a member this one is destroyed
    // before form_.
    TFakeDialogBoxes boxes_;

    // A QVERIFY in the lambda returns from the lambda only. Checked() hands the outcome on as a
    // bool, and the caller has to put the call in a QVERIFY of its own to stop the test.
    [[nodiscard]] bool Open(const TSetupFields& fields)
    {
        return tarnwick::test::Checked([&] {
            form_->FormActivate(fields);
            form_->show();
            // QApplication::focusWidget() gives a widget only while a window of the application
            // has the keyboard focus, so the focus and key tests need the window active first.
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        });
    }

private slots:
    void init()
    {
        boxes_ = {};
        form_ = std::make_unique<TDirectPlayForm>();
        form_->SetBoxes(&boxes_);
    }
    void cleanup() { form_.reset(); }

    void opens_with_the_name_selected_and_the_focus_in_it()
    {
        QVERIFY(Open({QStringLiteral("Megan"), 0, true}));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Enter Game Information"));
        QCOMPARE(form_->PlayerNameEdit()->text(), QStringLiteral("Megan"));
        QCOMPARE(form_->PlayerNameEdit()->selectedText(), QStringLiteral("Megan"));
        QCOMPARE(QApplication::focusWidget(), form_->PlayerNameEdit());
        QVERIFY(form_->TimeOption(0)->isChecked());
        QVERIFY(form_->HighScoreOpt()->isChecked());
        QVERIFY(!form_->LowScoreOpt()->isChecked());
        // Typing replaces the whole name.
        QTest::keyClicks(form_->PlayerNameEdit(), QStringLiteral("Jo"));
        QCOMPARE(form_->PlayerNameEdit()->text(), QStringLiteral("Jo"));
    }

    void stored_choices_select_the_options_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("high");
        // The stored number is limited at the top only: 9 selects option 3, while -1 leaves all
        // four options off and comes back as -1.
        QTest::newRow("below 0 selects no time") << -1 << -1 << true;
        QTest::newRow("social") << 1 << 1 << false;
        QTest::newRow("competitive") << 2 << 2 << true;
        QTest::newRow("expert") << 3 << 3 << false;
        QTest::newRow("above 3 selects the last") << 9 << 3 << true;
    }

    void stored_choices_select_the_options()
    {
        QFETCH(int, stored);
        QFETCH(int, selected);
        QFETCH(bool, high);
        // Whatever was selected before must not survive the reload.
        QVERIFY(Open({QStringLiteral("Ada"), 2, !high}));
        // A second activation of a form already open. The first one set time option 2 and the
        // opposite scoring, so each row has something to undo.
        form_->FormActivate({QStringLiteral("Ada"), stored, high});
        // For the row with -1 the expectation is false for every i, so the option selected before
        // has to be cleared and not just replaced.
        for (int i = 0; i < TDirectPlayForm::TimeOptionCount; ++i)
            QCOMPARE(form_->TimeOption(i)->isChecked(), i == selected);
        QCOMPARE(form_->HighScoreOpt()->isChecked(), high);
        QCOMPARE(form_->LowScoreOpt()->isChecked(), !high);
        form_->BitBtn1()->click();
        // Choice() answers what is selected and not what was stored: a stored 9 comes out as 3.
        QCOMPARE(form_->Choice().iGameTimeChoice, selected);
        QCOMPARE(form_->Choice().bHighScoringGame, high);
    }

    void empty_name_keeps_the_dialog_open()
    {
        QVERIFY(Open({QString(), 1, true}));
        form_->BitBtn1()->click();
        QCOMPARE(boxes_.Shown.size(), std::size_t(1));
        QCOMPARE(boxes_.Shown[0].Kind, TDialogBoxes::TKind::Information);
        QVERIFY(!boxes_.Shown[0].bQuestion);
        QCOMPARE(boxes_.Shown[0].Title, QStringLiteral("Tarnwick"));
        QCOMPARE(boxes_.Shown[0].Text, QStringLiteral("You must enter your name"));
        QVERIFY(form_->isVisible());
        // Rejected is 0, which is also the result of a dialog nobody has finished, so this shows
        // only that START didn't accept it. bStart says the same to the caller.
        QCOMPARE(form_->result(), int(QDialog::Rejected));
        QVERIFY(!form_->Choice().bStart);
        // The form is asked for its own focus widget and not the application, so the check doesn't
        // depend on the window being active at this point.
        QCOMPARE(form_->focusWidget(), form_->PlayerNameEdit());

        // A name of blanks counts as entered.
        QTest::keyClicks(form_->PlayerNameEdit(), QStringLiteral("   "));
        form_->BitBtn1()->click();
        QVERIFY(!form_->isVisible());
        // Still the one box of the first try: the blanks brought up no second one.
        QCOMPARE(boxes_.Shown.size(), std::size_t(1));
        QVERIFY(form_->Choice().bStart);
        QCOMPARE(form_->Choice().Name, QStringLiteral("   "));
    }

    void enter_starts_and_escape_quits_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("start");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void enter_starts_and_escape_quits()
    {
        QFETCH(int, key);
        QFETCH(bool, start);
        QVERIFY(Open({QStringLiteral("Ada"), 0, true}));
        QTest::keyClicks(form_->PlayerNameEdit(), QStringLiteral("Bob"));
        // The key goes to the name field, which has the focus, so the test also covers its way
        // from there to the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!form_->isVisible());
        QCOMPARE(form_->result(), int(start ? QDialog::Accepted : QDialog::Rejected));
        const TSetupChoice choice = form_->Choice();
        QCOMPARE(choice.bStart, start);
        // "Bob" was typed over the selected "Ada". The field is read for both answers, so Escape
        // reports the typed name as well.
        QCOMPARE(choice.Name, QStringLiteral("Bob"));
        // Return in a line edit presses the dialog's default button, so START has to be the
        // default for the first row to work.
        QVERIFY(form_->BitBtn1()->isDefault());
    }

    void quit_button_reports_quit()
    {
        QVERIFY(Open({QStringLiteral("Ada"), 3, false}));
        form_->CancelBtn()->click();
        QVERIFY(!form_->isVisible());
        const TSetupChoice choice = form_->Choice();
        QVERIFY(!choice.bStart);
        // QUIT still reports the options as they stood; a caller must look at bStart before acting
        // on them.
        QCOMPARE(choice.iGameTimeChoice, 3);
        QCOMPARE(choice.bHighScoringGame, false);
    }

    void a_name_has_at_most_16_characters()
    {
        QVERIFY(Open({QStringLiteral("A name far longer than sixteen"), 0, true}));
        // The limit holds for a name set by the program, cut here after its sixteenth character,
        // and below for a typed one, where the further keys are dropped.
        QCOMPARE(form_->PlayerNameEdit()->text(), QStringLiteral("A name far longe"));
        form_->PlayerNameEdit()->clear();
        QTest::keyClicks(form_->PlayerNameEdit(), QStringLiteral("Sixteen chars ok and more"));
        QCOMPARE(form_->PlayerNameEdit()->text(), QStringLiteral("Sixteen chars ok"));
        form_->BitBtn1()->click();
        QCOMPARE(form_->Choice().Name, QStringLiteral("Sixteen chars ok"));
    }

    // The first column is the object name by which the control is found. The eight letters U, O,
    // M, E, L, H, S and Q are all different; if two controls shared one, the shortcut would be
    // ambiguous and press neither of them.
    void accelerators_of_every_caption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        QTest::newRow("unlimited") << "TimeOption0"
                                   << "&Unlimited Time" << int(Qt::Key_U);
        QTest::newRow("social") << "TimeOption1"
                                << "S&ocial  ( 2 minutes per move )" << int(Qt::Key_O);
        QTest::newRow("competitive") << "TimeOption2"
                                     << "Co&mpetitive  ( 1 minute per move )" << int(Qt::Key_M);
        QTest::newRow("expert") << "TimeOption3"
                                << "&Expert  ( 30 seconds per move )" << int(Qt::Key_E);
        QTest::newRow("low") << "LowScoreOpt"
                             << "&Low Scoring Game" << int(Qt::Key_L);
        QTest::newRow("high") << "HighScoreOpt"
                              << "&High Scoring Game" << int(Qt::Key_H);
        QTest::newRow("start") << "BitBtn1"
                               << "&START" << int(Qt::Key_S);
        QTest::newRow("quit") << "CancelBtn"
                              << "&QUIT" << int(Qt::Key_Q);
    }

    // A mnemonic presses its control at once and clicks it a moment later, as
    // Qt animates every accelerator's click: the press is what shows the key
    // reached the control; what a click does is tested with clicks.
    void accelerators_of_every_caption()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(int, key);
        QVERIFY(Open({QStringLiteral("Ada"), -1, false}));
        auto* button = form_->findChild<QAbstractButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // No button may be down before the key, or the one found down after it would prove
        // nothing.
        for (QAbstractButton* other : form_->findChildren<QAbstractButton*>())
            QVERIFY(!other->isDown());
        QTest::keyClick(form_.get(), Qt::Key(key), Qt::AltModifier);
        for (QAbstractButton* other : form_->findChildren<QAbstractButton*>())
            QCOMPARE(other->isDown(), other == button);
        // The name stays as typed: the accelerator is no text.
        QCOMPARE(form_->PlayerNameEdit()->text(), QStringLiteral("Ada"));
        QVERIFY(form_->isVisible());
    }

    void tab_order()
    {
        QVERIFY(Open({QStringLiteral("Ada"), 0, true}));
        // The chain leaves the options for QUIT before START and reaches the scoring buttons last.
        // The information text is listed because its focus policy accepts Tab, though it hands the
        // focus on, as the next test shows.
        const QList<QWidget*> expected = {form_->PlayerNameEdit(), form_->TimeOption(0), form_->TimeOption(1),
                                          form_->TimeOption(2),    form_->TimeOption(3), form_->CancelBtn(),
                                          form_->BitBtn1(),        form_->Memo1(),       form_->HighScoreOpt(),
                                          form_->LowScoreOpt()};
        QList<QWidget*> chain;
        QWidget* w = form_->PlayerNameEdit();
        // nextInFocusChain() runs in a ring through all widgets of the window, also those that
        // take no Tab, so these are filtered out. The walk ends when it is back at the name field,
        // or at 40 entries should the ring never lead back there.
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain.append(w);
            w = w->nextInFocusChain();
        } while (w != form_->PlayerNameEdit() && chain.size() < 40);
        QCOMPARE(chain, expected);
    }

    void information_text_never_keeps_the_focus()
    {
        QVERIFY(Open({QStringLiteral("Ada"), 0, true}));
        form_->Memo1()->setFocus(Qt::MouseFocusReason);
        // The focus given to the text has moved on to START by the time setFocus() returns.
        QCOMPARE(QApplication::focusWidget(), form_->BitBtn1());
        // Tabbing on from START passes the text by.
        QTest::keyClick(form_->BitBtn1(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != form_->Memo1());
        // Which of the two scoring buttons takes the focus is left open; either one shows that the
        // text was passed over.
        QVERIFY(QApplication::focusWidget() == form_->HighScoreOpt() ||
                QApplication::focusWidget() == form_->LowScoreOpt());
    }

    void information_text_states_the_two_facts()
    {
        const QString text = TDirectPlayForm::InformationText(QStringLiteral("https://tarnwick.example.org/"));
        QVERIFY(text.contains(QStringLiteral("13,700")));
        QVERIFY(text.contains(QStringLiteral("340")));
        QVERIFY(text.contains(QStringLiteral("https://tarnwick.example.org/")));
        form_->SetInformation(text);
        // The same text must come back, so nothing in it may be read as markup and its line breaks
        // must survive.
        QCOMPARE(form_->Memo1()->toPlainText(), text);
        QVERIFY(form_->Memo1()->isReadOnly());
        // The mask leaves only the horizontal part of the alignment, so a vertical flag can't
        // upset the comparison. The first paragraph stands for the rest.
        QCOMPARE(form_->Memo1()->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    void main_caption_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("unlimited high") << 0 << true << " Unlimited Time  [HIGH SCORING GAME]";
        QTest::newRow("social high") << 1 << true << " Social game ( 2 minutes per move )  [HIGH SCORING GAME]";
        QTest::newRow("competitive low") << 2 << false << " Competitive game ( 1 minute per move )  [LOW SCORING GAME]";
        QTest::newRow("expert low") << 3 << false << " Expert game ( 30 seconds per move )  [LOW SCORING GAME]";
        // With no option selected the time part is empty. What remains before the bracket is the
        // two blanks that the other rows have there too.
        QTest::newRow("no time option") << -1 << false << "  [LOW SCORING GAME]";
    }

    void main_caption()
    {
        QFETCH(int, time);
        QFETCH(bool, high);
        QFETCH(QString, suffix);
        const QString base = QStringLiteral("TARNWICK: SOLITAIRE  ( v1.0n )  ");
        // The base is kept as given: its two closing blanks and the first one of the suffix put
        // three blanks before "Unlimited Time".
        QCOMPARE(TDirectPlayForm::MainCaption(base, time, high), base + suffix);
    }

    void layout_fits()
    {
        QVERIFY(Open({QStringLiteral("WWWWWWWWWWWWWWWW"), 0, true}));
        QCOMPARE(form_->size(), QSize(434, 542));
        QCOMPARE(form_->NameGroupBox()->geometry(), QRect(8, 3, 292, 49));
        QCOMPARE(form_->GameTypeGroup()->geometry(), QRect(8, 55, 292, 89));
        QCOMPARE(form_->RadioGroup1()->geometry(), QRect(8, 144, 293, 33));
        QCOMPARE(form_->BitBtn1()->geometry(), QRect(312, 9, 113, 112));
        QCOMPARE(form_->CancelBtn()->geometry(), QRect(312, 128, 113, 49));
        QCOMPARE(form_->Memo1()->geometry(), QRect(8, 183, 417, 354));
        // sizeHint() is the width the style needs for the button with its caption. The geometry is
        // fixed, so a larger hint would mean a caption cut off; the message gives both widths.
        for (QRadioButton* radio : form_->findChildren<QRadioButton*>())
            QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(QStringLiteral("%1: %2 > %3")
                                                                                 .arg(radio->text())
                                                                                 .arg(radio->sizeHint().width())
                                                                                 .arg(radio->width())));
        for (QPushButton* button : {form_->BitBtn1(), form_->CancelBtn()})
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        // The widest name fits its field.
        const QLineEdit* edit = form_->PlayerNameEdit();
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width() - 6);
        // The information text fits without a wrapped line or a scroll bar.
        form_->SetInformation(TDirectPlayForm::InformationText(QStringLiteral("https://tarnwick.example.org/")));
        // Lets pending layout events run, so that the lines and the scroll range below belong to
        // the new text.
        QCoreApplication::processEvents();
        // A block is one paragraph of the document, and more than one line in its layout means
        // that it was wrapped.
        for (QTextBlock block = form_->Memo1()->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
        QCOMPARE(form_->Memo1()->verticalScrollBar()->maximum(), 0);
    }

    // Hides the controls, takes a picture of what is left, and looks for the frame colour around
    // the place where each control stood.
    void nothing_touches_a_frame_line()
    {
        QVERIFY(Open({QStringLiteral("Ada"), 0, true}));
        // The frames alone: every control hidden, then where their lines run.
        const QList<QWidget*> controls = form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly) +
                                         form_->GameTypeGroup()->findChildren<QWidget*>() +
                                         form_->NameGroupBox()->findChildren<QWidget*>();
        QList<QPair<QString, QRect>> places;
        for (QWidget* control : controls) {
            // Group boxes are left standing, as their lines are what the test looks for. A child
            // whose parent was hidden earlier in this loop is no longer visible and is skipped
            // too.
            if (qobject_cast<QGroupBox*>(control) || !control->isVisible())
                continue;
            // The controls sit in different parents, so each place is mapped to the form, whose
            // coordinates the picture below uses.
            places.append({control->objectName(), QRect(control->mapTo(form_.get(), QPoint(0, 0)), control->size())});
            control->hide();
        }
        const QImage frames = form_->grab().toImage();
        const QColor dark = form_->palette().color(QPalette::Dark);
        for (const auto& [name, place] : std::as_const(places)) {
            // One pixel around the control is free of the frame's lines too.
            const QRect around = place.adjusted(-1, -1, 1, 1).intersected(frames.rect());
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    QVERIFY2(frames.pixelColor(x, y) != dark,
                             qPrintable(QStringLiteral("%1 touches a frame at %2,%3").arg(name).arg(x).arg(y)));
        }
        // Guards against a list that came out nearly empty, with which the loop above would pass
        // without having looked at much.
        QVERIFY(places.size() >= 8);

        // The two titles start in one column although only one begins with a blank.
        const auto firstInk = [&frames](const QGroupBox* box) {
            const QRect title(box->x(), box->y(), 120, box->fontMetrics().height());
            // Goes column by column from the left, so the first dark pixel met gives the leftmost
            // x of the title, whatever its height. -1 means no ink in the strip.
            for (int x = title.left(); x <= title.right(); ++x)
                for (int y = title.top(); y <= title.bottom(); ++y)
                    if (qGray(frames.pixel(x, y)) < 80)
                        return x;
            return -1;
        };
        // Being more than 8 pixels in from the box also rules out -1, so the comparison after this
        // can't hold merely because both scans found nothing.
        QVERIFY(firstInk(form_->GameTypeGroup()) > form_->GameTypeGroup()->x() + 8);
        QCOMPARE(firstInk(form_->RadioGroup1()), firstInk(form_->GameTypeGroup()));
        QCOMPARE(form_->GameTypeGroup()->title(), QStringLiteral(" Select Game Time"));
        QCOMPARE(form_->RadioGroup1()->title(), QStringLiteral("Select Game Type"));
    }
};

QTEST_MAIN(DirectPlayFormTest)
#include "DirectPlayFormTest.moc"
