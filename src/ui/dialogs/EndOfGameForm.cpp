/*
 * Shows the result of a finished game in a modal dialog while the board behind it replays the
 * game. The host supplies snapshots, labels and the board picture, and must be set before the
 * dialog is shown, because the first show event starts everything. From then on two timers run
 * side by side: one counts down the remaining cards and enables OK at its end, the other steps
 * through the snapshots. Saving a screenshot holds the replay on the last snapshot, and losing the
 * window's activation pauses it. Closing goes through done(), which stops both timers and readies
 * the dialog for another opening.
 */
#include "dialogs/EndOfGameForm.h"
#include "controls/UiFonts.h"
#include "controls/UiPanels.h"

#include "JpegWriter.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tarnwick {

namespace {

// Sizes in pixels at 96 dpi, so the dialog looks the same on every screen.
constexpr int LabelPixels = 13;
// At 96 dpi a point is 96/72 pixels, so 12 pt gives 16.
constexpr int CaptionPixels = 16; // 12 pt
constexpr int RowWidth = 369;
constexpr int RowHeight = 72;
constexpr int GlyphSize = 20;

// Glyphs are drawn at twice their size and marked so, which keeps them sharp on
// dense screens and lets Qt scale them down on plain ones.
QPixmap GlyphCanvas(int width, int height)
{
    // A 20 by 20 glyph gets 40 by 40 real pixels, yet with the ratio of 2 the painter still works
    // in coordinates from 0 to 20.
    QPixmap pixmap(width * 2, height * 2);
    pixmap.setDevicePixelRatio(2.0);
    // A new pixmap's contents are undefined, so it must be cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon CameraGlyph()
{
    QPixmap pixmap = GlyphCanvas(GlyphSize, GlyphSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(6.5, 4, 6, 3), 1, 1);
    p.drawRoundedRect(QRectF(1.5, 6, 17, 11.5), 2, 2);
    p.setBrush(QColor(200, 220, 255));
    p.drawEllipse(QPointF(10, 11.75), 4, 4);
    p.setBrush(QColor(30, 60, 140));
    p.drawEllipse(QPointF(10, 11.75), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawRect(QRectF(15, 7.5, 2, 1.5));
    return QIcon(pixmap);
}

QIcon ReviewGlyph()
{
    QPixmap pixmap = GlyphCanvas(GlyphSize, GlyphSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 50, 20), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first so that the filled lens, drawn afterwards, covers its inner end.
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
    return QIcon(pixmap);
}

QIcon CheckGlyph()
{
    QPixmap pixmap = GlyphCanvas(GlyphSize, GlyphSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 130, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(8, 16), QPointF(17, 4)}));
    return QIcon(pixmap);
}

// A gold cup on a wooden base.
QPixmap TrophyPicture(int width, int height)
{
    // The shape mixes fixed offsets with ones taken from the width and height, so it suits sizes
    // near the 45 by 46 used here and doesn't scale freely.
    QPixmap pixmap = GlyphCanvas(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(120, 80, 0);
    QLinearGradient gold(0, 0, width, 0);
    gold.setColorAt(0.0, QColor(200, 150, 20));
    gold.setColorAt(0.4, QColor(255, 230, 120));
    gold.setColorAt(1.0, QColor(180, 120, 10));

    p.setPen(QPen(outline, 1.0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 140, 20), 3.0));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 and spanning 180 draws the left half of the ellipse, the left handle;
    // starting at -90 draws the right one. With width 45 the handles' boxes span 4 to 16 and 29 to
    // 41, which mirror each other.
    p.drawArc(QRectF(4, 7, 12, 14), 90 * 16, 180 * 16);
    p.drawArc(QRectF(width - 16.0, 7, 12, 14), -90 * 16, 180 * 16);

    QPainterPath cup;
    cup.moveTo(9, 4);
    cup.lineTo(width - 9.0, 4);
    cup.cubicTo(width - 9.0, 20, width - 14.0, 27, width / 2.0 + 2, 29);
    cup.lineTo(width / 2.0 - 2, 29);
    cup.cubicTo(14, 27, 9, 20, 9, 4);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(gold);
    // The cup goes over the handles, hiding their inner ends.
    p.drawPath(cup);
    p.drawRect(QRectF(width / 2.0 - 2.5, 29, 5, 6));
    p.drawRoundedRect(QRectF(width / 2.0 - 9, 34, 18, 3.5), 1, 1);
    p.setBrush(QColor(110, 60, 20));
    p.setPen(QPen(QColor(60, 30, 10), 1.0));
    // With height 46 the base is 7 high and ends at 44.5, just inside the picture. The height must
    // stay above 39, or nothing is left for the base.
    p.drawRect(QRectF(width / 2.0 - 12, 37.5, 24, height - 39.0));
    p.setPen(QPen(QColor(255, 250, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 8), QPointF(15, 17));
    return pixmap;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry, const QIcon& glyph)
{
    return MakeGlyphButton(parent, QString::fromLatin1(name), text, geometry, glyph, GlyphSize);
}

} // namespace

TEndOfGameForm::TEndOfGameForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EndOfGameForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    // A fixed dialog frame without system buttons: OK is the one way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Set before the children are built; they inherit it unless they are given a font of their
    // own.
    setFont(ArialBold(LabelPixels));
    setFixedSize(ClientWidth, ClientHeight);

