// The window asking for each game through the setup dialog: what the dialog
// is given from the settings file, what START and QUIT store and start, the
// caption, a settings file that refuses the write, and the keyboard coming
// back to the window after a modal dialog.

#include "ModalCloser.h"

#include "DirectPlayForm.h"
#include "FocusReturn.h"
#include "HintRouter.h"
#include "MainWindow.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarnwick;

namespace {

// Plays the player's part in the next setup dialog (what `act` does to it) and
// answers any message box that opens meanwhile, keeping its text.
class TSetupPlayer : public QObject {
public:
    using TAct = std::function<void(TDirectPlayForm&)>;

    TSetupPlayer(TMainWindow& window, TAct act) : window_(window), act_(std::move(act))
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    int Dialogs() const { return dialogs_; }
    int Tutorials() const { return tutorials_; }
    QStringList Boxes() const { return boxes_; }

private:
    void Poll()
    {
        if (++polls_ > 3000) {
            timer_.stop();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes_.append(box->text());
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // The tutorial opens before the first setup of a run; the player reads on.
        if (modal && modal->objectName() == QLatin1String("HowToPlayForm") && modal->isVisible()) {
            ++tutorials_;
            static_cast<QDialog*>(modal)->accept();
            return;
        }
        if (modal && modal == window_.DirectPlayForm() && modal->isVisible() && dialogs_ == 0) {
            ++dialogs_;
            act_(*window_.DirectPlayForm());
        }
    }

    TMainWindow& window_;
    TAct act_;
    QTimer timer_;
    int polls_ = 0;
    int dialogs_ = 0;
    int tutorials_ = 0;
    QStringList boxes_;
};

struct TSeen {
    QString Name;
    QString Selected;
    int iTime = -2;
    bool bHigh = false;
    QPoint Centre;
};

TSetupPlayer::TAct Start(TSeen* seen, const QString& name = {}, int time = -2, int high = -1)
{
    return [=](TDirectPlayForm& form) {
        if (seen) {
            seen->Name = form.PlayerNameEdit()->text();
            seen->Selected = form.PlayerNameEdit()->selectedText();
            seen->iTime = form.Choice().iGameTimeChoice;
            seen->bHigh = form.HighScoreOpt()->isChecked();
            seen->Centre = form.geometry().center();
        }
        if (!name.isNull()) {
            form.PlayerNameEdit()->clear();
            QTest::keyClicks(form.PlayerNameEdit(), name);
        }
        if (time >= 0)
            form.TimeOption(time)->setChecked(true);
        if (high >= 0)
            (high ? form.HighScoreOpt() : form.LowScoreOpt())->setChecked(true);
        form.BitBtn1()->click();
    };
}

} // namespace

class SetupTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config_;
    TMainWindow* window_ = nullptr;

    QString Base() const { return TMainWindow::DesignCaption(); }

    // Shows the window; its activation opens the setup dialog, which `act` answers.
    void Show(TSetupPlayer::TAct act, TSetupPlayer** player = nullptr)
    {
        auto* p = new TSetupPlayer(*window_, std::move(act));
        p->setParent(window_);
        if (player)
            *player = p;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QTRY_VERIFY(!window_->Game().bStartPending());
        QCOMPARE(p->Dialogs(), 1);
        // The first activation of a run shows the tutorial before the setup.
        QCOMPARE(p->Tutorials(), 1);
    }

    void NewGame(TSetupPlayer::TAct act)
    {
        auto* p = new TSetupPlayer(*window_, std::move(act));
        p->setParent(window_);
        window_->StartaNewGame1Click();
        QTRY_VERIFY(!window_->Game().bStartPending());
        QCOMPARE(p->Dialogs(), 1);
        QCOMPARE(p->Tutorials(), 0);
    }

private slots:
    void init()
    {
        config_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        window_ = new TMainWindow(42);
        window_->SetAskForSettings(true);
    }

    void cleanup()
    {
        delete window_;
        window_ = nullptr;
        config_.reset();
    }

    void first_run_offers_a_built_in_name()
    {
        TSeen seen;
        Show(Start(&seen));
        QStringList builtIn;
        for (const char* name : TDirectPlayForm::BuiltInNames)
            builtIn.append(QString::fromLatin1(name));
        QVERIFY2(builtIn.contains(seen.Name), qPrintable(seen.Name));
        QCOMPARE(seen.Selected, seen.Name);
        QCOMPARE(seen.iTime, 0);
        QVERIFY(seen.bHigh);
        QVERIFY(!window_->bFirstStart);
        const QPoint screenCentre = window_->screen()->geometry().center();
        QVERIFY2((seen.Centre - screenCentre).manhattanLength() <= 2, "the dialog is centred on the screen");

        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(QString::fromStdString(window_->Game().Settings().PlayerName), seen.Name);
        QCOMPARE(window_->windowTitle(), Base() + " Unlimited Time  [HIGH SCORING GAME]");
        QVERIFY(window_->Game().HighScoringGame());
        const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
        QCOMPARE(QString::fromStdString(keys.Name), seen.Name);
        QCOMPARE(keys.iLastGameType, 0);
        QCOMPARE(keys.iGameType, 1);
        QVERIFY(QFile::exists(config_->filePath("Tarnwick.ini")));
    }

