/*
 * Opens the main window's dialogs and message boxes one at a time and turns what the player does
 * in them into return values. The setup dialog and the rule forms are made in the constructor; the
 * deal number, deck pattern, statistics, results and tutorial forms are made at their first call
 * and reused, while the review form lives for one call. Message boxes come from static builders
 * that set up the buttons, and the calling methods run them and compare the answer.
 * CardPicturesChanged stores the picture lists in lists_, which the review and the tutorial
 * receive at each opening, so it has to run before them if they are to show cards.
 */
#include "dialogs/QtWindowDialogs.h"

#include "RecordedGame.h"
#include "WebPage.h"
#include "app/ScreenCheck.h"
#include "controls/HintRouter.h"
#include "dialogs/DealNumberForm.h"
#include "dialogs/EndOfGameForm.h"
#include "dialogs/HowToPlayForm.h"
#include "dialogs/PickCardForm.h"
#include "dialogs/ReviewForm.h"
#include "dialogs/RuleForms.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace tarnwick {

// The rule forms are made here and not at first use because CardPicturesChanged draws their
// examples through ruleForms_ without testing it for null.
TQtWindowDialogs::TQtWindowDialogs(QWidget& window, TSearchWorker& worker, QString keyboardHelp)
    : window_(window), worker_(worker), keyboardHelp_(std::move(keyboardHelp)),
      directPlayForm_(new TDirectPlayForm(&window)), ruleForms_(std::make_unique<TRuleForms>(&window))
{
    // The setup dialog is made at once: its hints belong to the window's hint router from the start.
    directPlayForm_->SetInformation(TDirectPlayForm::InformationText(TWebPage::Address()));
    THintRouter::SetHint(directPlayForm_->BitBtn1(), QString::fromLatin1(TDirectPlayForm::StartHint));
    THintRouter::SetHint(directPlayForm_->CancelBtn(), QString::fromLatin1(TDirectPlayForm::QuitHint));
}

// Defined here, where TRuleForms is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it. The forms held by plain pointers are not deleted here, since
// they are children of the window.
TQtWindowDialogs::~TQtWindowDialogs() = default;

TSetupChoice TQtWindowDialogs::AskSettings(const TSetupFields& fields)
{
    return directPlayForm_->Ask(fields);
}

std::optional<std::uint64_t> TQtWindowDialogs::AskDealNumber(std::optional<std::uint64_t> offered)
{
    // Null until the first call; later calls reuse the same form.
    if (!dealNumberForm_)
        dealNumberForm_ = new TDealNumberForm(&window_);
    // The answer is kept in a local so that the main window can take the keyboard back before it
    // is returned. An empty answer is passed on as it is.
    const std::optional<std::uint64_t> deal = dealNumberForm_->Ask(offered);
    window_.activateWindow();
    return deal;
}

int TQtWindowDialogs::AskDeckPattern(const TPatternPictures& pictures)
{
    if (!changePatternForm_)
        changePatternForm_ = new TChangePatternForm(&window_);
    // Pictures and position are given at each call, not just when the form is made, because the
    // deck or the window's screen may have changed since the last opening.
    changePatternForm_->SetPictures(pictures);
    changePatternForm_->PlaceOnScreen(window_.screen());
    const int chosen = changePatternForm_->Choose();
    window_.activateWindow();
    return chosen;
}

TStatisticsForm::TChoice TQtWindowDialogs::ShowStatistics(const TStatistics& statistics, bool highFirst)
{
    if (!statisticsForm_) {
        statisticsForm_ = new TStatisticsForm(&window_);
        // Set once, as the form is kept. The callback holds `this`, so it may run only while this
        // object lives. A review asked for here finds the statistics dialog as the active modal
        // widget and opens over it.
        statisticsForm_->SetReview([this](const TGameJournal& journal) { ShowReview(journal); });
    }
    const TStatisticsForm::TChoice choice = statisticsForm_->Show(statistics, highFirst);
    window_.activateWindow();
    return choice;
}

void TQtWindowDialogs::ShowResults(TResultsHost& host)
{
    if (!endOfGameForm_)
        endOfGameForm_ = new TEndOfGameForm(&window_);
    endOfGameForm_->Run(host, window_);
}

