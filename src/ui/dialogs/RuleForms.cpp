/*
 * Builds the game's modal rule dialogs from fixed pixel layouts: frames, example cards, arrows,
 * checks and crosses, and a Continue button. The shared base class keeps a list of the card and
 * mark labels that the derived constructors place, and these labels stay blank until a drawing
 * pass fills them from a card image list. The holder at the end makes the forms up front, indexed
 * by dialog, so the pictures must be drawn before a form is first shown. Showing a form sets its
 * caption and blocks until the player closes it.
 */
#include "dialogs/RuleForms.h"
#include "controls/UiFonts.h"

#include "art/ImageList.h"
#include "board/BoardTypes.h"

#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

namespace tarnwick {

namespace {

const QColor ArrowBlue(0, 64, 224);
const QColor ArrowEdge(0, 24, 120);
const QColor CheckGreen(0, 160, 32);
const QColor CrossRed(216, 0, 0);

// The passing rules are text alone: a size that fills their labels reads better.
constexpr int TextPixels = 13;

// The panels of the three example frames: 47 x 52, lowered, holding a 45 x 50 picture.
constexpr QSize ExamplePanel(47, 52);
constexpr QSize ExamplePicture(45, 50);
// The hand table's panels: 46 x 48, 50 pixels apart; the picture fills the panel inside its bevel.
constexpr QSize TablePanel(46, 48);
constexpr QSize TablePicture(44, 46);
constexpr int TableStep = 50;

// Left and Top are the corner of the lowered panel within the example frame; the picture sits
// inside it. Tag goes to the image list's Draw unchanged.
struct TPlacedCard {
    int Tag;
    int Left;
    int Top;
};

// Name becomes the label's object name, which TRuleForm::Mark searches by, so it has to be unique
// within one form.
struct TPlacedMark {
    const char* Name;
    TRuleMark Mark;
    int Left;
    int Top;
};

// The example boards: picture indexes of the card image list (57 + code is a
// highlighted face) and places within the example frame.
const TPlacedCard InvalidHandCards[] = {
    {24, 72, 64}, {30, 120, 64}, {35, 168, 64}, {36, 216, 64}, {41, 264, 64}, {31, 120, 116}, {34, 168, 116},
};
// Places follow from the cards. The second row starts at top 116 and its last panel ends at 168 +
// 47 = 215, so the cross at 223 stands just right of it. The columns end at 116 + 52 = 168, so
// their checks sit at 173. Moving a card means moving its marks too.
const TPlacedMark InvalidHandMarks[] = {
    {"CardRight1Image", rmRightArrow, 31, 74},  {"CardCheck3Image", rmCheck, 319, 73},
    {"CardRight2Image", rmRightArrow, 79, 127}, {"CardCrossImage", rmCross, 223, 129},
    {"CardDown1Image", rmDownArrow, 127, 26},   {"CardCheck1Image", rmCheck, 127, 173},
    {"CardDown2Image", rmDownArrow, 176, 26},   {"CardCheck2Image", rmCheck, 176, 173},
};

// The last two cards share the column at 216 with a card of the top row, but nothing lies at top
// 116 in that column. That hole is what makes the hand unconnected.
const TPlacedCard HandMustConnectCards[] = {
    {24, 72, 64},  {30, 120, 64},  {35, 168, 64},  {36, 216, 64},
    {41, 264, 64}, {31, 120, 116}, {14, 216, 172}, {12, 216, 224},
};
// CardDown2Image, at 224, 130, fills the hole in the column, and the cross at top 285 stands below
// its last card, which ends at 224 + 52 = 276.
const TPlacedMark HandMustConnectMarks[] = {
    {"CardRight1Image", rmRightArrow, 31, 74}, {"CardCheck2Image", rmCheck, 319, 73},
    {"CardDown1Image", rmDownArrow, 127, 26},  {"CardCheck1Image", rmCheck, 127, 173},
    {"CardDown2Image", rmDownArrow, 224, 130}, {"CardCrossImage", rmCross, 223, 285},
};

// 81 is 57 + 24: the highlighted face of the very card that stands first in the row. The two
// arrows of the marks below stand over this pair.
const TPlacedCard CardTwiceCards[] = {
    {24, 56, 72}, {81, 104, 72}, {25, 152, 72}, {33, 200, 72}, {32, 248, 72},
};
const TPlacedMark CardTwiceMarks[] = {
    {"CardDown1Image", rmDownArrow, 63, 26},
    {"CardDown2Image", rmDownArrow, 112, 26},
};

// Place is measured in the dialog's outer frame, FirstLeft within the group's own box. Only the
// points in the title come from Category; Name and Tags are not checked against it, so the three
// must be kept in step by hand.
struct THandGroup {
    const char* Name;
    THandCategory Category;
    QRect Place;
    int FirstLeft;
    std::vector<int> Tags;
};

// A box must be wide enough for its row of panels. Five cards from 8 end at 8 + 4 * 50 + 46 = 254,
// inside the 261 or 262 of the five-card boxes.
const THandGroup HandGroups[] = {
    {"Pair", hcTwoOfAKind, {8, 16, 111, 73}, 8, {50, 51}},
    {"Two Pair", hcTwoPair, {128, 16, 212, 73}, 8, {25, 26, 7, 6}},
    {"Three of a kind", hcThreeOfAKind, {348, 16, 162, 73}, 9, {38, 36, 37}},
    {"Straight", hcStraight, {8, 96, 262, 73}, 8, {12, 17, 22, 27, 28}},
    {"Flush", hcFlush, {279, 96, 261, 73}, 8, {28, 4, 48, 32, 12}},
    {"House", hcHouse, {8, 176, 262, 73}, 8, {26, 27, 25, 7, 6}},
    {"Four of a kind", hcFourOfAKind, {279, 176, 214, 73}, 8, {20, 21, 22, 23}},
    {"Straight Flush", hcStraightFlush, {8, 256, 262, 73}, 8, {47, 43, 39, 35, 31}},
    {"Royal Flush", hcRoyalFlush, {279, 256, 261, 73}, 8, {17, 13, 9, 5, 1}},
};

} // namespace

// Moves the titles of the frames it is set on a few pixels in from their left edge.
class TRuleForm::TTitleIndentStyle : public QProxyStyle {
public:
    // QWidget::setStyle takes no ownership, so the style is made a child of its owner and is
    // deleted with it.
    explicit TTitleIndentStyle(QObject* owner) { setParent(owner); }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        // The base style lays out the group box first; only the title's rectangle is then shifted,
        // and other controls and parts pass through as they are.
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel)
            r.translate(TitleIndent, 0);
        return r;
    }

