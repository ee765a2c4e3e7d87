/*
 * Runs a window in which a recorded game plays by itself on a board beside a short text of rules.
 * A timer advances the playback and repaints the board; window events start it again from the
 * beginning on activation and stop it on deactivation or hiding. The board widget is handed the
 * playback's board once, in the constructor, so later steps only change that board and repaint.
 * Frames, pictures, the check box state and the action behind the combinations button come in from
 * the owner through setters.
 */
#include "dialogs/HowToPlayForm.h"
#include "controls/UiFonts.h"

#include "tabletop/BoardWidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace tarnwick {

namespace {

// In logical pixels. The coordinates in both glyph functions are written for a 26 x 26 square, so
// a new size here needs new coordinates there.
constexpr int GlyphSize = 26;

// The pixmap is allocated in device pixels and then told its ratio, so painters keep working in
// logical coordinates: at a ratio of 1.5 it has 39 x 39 pixels but is still drawn on as 26 x 26.
// The fill is needed because a new pixmap starts with undefined content.
QPixmap NewGlyph(qreal dpr)
{
    QPixmap pixmap(qRound(GlyphSize * dpr), qRound(GlyphSize * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A green tick, the mark of a button that closes the window.
QIcon ContinueGlyph(qreal dpr)
{
    QPixmap pixmap = NewGlyph(dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(4, 14);
    tick.lineTo(10, 20);
    tick.lineTo(22, 6);
    // The same path is stroked twice, the wide dark pen first. The narrower green one on top
    // leaves (5.5 - 3.5) / 2 = 1 pixel of dark outline on either side; in the other order the
    // green would vanish.
    p.setPen(QPen(QColor(0, 60, 0), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 170, 40), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    // Painting has to finish before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

// Three small cards fanned out: the hands that can be made.
QIcon CombinationsGlyph(qreal dpr)
{
    QPixmap pixmap = NewGlyph(dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont suit;
    suit.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    suit.setPixelSize(9);
    const struct {
        qreal Angle;
        char16_t Sign;
        QColor Color;
    } cards[] = {{-22, u'\u2663', Qt::black}, {0, u'\u2665', QColor(200, 0, 0)}, {22, u'\u2660', Qt::black}};
    for (const auto& card : cards) {
        p.save();
        // The origin moves to the pivot of the fan, near the bottom centre, and each face lies 4
        // to 19 pixels above it, so the rotation swings the card about that point. The save and
        // restore around each card keep the angles from adding up.
        p.translate(13, 23);
        p.rotate(card.Angle);
        const QRectF face(-5.5, -19, 11, 15);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.setBrush(QColor(255, 253, 240));
        p.drawRoundedRect(face, 1.6, 1.6);
        p.setFont(suit);
        p.setPen(card.Color);
        p.drawText(face, Qt::AlignCenter, QString(QChar(card.Sign)));
        p.restore();
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace

const QStringList& THowToPlayForm::QuickRules()
{
    // The line breaks are part of the text because the memo does not wrap. The list is built on
    // the first call and lives until the program ends, so the returned reference stays valid.
    static const QStringList lines = {
        QStringLiteral("Quick Rules"),
        QString(),
        QStringLiteral("Tarnwick uses a deck of "),
        QStringLiteral("52 cards to make up "),
        QStringLiteral("different card "),
        QStringLiteral("combinations.  "),
        QString(),
        QStringLiteral("These combinations can "),
        QStringLiteral("be placed horizontally or "),
        QStringLiteral("vertically, but never "),
        QStringLiteral("diagonally!"),
        QString(),
        QStringLiteral("Stop ends are "),
        QStringLiteral("automatically placed "),
        QStringLiteral("when a card combination "),
        QStringLiteral("is complete and no "),
        QStringLiteral("further cards can be "),
        QStringLiteral("added. "),
        QString(),
        QStringLiteral("The game comes to"),
        QStringLiteral("an end when either "),
        QStringLiteral("there are no cards left "),
        QStringLiteral("or no further play is "),
        QStringLiteral("possible"),
        QString(),
        QStringLiteral("We hope you enjoy "),
        QStringLiteral("playing our game..."),
    };
    return lines;
}

// With these flags the title bar carries only the caption and no close button.
THowToPlayForm::THowToPlayForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("HowToPlayForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    setFont(ArialBold(12));
    setFixedSize(ClientWidth, ClientHeight);
    const qreal dpr = devicePixelRatioF();

    GroupBox1 = new QGroupBox(QString::fromLatin1(GroupCaption), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 501, 547);
    Board1_ = new TBoardWidget(GroupBox1);
    Board1_->setObjectName(QStringLiteral("Board1"));
    Board1_->setFixedSize(BoardWidth, BoardHeight);
    // This puts the board 2 pixels from the left and bottom edges of the group box and leaves 547
    // - 528 - 2 = 17 pixels above it for the group's title.
    Board1_->move(2, 547 - BoardHeight - 2);
    // The board is only looked at: nothing may be picked up from it.
    Board1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The widget is given the address of a board inside playback_, a member of this window; the
    // destructor withdraws it.
    Board1_->SetBoard(&playback_.Board());

    // A child of the board, so it lies over the board and moves with it. It stays hidden until
    // SetRecordedGame brings a problem text.
    problemLbl_ = new QLabel(Board1_);
    problemLbl_->setObjectName(QStringLiteral("ProblemLbl"));
    problemLbl_->setWordWrap(true);
    problemLbl_->setAlignment(Qt::AlignCenter);
    problemLbl_->setStyleSheet(
        QStringLiteral("QLabel { background: rgba(20, 20, 20, 215); color: white; border: 1px solid #c8a040;"
                       " border-radius: 6px; padding: 10px; }"));
    problemLbl_->setGeometry(48, 120, BoardWidth - 96, 110);
    problemLbl_->hide();

    BitBtn1_ = new QPushButton(QStringLiteral("&Continue"), this);
    BitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1_->setGeometry(504, 8, 169, 57);
    BitBtn1_->setFont(ArialBold(16));
    BitBtn1_->setIcon(ContinueGlyph(dpr));
    BitBtn1_->setIconSize(QSize(GlyphSize, GlyphSize));
    BitBtn1_->setDefault(true);
    connect(BitBtn1_, &QPushButton::clicked, this, &QDialog::accept);

    Memo1_ = new QTextEdit(this);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setGeometry(504, 72, 169, 419);
    Memo1_->setReadOnly(true);
    Memo1_->setLineWrapMode(QTextEdit::NoWrap);
    // A read-only text edit would still take the keyboard focus on a click or by Tab; this keeps
    // the focus on the controls that can be operated.
    Memo1_->setFocusPolicy(Qt::NoFocus);
    QPalette memo = Memo1_->palette();
    memo.setColor(QPalette::Base, memo.color(QPalette::Button));
    memo.setColor(QPalette::Text, memo.color(QPalette::ButtonText));
    Memo1_->setPalette(memo);
    Memo1_->setPlainText(QuickRules().join(QLatin1Char('\n')));
    // Centred line by line, as the memo shows it.
    QTextCursor all(Memo1_->document());
    // Alignment belongs to text blocks, and setPlainText made one block of each line, so this has
    // to follow it and cover the whole document.
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    BitBtn2_ = new QPushButton(QStringLiteral("&View Card Combinations..."), this);
    BitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2_->setGeometry(504, 496, 169, 49);
    BitBtn2_->setFont(ArialBold(16));
    BitBtn2_->setIcon(CombinationsGlyph(dpr));
    BitBtn2_->setIconSize(QSize(GlyphSize, GlyphSize));
    // Push buttons in a dialog become the default button while they have the focus. Switched off
    // here, so Continue remains the default.
    BitBtn2_->setAutoDefault(false);
    connect(BitBtn2_, &QPushButton::clicked, this, &THowToPlayForm::BitBtn2Click);

    // In a strip of its own under the board, so that nothing of the window
    // moves or is covered for it; after BitBtn2 in the tab order.
    showAtStartBox_ = new QCheckBox(QString::fromLatin1(ShowAtStartText), this);
    showAtStartBox_->setObjectName(QStringLiteral("ShowAtStartBox"));
    showAtStartBox_->setGeometry(8, 550, 260, 20);
    showAtStartBox_->setChecked(true);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; FormActivate starts the timer.
    Timer1_->setInterval(PlaybackInterval);
    connect(Timer1_, &QTimer::timeout, this, &THowToPlayForm::Timer1Timer);
}

THowToPlayForm::~THowToPlayForm()
{
    // Members are destroyed before the base class deletes the child widgets, so the board widget
    // outlives playback_ for a moment and must not keep a pointer into it.
    Board1_->SetBoard(nullptr);
}

// Takes over the frames and shows the problem label exactly when there is a text for it. It does
// not start the timer; that waits for the next activation.
void THowToPlayForm::SetRecordedGame(std::vector<TExportedBoard> frames, const QString& problem)
{
    playback_.SetFrames(std::move(frames));
    problemLbl_->setText(problem);
    problemLbl_->setVisible(!problem.isEmpty());
    Board1_->update();
}

void THowToPlayForm::SetShowAtStart(bool on)
{
    showAtStartBox_->setChecked(on);
}

bool THowToPlayForm::ShowAtStart() const
{
    return showAtStartBox_->isChecked();
}

void THowToPlayForm::SetImageLists(const TBoardImageLists& lists)
{
    Board1_->SetImageLists(lists);
}

void THowToPlayForm::PlaceOnScreen(const QScreen* screen)
{
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the first showing the frame size may not include the title bar yet, so it is taken as
    // at least the window's own size. On an area of 1920 x 1040 at (0, 0), whose centre is (959,
    // 519), a frame of 675 x 572 lands at (622, 233).
    const QSize frame = frameGeometry().size().expandedTo(size());
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

bool THowToPlayForm::event(QEvent* event)
{
    // An activation asked for just before the window closed can arrive after it;
    // a hidden window plays nothing.
    if (event->type() == QEvent::WindowActivate && isVisible())
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
        FormDeactivate();
    // The handlers only look at the event; QDialog still receives each one.
    return QDialog::event(event);
}

// Can run twice for one return to the window, from BitBtn2Click and from the activation event.
// That does no harm: each call begins at the start again, and starting a running timer restarts
// its interval, so the opening state stands for a full one.
void THowToPlayForm::FormActivate()
{
    BitBtn2_->setText(QStringLiteral("&View Card\nCombinations"));
    playback_.Restart();
    Board1_->repaint();
    Timer1_->start();
}

void THowToPlayForm::FormDeactivate()
{
    Timer1_->stop();
}

void THowToPlayForm::Timer1Timer()
{
    playback_.Tick();
    Board1_->repaint();
}

void THowToPlayForm::BitBtn2Click()
{
    // The dialog on top pauses the playback. Closing it may hand the activation
    // to its own parent rather than back here, so this window takes it back
    // and the game starts over either way.
    Timer1_->stop();
    if (!showCombinations_)
        return;
    showCombinations_();
    // The window may have been closed while the callback ran; the playback is then left stopped.
    if (isVisible()) {
        activateWindow();
        FormActivate();
    }
}

} // namespace tarnwick
