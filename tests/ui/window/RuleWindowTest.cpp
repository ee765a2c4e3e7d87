// The window opens the right rule dialog: a rejected move, a card placed twice
// in a line, a refused pass and the Help menu; and each game start draws the
// examples again from the card pictures just built.

#include "WindowProbe.h"
#include "WindowUnderTest.h"

#include "art/ImageList.h"
#include "dialogs/RuleForms.h"
#include "game/GameTestSupport.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

class RuleWindowTest : public QObject {
    Q_OBJECT

private:
    TWindowUnderTest window_;

    [[nodiscard]] bool Start() { return window_.Start({"Ada", 0, true}); }

    QPushButton* Button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // The dialog the window asked for, by its class name, and the caption it would show.
    std::pair<QString, QString> Opened(std::size_t n = 0) const
    {
        const auto& [dialog, caption] = window_.Dialogs.RuleDialogs.at(n);
        const QString name = QString::fromLatin1(RuleDialogClassName(dialog));
        const auto* form = window_->findChild<TRuleForm*>(name);
        return {name, caption.isEmpty() && form ? form->DefaultCaption() : caption};
    }

    TRuleForm* HandTable() const { return window_->findChild<TRuleForm*>(QStringLiteral("TNoValidHandsForm")); }

    // Every example card of the hand table shows the window's own picture of its index.
    bool ExamplesAreTheWindowsCards() const
    {
        const TRuleForm* form = HandTable();
        for (const TRuleForm::TExampleCard& card : form->ExampleCards()) {
            const QImage shown = card.Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            if (shown != CardImagesOf(*window_).Image(card.Tag).convertToFormat(QImage::Format_RGB32))
                return false;
        }
        return !form->ExampleCards().empty();
    }

private slots:
    void init() { window_.Make(); }
    void cleanup() { window_.Drop(); }

    void a_rejected_move_opens_its_dialog_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("connects but forms no hand") << "8C 6 6"
                                                    << "9D 7 6"
                                                    << "TNoValidHandsForm"
                                                    << "No valid hands were placed";
        QTest::newRow("a pair away from every card") << "8C 6 6"
                                                     << "9D 6 8 9H 6 9"
                                                     << "THandMustConnectForm"
                                                     << "The card hand you placed does not connect";
        QTest::newRow("one line a hand, the other not") << "8C 6 6 5H 7 5"
                                                        << "8D 7 6"
                                                        << "TInvalidHandForm"
                                                        << "Invalid 'Tarnwick' Hand";
    }

    void a_rejected_move_opens_its_dialog()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, move);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QVERIFY(Start());
        TGame& game = window_->Game();
        const QStringList before = earlier.split(u' ');
        const QByteArray first = before[0].toLatin1();
        std::vector<std::string> rows = Rows({{first.constData(), before[1].toInt(), before[2].toInt()}});
        if (before.size() > 3) {
            const QByteArray second = before[3].toLatin1();
            rows = Rows({{first.constData(), before[1].toInt(), before[2].toInt()},
                         {second.constData(), before[4].toInt(), before[5].toInt()}});
        }
        SetPosition(game, rows, "9D 9H 8D 4C 5C 6C 7C", "2C 2D 3C");
        const QStringList placed = move.split(u' ');
        for (int i = 0; i + 2 < placed.size(); i += 3) {
            // The rack slot holding the card, 1 ... 7: the rack reads as two-letter tokens.
            const std::size_t at = RackText(game).find(placed[i].toStdString());
            QVERIFY(at != std::string::npos);
            QCOMPARE(game.DropRackCardOnBoard(static_cast<int>(at / 3) + 1, placed[i + 1].toInt(),
                                              placed[i + 2].toInt()),
                     TOutcome::Placed);
        }
        window_->UpdateFormState();
        QVERIFY(Button("OKBtn")->isEnabled());

        QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
        QCOMPARE(window_.Dialogs.RuleDialogs.size(), std::size_t(1));
        QCOMPARE(Opened(), std::make_pair(name, caption));
        QCOMPARE(game.Board().PlayerMovesMade(), static_cast<int>(placed.size() / 3));
        QCOMPARE(game.GameState(), gsPlaying);
    }

    void a_card_twice_in_a_line_opens_its_dialog()
    {
        QVERIFY(Start());
        TGame& game = window_->Game();
        SetPosition(game, Rows({{"8C", 6, 6}}), "8C 4C 5C 6C 7C 9C 2D", "2C 2H");
        window_->UpdateFormState();
        // The second Eight of Clubs beside the first, by keys: the rack's first
        // card, the board's middle square and one to the right, Space.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Tab, Qt::Key_Home, Qt::Key_Right, Qt::Key_Space})
            QTest::keyClick(window_.get(), key);
        QCOMPARE(game.LastRefusal().Reason, TRefusal::CardTwice);
        QCOMPARE(window_.Dialogs.RuleDialogs.size(), std::size_t(1));
        QCOMPARE(Opened(), std::make_pair(QStringLiteral("TCardTwiceForm"), QStringLiteral("Invalid 'Tarnwick' Hand")));
    }

    void a_refused_pass_opens_the_knocking_rules()
    {
        QVERIFY(Start());
        QTest::mouseClick(Button("PassBtn"), Qt::LeftButton);
        QCOMPARE(window_.Dialogs.RuleDialogs.size(), std::size_t(1));
        QCOMPARE(Opened(),
                 std::make_pair(QStringLiteral("TKnockingRulesForm"), QStringLiteral("Tarnwick Knocking rules")));
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    // After a rejected move set the other caption, the Help menu still shows its own.
    void the_help_menu_shows_the_hand_table_as_information()
    {
        QVERIFY(Start());
        TGame& game = window_->Game();
        SetPosition(game, Rows({{"8C", 6, 6}}), "9D 9H 8D 4C 5C 6C 7C", "2C 2D 3C");
        QCOMPARE(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
        window_->OKBtnOldClick();
        QCOMPARE(Opened().second, QStringLiteral("No valid hands were placed"));
        auto* action = window_->findChild<QAction*>(QStringLiteral("ShowAllValidCardCombinations1"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Show All &Valid Card Combinations..."));
        action->trigger();
        QCOMPARE(window_.Dialogs.RuleDialogs.size(), std::size_t(2));
        QCOMPARE(Opened(1),
                 std::make_pair(QStringLiteral("TNoValidHandsForm"), QStringLiteral("Tarnwick Information")));
    }

    void each_game_start_draws_the_examples_from_the_new_pictures()
    {
        // The real dialogs this time: they take the pictures the window draws.
        window_.MakeWithRealDialogs();
        QVERIFY(Start());
        QVERIFY(ExamplesAreTheWindowsCards());
        // Other pictures drawn in between are replaced at the next start.
        TImageList other;
        other.SetImageSize(43, 46);
        QImage red(43, 46, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (int i = 0; i < 113; ++i)
            other.Add(red);
        HandTable()->DrawRuleExample(other);
        QVERIFY(!ExamplesAreTheWindowsCards());
        window_->StartaNewGame1Click();
        QVERIFY(ExamplesAreTheWindowsCards());
    }
};

QTEST_MAIN(RuleWindowTest)
#include "RuleWindowTest.moc"
