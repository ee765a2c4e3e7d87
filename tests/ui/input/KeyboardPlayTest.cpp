// Keyboard play on the real window: the focus frames and how the keys move
// them, Space as the mouse's drop (rules, sounds, the picker), Backspace and D,
// the reason of a refused drop in the status bar, and the sound switch.

#include "Checked.h"
#include "DragDropFixture.h"
#include "PickerMouse.h"
#include "WindowProbe.h"

#include "Sound.h"
#include "SwitchSetting.h"
#include "controls/HintRouter.h"
#include "input/KeyboardPlay.h"
#include "status/StatusBarPanels.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace dragdrop;

class KeyboardPlayTest : public QObject {
    Q_OBJECT

private:
    TDragDropFixture f;
    QTemporaryDir config_;

    TKeyboardPlay& Keys() const { return *KeyboardPlayOf(*f.W); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(f.W, key, modifiers);
        QCoreApplication::processEvents();
    }
    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (Qt::Key key : keys)
            Key(key);
    }
    // The board's frame onto (col, row), by keys only.
    [[nodiscard]] bool FrameSquare(int col, int row)
    {
        return tarnwick::test::Checked([&] {
            if (Keys().Area() == TKeyboardPlay::TArea::Rack)
                Key(Qt::Key_Tab);
            Key(Qt::Key_Home);
            for (int c = MiddleCol; c != col; c += col > c ? 1 : -1)
                Key(col > c ? Qt::Key_Right : Qt::Key_Left);
            for (int r = MiddleRow; r != row; r += row > r ? 1 : -1)
                Key(row > r ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(QPoint(Keys().FocusCol(), Keys().FocusRow()), QPoint(col, row));
        });
    }
    // The rack's frame onto `slot`, which must hold a card.
    [[nodiscard]] bool FrameCard(int slot)
    {
        return tarnwick::test::Checked([&] {
            if (Keys().Area() == TKeyboardPlay::TArea::Board)
                Key(Qt::Key_Tab);
            Key(Qt::Key_Home);
            for (int i = 0; i < RackSize && Keys().RackFocus() != slot; ++i)
                Key(Qt::Key_Right);
            QCOMPARE(Keys().RackFocus(), slot);
        });
    }
    // Rack card `slot` onto (col, row) with Space.
    [[nodiscard]] bool SpaceDrop(int slot, int col, int row)
    {
        return tarnwick::test::Checked([&] {
            QVERIFY(FrameSquare(col, row));
            QVERIFY(FrameCard(slot));
            Key(Qt::Key_Space);
        });
    }
    QString HintPanel() const { return StatusBarOf(*f.W)->PanelText(0); }
    QAction* SoundItem() const { return f.W->findChild<QAction*>(QStringLiteral("Sound1")); }
    // The colour the widget shows at `p`, as painted on the screen.
    static QColor ShownAt(QWidget* widget, QPoint p) { return widget->grab().toImage().pixelColor(p); }
    static bool IsFrameYellow(const QColor& c) { return c.red() > 230 && c.green() > 190 && c.blue() < 60; }

    // The Eight of Clubs in the middle, a rack to play from.
    [[nodiscard]] bool Position()
    {
        return tarnwick::test::Checked([&] {
            QVERIFY(f.BoardCard(6, 6, "8C"));
            QVERIFY(f.Rack({"8D", "4C", "5C", "JK", "6C", "7C", "9C"}));
            f.Sounds->Clear();
        });
    }

private slots:
    void initTestCase()
    {
        // The sound switch writes the settings file: a folder of the test's own.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void init()
    {
        QFile::remove(config_.filePath(QStringLiteral("Tarnwick.ini")));
        QVERIFY(f.Start());
        QVERIFY(Position());
    }
    void cleanup() { f.Stop(); }

    void frames_show_with_the_first_key_and_go_with_the_mouse()
    {
        QCOMPARE(f.Slot(1)->FocusLook(), TFocusLook::None);
        QCOMPARE(f.Board()->FocusLook(), TFocusLook::None);
        Key(Qt::Key_Right);
        QCOMPARE(Keys().RackFocus(), 2);
        QCOMPARE(f.Slot(2)->FocusLook(), TFocusLook::Active);
        QCOMPARE(f.Board()->FocusLook(), TFocusLook::Waiting);

        // Drawn on the screen: yellow on the card's visible part and around the square.
        QVERIFY(IsFrameYellow(ShownAt(f.Slot(2), {2, 20})));
        QVERIFY(!IsFrameYellow(ShownAt(f.Slot(3), {2, 20})));
        Key(Qt::Key_Tab);
        QCOMPARE(f.Board()->FocusLook(), TFocusLook::Active);
        QCOMPARE(f.Slot(2)->FocusLook(), TFocusLook::Waiting);
        const QRect square = f.Board()->FocusRect();
        QVERIFY(IsFrameYellow(ShownAt(f.Board(), square.topLeft() + QPoint(2, 20))));
        // ... but never in the board's picture, which the results' screenshot saves.
        f.Board()->PaintBitmap();
        const QImage bitmap = f.Board()->BoardBitmap();
        QVERIFY(!IsFrameYellow(bitmap.pixelColor(square.topLeft() + QPoint(2, 20))));

        QTest::mouseClick(f.Named("MessageMemo"), Qt::LeftButton);
        QVERIFY(!Keys().FramesShown());
        QCOMPARE(f.Slot(2)->FocusLook(), TFocusLook::None);
        QCOMPARE(f.Board()->FocusLook(), TFocusLook::None);
        QVERIFY(!IsFrameYellow(ShownAt(f.Board(), square.topLeft() + QPoint(2, 20))));
    }

    void arrows_move_the_frames_within_rack_and_board()
    {
        QVERIFY(f.Rack({"8D", "--", "5C", "JK", "--", "--", "9C"}));
        // The rack's frame steps over empty slots and stops at the ends.
        Keys({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(Keys().RackFocus(), 4);
        Keys({Qt::Key_Right, Qt::Key_Right});
        QCOMPARE(Keys().RackFocus(), 7);
        QCOMPARE(f.Slot(7)->FocusRect().width(), TRackSlot::PanelWidth);
        Key(Qt::Key_Home);
        QCOMPARE(Keys().RackFocus(), 1);
        Key(Qt::Key_Left);
        QCOMPARE(Keys().RackFocus(), 1);
        // Slot 2 is empty: card 1 shows whole, and so does its frame.
        QCOMPARE(f.Slot(1)->FocusRect().width(), TRackSlot::PanelWidth);
        Key(Qt::Key_End);
        QCOMPARE(Keys().RackFocus(), 7);

        // Tab hands the keyboard to the board, whose frame starts on the middle square.
        Key(Qt::Key_Tab);
        QCOMPARE(Keys().Area(), TKeyboardPlay::TArea::Board);
        QCOMPARE(f.Board()->FocusLook(), TFocusLook::Active);
        QCOMPARE(f.Slot(7)->FocusLook(), TFocusLook::Waiting);
        Keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left});
        QCOMPARE(QPoint(Keys().FocusCol(), Keys().FocusRow()), QPoint(5, 4));
        for (int i = 0; i < 12; ++i)
            Keys({Qt::Key_Right, Qt::Key_Down});
        QCOMPARE(QPoint(f.Board()->FocusCol(), f.Board()->FocusRow()), QPoint(11, 11));
        Key(Qt::Key_Home);
        QCOMPARE(QPoint(Keys().FocusCol(), Keys().FocusRow()), QPoint(6, 6));
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Keys().Area(), TKeyboardPlay::TArea::Rack);
        // Up from the rack goes to the board without moving its frame.
        Key(Qt::Key_Up);
        QCOMPARE(Keys().Area(), TKeyboardPlay::TArea::Board);
        QCOMPARE(QPoint(Keys().FocusCol(), Keys().FocusRow()), QPoint(6, 6));
    }

    void space_drops_the_framed_card_on_the_framed_square()
    {
        QVERIFY(SpaceDrop(1, 7, 6));
        QCOMPARE(f.At(7, 6), Card("8D"));
        QCOMPARE(f.Tag(1), RackEmptyTag);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        // The frame moves on to the next card; the board stays framed where the card went.
        QCOMPARE(Keys().RackFocus(), 2);
        QCOMPARE(QPoint(f.Board()->FocusCol(), f.Board()->FocusRow()), QPoint(7, 6));
        QVERIFY(OKBtnOf(*f.W)->isEnabled());
        QVERIFY(!HintPanel().contains(QStringLiteral("not allowed")));
        QCOMPARE(f.Whoops(), 0);

        // OK by its accelerator commits the pair.
        const int score = f.Game().FormState().iScoreLabel;
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.W));
        Key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(f.Game().FormState().iScoreLabel > score);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 0);
    }

    void refused_space_says_why_until_the_next_key()
    {
        QVERIFY(SpaceDrop(1, 2, 2)); // out of reach of the Eight
        QCOMPARE(f.Tag(1), Code("8D"));
        QCOMPARE(f.Whoops(), 1);
        QCOMPARE(HintPanel(), QStringLiteral(" That square is not allowed now"));
        // The mouse passing over a control does not wipe it; the next key does.
        HintRouterOf(*f.W)->HoverWidget(OKBtnOf(*f.W));
        QCoreApplication::processEvents();
        QCOMPARE(HintPanel(), QStringLiteral(" That square is not allowed now"));
        Key(Qt::Key_Down);
        QVERIFY(!HintPanel().contains(QStringLiteral("not allowed")));

        // A marked card says so.
        QVERIFY(FrameCard(1));
        Key(Qt::Key_D);
        QCOMPARE(f.Tag(1), Marked("8D"));
        QVERIFY(FrameSquare(7, 6));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space);
        QCOMPARE(HintPanel(), QStringLiteral(" Marked cards cannot be placed"));
        // Picking up a marked card beeps, as with the mouse.
        QCOMPARE(f.Sounds->iBeeps, 1);
        Key(Qt::Key_D);
        QCOMPARE(f.Tag(1), Code("8D"));
        QVERIFY(!HintPanel().contains(QStringLiteral("Marked cards")));
    }

    void backspace_takes_the_last_card_back()
    {
        QVERIFY(SpaceDrop(1, 7, 6));
        QVERIFY(SpaceDrop(2, 8, 6));
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 2);
        Key(Qt::Key_Backspace);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        QCOMPARE(f.At(8, 6).Suite, SuiteNone);
        QCOMPARE(f.Tag(Keys().RackFocus()), Code("4C"));
        QCOMPARE(QPoint(Keys().FocusCol(), Keys().FocusRow()), QPoint(8, 6));
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 0);
        QCOMPARE(f.Game().CountRackCards(), 7);
        QCOMPARE(f.Whoops(), 0);
    }

    void joker_is_answered_in_the_picker_by_keys()
    {
        QVERIFY(FrameSquare(7, 6));
        QVERIFY(FrameCard(4));
        QCOMPARE(f.Tag(Keys().RackFocus()), JokerCode);
        int first = -1;
        f.Dialogs.OnCardPicker = [&](TPickCardForm& picker) {
            // No highlight yet: the first arrow key lights the first card it may be; the
            // greyed Eight of Clubs is stepped over going down the Clubs.
            picker.HideHighlight();
            QTest::keyClick(&picker, Qt::Key_Down);
            first = picker.HighlightedCode();
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(&picker, Qt::Key_Down);
            QTest::keyClick(&picker, Qt::Key_Right);
            QTest::keyClick(&picker, Qt::Key_Return);
        };
        Key(Qt::Key_Space);
        QCOMPARE(f.Dialogs.iCardPickers, 1);
        QCOMPARE(f.Dialogs.iPickersLeftOpen, 0);
        QCOMPARE(first, Code("AC"));
        // Ace, King, Queen, Jack, Ten, Nine, then Seven: the Eight is greyed out in the Clubs' column.
        QCOMPARE(f.At(7, 6), Card("7D"));
        QVERIFY(f.Game().Board().JokerSlots[7][6]);
    }

    void sound_switch_silences_and_is_kept()
    {
        QVERIFY(SoundItem());
        QVERIFY(SoundItem()->isCheckable());
        QVERIFY(SoundItem()->isChecked());
        SoundItem()->trigger();
        QVERIFY(!SoundSwitchOf(*f.W)->IsOn());

        // A refused drop: the reason shows, but nothing sounds, and a marked card does not beep.
        QVERIFY(SpaceDrop(1, 2, 2));
        QCOMPARE(HintPanel(), QStringLiteral(" That square is not allowed now"));
        Keys({Qt::Key_D, Qt::Key_Space}); // marked, then picked up: a beep and a whoops were due
        QCOMPARE(f.Tag(1), Marked("8D"));
        QVERIFY(f.Sounds->Played.isEmpty());
        QCOMPARE(f.Sounds->iBeeps, 0);

        // Kept in a section and key of our own, beside nothing of the setup's.
        QFile ini(config_.filePath(QStringLiteral("Tarnwick.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ini.readAll()).trimmed(), QStringLiteral("[Tarnwick]\nSound=0"));
        QVERIFY(!SoundSetting.Read());

        // The next window, reading the settings at its setup, starts silent; switched on, it sounds again.
        f.Stop();
        QVERIFY(f.Start());
        QVERIFY(SoundItem()->isChecked());
        SoundSwitchOf(*f.W)->ApplyStored();
        QVERIFY(!SoundItem()->isChecked());
        QVERIFY(!SoundSwitchOf(*f.W)->IsOn());
        SoundItem()->trigger();
        QVERIFY(SoundSetting.Read());
        QVERIFY(Position());
        QVERIFY(SpaceDrop(2, 2, 2));
        QCOMPARE(f.Whoops(), 1);
    }

    void game_menu_mnemonics_stay_unique_and_help_names_the_keys()
    {
        const auto* game = f.W->findChild<QMenu*>(QStringLiteral("Game1"));
        QVERIFY(game);
        QSet<QChar> seen;
        for (const QAction* action : game->actions()) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || amp < 0)
                continue;
            const QChar letter = text.at(amp + 1).toLower();
            QVERIFY2(!seen.contains(letter), qPrintable(text));
            seen.insert(letter);
        }
        QVERIFY(seen.contains(QLatin1Char('u')));
        QVERIFY(f.W->findChild<QAction*>(QStringLiteral("Keyboard1")));
        const QString help = QString::fromLatin1(TKeyboardPlay::HelpText());
        for (const char* key : {"Tab", "Space", "Backspace", "Arrow keys", "<b>D</b>", "Alt+O"})
            QVERIFY2(help.contains(QLatin1String(key)), key);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
