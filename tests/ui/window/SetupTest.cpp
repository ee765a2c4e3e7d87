// The window asking for each game through the setup dialog: what the dialog
// is given from the settings file, what START and QUIT store and start, the
// caption, a settings file that refuses the write (told once per cause), and
// the keyboard coming back to the window after a modal dialog.

#include "Checked.h"
#include "FakeWindowDialogs.h"
#include "WindowProbe.h"

#include "SettingsFile.h"
#include "SwitchSetting.h"
#include "controls/HintRouter.h"
#include "dialogs/DirectPlayForm.h"
#include "window/FocusReturn.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

class SetupTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config_;
    TMainWindow* window_ = nullptr;
    std::unique_ptr<TFakeWindowDialogs> dialogs_;

    QString Base() const { return TMainWindow::DesignCaption(); }

    // Shows the window; its activation asks for the settings, answered with `answer`.
    [[nodiscard]] bool Show(const TSetupChoice& answer)
    {
        return tarnwick::test::Checked([&] {
            dialogs_->SettingsAnswers.push_back(answer);
            window_->show();
            QVERIFY(QTest::qWaitForWindowExposed(window_));
            window_->FormActivate();
            QVERIFY(!window_->Game().bStartPending());
            QCOMPARE(dialogs_->SettingsAsked.size(), std::size_t(1));
            // The first activation of a run shows the tutorial before the setup.
            QCOMPARE(dialogs_->iTutorials, 1);
        });
    }

    [[nodiscard]] bool NewGame(const TSetupChoice& answer)
    {
        return tarnwick::test::Checked([&] {
            dialogs_->SettingsAnswers.push_back(answer);
            window_->StartaNewGame1Click();
            QVERIFY(!window_->Game().bStartPending());
            QCOMPARE(dialogs_->SettingsAsked.size(), std::size_t(2));
            QCOMPARE(dialogs_->iTutorials, 1);
        });
    }

    const TSetupFields& Asked(std::size_t n = 0) const { return dialogs_->SettingsAsked.at(n); }

