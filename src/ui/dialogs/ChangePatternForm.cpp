/*
 * Lets the player pick one of ten pictures by clicking it and reports its number. The constructor
 * puts a label in each lowered panel, tags it with its number and routes its events to
 * eventFilter, since a QLabel has no click signal. A left release inside a picture goes through
 * Image1Click, which stores the number in iChosen_ and accepts the dialog. FormActivate has to run
 * before each opening, as Choose does, because iChosen_ keeps its value between openings.
 */
#include "dialogs/ChangePatternForm.h"
#include "controls/UiFonts.h"

#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tarnwick {

namespace {

// A panel is two pixels larger each way than its picture, which leaves room for the one-pixel
// bevel on all sides.
constexpr int PanelWidth = 48;
constexpr int PanelHeight = 53;
constexpr int PictureWidth = 46;
constexpr int PictureHeight = 51;
constexpr int GlyphSize = 16;

// Top-left corners of the ten lowered panels, picture 1 first: 1 ... 4 and 9
// on the top row, 5 ... 8 and 10 on the bottom row.
constexpr QPoint PanelPlaces[TChangePatternForm::PictureCount] = {{8, 16},  {59, 16},  {110, 16}, {161, 16}, {8, 72},
                                                                  {59, 72}, {110, 72}, {161, 72}, {211, 16}, {211, 72}};

// A red cross, the mark of a button that changes nothing.
QIcon CancelGlyph(qreal dpr)
{
    // The pixmap is sized in device pixels and drawn in logical ones: at a ratio of 1.5 it has 24
    // x 24 pixels, while the cross keeps its 16 x 16 coordinates.
    QPixmap pixmap(qRound(GlyphSize * dpr), qRound(GlyphSize * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The wide dark stroke comes first and the narrow bright one on top, which leaves a dark edge
    // of (4.2 - 2.4) / 2 = 0.9 on each side.
    for (const auto& [pen, width] : {std::pair{QColor(110, 0, 0), 4.2}, std::pair{QColor(220, 30, 30), 2.4}}) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace

TChangePatternForm::TChangePatternForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ChangePatternForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    setFont(ArialBold(12));
    setFixedSize(ClientWidth, ClientHeight);

    GroupBox1 = new QGroupBox(QString::fromLatin1(GroupCaption), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 265, 129);
    for (int n = 1; n <= PictureCount; ++n) {
        auto* panel = new QFrame(GroupBox1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        // Numbers start at 1 and array places at 0: picture 9 takes PanelPlaces[8], the corner
        // (211, 16).
        panel->setGeometry(QRect(PanelPlaces[n - 1], QSize(PanelWidth, PanelHeight)));
        auto* image = new QLabel(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        image->setGeometry(1, 1, PictureWidth, PictureHeight);
        // The filter reads this number back to learn which picture was clicked.
        image->setProperty("Tag", n);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        images_[static_cast<std::size_t>(n - 1)] = image;
    }

    Label1 = new QLabel(QString::fromLatin1(JokerNote), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(272, 48, 89, 81);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);

    CancelBtn_ = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn_->setObjectName(QStringLiteral("BitBtn1"));
    CancelBtn_->setGeometry(272, 8, 89, 33);
    CancelBtn_->setIcon(CancelGlyph(devicePixelRatioF()));
    CancelBtn_->setIconSize(QSize(GlyphSize, GlyphSize));
    // Rejecting leaves iChosen_ at the 0 set by FormActivate, which is the answer for no choice.
    connect(CancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

void TChangePatternForm::SetPictures(const std::array<QImage, PictureCount>& pictures)
{
    for (std::size_t i = 0; i < images_.size(); ++i)
        images_[i]->setPixmap(QPixmap::fromImage(pictures[i]));
}

void TChangePatternForm::PlaceOnScreen(const QScreen* screen)
{
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size includes the title bar where the window system has reported one; it is never
    // taken smaller than the window itself.
    const QSize frame = frameGeometry().size().expandedTo(size());
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

int TChangePatternForm::Choose()
{
    // Must come before exec, or a cancelled dialog would return the choice of the opening before.
    FormActivate();
    exec();
    return iChosen_;
}

void TChangePatternForm::FormActivate()
{
    iChosen_ = 0;
    CancelBtn_->setFocus();
}

void TChangePatternForm::Image1Click(int tag)
{
    if (tag < 1 || tag > PictureCount)
        return;
    iChosen_ = tag;
    accept();
}

QLabel* TChangePatternForm::Image(int n) const
{
    return n >= 1 && n <= PictureCount ? images_[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool TChangePatternForm::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, because only mouse events may be read as QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // An object without the property gives 0, which falls outside 1 ... 10 and is passed on.
        // The release also reaches the label when the button is let go elsewhere, so the position
        // is checked: dragging off a picture before releasing chooses nothing.
        const int tag = watched->property("Tag").toInt();
        if (tag >= 1 && tag <= PictureCount &&
            static_cast<QWidget*>(watched)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            Image1Click(tag);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarnwick
