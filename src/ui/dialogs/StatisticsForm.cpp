/*
 * Shows the statistics of two scoring kinds on two tabs and lets the player ask for a reset or
 * open the review of a listed game. Index 0 is the high-scoring kind and 1 the low-scoring one, in
 * the tabs as in the parallel arrays of tables, labels and listed records. SetStatistics fills
 * both tabs through Fill, which also keeps the records, so that JournalAt can later lead from a
 * table row to its journal. A change of tab, selection, statistics or review callback ends in
 * UpdateReview, which decides whether the Review button is enabled.
 */
#include "dialogs/StatisticsForm.h"

#include "controls/UiFonts.h"
#include "dialogs/TableCell.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

constexpr int TextPixels = 13;
constexpr int TableRows = static_cast<int>(TStatistics::BestCount);
// The order matches ColumnWidths and the column numbers Fill writes to; a new column needs a
// change in all of them and in ColumnCount.
const char* const Columns[] = {"#", "Score", "Name", "Date", "Deal"};
constexpr int ColumnCount = 5;
constexpr int ColumnWidths[ColumnCount] = {30, 60, 160, 150, 170};

} // namespace

TStatisticsForm::TStatisticsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StatisticsForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(ArialPlain(TextPixels));

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("KindTabs"));
    tabs_->addTab(BuildTab(0), QStringLiteral("&High-Scoring Game"));
    tabs_->addTab(BuildTab(1), QStringLiteral("&Low-Scoring Game"));
    layout->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    resetBtn_ = new QPushButton(QStringLiteral("&Reset..."), this);
    resetBtn_->setObjectName(QStringLiteral("ResetBtn"));
    // A push button in a dialog otherwise answers Enter while it has the focus; with this off,
    // Enter goes to Close, the default button.
    resetBtn_->setAutoDefault(false);
    reviewBtn_ = new QPushButton(QStringLiteral("Re&view..."), this);
    reviewBtn_->setObjectName(QStringLiteral("ReviewBtn"));
    reviewBtn_->setAutoDefault(false);
    reviewBtn_->setEnabled(false);
    closeBtn_ = new QPushButton(QStringLiteral("&Close"), this);
    closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
    closeBtn_->setDefault(true);
    for (QPushButton* button : {resetBtn_, reviewBtn_, closeBtn_}) {
        button->setFont(ArialBold(TextPixels));
        button->setMinimumWidth(100);
    }
    buttons->addWidget(resetBtn_);
    buttons->addStretch(1);
    buttons->addWidget(reviewBtn_);
    buttons->addWidget(closeBtn_);
    layout->addLayout(buttons);

    connect(resetBtn_, &QPushButton::clicked, this, &TStatisticsForm::ResetBtnClick);
    connect(reviewBtn_, &QPushButton::clicked, this, &TStatisticsForm::ReviewBtnClick);
    // Adding the first tab already emits currentChanged, and UpdateReview uses reviewBtn_, so this
    // connection has to come after the button is made.
    connect(tabs_, &QTabWidget::currentChanged, this, &TStatisticsForm::UpdateReview);
    connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TStatisticsForm::BuildTab(int index)
{
    const auto i = static_cast<std::size_t>(index);
    auto* tab = new QWidget;
    tab->setObjectName(index == 0 ? QStringLiteral("HighTab") : QStringLiteral("LowTab"));
    auto* layout = new QVBoxLayout(tab);

    auto* summary = new QGridLayout;
    // The captions stand in the order of TLine, because Fill finds each value label by those
    // numbers.
    const char* const captions[LineCount] = {"Games played:", "Best score:", "Average score:", "Last score:"};
    for (int line = 0; line < LineCount; ++line) {
        auto* caption = new QLabel(QString::fromLatin1(captions[line]), tab);
        auto* value = new QLabel(tab);
        value->setObjectName(QStringLiteral("Value%1").arg(line));
        value->setFont(ArialBold(TextPixels));
        value->setMinimumWidth(90);
        // Two columns of two lines each: played and best, average and last.
        summary->addWidget(caption, line % 2, (line / 2) * 2);
        summary->addWidget(value, line % 2, (line / 2) * 2 + 1);
        values_[i][static_cast<std::size_t>(line)] = value;
    }
    summary->setColumnStretch(4, 1);
    layout->addLayout(summary);

    auto* heading = new QLabel(QStringLiteral("Ten best games"), tab);
    heading->setFont(ArialBold(TextPixels));
    layout->addSpacing(6);
    layout->addWidget(heading);

    auto* table = new QTableWidget(TableRows, ColumnCount, tab);
    table->setObjectName(QStringLiteral("BestTable"));
    QStringList headers;
    for (const char* column : Columns)
        headers << QString::fromLatin1(column);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row is chosen to review its game.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setFont(ArialBold(TextPixels));
    int width = 2 * table->frameWidth();
    for (int column = 0; column < ColumnCount; ++column) {
        table->setColumnWidth(column, ColumnWidths[column]);
        width += ColumnWidths[column];
    }
    const int rowHeight = table->fontMetrics().height() + 6;
    for (int row = 0; row < TableRows; ++row)
        table->setRowHeight(row, rowHeight);
    // With both scroll bars off, whatever exceeds this size would be out of reach, so the height
    // adds up header, rows and frame, and the width is the 570 of the columns plus the frame.
    table->setFixedSize(width, table->horizontalHeader()->sizeHint().height() + TableRows * rowHeight +
                                   2 * table->frameWidth());
    layout->addWidget(table);
    tables_[i] = table;
    connect(table, &QTableWidget::itemSelectionChanged, this, &TStatisticsForm::UpdateReview);
    // The index is captured because the signal tells only row and column. A double click on an
    // empty row finds no journal and does nothing.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, index](int row, int) {
        if (const TGameJournal* journal = JournalAt(index, row); journal && review_)
            review_(*journal);
    });

    auto* empty = new QLabel(QStringLiteral("No game of this kind has been finished yet."), tab);
    empty->setObjectName(QStringLiteral("EmptyLbl"));
    layout->addWidget(empty);
    empty_[i] = empty;
    return tab;
}