    void stored_settings_come_back()
    {
        TSettingsFile::WriteStartChoice("Zed", 2, 2);
        TSeen seen;
        Show(Start(&seen));
        QCOMPARE(seen.Name, QStringLiteral("Zed"));
        QCOMPARE(seen.Selected, QStringLiteral("Zed"));
        QCOMPARE(seen.iTime, 2);
        QVERIFY(!seen.bHigh);
        QCOMPARE(window_->Game().Settings().iGameTimeChoice, 2);
        QVERIFY(!window_->Game().HighScoringGame());
        QCOMPARE(window_->windowTitle(), Base() + " Competitive game ( 1 minute per move )  [LOW SCORING GAME]");
    }

    void name_written_elsewhere_in_latin1_reads_as_written()
    {
        QFile file(config_->filePath("TARNWICK.INI"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[PLAYER INFO]\r\nNAME=Zo\xEB\r\n");
        file.close();
        TSeen seen;
        Show(Start(&seen));
        QCOMPARE(seen.Name, QStringLiteral("Zo\u00EB"));
        QVERIFY(!QFile::exists(config_->filePath("Tarnwick.ini")));
    }

    void two_starts_never_stack_and_the_name_comes_back_whole()
    {
        Show(Start(nullptr, QStringLiteral("Sixteen chars ok"), 1, true));
        QCOMPARE(window_->windowTitle(), Base() + " Social game ( 2 minutes per move )  [HIGH SCORING GAME]");
        TSeen seen;
        NewGame(Start(&seen, {}, 3, false));
        QCOMPARE(seen.Name, QStringLiteral("Sixteen chars ok"));
        QCOMPARE(seen.iTime, 1);
        QCOMPARE(window_->windowTitle(), Base() + " Expert game ( 30 seconds per move )  [LOW SCORING GAME]");
        QCOMPARE(window_->Game().Settings().iGameTimeChoice, 3);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void quit_stores_name_and_time_but_not_the_scoring_choice()
    {
        TSettingsFile::WriteStartChoice("Zed", 0, 2);
        Show([](TDirectPlayForm& form) {
            form.PlayerNameEdit()->clear();
            QTest::keyClicks(form.PlayerNameEdit(), QStringLiteral("Quentin"));
            form.TimeOption(3)->setChecked(true);
            form.HighScoreOpt()->setChecked(true);
            form.CancelBtn()->click();
        });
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
        TSetupPlayer* player = nullptr;
        Show(Start(nullptr, QStringLiteral("Ada"), 2, false), &player);
        QTRY_COMPARE(player->Boxes().size(), 1);
        QCOMPARE(player->Boxes().front(), "Unable to write to " + folder +
                                              "/Tarnwick.ini: Not a directory\n\n"
                                              "The settings of this game will not be kept.");
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QVERIFY(!window_->Game().HighScoringGame());
        QCOMPARE(window_->Game().Settings().PlayerName, std::string("Ada"));
        QCOMPARE(window_->windowTitle(), Base() + " Competitive game ( 1 minute per move )  [LOW SCORING GAME]");
    }

    void dialog_button_hints_reach_the_status_bar()
    {
        window_->HintRouter()->HoverWidget(window_->DirectPlayForm()->BitBtn1());
        QCOMPARE(window_->LastHint, QStringLiteral("If you want to Play this Game, click here"));
        window_->HintRouter()->HoverWidget(window_->DirectPlayForm()->CancelBtn());
        QCOMPARE(window_->LastHint, QStringLiteral("If you DON'T want to Play this Game, click here"));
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
            TModalCloser closer;
            QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"), QStringLiteral("Note"),
                            QMessageBox::Ok, window_);
            QTimer::singleShot(0, &other, [&other] {
                other.show();
                other.activateWindow();
            });
            box.exec();
            QCOMPARE(closer.Closed(), 1);
        }
        QTRY_COMPARE(window_->FocusReturn()->Returns(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window_));

        QTest::keyClick(window_, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Game1"));
        QApplication::activePopupWidget()->close();
    }
};

QTEST_MAIN(SetupTest)
#include "SetupTest.moc"
