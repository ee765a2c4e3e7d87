/*
 * Sets each turn of a finished or stored game beside the best move of its position, in a table, a
 * score graph and a board picture. Start lists the played turns at once and then runs the review
 * on the search worker's thread, which hands back calls to ProgressMade, TurnDone and Ended. Rows
 * of the table, points of the graph and entries of turns_ share one index, and iReviewed_ says how
 * many of them, from the first, hold a review. SelectTurn keeps the table, the graph and the board
 * on the same turn. The worker may be shared with other searches, so iTicket_ tells this form's
 * job from theirs, and the job is dropped on a new start, on closing and on destruction.
 */
#include "dialogs/ReviewForm.h"

#include "art/CardArt.h"
#include "controls/UiFonts.h"
#include "dialogs/ScoreGraph.h"
#include "dialogs/TableCell.h"
#include "hint/SearchWorker.h"

#include "board/Board.h"
#include "game/Game.h"
#include "game/GameGlobals.h"
#include "game/JournalReplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace tarnwick {

namespace {

constexpr int TextPixels = 13;
constexpr int FigurePixels = 30;
// In the order of the Columns texts and the Col... indexes. They add up to 568 pixels, from which
// the constructor works out the fixed width of the table and the graph.
constexpr int ColumnWidths[TReviewForm::ColumnCount] = {44, 126, 104, 56, 126, 56, 56};
const char* const Columns[TReviewForm::ColumnCount] = {"Turn",      "Played", "Where", "Points",
                                                       "Best move", "Best",   "Missed"};
const QColor MissedColour(255, 225, 215);

// The review used unless SetReview puts another in its place.
TReviewResult WholeReview(const TGameJournal& journal, const TReviewProgress& progress, std::stop_token stop,
                          const TReviewTurnDone& turnDone)
{
    return ReviewJournal(journal, progress, stop, turnDone);
}

// "10C", "QS": the rank as the card's corner shows it, then the suit's letter.
QString CardText(int code)
{
    // The suit is the code's remainder by 4: 51 % 4 = 3 gives S, and 4 % 4 = 0 gives C.
    static const char Suits[] = {'C', 'D', 'H', 'S'};
    if (code < 0 || code > LastCardCode)
        return QStringLiteral("?");
    return QString::fromLatin1(CardInfos[static_cast<std::size_t>(code)].Text) + QLatin1Char(Suits[code % 4]);
}

} // namespace

