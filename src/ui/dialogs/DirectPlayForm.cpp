/*
 * Asks for the player's name, the time per move and the scoring type before a game, and shows an
 * information text below. Ask fills the controls through FormActivate, runs the dialog and
 * collects the answer with Choice, where bStarted_ tells START from QUIT. The overridden accept
 * and reject lead to the same handlers as the two buttons, so closing by key follows the same
 * rules as a click. An option's place in the caption tables, its button id and the time choice are
 * one and the same number, 0 to 3.
 */
#include "dialogs/DirectPlayForm.h"
#include "controls/UiFonts.h"
#include "controls/UiPanels.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

namespace tarnwick {

namespace {

constexpr int FormPixels = 12;
constexpr int GlyphSize = 20;

// The labels of the radio buttons, where & marks the shortcut letter. The order must match
// TimeCaptions below.
constexpr std::array<const char*, TDirectPlayForm::TimeOptionCount> TimeOptionCaptions = {
    "&Unlimited Time", "S&ocial  ( 2 minutes per move )", "Co&mpetitive  ( 1 minute per move )",
    "&Expert  ( 30 seconds per move )"};
// The leading blank separates the text from the base caption it is appended to.
constexpr std::array<const char*, TDirectPlayForm::TimeOptionCount> TimeCaptions = {
    " Unlimited Time", " Social game ( 2 minutes per move )", " Competitive game ( 1 minute per move )",
    " Expert game ( 30 seconds per move )"};

// Drawn at twice the size and marked so: sharp on dense screens, scaled down on plain ones.
QPixmap GlyphCanvas()
{
    // The canvas has 40 x 40 device pixels, but painting on it uses coordinates from 0 to 20.
    QPixmap pixmap(GlyphSize * 2, GlyphSize * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon CheckGlyph()
{
    QPixmap pixmap = GlyphCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 130, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(8, 16), QPointF(17, 4)}));
    return QIcon(pixmap);
}

QIcon CrossGlyph()
{
    QPixmap pixmap = GlyphCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(16, 16));
    p.drawLine(QPointF(16, 4), QPointF(4, 16));
    return QIcon(pixmap);
}

// A group frame drawn the way the game's own dialogs expect it: an etched line
// through the middle of the title (Qt's styles put the line below the title,
// where the design's first row of buttons sits). A title without a leading
// blank is drawn as if it had one, so " Select Game Time" and "Select Game
// Type" start in one column while title() keeps its own text.
class TFrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the frame's top line runs, from the box's top.
    int FrameTop() const { return fontMetrics().height() / 2; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The line starts at half the title's height: with a font 14 pixels high, the frame's top
        // is at 7.
        const QRect frame = rect().adjusted(0, FrameTop(), -1, -1);
        p.setPen(palette().color(QPalette::Dark));
        // The dark rectangle and the light one, shifted by one pixel right and down, make the
        // etched look. An outline drawn by drawRect reaches one pixel past its rectangle, hence
        // the frame is made smaller first; in a box 292 wide the light line ends at the last
        // column, 291.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, 0, 0));
        QString text = title();
        if (!text.startsWith(QLatin1Char(' ')))
            text.prepend(QLatin1Char(' '));
        // The width is measured without the & signs, which are drawn as an underline and take no
        // room.
        const QRect label(8, 0, fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 3,
                          fontMetrics().height());
        // Wipes out the frame line behind the title, so it has to come after both rectangles and
        // before the text.
        p.fillRect(label, palette().color(QPalette::Window));
        style()->drawItemText(&p, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text, QPalette::WindowText);
    }
};

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, QRect geometry)
{
    QGroupBox* box = new TFrameBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

QRadioButton* MakeRadio(QWidget* parent, const QString& name, const QString& text, QRect geometry)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(geometry);
    return radio;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    // The button starts without a picture; the glyph is set by the caller, and the icon size is
    // already right for it.
    return MakeGlyphButton(parent, QString::fromLatin1(name), text, geometry, QIcon(), GlyphSize);
}

} // namespace

QString TDirectPlayForm::TimeCaption(int index)
{
    // An index of -1, meaning no time chosen, gives an empty text, so MainCaption then adds just
    // the scoring type.
    if (index < 0 || index >= TimeOptionCount)
        return {};
    return QString::fromLatin1(TimeCaptions[static_cast<std::size_t>(index)]);
}

QString TDirectPlayForm::MainCaption(const QString& baseCaption, int timeChoice, bool highScoringGame)
{
    // For the base "Game", choice 1 and high scoring this gives "Game Social game ( 2 minutes per
    // move )  [HIGH SCORING GAME]".
    return baseCaption + TimeCaption(timeChoice) +
           (highScoringGame ? QStringLiteral("  [HIGH SCORING GAME]") : QStringLiteral("  [LOW SCORING GAME]"));
}