void TQtWindowDialogs::ShowReview(const TGameJournal& journal)
{
    // Over the dialog it was asked from, so that it comes up in front of it.
    QWidget* over = QApplication::activeModalWidget();
    // A new form each time; its review runs on the window's search worker, in
    // place of any hint under way.
    TReviewForm form(over ? over : &window_, &worker_);
    // Given before Start, which selects the first turn and paints its board: without the pictures
    // that first painting would show no cards.
    form.SetImageLists(lists_);
    // Returns without waiting for the review; the rows fill in while exec() runs the event loop.
    form.Start(journal);
    form.exec();
    // With another dialog underneath, the keyboard stays with that dialog and the main window is
    // left alone.
    if (!over)
        window_.activateWindow();
}

std::unique_ptr<QMessageBox> TQtWindowDialogs::AbandonBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Tarnwick"),
                                             QStringLiteral("Abandon the game in progress?"),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("AbandonQuestion"));
    // A game is lost only on purpose: Enter and Escape both keep it.
    box->setDefaultButton(QMessageBox::No);
    // Closing the box from its title bar counts as this button too, so it also answers No.
    box->setEscapeButton(QMessageBox::No);
    return box;
}

bool TQtWindowDialogs::AskAbandonGame()
{
    // The box is a temporary, destroyed at the end of this statement and so before the main window
    // is activated.
    const bool abandon = AbandonBox(&window_)->exec() == QMessageBox::Yes;
    window_.activateWindow();
    return abandon;
}

QString TQtWindowDialogs::ResumeDetails(const TResumeOffer& offer)
{
    // Indexed by iTimeChoice, 0 ... 3; the order of the texts is the meaning of the number.
    static const char* const times[] = {"no time limit", "2 minutes per move", "1 minute per move",
                                        "30 seconds per move"};
    const QString name = QString::fromStdString(offer.Name).trimmed();
    const QString kind = offer.bHighScoring ? QStringLiteral("High scoring game") : QStringLiteral("Low scoring game");
    // A choice outside the table, such as 7 or -1, reads as 0, "no time limit", and never indexes
    // past the end.
    const int time = offer.iTimeChoice >= 0 && offer.iTimeChoice <= 3 ? offer.iTimeChoice : 0;
    // Name "Ann", high scoring, time choice 2 gives "Ann, high scoring game, 1 minute per move"; a
    // blank name gives "High scoring game, 1 minute per move". The two-argument arg() fills both
    // places in one pass, so a "%2" typed in a name stays as typed.
    QString text = (name.isEmpty() ? kind : QStringLiteral("%1, %2").arg(name, kind.toLower())) +
                   QStringLiteral(", %1\n").arg(QString::fromLatin1(times[time]));
    text += QStringLiteral("Score %1 after %2 %3\n")
                .arg(offer.iScore)
                .arg(offer.iTurns)
                .arg(offer.iTurns == 1 ? QStringLiteral("turn") : QStringLiteral("turns"));
    text += QStringLiteral("Deal number %1\n").arg(offer.Deal);
    // Kept in UTC; the player reads the time of the clock on the wall.
    const QDateTime left = QDateTime::fromString(QString::fromStdString(offer.LeftAt), Qt::ISODate);
    // An empty or unreadable time leaves this line out; the rest of the details still stand.
    if (left.isValid()) {
        // Date and time are both taken after the conversion: 23:30 UTC, two hours ahead, reads
        // 01:30 on the next day.
        const QDateTime local = left.toLocalTime();
        text += QStringLiteral("Left on %1 at %2")
                    .arg(QLocale().toString(local.date(), QLocale::ShortFormat),
                         local.time().toString(QStringLiteral("HH:mm")));
    }
    return text;
}

std::unique_ptr<QMessageBox> TQtWindowDialogs::ResumeBox(const TResumeOffer& offer, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Tarnwick"),
                                             QStringLiteral("Resume your unfinished game?"),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("ResumeQuestion"));
    box->setInformativeText(ResumeDetails(offer) + QStringLiteral("\n\nNew Game gives it up and starts afresh."));
    // Only the words change. The buttons remain Yes and No, which is what AskResumeGame compares
    // with.
    box->button(QMessageBox::Yes)->setText(QStringLiteral("&Resume"));
    box->button(QMessageBox::No)->setText(QStringLiteral("&New Game"));
    // Giving the game up takes a deliberate click: Enter and Escape both resume.
    box->setDefaultButton(QMessageBox::Yes);
    // Closing the box from its title bar therefore resumes as well.
    box->setEscapeButton(QMessageBox::Yes);
    return box;
}