// Without a worker from outside the form makes its own, as its child, so worker_ is never null and
// its signal can be connected below.
TReviewForm::TReviewForm(QWidget* parent, TSearchWorker* worker)
    : QDialog(parent), worker_(worker ? worker : new TSearchWorker(this)), review_(WholeReview)
{
    setObjectName(QStringLiteral("ReviewForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    // CustomizeWindowHint turns off the default title bar buttons, leaving the title and the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Set before the children are made: they inherit it, and the row height and the label heights
    // below are measured from it.
    setFont(ArialPlain(TextPixels));

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("TurnTable"));
    QStringList headers;
    for (const char* column : Columns)
        headers << QString::fromLatin1(column);
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setFont(ArialBold(TextPixels));
    // The player cannot drag the columns wider. With no horizontal scroll bar, a wider column
    // would push the last ones out of reach.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Shown for short games too, because its width is counted into the table's fixed width below.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    // Frame and scroll bar first, then the columns: with a frame of 1 and a bar of 16 pixels the
    // width comes to 2 + 16 + 568 = 586.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ColumnCount; ++column) {
        table_->setColumnWidth(column, ColumnWidths[column]);
        width += ColumnWidths[column];
    }
    table_->setFixedWidth(width);
    // Ten row heights, out of which the header and the frame also take their share.
    table_->setMinimumHeight(table_->verticalHeader()->defaultSectionSize() * 10);

    graph_ = new TScoreGraph(this);
    graph_->setFixedWidth(width);
    graph_->setMinimumHeight(220);

    board_ = new QLabel(this);
    board_->setObjectName(QStringLiteral("BoardPicture"));
    // A fixed size, to which PaintSelected scales its picture.
    board_->setFixedSize(qRound(496 * BoardScale), qRound(529 * BoardScale));
    board_->setAlignment(Qt::AlignCenter);
    board_->setStyleSheet(QStringLiteral("background: black"));

    auto* figureCaption = new QLabel(QStringLiteral("Points missed per turn"), this);
    figureCaption->setFont(ArialBold(TextPixels));
    figure_ = new QLabel(QStringLiteral("-"), this);
    figure_->setObjectName(QStringLiteral("FigureLbl"));
    figure_->setFont(ArialBold(FigurePixels));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("SummaryLbl"));
    summary_->setWordWrap(true);
    explanation_ = new QLabel(QString::fromStdString(ReviewExplanation()), this);
    explanation_->setObjectName(QStringLiteral("ExplanationLbl"));
    explanation_->setWordWrap(true);
    explanation_->setFont(ArialPlain(12));
    // Room for the longest text each holds (the summary of a stopped review,
    // the explanation), so no line is ever cut and the board never moves.
    const int lines = fontMetrics().lineSpacing();
    summary_->setFixedSize(board_->width(), 3 * lines + 4);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Measured with the label's own font, which is smaller than the form's.
    explanation_->setFixedSize(board_->width(), 3 * QFontMetrics(explanation_->font()).lineSpacing() + 4);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ReviewProgress"));
    // QProgressBar puts its value for %v and its maximum for %m, so the text follows setValue by
    // itself.
    progress_->setFormat(QStringLiteral("Reviewed %v of %m turns"));
    progress_->setTextVisible(true);
    cancelBtn_ = new QPushButton(QStringLiteral("&Stop Review"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    // Otherwise Enter would press this button while it has the focus; now Enter goes to the
    // default button, Close.
    cancelBtn_->setAutoDefault(false);
    closeBtn_ = new QPushButton(QStringLiteral("&Close"), this);
    closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
    closeBtn_->setDefault(true);
    for (QPushButton* button : {cancelBtn_, closeBtn_}) {
        button->setFont(ArialBold(TextPixels));
        button->setMinimumWidth(110);
    }

    auto* left = new QVBoxLayout;
    // The table takes the spare height on this side; on the other side the stretch at the end
    // does, keeping the board at the top.
    left->addWidget(table_, 1);
    left->addWidget(graph_);
    auto* right = new QVBoxLayout;
    right->addWidget(board_);
    right->addSpacing(6);
    right->addWidget(figureCaption);
    right->addWidget(figure_);
    right->addWidget(summary_);
    right->addWidget(explanation_);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(8);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addSpacing(12);
    buttons->addWidget(cancelBtn_);
    buttons->addWidget(closeBtn_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // Keeps the dialog from being made smaller than its contents need.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(cancelBtn_, &QPushButton::clicked, this, &TReviewForm::Cancel);
    connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);
    // Moving sideways within a row changes the cell but not the turn, so the board is not replayed
    // for it.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            SelectTurn(row);
    });
    connect(graph_, &TScoreGraph::TurnClicked, this, &TReviewForm::SelectTurn);
    // Tickets of other jobs on a shared worker can arrive here as well; JobEnded sorts them out.
    connect(worker_, &TSearchWorker::JobEnded, this, &TReviewForm::JobEnded);
}

// Covers a form destroyed without having been closed through done().
TReviewForm::~TReviewForm()
{
    // The window's worker outlives the form: the review must not run on for nobody.
    worker_->Drop(iTicket_);
}

void TReviewForm::SetReview(TReview review)
{
    // An empty function brings back the whole review, so review_ can always be called. A review
    // under way keeps the copy it was started with.
    review_ = review ? std::move(review) : TReview(WholeReview);
}

void TReviewForm::SetImageLists(const TBoardImageLists& lists)
{
    // Repainted at once, so that the selected turn shows the new pictures.
    lists_ = lists;
    PaintSelected();
}

// ---------------------------------------------------------------- texts

QString TReviewForm::CardsText(const std::vector<TJournalCard>& cards)
{
    // Cards stand in the order given, a Joker marked by a star after the card it stands for: "10C
    // QS*".
    QStringList parts;
    for (const TJournalCard& card : cards)
        parts << CardText(card.Code) + (card.bJoker ? QStringLiteral("*") : QString());
    return parts.join(QLatin1Char(' '));
}