private:
    static constexpr int TitleIndent = 4;
};

// ---------------------------------------------------------------- TRuleForm

TRuleForm::TRuleForm(const char* className, const QString& caption, QSize client, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The title hint alone, with no system menu or close button asked for, leaves Continue and the
    // Escape key as the ways out. Fixing the size here also matters to the derived constructors:
    // they use rect() for their outermost frame, and it already equals the client size.
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(caption);
    // Kept because Captioned overwrites the window title and must be able to put this one back.
    defaultCaption_ = caption;
    setModal(true);
    setFont(ArialBold(FontPixels));
    setFixedSize(client);
}

// Escape reaches a QDialog as reject; passing it on to accept makes it end the form with the same
// result as Continue.
void TRuleForm::reject()
{
    accept();
}

// Centres the form on the free area of its screen at each show. With an area of 1920 x 1080 at 0,
// 0 the centre is 959, 539, so a form of 419 x 241 goes to 750, 419.
void TRuleForm::showEvent(QShowEvent* event)
{
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Called after the move: QDialog places a dialog by its parent only if it has not been moved
    // already, so the position set above holds.
    QDialog::showEvent(event);
}

// The geometry is relative to the parent, which may be the form or another frame. The parent owns
// the new box.
QGroupBox* TRuleForm::AddFrame(QWidget* parent, const char* name, const QString& title, QRect geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // A frame filling the dialog would put its title against the window's edge.
    if (parent == this) {
        // Made on first use and shared by the form's outermost frames; nested frames keep the
        // ordinary style.
        if (!titleIndent_)
            titleIndent_ = new TTitleIndentStyle(this);
        box->setStyle(titleIndent_);
    }
    return box;
}

// Adds a sunken panel with an empty label inside and records the label with its tag for
// DrawRuleExample. Panel and label take the same number, counted from 1 over the whole form, so
// cards_ may grow only after both are named.
void TRuleForm::AddExampleCard(QWidget* frame, int tag, QRect panel, QSize picture)
{
    auto* bevel = new QFrame(frame);
    bevel->setObjectName(QStringLiteral("CardPanel%1").arg(cards_.size() + 1));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(panel);
    auto* image = new QLabel(bevel);
    image->setObjectName(QStringLiteral("CardImage%1").arg(cards_.size() + 1));
    image->setAlignment(Qt::AlignCenter);
    // Centres the picture in its panel: (47 - 45) / 2 = 1 and (52 - 50) / 2 = 1, which leaves the
    // one-pixel bevel visible all round.
    image->setGeometry((panel.width() - picture.width()) / 2, (panel.height() - picture.height()) / 2, picture.width(),
                       picture.height());
    cards_.push_back({tag, image});
}

// Places a blank square label; its picture comes with DrawRuleExample, chosen by the mark recorded
// here.
void TRuleForm::AddMark(QWidget* frame, const char* name, TRuleMark mark, int left, int top)
{
    auto* image = new QLabel(frame);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(left, top, MarkSize, MarkSize);
    marks_.push_back({mark, image});
}

// Default button, so Enter closes the form as a click does. continue_ holds the latest button
// only; each form adds one.
QPushButton* TRuleForm::AddContinueButton(QWidget* parent, const QString& text, QRect geometry)
{
    continue_ = new QPushButton(text, parent);
    continue_->setGeometry(geometry);
    continue_->setDefault(true);
    continue_->setAutoDefault(true);
    QIcon glyph;
    // Two renderings of the same 16-unit glyph, 16 and 32 pixels wide, let the icon stay sharp on
    // ordinary and doubled displays.
    for (const qreal ratio : {1.0, 2.0})
        glyph.addPixmap(QPixmap::fromImage(MarkImage(rmCheck, ratio, 16)));
    continue_->setIcon(glyph);
    continue_->setIconSize({16, 16});
    connect(continue_, &QPushButton::clicked, this, &QDialog::accept);
    return continue_;
}

// Finds a mark by its object name; the first match wins, and an unknown name gives nullptr.
QLabel* TRuleForm::Mark(const char* name) const
{
    for (const TMarkControl& control : marks_)
        if (control.Image->objectName() == QLatin1String(name))
            return control.Image;
    return nullptr;
}

// Fills the card and mark labels added so far. It may be called again, for instance with another
// image list: each label's pixmap is simply replaced.
void TRuleForm::DrawRuleExample(const TImageList& CardImageList)
{
    const qreal cardRatio = CardImageList.DevicePixelRatio();
    const QSize cardSize = CardImageList.ImageSize();
    for (const TExampleCard& card : cards_) {
        // Allocated in device pixels, then given the ratio, so that Draw works in logical units
        // and the label shows the card at its logical size.
        QImage bitmap(cardSize * cardRatio, QImage::Format_ARGB32_Premultiplied);
        bitmap.setDevicePixelRatio(cardRatio);
        bitmap.fill(Qt::transparent);
        // An empty image size gives a null bitmap, on which no painter can start; the label then
        // gets an empty pixmap. The inner scope ends the painter before the bitmap is converted.
        if (!bitmap.isNull()) {
            QPainter painter(&bitmap);
            CardImageList.Draw(painter, 0, 0, card.Tag);
        }
        card.Image->setPixmap(QPixmap::fromImage(bitmap));
    }

    const qreal markRatio = devicePixelRatioF();
    // Each kind of mark is drawn once and shared by its labels. The enumerators from rmDownArrow
    // to rmCross serve as indexes, so they must stay within 0 to 3; a fifth mark needs a larger
    // array and a new loop end.
    std::array<QImage, 4> ImageList1;
    for (int mark = rmDownArrow; mark <= rmCross; ++mark)
        ImageList1[static_cast<std::size_t>(mark)] = MarkImage(static_cast<TRuleMark>(mark), markRatio);
    for (const TMarkControl& control : marks_) {
        // On a transparent ground the mark stands on whatever the frame is painted with;
        // a filled square would show where the style shades the frame.
        control.Image->setPixmap(QPixmap::fromImage(ImageList1[static_cast<std::size_t>(control.Mark)]));
    }
}