    panel1_ = MakePanel(this, QStringLiteral("Panel1"), {0, 0, ClientWidth, ClientHeight}, QFrame::Raised);
    panel2_ = MakePanel(panel1_, QStringLiteral("Panel2"), {2, 2, ClientWidth - 4, ClientHeight - 4}, QFrame::Sunken);

    // Rows are numbered from 1, and the row arrays are indexed by that number, so element 0 stays
    // unused.
    for (int row = 1; row <= Rows; ++row)
        BuildRow(panel2_, row);

    image1_ = new QLabel(panel2_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(32, 96, 45, 46);
    image1_->setPixmap(TrophyPicture(45, 46));

    // In the gap above the buttons, lined up with them, small enough to leave the layout as it was.
    dealLbl_ = new QLabel(panel2_);
    dealLbl_->setObjectName(QStringLiteral("DealLbl"));
    // It starts 2 pixels below row 1 and ends at 72 + 2 + 15 = 89, which leaves 2 pixels before
    // the button at 91.
    dealLbl_->setGeometry(112, RowHeight + 2, 249, 15);
    dealLbl_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont dealFont = ArialBold(11);
    dealFont.setBold(false);
    dealLbl_->setFont(dealFont);
    dealLbl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dealLbl_->hide();

    bitBtn1_ = MakeButton(panel2_, "BitBtn1", QStringLiteral("&Save Game Screenshot"), {112, 91, 249, 32},
                          CameraGlyph());
    // Enter must not open the save dialog by accident; Space, a click or Alt+S does.
    bitBtn1_->setAutoDefault(false);
    // Review and OK share the row OK had to itself.
    reviewBtn_ = MakeButton(panel2_, "ReviewBtn", QStringLiteral("&Review..."), {112, 131, 121, 32}, ReviewGlyph());
    reviewBtn_->setAutoDefault(false);
    // Stays disabled until FormActivate has asked the host whether a review is possible.
    reviewBtn_->setEnabled(false);
    // The two lower buttons share the width of the upper one: 112 + 121 = 233, a gap of 7, then
    // 240 + 121 = 361, which equals 112 + 249.
    okBtn_ = MakeButton(panel2_, "OKBtn", QStringLiteral("&OK"), {240, 131, 121, 32}, CheckGlyph());
    okBtn_->setDefault(true);
    // OK is enabled at the end of the count-down, or at once when there is no host. reject() and
    // closeEvent() read this state to decide whether the dialog may close.
    okBtn_->setEnabled(false);
    setTabOrder(bitBtn1_, reviewBtn_);
    setTabOrder(reviewBtn_, okBtn_);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(CountDownInterval);
    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(ReplayInterval);

    connect(timer1_, &QTimer::timeout, this, &TEndOfGameForm::Timer1Timer);
    connect(timer2_, &QTimer::timeout, this, &TEndOfGameForm::Timer2Timer);
    connect(bitBtn1_, &QPushButton::clicked, this, &TEndOfGameForm::BitBtn1Click);
    connect(reviewBtn_, &QPushButton::clicked, this, &TEndOfGameForm::ReviewBtnClick);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

    // The way a path is chosen is held as a function, so it can be replaced. An empty string means
    // that nothing was chosen; value(0) also gives one when the list of files is empty.
    saveFileDialog_ = [](QWidget* owner) {
        // The dialog has a parent, but the unique_ptr deletes it after each use, so that dialogs
        // don't pile up until the parent is destroyed.
        std::unique_ptr<QFileDialog> dialog(MakeSaveDialog(owner));
        if (dialog->exec() != QDialog::Accepted)
            return QString();
        return dialog->selectedFiles().value(0);
    };
}

TEndOfGameForm::~TEndOfGameForm() = default;

// Creates one row's panel and its three labels, stores them under the row number and leaves the
// panel hidden. FormActivate shows row 1 once its texts are filled in.
void TEndOfGameForm::BuildRow(QWidget* parent, int row)
{
    const auto i = static_cast<std::size_t>(row);
    // Rows 2 to 4 are the seats of the board game: built, placed below the
    // visible area and never shown in this edition.
    QFrame* panel = MakePanel(parent, QStringLiteral("player%1Panel").arg(row),
                              {0, (row - 1) * RowHeight, RowWidth, RowHeight}, QFrame::Sunken);
    // Without this the panel wouldn't paint its Window colour, and the highlight from SetLook
    // would not be seen.
    panel->setAutoFillBackground(true);
    auto label = [panel, row](const char* name, int x, int width, Qt::Alignment align) {
        auto* l = new QLabel(panel);
        // The row number replaces %1, so "Player%1Name" becomes "Player1Name" in row 1.
        l->setObjectName(QString::fromLatin1(name).arg(row));
        l->setGeometry(x, 32, width, 17);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setFont(ArialBold(LabelPixels));
        return l;
    };
    rowPanels_[i] = panel;
    // The name ends where the cards-left column begins; a long name is cut with an ellipsis.
    rowNames_[i] = label("Player%1Name", 32, 116, Qt::AlignLeft);
    rowCardsLeft_[i] = label("Player%1CardsLeft", 152, 108, Qt::AlignLeft);
    // The score column takes what is left of the row less a margin of 4: 369 - 264 - 4 = 101.
    rowScores_[i] = label("Player%1Score", 264, RowWidth - 264 - 4, Qt::AlignLeft);
    panel->hide();
}

void TEndOfGameForm::PlaceBeside(const QWidget& mainWindow)
{
    // Both frameGeometry() and move() count the window frame, so the offset holds whatever the
    // height of the title bar.
    move(mainWindow.frameGeometry().topLeft() + QPoint(OffsetX, OffsetY));
}

// The host is borrowed for the length of this call. It is set before exec(), whose show event
// reads it, and cleared afterwards so that nothing here reaches it once the caller goes on.
int TEndOfGameForm::Run(TResultsHost& host, const QWidget& mainWindow)
{
    SetHost(&host);
    PlaceBeside(mainWindow);
    const int result = exec();
    SetHost(nullptr);
    return result;
}

// Builds the dialog without opening it. The caller must delete it, or give a parent that will.
QFileDialog* TEndOfGameForm::MakeSaveDialog(QWidget* parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The Pictures location may be unknown, or name a folder that doesn't exist; the home folder
    // takes its place then.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(parent, QString::fromLatin1(SaveTitle), folder);
    dialog->setObjectName(QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QString::fromLatin1(SaveFilter));
    // A name typed without an extension gets this one, so "game" comes back as "game.jpg".
    dialog->setDefaultSuffix(QStringLiteral("jpg"));
    // The overwrite question is the results dialog's own, with Yes and No.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->selectFile(QString::fromLatin1(SaveName));
    dialog->setSizeGripEnabled(true);
    return dialog;
}

// Keeps a path on one line in a message box, which would otherwise wrap it at spaces and
// separators. The result is for display only: its added and replaced characters mean it no longer
// names the file.
QString TEndOfGameForm::UnbrokenPath(const QString& path)
{
    QString out;
    // Each character yields at most two, so the string never has to grow while it is built.
    out.reserve(path.size() * 2);
    for (const QChar c : path) {
        if (c == QLatin1Char(' ')) {
            out += QChar(0x00A0);
            continue;
        }
        out += c;
        // A word joiner after each character a line may break behind.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('-'))
            out += QChar(0x2060);
    }
    return out;
}

QString TEndOfGameForm::CaptionText(const QString& name, int score, QDate date)
{
    // The date follows the user's locale; for a score of 120 the text before it reads "Alice
    // scored 120 on ".
    return name + QStringLiteral(" scored ") + QString::number(score) + QStringLiteral(" on ") +
           QLocale().toString(date, QLocale::ShortFormat);
}

void TEndOfGameForm::DrawCaption(QImage& picture, const QString& caption)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(ArialBold(CaptionPixels));
    p.setBackgroundMode(Qt::TransparentMode);
    const int ascent = p.fontMetrics().ascent();
    // (x, y) is the top of the text; QPainter writes on the baseline.
    const auto draw = [&](QColor colour, int x, int y) {
        p.setPen(colour);
        p.drawText(QPoint(x, y + ascent), caption);
    };
    // The order matters: the blue text is painted last, over the black copy one pixel up and left
    // and the white one a pixel down and right. Those two then show only as edges, which keep the
    // caption readable on light and dark boards.
    draw(Qt::black, 5, 5);
    draw(Qt::white, 7, 7);
    draw(QColor(0, 0, 255), 6, 6);
}