QString TReviewForm::WhereText(const std::vector<TJournalCard>& cards)
{
    if (cards.empty())
        return {};
    // The cards may come in any order, so the ends of the line are found by the smallest and
    // largest column and row. Columns 6, 4 and 5 on row 3 give "row 3, col 4–6".
    const auto [cols0, cols1] = std::minmax_element(cards.begin(), cards.end(),
                                                    [](const auto& a, const auto& b) { return a.Col < b.Col; });
    const auto [rows0, rows1] = std::minmax_element(cards.begin(), cards.end(),
                                                    [](const auto& a, const auto& b) { return a.Row < b.Row; });
    const auto span = [](int from, int to) {
        return from == to ? QString::number(from) : QStringLiteral("%1\u2013%2").arg(from).arg(to);
    };
    // A move lies in one line; a lone card is named column first.
    if (rows0->Row == rows1->Row && cols0->Col != cols1->Col)
        return QStringLiteral("row %1, col %2").arg(rows0->Row).arg(span(cols0->Col, cols1->Col));
    // Reached by a move down a column, "col 5, row 2–4", and by a lone card, "col 6, row 6".
    return QStringLiteral("col %1, row %2").arg(span(cols0->Col, cols1->Col), span(rows0->Row, rows1->Row));
}

// There is no default case, so a compiler can warn when an action is added to the enumeration and
// not dealt with here.
QString TReviewForm::PlayedText(const TReviewTurn& turn)
{
    switch (turn.Action) {
    case TJournalAction::Move:
        return CardsText(turn.Played);
    case TJournalAction::Swap:
        return turn.iSwapped == 1 ? QStringLiteral("Swap, 1 card")
                                  : QStringLiteral("Swap, %1 cards").arg(turn.iSwapped);
    case TJournalAction::Pass:
        return QStringLiteral("Pass");
    case TJournalAction::TimeOut:
        // A time-out reads as a pass unless a card was swapped in it.
        return turn.iSwapped > 0 ? QStringLiteral("Time-out, 1 card") : QStringLiteral("Time-out, pass");
    case TJournalAction::Recover:
    case TJournalAction::End:
        break;
    }
    return {};
}

QString TReviewForm::BestText(const TReviewTurn& turn)
{
    return turn.Best ? CardsText(turn.BestCards) : QStringLiteral("No card fits");
}

QString TReviewForm::PointsText(int points)
{
    // Gains carry a plus sign; zero and losses print as they are: "+12", "0", "-5".
    return points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
}

// ---------------------------------------------------------------- the review on the worker

void TReviewForm::Start(const TGameJournal& journal)
{
    // A review still under way is given up before the turns it reports on are replaced.
    worker_->Drop(iTicket_);
    iTicket_ = 0;
    // Kept for PaintSelected, which replays it for each picture. The job below captures a copy of
    // its own, so the two threads share no journal.
    journal_ = journal;
    iReviewed_ = 0;
    summaryOf_ = {};
    status_ = TReviewStatus::Done;
    error_.clear();
    FillPlayed();

    // Set before ShowSummary, which chooses its text by this flag before it looks at status_.
    bRunning_ = true;
    // The maximum is at least 1, because a range of 0 to 0 turns a QProgressBar into a busy
    // indicator.
    progress_->setRange(0, std::max(1, static_cast<int>(turns_.size())));
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("Reviewed %v of %m turns"));
    cancelBtn_->setEnabled(true);
    ShowSummary();
    // A game without turns has nothing to select; -1 clears the mark in the graph.
    SelectTurn(turns_.empty() ? -1 : 0);

    // Runs on the worker's thread: touches no widget, hands everything back.
    auto job = [this, journal, review = review_](std::stop_token stop, const TSearchWorker::THandBack& handBack) {
        // Stands unless the review returns a status of its own: an exception leaves it at Failed,
        // with the reason in `error`.
        TReviewStatus status = TReviewStatus::Failed;
        QString error;
        TReviewSummary summary;
        try {
            const TReviewResult result = review(
                journal,
                [this, &handBack](int done, int total) {
                    // The numbers, like the turn below, are captured by value: the call runs
                    // later, when the review has moved on.
                    handBack([this, done, total] { ProgressMade(done, total); });
                },
                stop, [this, &handBack](const TReviewTurn& turn) { handBack([this, turn] { TurnDone(turn); }); });
            status = result.Status;
            error = QString::fromStdString(result.Error);
            summary = result.Review.Summary;
        } catch (const std::exception& e) {
            // Out of memory, most likely: the turns so far stay, and the form says why it stopped.
            error = QString::fromLocal8Bit(e.what());
        }
        // Sent whether the review finished, was stopped or threw, since Ended is what clears
        // bRunning_. When this call does not reach the form, JobEnded stands in for it.
        handBack([this, status, error, summary] { Ended(status, error, summary); });
    };
    try {
        // Starting a thread can fail with system_error. Ended is then called straight from here,
        // so Finished may be emitted before Start returns.
        iTicket_ = worker_->Start(this, std::move(job));
    } catch (const std::system_error& e) {
        Ended(TReviewStatus::Failed, QString::fromLocal8Bit(e.what()), {});
    }
}