QString TDirectPlayForm::InformationText(const QString& webAddress)
{
    // The address replaces %1; an empty one leaves a blank line there.
    return QStringLiteral("Welcome to Tarnwick Solitaire!\n"
                          "\n"
                          "Place the cards of your hand on the board\n"
                          "as poker hands, across or down.\n"
                          "\n"
                          "In the HIGH SCORING GAME you play for\n"
                          "as many points as you can: the highest\n"
                          "score possible is 13,700.\n"
                          "\n"
                          "In the LOW SCORING GAME you play for\n"
                          "as few points as you can: the lowest\n"
                          "score possible is 340.\n"
                          "\n"
                          "Choose a time limit if you like to play\n"
                          "against the clock.\n"
                          "\n"
                          "Rules, hints and news are on our web page:\n"
                          "%1\n"
                          "\n"
                          "Good luck!")
        .arg(webAddress);
}

TDirectPlayForm::TDirectPlayForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DirectPlayForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    setModal(true);
    setFont(ArialBold(FormPixels));
    setFixedSize(ClientWidth, ClientHeight);

    NameGroupBox_ = MakeGroupBox(this, "NameGroupBox", QStringLiteral(" Enter Your Name "), {8, 3, 292, 49});
    PlayerNameEdit_ = new QLineEdit(NameGroupBox_);
    PlayerNameEdit_->setObjectName(QStringLiteral("PlayerNameEdit"));
    PlayerNameEdit_->setGeometry(8, 16, 276, 23);
    PlayerNameEdit_->setMaxLength(MaxNameLength);

    GameTypeGroup_ = MakeGroupBox(this, "GameTypeGroup", QStringLiteral(" Select Game Time"), {8, 55, 292, 89});
    timeButtons_ = new QButtonGroup(this);
    for (int i = 0; i < TimeOptionCount; ++i) {
        // Rows are 18 pixels apart: the last one, i = 3, starts at 14 + 54 = 68 and ends at 86,
        // inside the box's height of 89.
        QRadioButton* radio = MakeRadio(GameTypeGroup_, QStringLiteral("TimeOption%1").arg(i),
                                        QString::fromLatin1(TimeOptionCaptions[static_cast<std::size_t>(i)]),
                                        {8, 14 + 18 * i, 276, 18});
        // The id given here is what TimeIndex returns.
        timeButtons_->addButton(radio, i);
        timeOptions_[static_cast<std::size_t>(i)] = radio;
    }

    RadioGroup1_ = MakeGroupBox(this, "RadioGroup1", QStringLiteral("Select Game Type"), {8, 144, 293, 33});
    // The two options lie on the frame, as children of the dialog, and form one group.
    HighScoreOpt_ = MakeRadio(this, QStringLiteral("HighScoreOpt"), QStringLiteral("&High Scoring Game"),
                              {16, 157, 137, 17});
    // Three pixels wider than the design: Qt's radio mark takes more room than the Windows one.
    LowScoreOpt_ = MakeRadio(this, QStringLiteral("LowScoreOpt"), QStringLiteral("&Low Scoring Game"),
                             {156, 157, 136, 17});
    scoreButtons_ = new QButtonGroup(this);
    scoreButtons_->addButton(HighScoreOpt_);
    scoreButtons_->addButton(LowScoreOpt_);
    // The group is exclusive, so from here on exactly one of the two is checked, and Choice needs
    // to read only this one.
    HighScoreOpt_->setChecked(true);

    BitBtn1_ = MakeButton(this, "BitBtn1", QStringLiteral("&START"), {312, 9, 113, 112});
    BitBtn1_->setIcon(CheckGlyph());
    // Enter in the name field presses START.
    BitBtn1_->setDefault(true);
    CancelBtn_ = MakeButton(this, "CancelBtn", QStringLiteral("&QUIT"), {312, 128, 113, 49});
    CancelBtn_->setIcon(CrossGlyph());
    // Otherwise QUIT would become the default button on getting the focus, and Enter would then
    // quit.
    CancelBtn_->setAutoDefault(false);
    connect(BitBtn1_, &QPushButton::clicked, this, &TDirectPlayForm::BitBtn1Click);
    connect(CancelBtn_, &QPushButton::clicked, this, &TDirectPlayForm::CancelBtnClick);

    Memo1_ = new QTextEdit(this);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setGeometry(8, 183, 417, 354);
    Memo1_->setReadOnly(true);
    Memo1_->setAcceptRichText(false);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1_->palette();
    // The text gets the colour of a button as its background, so it does not look like a field to
    // type in.
    memoPalette.setColor(QPalette::Base, palette().color(QPalette::Button));
    Memo1_->setPalette(memoPalette);
    // Lets eventFilter notice when the text receives the focus.
    Memo1_->installEventFilter(this);
    // A first text without an address, shown until SetInformation is called with another.
    SetInformation(InformationText(QString()));

    // The Tab key goes from the name through the four times to QUIT, START, the text and the two
    // scoring options. Each call links to the widget placed by the call before, so the calls have
    // to stay in this order.
    setTabOrder(PlayerNameEdit_, timeOptions_[0]);
    for (std::size_t i = 1; i < timeOptions_.size(); ++i)
        setTabOrder(timeOptions_[i - 1], timeOptions_[i]);
    setTabOrder(timeOptions_.back(), CancelBtn_);
    setTabOrder(CancelBtn_, BitBtn1_);
    setTabOrder(BitBtn1_, Memo1_);
    setTabOrder(Memo1_, HighScoreOpt_);
    setTabOrder(HighScoreOpt_, LowScoreOpt_);
}