QString TEndOfGameForm::CardsLeftText(int cards)
{
    // Only 1 takes the singular, so zero gives "0 Cards Left".
    return QString::number(cards) + (cards == 1 ? QStringLiteral(" Card Left") : QStringLiteral(" Cards Left"));
}

// ---------------------------------------------------------------- activation

void TEndOfGameForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not run FormActivate again, as that would restart the count-down and
    // call OpenResults a second time for the same game.
    if (!event->spontaneous() && !bShowing_) {
        bShowing_ = true;
        FormActivate();
    }
}

// Resets the state left by an earlier opening, then fills row 1, starts the replay and finally the
// count-down.
void TEndOfGameForm::FormActivate()
{
    okBtn_->setEnabled(false);
    reviewBtn_->setEnabled(host_ && host_->CanReview());
    iTickCount_ = 0;
    bCountDownFinished_ = false;
    // Must be cleared before StartReplay, which does nothing while the hold is set.
    bReplayHeld_ = false;
    timer1_->stop();
    if (!host_) {
        // Nothing to show or charge: the dialog can only be closed.
        bCountDownFinished_ = true;
        okBtn_->setEnabled(true);
        return;
    }

    iReplayIndex_ = host_->FirstSnapshot();
    StartReplay();

    for (int row = 1; row <= Rows; ++row)
        rowPanels_[static_cast<std::size_t>(row)]->hide();
    TResultsLabels labels = host_->Labels();
    // The label holds only what fits into its 116 pixels; the tooltip carries the full name.
    rowNames_[1]->setText(rowNames_[1]->fontMetrics().elidedText(labels.Name, Qt::ElideRight, rowNames_[1]->width()));
    rowNames_[1]->setToolTip(labels.Name);
    rowCardsLeft_[1]->setText(CardsLeftText(labels.iCardsLeft));
    rowScores_[1]->setText(QString::number(labels.iScore) + QStringLiteral(" Points"));
    rowPanels_[1]->show();
    dealLbl_->setText(QStringLiteral("Deal ") + labels.Deal);
    dealLbl_->setVisible(!labels.Deal.isEmpty());
    HighlightLeaders();

    // The row is complete before this call. The labels are read again after it because opening the
    // results may change the score.
    host_->OpenResults();
    labels = host_->Labels();
    rowScores_[1]->setText(QString::number(labels.iScore) + QStringLiteral(" Points"));
    HighlightLeaders();

    // Started last, so no card is counted down before the results are open and the first score is
    // shown.
    timer1_->start();
}