void TReviewForm::Cancel()
{
    if (!bRunning_)
        return;
    // Only asks the worker to stop. bRunning_ stays true until Ended is called, and turns handed
    // back meanwhile are still entered.
    worker_->Stop(iTicket_);
    cancelBtn_->setEnabled(false);
    progress_->setFormat(QStringLiteral("Stopping after %v of %m turns..."));
}

// After an ordinary end this does nothing, as Ended has already cleared bRunning_. Otherwise the
// summary is made from the first iReviewed_ turns alone, since the later ones have no best move
// yet: with 7 of 20 reviewed, from entries 0 to 6.
void TReviewForm::JobEnded(int ticket)
{
    // Ended with no word of its end: the worker went on to another search (the
    // hint's) and stopped this one. The turns reviewed stay, as after a stop.
    if (ticket == iTicket_ && bRunning_)
        Ended(TReviewStatus::Cancelled, {},
              SummaryOf(std::vector<TReviewTurn>(turns_.begin(), turns_.begin() + iReviewed_)));
}

void TReviewForm::ProgressMade(int done, int total)
{
    // The total comes from the review and is kept at 1 or more, for the same reason as in Start.
    progress_->setRange(0, std::max(1, total));
    progress_->setValue(done);
}

void TReviewForm::TurnDone(const TReviewTurn& turn)
{
    // A turn beyond the rows of the table has no place to go and is ignored.
    if (iReviewed_ >= static_cast<int>(turns_.size()))
        return;
    // Turns arrive without an index and are taken in playing order: the count so far is the row of
    // the next one. It is raised here, before PaintSelected below, which shows the best move only
    // for rows under iReviewed_.
    const int row = iReviewed_++;
    turns_[static_cast<std::size_t>(row)] = turn;
    // setItem deletes the "..." cell it replaces. The columns for what was played were filled by
    // FillPlayed and stay.
    table_->setItem(row, ColBest, TableCell(BestText(turn), Qt::AlignLeft));
    table_->setItem(row, ColBestPoints, TableCell(PointsText(turn.iBestPoints), Qt::AlignRight));
    table_->setItem(row, ColMissed, TableCell(QString::number(turn.iMissed), Qt::AlignRight));
    // The table has no column for the squares of the best move, so they are shown as a tooltip.
    if (turn.Best) {
        const QString where = WhereText(turn.BestCards);
        table_->item(row, ColBest)->setToolTip(where);
    }
    // Done after the new cells are in place, as a cell set later would come without the colour.
    if (turn.iMissed > 0)
        for (int column = 0; column < ColumnCount; ++column)
            if (QTableWidgetItem* item = table_->item(row, column))
                item->setBackground(MissedColour);
    graph_->SetBestScore(row, turn.iBestScore);
    progress_->setValue(iReviewed_);
    // The board of this turn is already on show and now gains its best move.
    if (row == table_->currentRow())
        PaintSelected();
    ShowSummary();
    emit TurnReviewed(row);
}