void TDirectPlayForm::SetInformation(const QString& text)
{
    // Sets the text before the centring: the alignment belongs to the paragraphs of the document,
    // and new text brings new paragraphs.
    Memo1_->setPlainText(text);
    QTextCursor cursor(Memo1_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Merging changes the alignment alone and leaves the other paragraph settings as they are.
    cursor.mergeBlockFormat(centred);
}

QRadioButton* TDirectPlayForm::TimeOption(int index) const
{
    return index >= 0 && index < TimeOptionCount ? timeOptions_[static_cast<std::size_t>(index)] : nullptr;
}

TSetupChoice TDirectPlayForm::Ask(const TSetupFields& fields)
{
    // Fills the controls before exec shows them, and clears the start mark of an earlier opening.
    FormActivate(fields);
    // Centred on the screen, not on the main window, which may sit in a corner.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    exec();
    // Read after either button: after QUIT the choice still holds the fields' contents, but bStart
    // is false.
    return Choice();
}

void TDirectPlayForm::FormActivate(const TSetupFields& fields)
{
    bStarted_ = false;
    PlayerNameEdit_->setText(fields.Name.left(MaxNameLength));
    // Takes any number: a negative one leaves no time checked, one above 3 checks the last.
    SelectTimeOption(fields.iGameTimeChoice);
    (fields.bHighScoringGame ? HighScoreOpt_ : LowScoreOpt_)->setChecked(true);
    // Typing replaces the whole name.
    PlayerNameEdit_->setSelection(0, static_cast<int>(PlayerNameEdit_->text().size()));
    PlayerNameEdit_->setFocus(Qt::OtherFocusReason);
}

void TDirectPlayForm::SelectTimeOption(int index)
{
    if (index < 0) {
        // An exclusive group never lets its last checked button go.
        timeButtons_->setExclusive(false);
        for (QRadioButton* radio : timeOptions_)
            radio->setChecked(false);
        // Made exclusive again once all are unchecked, or several times could be checked together.
        timeButtons_->setExclusive(true);
        return;
    }
    // An index past the end is brought down to the last option: 7 becomes min(7, 3) = 3, Expert.
    timeOptions_[static_cast<std::size_t>(std::min(index, TimeOptionCount - 1))]->setChecked(true);
}

int TDirectPlayForm::TimeIndex() const
{
    // Gives -1 when no option is checked, the same sign for "none" that SelectTimeOption and
    // TimeCaption understand.
    return timeButtons_->checkedId();
}

TSetupChoice TDirectPlayForm::Choice() const
{
    TSetupChoice choice;
    choice.bStart = bStarted_;
    choice.Name = PlayerNameEdit_->text();
    choice.iGameTimeChoice = TimeIndex();
    choice.bHighScoringGame = HighScoreOpt_->isChecked();
    return choice;
}

void TDirectPlayForm::BitBtn1Click()
{
    // Without a name the game does not start: the player is told, the focus returns to the name
    // and the dialog stays open with bStarted_ still false.
    if (PlayerNameEdit_->text().isEmpty()) {
        boxes_->Tell(this, TDialogBoxes::TKind::Information, QStringLiteral("Tarnwick"),
                     QString::fromLatin1(EmptyNameMessage));
        PlayerNameEdit_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Set before the dialog closes, because Choice reads it as soon as exec returns.
    bStarted_ = true;
    // The base class is named on purpose: this form's own accept() calls this method, so an
    // unqualified call would never end.
    QDialog::accept();
}

void TDirectPlayForm::CancelBtnClick()
{
    bStarted_ = false;
    // Named for the same reason as in BitBtn1Click, since reject() leads back here.
    QDialog::reject();
}

void TDirectPlayForm::accept()
{
    // A dialog accepted by any way other than the button still has its name checked.
    BitBtn1Click();
}

void TDirectPlayForm::reject()
{
    // Escape arrives here and counts as QUIT.
    CancelBtnClick();
}

// Sends the focus on as soon as the text gets it. Tab from START moves to the next widget in the
// order, High or Low Scoring Game; Shift+Tab or a mouse click puts the focus on START instead.
void TDirectPlayForm::Memo1Enter(Qt::FocusReason reason)
{
    // The text never keeps the focus. Tabbing forward from START goes on past
    // it, so the scoring options stay within reach of the Tab key.
    if (reason == Qt::TabFocusReason)
        focusNextChild();
    else
        BitBtn1_->setFocus(Qt::OtherFocusReason);
}

bool TDirectPlayForm::eventFilter(QObject* watched, QEvent* event)
{
    // The object is compared first, so other watched widgets are left alone, and the type makes
    // the cast to QFocusEvent valid.
    if (watched == Memo1_ && event->type() == QEvent::FocusIn)
        Memo1Enter(static_cast<QFocusEvent*>(event)->reason());
    return QDialog::eventFilter(watched, event);
}

} // namespace tarnwick