// Works in two passes, since the best score is known only after each visible row has been read;
// rows that tie for it are all marked.
void TEndOfGameForm::HighlightLeaders()
{
    // One seat in this edition: the player always leads. The scores are the
    // game's, so only shown rows with their labels' numbers take part.
    int best = -9999;
    std::array<int, Rows + 1> scores{};
    for (int row = 1; row <= Rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (!rowPanels_[i]->isVisibleTo(this))
            continue;
        SetLook(row, false);
        // Takes the number in front of the first space, so "120 Points" gives 120. The score
        // labels must therefore keep starting with the plain number.
        scores[i] = rowScores_[i]->text().section(QLatin1Char(' '), 0, 0).toInt();
        best = std::max(best, scores[i]);
    }
    for (int row = 1; row <= Rows; ++row) {
        const auto i = static_cast<std::size_t>(row);
        if (rowPanels_[i]->isVisibleTo(this) && scores[i] == best)
            SetLook(row, true);
    }
}

void TEndOfGameForm::SetLook(int row, bool leader)
{
    const auto i = static_cast<std::size_t>(row);
    leaders_[i] = leader;
    // Starts from the dialog's palette and not the panel's own, so a row that loses the lead gets
    // its normal colours back.
    const QPalette base = palette();
    QPalette pal = base;
    // The colour is read from the Active group but set for every group, so the row looks the same
    // when the dialog is not the active window.
    pal.setColor(QPalette::Window, base.color(QPalette::Active, leader ? QPalette::Highlight : QPalette::Button));
    const QColor text = base.color(QPalette::Active, leader ? QPalette::HighlightedText : QPalette::ButtonText);
    rowPanels_[i]->setPalette(pal);
    rowPanels_[i]->setFrameShadow(leader ? QFrame::Raised : QFrame::Sunken);
    for (QLabel* label : {rowNames_[i], rowCardsLeft_[i], rowScores_[i]}) {
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, text);
        label->setPalette(lp);
    }
}