// Reached from the job, from JobEnded and from a failed start. The flag, status, error and summary
// are stored before ShowSummary reads them, and Finished goes out last, when the form shows the
// end state.
void TReviewForm::Ended(TReviewStatus status, const QString& error, const TReviewSummary& summary)
{
    bRunning_ = false;
    status_ = status;
    error_ = error;
    summaryOf_ = summary;
    cancelBtn_->setEnabled(false);
    switch (status) {
    case TReviewStatus::Done:
        progress_->setFormat(QStringLiteral("Reviewed all %m turns"));
        break;
    case TReviewStatus::Cancelled:
        progress_->setFormat(QStringLiteral("Stopped after %v of %m turns"));
        break;
    case TReviewStatus::Failed:
        progress_->setFormat(QStringLiteral("Stopped after %v of %m turns: the game does not replay"));
        break;
    }
    // Sets the bar to the turns actually entered in the table, whatever ProgressMade last
    // reported.
    progress_->setValue(iReviewed_);
    ShowSummary();
    emit Finished(status);
}

// ---------------------------------------------------------------- what is shown

void TReviewForm::FillPlayed()
{
    turns_.clear();
    // Runs along with the entries: PlayedTurn is given the score before its turn, while
    // entry.iScore is the score after it. If the first two turns end at 20 and 35, it gets
    // StartScore and then 20.
    int score = StartScore;
    std::vector<TScoreGraph::TPoint> points;
    for (const TJournalEntry& entry : journal_.Entries) {
        // Entries that end no turn get no row, so row n is the n-th turn-ending entry counted from
        // 0. PaintSelected counts the same way; the two must stay in step.
        if (!EndsTurn(entry.Action))
            continue;
        turns_.push_back(PlayedTurn(entry, score));
        score = entry.iScore;
        // No best score yet: TurnDone supplies it through SetBestScore.
        points.push_back({entry.iScore, std::nullopt});
    }
    // Removes the cells and colours of an earlier review but keeps the headers. turns_ is complete
    // by now, because changing the number of rows can move the current cell and so call
    // SelectTurn.
    table_->clearContents();
    table_->setRowCount(static_cast<int>(turns_.size()));
    for (int row = 0; row < static_cast<int>(turns_.size()); ++row) {
        const TReviewTurn& turn = turns_[static_cast<std::size_t>(row)];
        table_->setItem(row, ColTurn, TableCell(QString::number(turn.iTurn), Qt::AlignRight));
        table_->setItem(row, ColPlayed, TableCell(PlayedText(turn), Qt::AlignLeft));
        table_->setItem(row, ColWhere, TableCell(WhereText(turn.Played), Qt::AlignLeft));
        table_->setItem(row, ColPoints, TableCell(PointsText(turn.iPoints), Qt::AlignRight));
        // A placeholder until TurnDone fills the row; the two number columns after it stay empty.
        table_->setItem(row, ColBest, TableCell(QStringLiteral("..."), Qt::AlignLeft));
    }
    graph_->SetTurns(StartScore, std::move(points));
}

// The order of the tests matters: a running review is caught before status_ is read, because Start
// sets that to Done, and the figures at the end are reached only with at least one reviewed turn.
void TReviewForm::ShowSummary()
{
    const QLocale locale;
    if (turns_.empty()) {
        figure_->setText(QStringLiteral("-"));
        summary_->setText(QStringLiteral("No turn of this game was played."));
        return;
    }
    if (bRunning_) {
        figure_->setText(QStringLiteral("..."));
        summary_->setText(QStringLiteral("Each turn is being set beside the best move of its position."));
        return;
    }
    if (status_ == TReviewStatus::Failed) {
        figure_->setText(QStringLiteral("-"));
        summary_->setText(
            QStringLiteral("This game could not be replayed to the end, so the review stopped: %1").arg(error_));
        return;
    }
    if (summaryOf_.iTurns == 0) {
        figure_->setText(QStringLiteral("-"));
        summary_->setText(QStringLiteral("The review was stopped before its first turn."));
        return;
    }
    // Two decimals in the player's own number format: 3.456 reads 3.46 or 3,46.
    figure_->setText(locale.toString(summaryOf_.MissedPerTurn, 'f', 2));
    QString text = QStringLiteral("%1 points scored in %2 turns; the best moves would have scored %3.")
                       .arg(PointsText(summaryOf_.iPoints))
                       .arg(summaryOf_.iTurns)
                       .arg(PointsText(summaryOf_.iBestPoints));
    // The first number counts reviewed turns, the second the turns of the whole game, as in "its
    // first 7 of 20 turns".
    if (status_ == TReviewStatus::Cancelled)
        text += QStringLiteral(" The review was stopped: these are its first %1 of %2 turns.")
                    .arg(summaryOf_.iTurns)
                    .arg(turns_.size());
    summary_->setText(text);
}