QImage TRuleForm::MarkImage(TRuleMark mark, qreal devicePixelRatio, int size)
{
    // The size is logical: 16 at a ratio of 2 gives 32 x 32 pixels. The painter then scales by 16
    // / 32 = 0.5, so grid point 27, 7 falls at 13.5, 3.5 in logical units and on pixel 27, 7.
    QImage image(QSize(size, size) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32 x 32 grid and scaled to the size asked for.
    p.scale(size / 32.0, size / 32.0);
    switch (mark) {
    case rmDownArrow:
    case rmRightArrow: {
        QPainterPath arrow;
        arrow.moveTo(12, 2);
        arrow.lineTo(20, 2);
        arrow.lineTo(20, 16);
        arrow.lineTo(28, 16);
        arrow.lineTo(16, 30);
        arrow.lineTo(4, 16);
        arrow.lineTo(12, 16);
        arrow.closeSubpath();
        if (mark == rmRightArrow) {
            // The down arrow turned a quarter counter-clockwise about the middle.
            QTransform turn;
            // QTransform applies the last call first: the middle goes to the origin, the turn is
            // made, and the middle returns. The tip at 16, 30 thus lands at 30, 16, pointing
            // right.
            turn.translate(16, 16);
            turn.rotate(-90);
            turn.translate(-16, -16);
            arrow = turn.map(arrow);
        }
        p.setPen(QPen(ArrowEdge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ArrowBlue);
        p.drawPath(arrow);
        break;
    }
    case rmCheck: {
        QPainterPath check;
        check.moveTo(5, 17);
        check.lineTo(13, 25);
        check.lineTo(27, 7);
        // Half the pen's width, 2.75, reaches past each end of the path, so the end at 27
        // stretches to 29.75 and still fits the 32-unit grid.
        p.setPen(QPen(CheckGreen, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
        break;
    }
    case rmCross:
        p.setPen(QPen(CrossRed, 5.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
        break;
    }
    return image;
}

// ---------------------------------------------------------------- the five forms

TInvalidHandForm::TInvalidHandForm(QWidget* parent)
    : TRuleForm(RuleDialogClassName(TRuleDialog::InvalidHand), QString::fromLatin1(Caption), {419, 241}, parent)
{
    // The example frame is made before the button, and both are children of this frame, so the
    // button is stacked above the example where they overlap.
    QGroupBox* outer = AddFrame(this, "GroupBox1",
                                QStringLiteral(
                                    "All hands, horizontally and vertically, must be valid 'Tarnwick' hands"),
                                rect());
    QGroupBox* example = AddFrame(outer, "GroupBox2", QStringLiteral("Example of an invalid hand"), {16, 16, 387, 217});
    for (const TPlacedCard& card : InvalidHandCards)
        AddExampleCard(example, card.Tag, {{card.Left, card.Top}, ExamplePanel}, ExamplePicture);
    for (const TPlacedMark& mark : InvalidHandMarks)
        AddMark(example, mark.Name, mark.Mark, mark.Left, mark.Top);
    // Placed in the outer frame: it stands in the example's empty lower right corner.
    AddContinueButton(outer, QStringLiteral("&Continue"), {264, 184, 130, 41});
}

THandMustConnectForm::THandMustConnectForm(QWidget* parent)
    : TRuleForm(RuleDialogClassName(TRuleDialog::HandMustConnect), QString::fromLatin1(Caption), {427, 410}, parent)
{
    QGroupBox* outer = AddFrame(this, "GroupBox1",
                                QStringLiteral(
                                    "All card hands placed must connect to existing card hands on the board"),
                                rect());
    QGroupBox* example = AddFrame(outer, "GroupBox2", QStringLiteral("Example of an invalid hand"), {16, 16, 387, 333});
    for (const TPlacedCard& card : HandMustConnectCards)
        AddExampleCard(example, card.Tag, {{card.Left, card.Top}, ExamplePanel}, ExamplePicture);
    for (const TPlacedMark& mark : HandMustConnectMarks)
        AddMark(example, mark.Name, mark.Mark, mark.Left, mark.Top);
    // Below the example frame, which ends at 16 + 333 = 349.
    AddContinueButton(outer, QStringLiteral("&Continue"), {144, 360, 129, 41});
}

TCardTwiceForm::TCardTwiceForm(QWidget* parent)
    : TRuleForm(RuleDialogClassName(TRuleDialog::CardTwice), QString::fromLatin1(Caption), {382, 211}, parent)
{
    QGroupBox* outer = AddFrame(this, "GroupBox1",
                                QStringLiteral("The same card cannot be used twice in a valid 'Tarnwick' hand"),
                                rect());
    QGroupBox* example = AddFrame(outer, "GroupBox2", QStringLiteral("Example of an invalid hand"), {16, 16, 345, 185});
    for (const TPlacedCard& card : CardTwiceCards)
        AddExampleCard(example, card.Tag, {{card.Left, card.Top}, ExamplePanel}, ExamplePicture);
    for (const TPlacedMark& mark : CardTwiceMarks)
        AddMark(example, mark.Name, mark.Mark, mark.Left, mark.Top);
    // In the example frame, under the cards: in the outer frame it would cover their lower edge.
    AddContinueButton(example, QStringLiteral("&Continue"), {111, 136, 130, 41});
}

TNoValidHandsForm::TNoValidHandsForm(QWidget* parent)
    : TRuleForm(RuleDialogClassName(TRuleDialog::NoValidHands), QString::fromLatin1(HelpCaption), {547, 382}, parent)
{
    QGroupBox* frame = AddFrame(this, "GroupBox1", QStringLiteral("Here are the valid \"Tarnwick\" hands"), rect());
    // The outer frame is GroupBox1, so the nine groups become GroupBox2 to GroupBox10 in table
    // order.
    int group = 2;
    for (const THandGroup& hand : HandGroups) {
        // The points come from the one hand table, so the help can never disagree with the scoring.
        const QString title = QStringLiteral("%1  [%2 points]")
                                  .arg(QString::fromLatin1(hand.Name))
                                  .arg(HandPoints[static_cast<std::size_t>(hand.Category)]);
        // Held in a variable because AddFrame takes a bare pointer, which must stay valid during
        // the call.
        const QByteArray name = QStringLiteral("GroupBox%1").arg(group++).toLatin1();
        QGroupBox* box = AddFrame(frame, name.constData(), title, hand.Place);
        // The left edge restarts in each box: a pair starting at 8 has its panels at 8 and 58.
        int left = hand.FirstLeft;
        for (const int tag : hand.Tags) {
            AddExampleCard(box, tag, {{left, 18}, TablePanel}, TablePicture);
            left += TableStep;
        }
    }
    AddContinueButton(frame, QStringLiteral("&Continue"), {216, 344, 129, 33});
}

TKnockingRulesForm::TKnockingRulesForm(QWidget* parent)
    : TRuleForm(RuleDialogClassName(TRuleDialog::KnockingRules), QString::fromLatin1(Caption), {427, 411}, parent)
{
    // This form is text on a plain panel: it records no cards or marks, so there is nothing for
    // DrawRuleExample to fill.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // Lowered outside, raised inside: an etched edge.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(rect());

    // The geometry is in the panel's coordinates. The text wraps but the label does not grow, so a
    // longer text needs a taller rectangle here.
    const auto label = [panel](const char* name, const char* text, QRect geometry) {
        auto* l = new QLabel(QString::fromLatin1(text), panel);
        l->setFont(ArialBold(TextPixels));
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    QLabel* title = label("Label1", "Passing Rules", {0, 24, 425, 25});
    QFont titleFont = ArialBold(16);
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    // Starts from the label's own palette so that only the text colour changes.
    QPalette black = title->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    title->setPalette(black);
    label("Label2",
          "If there are no cards left in the deck during play, you may pass.  Play moves on to the next player.",
          {66, 64, 294, 65});
    label("Label3",
          "If all the players pass, the game ends and the player(s) with the least amount of cards take 10 points "
          "from all the other players for every additional card the other players hold in their hands.",
          {66, 128, 294, 105});
    label("Label4",
          "If there are cards left in the deck, you MUST either make a move or swap some of your cards.  You can "
          "swap by dragging a card or cards from your hand onto the card deck, and pressing the OK button when you "
          "are ready to proceed.",
          {66, 232, 294, 121});
    AddContinueButton(panel, QStringLiteral("Continue"), {152, 368, 129, 33})->setObjectName(QStringLiteral("BitBtn1"));
}

// ---------------------------------------------------------------- TRuleForms

TRuleForms::TRuleForms(QWidget* parent)
{
    // All forms are built at once, each stored under its own enumerator. With a parent they are
    // its children and are deleted with it. A new dialog needs its entry here before Form can
    // return it.
    forms_[static_cast<std::size_t>(TRuleDialog::NoValidHands)] = new TNoValidHandsForm(parent);
    forms_[static_cast<std::size_t>(TRuleDialog::InvalidHand)] = new TInvalidHandForm(parent);
    forms_[static_cast<std::size_t>(TRuleDialog::HandMustConnect)] = new THandMustConnectForm(parent);
    forms_[static_cast<std::size_t>(TRuleDialog::KnockingRules)] = new TKnockingRulesForm(parent);
    forms_[static_cast<std::size_t>(TRuleDialog::CardTwice)] = new TCardTwiceForm(parent);
}

TRuleForm* TRuleForms::Form(TRuleDialog dialog) const
{
    // A value beyond the table gives nullptr instead of reading past its end.
    const auto index = static_cast<std::size_t>(dialog);
    return index < forms_.size() ? forms_[index] : nullptr;
}

void TRuleForms::DrawRuleExamples(const TImageList& CardImageList)
{
    // The passing rules are left out, having no pictures. Form's result is used unchecked, which
    // relies on the constructor having filled these four places.
    for (const TRuleDialog dialog :
         {TRuleDialog::CardTwice, TRuleDialog::InvalidHand, TRuleDialog::NoValidHands, TRuleDialog::HandMustConnect})
        Form(dialog)->DrawRuleExample(CardImageList);
}

// Blocks in exec until the form is closed; a dialog without a form does nothing.
void TRuleForms::Show(TRuleDialog dialog, const QString& caption)
{
    // The window's focus keeper gives the keyboard back when it closes.
    if (TRuleForm* form = Captioned(dialog, caption))
        form->exec();
}

// Sets the title on every call, so a caption lasts for one showing only: after Show with "Help", a
// Show with an empty caption brings back the form's default.
TRuleForm* TRuleForms::Captioned(TRuleDialog dialog, const QString& caption) const
{
    TRuleForm* form = Form(dialog);
    if (form)
        form->setWindowTitle(caption.isEmpty() ? form->DefaultCaption() : caption);
    return form;
}

} // namespace tarnwick