private slots:
    void init()
    {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        window_ = new TMainWindow(42);
        dialogs_ = std::make_unique<TFakeWindowDialogs>();
        window_->SetDialogs(*dialogs_);
        window_->SetAskForSettings(true);
    }

    void cleanup()
    {
        delete window_;
        window_ = nullptr;
        dialogs_.reset();
        config_.reset();
    }

    void first_run_offers_a_built_in_name()
    {
        dialogs_->OnSettings = [this] {
            // The name offered is kept as the answer, as START with the dialog unchanged.
            dialogs_->SettingsAnswers.push_back(TFakeWindowDialogs::Start(Asked().Name));
        };
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QCOMPARE(dialogs_->iTutorials, 1);
        const QString name = Asked().Name;
        QStringList builtIn;
        for (const char* builtInName : TDirectPlayForm::BuiltInNames)
            builtIn.append(QString::fromLatin1(builtInName));
        QVERIFY2(builtIn.contains(name), qPrintable(name));
        QCOMPARE(Asked().iGameTimeChoice, 0);
        QVERIFY(Asked().bHighScoringGame);

        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(QString::fromStdString(window_->Game().Settings().PlayerName), name);
        QCOMPARE(window_->windowTitle(), Base() + " Unlimited Time  [HIGH SCORING GAME]");
        QVERIFY(window_->Game().HighScoringGame());
        const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
        QCOMPARE(QString::fromStdString(keys.Name), name);
        QCOMPARE(keys.iLastGameType, 0);
        QCOMPARE(keys.iGameType, 1);
        QVERIFY(QFile::exists(config_->filePath("Tarnwick.ini")));
    }

    void stored_settings_come_back()
    {
        TSettingsFile::WriteStartChoice("Zed", 2, 2);
        QVERIFY(Show(TFakeWindowDialogs::Start(QStringLiteral("Zed"), 2, false)));
        QCOMPARE(Asked().Name, QStringLiteral("Zed"));
        QCOMPARE(Asked().iGameTimeChoice, 2);
        QVERIFY(!Asked().bHighScoringGame);
        QCOMPARE(window_->Game().Settings().iGameTimeChoice, 2);
        QVERIFY(!window_->Game().HighScoringGame());
        QCOMPARE(window_->windowTitle(), Base() + " Competitive game ( 1 minute per move )  [LOW SCORING GAME]");
    }

    // The tutorial's "Show this tutorial at start" box, kept in the settings
    // file: unchecked, the next run opens the setup dialog at once; checked
    // again from the Help menu, the run after shows the tutorial again.
    void the_tutorial_at_start_follows_its_box_from_run_to_run()
    {
        const auto ini = [this] {
            QFile file(config_->filePath("Tarnwick.ini"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        dialogs_->TutorialAnswers.push_back(false);
        QVERIFY(Show(TFakeWindowDialogs::Start(QStringLiteral("Ada"))));
        QCOMPARE(dialogs_->TutorialShowAtStart, std::vector<bool>{true});
        QVERIFY2(ini().contains(QStringLiteral("[Tarnwick]\nTutorialAtStart=0\n")), qPrintable(ini()));
        QVERIFY(!TutorialSetting.Read());

        const auto nextRun = [this] {
            return test::Checked([this] {
                delete window_;
                window_ = new TMainWindow(42);
                dialogs_ = std::make_unique<TFakeWindowDialogs>();
                window_->SetDialogs(*dialogs_);
                window_->SetAskForSettings(true);
                dialogs_->SettingsAnswers.push_back(TFakeWindowDialogs::Start(QStringLiteral("Ada")));
                window_->show();
                QVERIFY(QTest::qWaitForWindowExposed(window_));
                window_->FormActivate();
                QCOMPARE(window_->Game().GameState(), gsPlaying);
                QCOMPARE(dialogs_->SettingsAsked.size(), std::size_t(1));
            });
        };
        QVERIFY(nextRun());
        QCOMPARE(dialogs_->iTutorials, 0);

        // From the Help menu the box shows what is kept; left alone, nothing is written.
        QAction* help = window_->findChild<QAction*>(QStringLiteral("ShowGameRulesTutorial1"));
        const QString before = ini();
        help->trigger();
        QCOMPARE(dialogs_->TutorialShowAtStart, std::vector<bool>{false});
        QCOMPARE(ini(), before);
        dialogs_->TutorialAnswers.push_back(true);
        help->trigger();
        QVERIFY2(ini().contains(QStringLiteral("TutorialAtStart=1")), qPrintable(ini()));

        QVERIFY(nextRun());
        QCOMPARE(dialogs_->iTutorials, 1);
        QCOMPARE(dialogs_->TutorialShowAtStart, std::vector<bool>{true});
    }

    void name_written_elsewhere_in_latin1_reads_as_written()
    {
        QFile file(config_->filePath("TARNWICK.INI"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[PLAYER INFO]\r\nNAME=Zo\xEB\r\n");
        file.close();
        QVERIFY(Show(TFakeWindowDialogs::Start(QStringLiteral("Zo\u00EB"))));
        QCOMPARE(Asked().Name, QStringLiteral("Zo\u00EB"));
        QVERIFY(!QFile::exists(config_->filePath("Tarnwick.ini")));
    }

    void two_starts_never_stack_and_the_name_comes_back_whole()
    {
        QVERIFY(Show(TFakeWindowDialogs::Start(QStringLiteral("Sixteen chars ok"), 1, true)));
        QCOMPARE(window_->windowTitle(), Base() + " Social game ( 2 minutes per move )  [HIGH SCORING GAME]");
        // A second start asked for while the first is under way is ignored.
        dialogs_->OnSettings = [this] { window_->FormActivate(); };
        QVERIFY(NewGame(TFakeWindowDialogs::Start(QStringLiteral("Sixteen chars ok"), 3, false)));
        QCOMPARE(Asked(1).Name, QStringLiteral("Sixteen chars ok"));
        QCOMPARE(Asked(1).iGameTimeChoice, 1);
        QCOMPARE(window_->windowTitle(), Base() + " Expert game ( 30 seconds per move )  [LOW SCORING GAME]");
        QCOMPARE(window_->Game().Settings().iGameTimeChoice, 3);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void quit_stores_name_and_time_but_not_the_scoring_choice()
    {
        TSettingsFile::WriteStartChoice("Zed", 0, 2);
        dialogs_->SettingsAnswers.push_back({false, QStringLiteral("Quentin"), 3, true});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->Game().GameState() != gsPlaying);
        QCOMPARE(window_->windowTitle(), Base());
        const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
        QCOMPARE(keys.Name, std::string("Quentin"));
        QCOMPARE(keys.iLastGameType, 3);
        QCOMPARE(keys.iGameType, 2);
    }

    void refused_write_is_shown_and_the_game_goes_on()
    {
        QFile plain(config_->filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString folder = config_->filePath("plain/config");
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        QVERIFY(Show(TFakeWindowDialogs::Start(QStringLiteral("Ada"), 2, false)));
        QCOMPARE(dialogs_->Messages.size(), std::size_t(1));
        QCOMPARE(dialogs_->Messages.front().Kind, TWindowDialogs::TMessageKind::Critical);
        QCOMPARE(dialogs_->Messages.front().Text, "Unable to write to " + folder +
                                                      "/Tarnwick.ini: Not a directory\n\n"
                                                      "The settings of this game will not be kept.");
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QVERIFY(!window_->Game().HighScoringGame());
        QCOMPARE(window_->Game().Settings().PlayerName, std::string("Ada"));
        QCOMPARE(window_->windowTitle(), Base() + " Competitive game ( 1 minute per move )  [LOW SCORING GAME]");
        // The same cause is told once in a run: the switches and the next setup
        // write the same file and say nothing more; each switch just made holds.
        Child<QAction>(*window_, "Sound1")->trigger();
        Child<QAction>(*window_, "HighContrast1")->trigger();
        QVERIFY(!SoundSwitchOf(*window_)->IsOn());
        QVERIFY(HighContrastSwitchOf(*window_)->IsOn());
        QVERIFY(NewGame(TFakeWindowDialogs::Start(QStringLiteral("Ada"), 2, false)));
        QCOMPARE(dialogs_->Messages.size(), std::size_t(1));
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void dialog_button_hints_reach_the_status_bar()
    {
        // The real setup dialog is the window's child from the start, its buttons' hints set.
        TMainWindow window(42);
        auto* form = window.findChild<TDirectPlayForm*>();
        QVERIFY(form);
        HintRouterOf(window)->HoverWidget(form->BitBtn1());
        QCOMPARE(HintLine(window), QStringLiteral("If you want to Play this Game, click here"));
        HintRouterOf(window)->HoverWidget(form->CancelBtn());
        QCOMPARE(HintLine(window), QStringLiteral("If you DON'T want to Play this Game, click here"));
    }

    void keyboard_returns_to_the_window_after_a_modal_dialog()
    {
        window_->SetAskForSettings(false);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        window_->FormActivate();
        QVERIFY(!window_->Game().bStartPending());

        // Another window has the keyboard when the dialog closes, as it may
        // without a window manager.
        QWidget other;
        other.setGeometry(600, 600, 50, 50);
        {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"), QStringLiteral("Note"),
                            QMessageBox::Ok, window_);
            box.setModal(true);
            box.show();
            other.show();
            other.activateWindow();
            box.button(QMessageBox::Ok)->click();
        }
        // The keyboard goes back from the event loop, once the close has run its course.
        QCoreApplication::processEvents();
        QCOMPARE(FocusReturnOf(*window_)->Returns(), 1);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window_));

        QTest::keyClick(window_, Qt::Key_G, Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Game1"));
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(SetupTest)
#include "SetupTest.moc"