void TReviewForm::SelectTurn(int index)
{
    // Any index outside the turns clears the mark in the graph. The table's current row is left as
    // it is, and the board is painted from that row.
    if (index < 0 || index >= static_cast<int>(turns_.size()))
        index = -1;
    // The test ends the round trip: the call that comes back through the signal finds the row
    // already current and goes straight on.
    if (index >= 0 && table_->currentRow() != index)
        table_->setCurrentCell(index, ColTurn); // comes back here through the table's signal
    graph_->SetSelected(index);
    PaintSelected();
}

void TReviewForm::PaintSelected()
{
    const int index = table_->currentRow();
    const qreal dpr = devicePixelRatioF();
    // Stays the plain board when no turn is selected or there are no card pictures yet.
    QImage full = MakeBoardBitmap(dpr);
    if (index >= 0 && index < static_cast<int>(turns_.size()) && lists_.CardImageList) {
        const TReviewTurn& turn = turns_[static_cast<std::size_t>(index)];
        // The game replayed through the chosen turn: a private game, so the
        // review never touches the one being played.
        TGame game;
        {
            // The inner braces end the replay before the board is taken from the game.
            TJournalReplay replay(game, journal_);
            std::string error;
            int ended = 0;
            while (!replay.AtEnd() && ended <= index) {
                // Asked before Step, which plays that entry. For index 2 the loop runs until three
                // turn-ending entries are played: `ended` is then 3, more than 2.
                const bool ends = EndsTurn(replay.Next().Action);
                // An entry that does not replay ends the loop, and the board shows the position
                // reached so far.
                if (!replay.Step(error))
                    break;
                ended += ends ? 1 : 0;
            }
        }
        // A copy, so the last move's stars can be cleared without changing the game.
        TBoard board = game.Board();
        // The stars mark the move of this turn; a swap or pass laid none.
        if (turn.Action != TJournalAction::Move)
            board.ClearLastMove();
        TGhostMove ghost;
        // A turn not yet reviewed has no best move to show. For a reviewed one its cards are drawn
        // on the board as it stands after the turn, labelled for example "Best +45".
        if (index < iReviewed_ && turn.Best) {
            for (const TJournalCard& card : turn.BestCards)
                ghost.Cards.push_back({card.Col, card.Row, card.Code, card.bJoker});
            ghost.Label = QStringLiteral("Best ") + PointsText(turn.iBestPoints);
        }
        PaintBoard(board, nullptr, lists_, false, full, ghost.Cards.empty() ? nullptr : &ghost);
    }
    // Painted at the board's own size and made smaller in pixels of the screen, so the cards stay sharp.
    picture_ = full.scaled(board_->size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Set after scaling to size times density, so that the label shows the picture at its own
    // size: 400 units at density 2 are 800 pixels, drawn 400 wide.
    picture_.setDevicePixelRatio(dpr);
    board_->setPixmap(QPixmap::fromImage(picture_));
}

// ---------------------------------------------------------------- closing

void TReviewForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The screen is known now, and with it the density to paint at.
    PaintSelected();
}

// Accepting, rejecting and closing the window all lead through here in QDialog, so this one place
// gives up the review.
void TReviewForm::done(int result)
{
    worker_->Drop(iTicket_);
    // A JobEnded that still arrives for this ticket is then ignored.
    bRunning_ = false;
    QDialog::done(result);
}

} // namespace tarnwick