QString TStatisticsForm::DateText(const std::string& utc)
{
    // Text that is no ISO date is shown as stored. The text must carry its UTC mark, since Qt
    // takes an ISO time without one as local and toLocalTime would then shift nothing. A time of
    // 18:05:42Z shows as 20:05 where local time is two hours ahead.
    QDateTime when = QDateTime::fromString(QString::fromStdString(utc), Qt::ISODate);
    if (!when.isValid())
        return QString::fromStdString(utc);
    // Minutes are enough to tell games apart; the seconds only crowd the column.
    const QDateTime local = when.toLocalTime();
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           local.time().toString(QStringLiteral("HH:mm"));
}

QString TStatisticsForm::AverageText(const TScoreSummary& kind)
{
    // The dash tells a kind without games from one whose average is zero.
    if (kind.iGames == 0)
        return QStringLiteral("-");
    return QLocale().toString(kind.Average, 'f', 1);
}

void TStatisticsForm::Fill(int index, const TScoreSummary& kind)
{
    const auto i = static_cast<std::size_t>(index);
    const bool any = kind.iGames > 0;
    // Best and last score mean nothing before the first game, so they show a dash; the count
    // itself still shows 0.
    const auto number = [any](int value) { return any ? QString::number(value) : QStringLiteral("-"); };
    values_[i][Games]->setText(QString::number(kind.iGames));
    values_[i][Best]->setText(number(kind.iBest));
    values_[i][Average]->setText(AverageText(kind));
    values_[i][Last]->setText(number(kind.iLast));

    QTableWidget* table = tables_[i];
    // The selection goes first, so that no row stays chosen while it comes to stand for another
    // game. clearContents then deletes the old cells but keeps the headers and the rows.
    table->clearSelection();
    table->clearContents();
    // The form's own copy, so the list stays after the caller's statistics are gone. JournalAt
    // returns pointers into it, which hold only until the next Fill of this tab.
    listed_[i] = kind.Best;
    for (int row = 0; row < TableRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (r >= kind.Best.size())
            continue;
        const TGameRecord& game = kind.Best[r];
        const QString name = QString::fromStdString(game.Name);
        table->setItem(row, 0, TableCell(QString::number(row + 1), Qt::AlignRight));
        table->setItem(row, 1, TableCell(QString::number(game.iScore), Qt::AlignRight));
        QTableWidgetItem* nameCell = TableCell(name, Qt::AlignLeft);
        nameCell->setToolTip(name);
        table->setItem(row, 2, nameCell);
        table->setItem(row, 3, TableCell(DateText(game.Date), Qt::AlignLeft));
        table->setItem(row, 4, TableCell(QString::number(game.Deal), Qt::AlignRight));
        // This has to follow the setItem calls, as item() returns null for a cell that was not
        // set. On the name cell the hint replaces the name.
        if (!game.Journal)
            for (int column = 0; column < ColumnCount; ++column)
                table->item(row, column)->setToolTip(QStringLiteral("This game was recorded without its moves."));
    }
    empty_[i]->setVisible(!any);
}

