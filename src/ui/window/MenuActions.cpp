/*
 * Connects menu actions to handlers that pass the work on to the dialogs, the card art or one of
 * the two switches. The layout's actions must exist before the constructor runs, since it connects
 * to them at once. A chosen deck pattern goes from the dialog to the art, from there to the deck
 * label and the marked rack cards, and last to the settings file. Refused writes from the switches
 * and from the deck choice meet in ShowWriteError, which shares one notice between them.
 */
#include "window/MenuActions.h"

#include "ProfileFile.h"
#include "WebPage.h"
#include "art/DeckArt.h"
#include "dialogs/RuleForms.h"
#include "dialogs/WindowDialogs.h"
#include "flow/GameStatistics.h"
#include "tabletop/BoardWidget.h"
#include "window/HighContrastSwitch.h"
#include "window/MainWindowLayout.h"
#include "window/SoundSwitch.h"

#include <QAction>
#include <QLabel>

namespace tarnwick {

TMenuActions::TMenuActions(const TGame& game, TMainWindowLayout& ui, TDeckArt& art, const TGameStatistics& statistics,
                           TWindowDialogs& dialogs, QWidget& window, std::function<void()> rebuildArt)
    : QObject(&window), game_(game), ui_(ui), art_(art), statistics_(statistics), dialogs_(dialogs), window_(window),
      rebuildArt_(std::move(rebuildArt))
{
    setObjectName(QStringLiteral("MenuActions"));
    const auto writeError = [this](const TProfileWriteError& error) { ShowWriteError(error); };
    sound_ = new TSoundSwitch(writeError, this);
    sound_->SetAction(ui_.Sound1);
    highContrast_ = new THighContrastSwitch(writeError, this);
    highContrast_->SetAction(ui_.HighContrast1);
    // Set by hand because Changed is connected only below: a state the switch already holds here
    // would not reach the art otherwise.
    art_.SetHighContrast(highContrast_->IsOn());
    connect(highContrast_, &THighContrastSwitch::Changed, this, [this](bool on) {
        art_.SetHighContrast(on);
        // The board takes the lists after the art has switched, so these two calls must keep their
        // order.
        ui_.Board1->SetImageLists(art_.Lists());
    });

    connect(ui_.ChangeDeckPattern1, &QAction::triggered, this, &TMenuActions::ChangeDeckPattern1Click);
    connect(ui_.Statistics1, &QAction::triggered, this, &TMenuActions::Statistics1Click);
    // triggered carries the entry's new checked state, which arrives as `on` here and in
    // HighContrast1Click.
    connect(ui_.Sound1, &QAction::triggered, this, &TMenuActions::Sound1Click);
    connect(ui_.HighContrast1, &QAction::triggered, this, &TMenuActions::HighContrast1Click);
    connect(ui_.ShowAllValidCardCombinations1, &QAction::triggered, this, [this] {
        dialogs_.ShowRuleDialog(TRuleDialog::NoValidHands, QString::fromLatin1(TNoValidHandsForm::HelpCaption));
    });
    connect(ui_.ViewOurWebPage1, &QAction::triggered, this, &TMenuActions::OpenWebPage);
    connect(ui_.Keyboard1, &QAction::triggered, this, &TMenuActions::Keyboard1Click);
}

void TMenuActions::ShowWriteError(const TProfileWriteError& error)
{
    // Once per cause: the player need not confirm the same failure at every toggle.
    if (const std::optional<std::string> text = writeNotice_.Text(error))
        dialogs_.ShowMessage(TWindowDialogs::TMessageKind::Critical, QString::fromStdString(*text));
}

void TMenuActions::ChangeDeckPattern1Click()
{
    // Art that is stale for the window's present pixel ratio is rebuilt before the chooser gets
    // its patterns at that same ratio.
    if (art_.IsStale(window_.devicePixelRatioF()))
        rebuildArt_();
    const int chosen = dialogs_.AskDeckPattern(art_.Patterns(window_.devicePixelRatioF()));
    // 0 means that nothing was chosen: the deck and the settings file stay as they are.
    if (chosen == 0)
        return;
    // Applied before it is stored, so a refused write still leaves the new picture on the table.
    ApplyDeckImage(chosen);
    try {
        TSettingsFile::WriteDeckImage(chosen);
    } catch (const TProfileWriteError& error) {
        ShowWriteError(error);
    }
}

void TMenuActions::ApplyDeckImage(int n)
{
    // The art must change first, because both calls below read their pictures from it.
    art_.ApplyDeckImage(n, window_.devicePixelRatioF());
    ShowDeckPicture();
    ui_.RedrawMarkedCards(art_.Cards(), window_);
}

void TMenuActions::ShowDeckPicture()
{
    const QImage picture = art_.DeckPicture();
    // Without a picture the label keeps the one it has.
    if (!picture.isNull())
        ui_.CardDeckImage->setPixmap(QPixmap::fromImage(picture));
}

void TMenuActions::Statistics1Click()
{
    statistics_.Show(game_.HighScoringGame(), dialogs_);
}

void TMenuActions::Sound1Click(bool on)
{
    sound_->Switch(on);
}

void TMenuActions::HighContrast1Click(bool on)
{
    highContrast_->Switch(on);
}

void TMenuActions::Keyboard1Click()
{
    dialogs_.ShowKeyboardHelp();
}

void TMenuActions::OpenWebPage()
{
    if (!TWebPage::Open())
        dialogs_.ShowWebAddress(TWebPage::Address());
}

} // namespace tarnwick
