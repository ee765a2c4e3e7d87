#pragma once
// The review of one finished game, "Tarnwick Game Review": its turns as played
// at once, then, as the review runs on the search worker, beside each turn
// the best move the hint finds in the same position, its points and the points
// missed; the score over the turns as played and along the best moves; the
// board of the chosen turn with its move starred and the best move as the
// hint's ghost cards; and the points missed per turn. It knows nothing of the
// window: it takes a journal and a worker. Closing it drops the review: the
// search stops within a batch of its steps, nothing it finds after arrives,
// and the close never waits for it.
//
// Use: SetImageLists(lists), Start(journal), exec().

#include "game/GameReview.h"
#include "tabletop/BoardPainter.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <stop_token>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tarnwick {

class TScoreGraph;
class TSearchWorker;

class TReviewForm : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Caption = "Tarnwick Game Review";
    enum TColumn { ColTurn, ColPlayed, ColWhere, ColPoints, ColBest, ColBestPoints, ColMissed, ColumnCount };
    // The board is shown at this share of its size in the main window.
    static constexpr double BoardScale = 0.75;

    // The review runs on `worker`, which outlives the form; with none, on a worker of the form's own.
    explicit TReviewForm(QWidget* parent = nullptr, TSearchWorker* worker = nullptr);
    ~TReviewForm() override;

    // The review run on the worker: journal, progress, stop, turn done.
    using TReview = std::function<TReviewResult(const TGameJournal&, const TReviewProgress&, std::stop_token,
                                                const TReviewTurnDone&)>;
    // ReviewJournal unless replaced (tests hold the review at a turn).
    void SetReview(TReview review);

    // The pictures the board is painted from; they must outlive the form.
    void SetImageLists(const TBoardImageLists& lists);
    // Shows the journal's turns as played, the first one chosen, and starts
    // the review; a review still running is stopped first.
    void Start(const TGameJournal& journal);
    // Asks the review to stop within the turn under way; the turns reviewed stay.
    void Cancel();
    bool Running() const { return bRunning_; }
    // Chooses a turn by its index in the table: its row, its board, its mark on the graph.
    void SelectTurn(int index);

    // "8C 8D KS*": each card, or for a Joker the card it stands for with a star.
    static QString CardsText(const std::vector<TJournalCard>& cards);
    // "row 6, col 4–8", "col 3, row 2–5", "col 6, row 6".
    static QString WhereText(const std::vector<TJournalCard>& cards);
    // The "Played" cell: the cards of a move, or the swap, pass or time-out.
    static QString PlayedText(const TReviewTurn& turn);
    // The "Best move" cell of a reviewed turn.
    static QString BestText(const TReviewTurn& turn);
    // "+120", "-10", "0".
    static QString PointsText(int points);

    // ------------------------------------------------ read by tests
    QTableWidget* TurnTable() const { return table_; }
    TScoreGraph* Graph() const { return graph_; }
    QLabel* BoardLabel() const { return board_; }
    // The figure: points missed per turn.
    QLabel* FigureLabel() const { return figure_; }
    QLabel* SummaryLabel() const { return summary_; }
    QLabel* ExplanationLabel() const { return explanation_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* CloseBtn() const { return closeBtn_; }
    // The board of the chosen turn as last painted.
    const QImage& BoardPicture() const { return picture_; }

signals:
    // A turn's best move has come in (its index in the table).
    void TurnReviewed(int index);
    // The review has ended: done, stopped or failed.
    void Finished(tarnwick::TReviewStatus status);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ProgressMade(int done, int total);
    void TurnDone(const TReviewTurn& turn);
    void Ended(TReviewStatus status, const QString& error, const TReviewSummary& summary);
    void JobEnded(int ticket);
    void FillPlayed();
    void ShowSummary();
    void PaintSelected();

    TBoardImageLists lists_;
    TGameJournal journal_;
    std::vector<TReviewTurn> turns_; // as played; the reviewed ones with their best
    int iReviewed_ = 0;
    TReviewSummary summaryOf_; // the review's own, once it has ended
    TReviewStatus status_ = TReviewStatus::Done;
    QString error_;
    bool bRunning_ = false;
    TSearchWorker* worker_;
    TReview review_;
    int iTicket_ = 0; // the worker's ticket of the review
    QImage picture_;

    QTableWidget* table_;
    TScoreGraph* graph_;
    QLabel* board_;
    QLabel* figure_;
    QLabel* summary_;
    QLabel* explanation_;
    QProgressBar* progress_;
    QPushButton* cancelBtn_;
    QPushButton* closeBtn_;
};

} // namespace tarnwick