void TStatisticsForm::SetStatistics(const TStatistics& statistics)
{
    Fill(0, statistics.High);
    Fill(1, statistics.Low);
    resetBtn_->setEnabled(statistics.High.iGames + statistics.Low.iGames > 0);
    // Clearing the selection in Fill is not enough to update the button: it sends no signal when
    // nothing was chosen, and otherwise sends it before the new list is in place.
    UpdateReview();
}

void TStatisticsForm::SetReview(std::function<void(const TGameJournal&)> review)
{
    review_ = std::move(review);
    UpdateReview();
}

const TGameJournal* TStatisticsForm::JournalAt(int index, int row) const
{
    const auto& listed = listed_[static_cast<std::size_t>(index)];
    if (row < 0 || static_cast<std::size_t>(row) >= listed.size() || !listed[static_cast<std::size_t>(row)].Journal)
        return nullptr;
    return &*listed[static_cast<std::size_t>(row)].Journal;
}

void TStatisticsForm::UpdateReview()
{
    const int index = tabs_->currentIndex();
    if (index < 0)
        return;
    const QTableWidget* table = tables_[static_cast<std::size_t>(index)];
    // These are the cells of the one chosen row, so the first is enough to tell the row. A row
    // past the end of the list has no cells and yields none.
    const QList<QTableWidgetItem*> chosen = table->selectedItems();
    reviewBtn_->setEnabled(review_ && !chosen.empty() && JournalAt(index, chosen.front()->row()));
}

void TStatisticsForm::ReviewBtnClick()
{
    const int index = tabs_->currentIndex();
    const QList<QTableWidgetItem*> chosen = tables_[static_cast<std::size_t>(index)]->selectedItems();
    if (chosen.empty())
        return;
    if (const TGameJournal* journal = JournalAt(index, chosen.front()->row()); journal && review_)
        review_(*journal);
}

TStatisticsForm::TChoice TStatisticsForm::Show(const TStatistics& statistics, bool highFirst)
{
    FormActivate(statistics, highFirst);
    exec();
    // Close and a confirmed Reset both accept the dialog, so the result of exec cannot tell them
    // apart.
    return choice_;
}

void TStatisticsForm::FormActivate(const TStatistics& statistics, bool highFirst)
{
    SetStatistics(statistics);
    tabs_->setCurrentIndex(highFirst ? 0 : 1);
    // The form can be opened again, and a Reset from an earlier opening must not be returned a
    // second time. Escape and the window's close button leave this value as it is.
    choice_ = TChoice::Close;
    closeBtn_->setFocus();
}

void TStatisticsForm::ResetBtnClick()
{
    // Without a Yes the dialog stays open and choice_ is still Close.
    if (!boxes_->Ask(this, TDialogBoxes::TKind::Question, QString::fromLatin1(Caption),
                     QString::fromLatin1(ResetQuestion)))
        return;
    choice_ = TChoice::Reset;
    accept();
}

} // namespace tarnwick