bool TQtWindowDialogs::AskResumeGame(const TResumeOffer& offer)
{
    const bool resume = ResumeBox(offer, &window_)->exec() == QMessageBox::Yes;
    window_.activateWindow();
    return resume;
}

std::unique_ptr<QMessageBox> TQtWindowDialogs::MessageBox(TMessageKind kind, const QString& text, QWidget* parent)
{
    // Any kind that is neither Information nor Warning gets the Critical icon.
    const QMessageBox::Icon icon = kind == TMessageKind::Information ? QMessageBox::Information
                                   : kind == TMessageKind::Warning   ? QMessageBox::Warning
                                                                     : QMessageBox::Critical;
    return std::make_unique<QMessageBox>(icon, QStringLiteral("Tarnwick"), text, QMessageBox::Ok, parent);
}

void TQtWindowDialogs::ShowMessage(TMessageKind kind, const QString& text)
{
    MessageBox(kind, text, &window_)->exec();
}

std::unique_ptr<QMessageBox> TQtWindowDialogs::WebAddressBox(const QString& address, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, QStringLiteral("Tarnwick"),
        QStringLiteral("No web browser could be opened. Our web page is at\n\n%1").arg(address), QMessageBox::Ok,
        parent);
    box->setObjectName(QStringLiteral("WebAddressBox"));
    // Lets the player select the address and copy it, by mouse or from the keyboard.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

void TQtWindowDialogs::ShowWebAddress(const QString& address)
{
    WebAddressBox(address, &window_)->exec();
}

void TQtWindowDialogs::ShowRuleDialog(TRuleDialog dialog, const QString& caption)
{
    ruleForms_->Show(dialog, caption);
}

bool TQtWindowDialogs::ShowTutorial(bool showAtStart)
{
    if (!howToPlayForm_) {
        howToPlayForm_ = new THowToPlayForm(&window_);
        // The recorded game is loaded once, at the first opening. Its frames are moved into the
        // form, and the text of a loading problem goes along with them.
        TRecordedGame recorded = LoadRecordedGame();
        howToPlayForm_->SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
        // The tutorial's button opens the same table of valid hands as the Help menu.
        howToPlayForm_->SetShowCombinations(
            [this] { ShowRuleDialog(TRuleDialog::NoValidHands, QString::fromLatin1(TNoValidHandsForm::HelpCaption)); });
    }
    // Set at every opening: the kept form would otherwise go on showing the pictures it was last
    // given.
    howToPlayForm_->SetImageLists(lists_);
    howToPlayForm_->SetShowAtStart(showAtStart);
    // May be null; the height test is then skipped and PlaceOnScreen receives the null.
    const QScreen* here = window_.screen();
    // On a screen 600 pixels high it shares the main window's top left corner.
    if (here && TScreenCheck::PlaceAtTopLeft(here->geometry().height()))
        howToPlayForm_->move(here->geometry().topLeft());
    else
        howToPlayForm_->PlaceOnScreen(here);
    howToPlayForm_->exec();
    window_.activateWindow();
    // Read after exec(), so it is the setting as the form holds it on closing, not the value
    // passed in.
    return howToPlayForm_->ShowAtStart();
}

std::unique_ptr<QMessageBox> TQtWindowDialogs::KeyboardHelpBox(const QString& help, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Tarnwick Keyboard"), help,
                                             QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("KeyboardHelp"));
    // Set outright, so that Qt does not have to guess from the text whether it is rich.
    box->setTextFormat(Qt::RichText);
    return box;
}

void TQtWindowDialogs::ShowKeyboardHelp()
{
    KeyboardHelpBox(keyboardHelp_, &window_)->exec();
    window_.activateWindow();
}

void TQtWindowDialogs::RunCardPicker(TPickCardForm& picker)
{
    // The result of exec() is not needed: the caller owns the picker and reads the card from
    // Picked().
    picker.exec();
}

void TQtWindowDialogs::CardPicturesChanged(const TBoardImageLists& lists)
{
    // Forms already made are not told here; the tutorial gets the new lists when it is next
    // opened. With no card pictures the rule examples stay as they were drawn.
    lists_ = lists;
    // The examples are copies of the card pictures: drawn again from the new ones.
    if (lists.CardImageList)
        ruleForms_->DrawRuleExamples(*lists.CardImageList);
}

} // namespace tarnwick