bool TEndOfGameForm::IsLeader(int row) const
{
    // The range check comes first, so a row number outside 1 to Rows gives false and never indexes
    // the array.
    return row >= 1 && row <= Rows && leaders_[static_cast<std::size_t>(row)];
}

// ---------------------------------------------------------------- count-down

void TEndOfGameForm::Timer1Timer()
{
    // Catches a tick that arrives after the count-down has ended.
    if (bCountDownFinished_)
        return;
    // The first IdleTicks ticks only count, which leaves the opening score on view for a while.
    // After that each tick asks the host for one card: if it agrees three times, tick IdleTicks +
    // 4 is the one that enables OK.
    if (iTickCount_ < IdleTicks) {
        ++iTickCount_;
        return;
    }
    if (!host_ || !host_->CountDownCard()) {
        bCountDownFinished_ = true;
        timer1_->stop();
        okBtn_->setEnabled(true);
        // Enter and Space now close the dialog, as Escape does.
        okBtn_->setFocus();
        return;
    }
    const TResultsLabels labels = host_->Labels();
    // The host has already changed its figures in CountDownCard, so the labels only have to be
    // read and shown again.
    rowCardsLeft_[1]->setText(CardsLeftText(labels.iCardsLeft));
    rowScores_[1]->setText(QString::number(labels.iScore) + QStringLiteral(" Points"));
}

// ---------------------------------------------------------------- replay

void TEndOfGameForm::ShowSnapshot(int n)
{
    if (host_)
        host_->ShowSnapshot(n);
}

// The one place that starts the replay timer, so the hold set for a screenshot is respected by
// every caller.
void TEndOfGameForm::StartReplay()
{
    if (host_ && !bReplayHeld_)
        timer2_->start();
}

void TEndOfGameForm::Timer2Timer()
{
    if (!host_) {
        timer2_->stop();
        return;
    }
    // The bounds are asked for on each tick, and an index outside them returns to the first
    // snapshot. With snapshots 0 to 2 the board shows 0, 1, 2, 0 and so on.
    const int first = host_->FirstSnapshot();
    const int last = host_->LastSnapshot();
    if (iReplayIndex_ < first || iReplayIndex_ > last)
        iReplayIndex_ = first;
    ShowSnapshot(iReplayIndex_);
    ++iReplayIndex_;
    if (iReplayIndex_ > last)
        iReplayIndex_ = first;
}

void TEndOfGameForm::FormDeactivate()
{
    timer2_->stop();
}

void TEndOfGameForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Activation changes before the first showing or after closing are ignored, so they can't
    // start the replay.
    if (event->type() != QEvent::ActivationChange || !bShowing_)
        return;
    if (!isActiveWindow())
        FormDeactivate();
    else if (!timer2_->isActive())
        // Back from another window (the save dialog among them): the replay
        // goes on where it stopped, unless the screenshot holds it.
        StartReplay();
}

// ---------------------------------------------------------------- screenshot

void TEndOfGameForm::BitBtn1Click()
{
    if (!host_)
        return;
    // The hold is needed besides stopping the timer: when the save dialog closes, this window
    // becomes active again and changeEvent would restart the replay, moving the board off the last
    // snapshot before it is painted.
    timer2_->stop();
    bReplayHeld_ = true;
    iReplayIndex_ = host_->LastSnapshot();
    ShowSnapshot(iReplayIndex_);

    const QString path = saveFileDialog_ ? saveFileDialog_(this) : QString();
    if (path.isEmpty()) {
        // Nothing was chosen, so the hold is lifted first and the replay then goes on from the
        // last snapshot, wrapping to the first after it.
        bReplayHeld_ = false;
        StartReplay();
        return;
    }
    if (QFileInfo::exists(path)) {
        const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        if (!boxes_->Ask(this, TDialogBoxes::TKind::Warning, QString::fromLatin1(Caption),
                         QStringLiteral("Are you sure you want to overwrite ") + UnbrokenPath(full)))
            return;
    }

    // Read only now because the count-down keeps running behind the save dialog, so the score may
    // have changed since the button was pressed.
    const TResultsLabels labels = host_->Labels();
    QImage picture = host_->PaintBoardPicture();
    // A valid captionDate_ takes precedence; otherwise today's date is used.
    DrawCaption(picture,
                CaptionText(labels.Name, labels.iScore, captionDate_.isValid() ? captionDate_ : QDate::currentDate()));
    if (const TFileResult written = TJpegWriter::Write(picture, path, JpegQuality); !written) {
        boxes_->Tell(this, TDialogBoxes::TKind::Critical, QString::fromLatin1(Caption),
                     TJpegWriter::FailureText(path, written));
        return;
    }
    bReplayHeld_ = false;
    StartReplay();
}

// ---------------------------------------------------------------- review

void TEndOfGameForm::ReviewBtnClick()
{
    // The host is asked again, since the button's state dates from the opening of the dialog.
    if (host_ && host_->CanReview())
        host_->Review();
}

// ---------------------------------------------------------------- closing

void TEndOfGameForm::reject()
{
    // QDialog sends Escape here. The base class is not called, so Escape never closes the dialog
    // with a rejected result: it presses OK when that is enabled and otherwise opens the
    // screenshot dialog.
    if (okBtn_->isEnabled())
        okBtn_->click();
    else if (bitBtn1_->isEnabled())
        bitBtn1_->click();
}

void TEndOfGameForm::closeEvent(QCloseEvent* event)
{
    // The window manager's close counts as OK once OK may be pressed, and as nothing before.
    if (okBtn_->isEnabled()) {
        event->accept();
        // Goes through done(), so closing from the title bar stops the timers just as OK does.
        accept();
    } else {
        // Keeps the window open, so the count-down can't be cut short by closing it.
        event->ignore();
    }
}

void TEndOfGameForm::done(int result)
{
    // Closing stops the replay; the board keeps the snapshot it shows.
    timer1_->stop();
    FormDeactivate();
    // Cleared before the base class hides the window, so the activation change that hiding causes
    // is ignored, and the next showing runs FormActivate again.
    bShowing_ = false;
    QDialog::done(result);
}

} // namespace tarnwick
