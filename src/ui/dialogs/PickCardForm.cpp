/*
 * Lets the player choose one playing card from a grid painted with the pictures of an image list.
 * Each showing runs FormActivate, which sizes the window, asks which cards are barred for the
 * square given to ForSquare, paints the grid and confines the pointer to it. Mouse moves and arrow
 * keys steer a single highlight, and a click on it or a confirming key turns its card into the
 * answer. While a card can be picked, Escape and closing are refused. Hiding the window frees the
 * pointer and puts it back where it was at the opening.
 */
#include "dialogs/PickCardForm.h"
#include "controls/UiFonts.h"

#include "CursorConfinement.h"
#include "art/ImageList.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace tarnwick {

namespace {

// The first picture of the highlighted faces, at 57 + code.
constexpr int HighlightedFaces = 57;
// Card codes run from 0 to 51 and index both excluded_ and the pictures.
constexpr int CardCount = 52;
// The lowered panel's bevel: the grid starts one pixel in.
constexpr int PanelBevel = 1;
// Below the Twos: with the rows' overlap the client is 13 x H - 33 high.
constexpr int GridBottomMargin = 3;
// How far inside the grid's edges the pointer is held.
constexpr int PointerInset = 4;

QFont PickerFont(int pixelSize)
{
    return ArialBold(pixelSize);
}

// One-pixel edges drawn as filled strips, so they stay one logical pixel wide
// and inside the rectangle at any device pixel ratio.
void DrawEdges(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // Insetting a very small card can leave nothing to draw: a width of 4 less 2 on each side is
    // 0.
    if (r.width() < 1 || r.height() < 1)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Drawn after the top and left strips, so the bottom right colour wins in the two corners they
    // share.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

TPickCardForm::TPickCardForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      confinement_(new TCursorConfinement(this))
{
    setObjectName(QStringLiteral("PickCardForm"));
    setWindowTitle(QString::fromLatin1(Caption));
    // Makes the dialog modal for show() as well, not just for exec().
    setModal(true);
    setFont(PickerFont(12));

    panel3_ = new QFrame(this);
    panel3_->setObjectName(QStringLiteral("Panel3"));
    panel3_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel3_->setLineWidth(PanelBevel);

    image1_ = new QLabel(panel3_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without tracking, move events come only while a button is held, and the highlight could not
    // follow a hovering pointer.
    image1_->setMouseTracking(true);
    image1_->installEventFilter(this);

    image2_ = new QLabel(panel3_);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No tracking here: while the pointer hovers over the highlight no moves are reported and the
    // highlight stays, until the pointer reaches the grid label again.
    image2_->installEventFilter(this);
    image2_->hide();

    band_ = new QWidget(this);
    band_->setObjectName(QStringLiteral("CaptionBand"));
    band_->setAutoFillBackground(true);
    QPalette bandPalette = band_->palette();
    // Taken from the active colour group and set for all groups, so the band does not change
    // colour when the window loses the focus.
    bandPalette.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    band_->setPalette(bandPalette);

    captionLabel_ = new QLabel(QString::fromLatin1(Caption), band_);
    captionLabel_->setObjectName(QStringLiteral("CaptionLabel"));
    captionLabel_->setFont(PickerFont(19));
    captionLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    captionLabel_->setWordWrap(true);
    QPalette captionPalette = captionLabel_->palette();
    captionPalette.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    captionLabel_->setPalette(captionPalette);

    adviceLabel_ = new QLabel(QString::fromLatin1(Advice), band_);
    adviceLabel_->setObjectName(QStringLiteral("AdviceLabel"));
    adviceLabel_->setFont(PickerFont(15));
    adviceLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    adviceLabel_->setWordWrap(true);

    auto* bandLayout = new QVBoxLayout(band_);
    bandLayout->setContentsMargins(6, 16, 6, 16);
    bandLayout->setSpacing(24);
    bandLayout->addWidget(captionLabel_);
    bandLayout->addWidget(adviceLabel_);
    bandLayout->addStretch(1);

    LayOut();
}

TPickCardForm::~TPickCardForm() = default;

void TPickCardForm::PlaceBeside(const QWidget& mainWindow)
{
    const QRect frame = mainWindow.frameGeometry();
    move(frame.left() + OffsetFromMainWindow, frame.top());
}

void TPickCardForm::ForSquare(int col, int row)
{
    SlotCol = col;
    SlotRow = row;
    // An earlier answer must not survive into the next question. The square has to be set before
    // showing, because FormActivate passes it to excludes_.
    setResult(QDialog::Rejected);
}

QRect TPickCardForm::CellRect(int col, int row) const
{
    // Rows lie closer together than a card is high, so each covers the bottom strip of the one
    // above. With cards of 71 x 96 and an overlap of 3 the step is 93, and column 2, row 1 starts
    // at (142, 93). The lower limit of 1 keeps the division in CodeAt valid for tiny cards.
    const int step = std::max(1, cardHeight_ - RowOverlap);
    return {col * cardWidth_, row * step, cardWidth_, cardHeight_};
}

// Returns -1 outside the grid. Negative positions are refused before dividing, since integer
// division rounds towards zero and would put x = -5 into column 0.
int TPickCardForm::CodeAt(QPoint gridPos) const
{
    const int step = std::max(1, cardHeight_ - RowOverlap);
    if (gridPos.x() < 0 || gridPos.y() < 0 || cardWidth_ <= 0)
        return -1;
    const int col = gridPos.x() / cardWidth_;
    // The Two's row shows its whole card, taller than a row step: the strip
    // below the last step still belongs to it, and nothing lies beyond it.
    if (col >= Columns || gridPos.y() >= CellRect(0, Rows - 1).bottom() + 1)
        return -1;
    // With a step of 93 and cards 96 high, y = 94 gives row 1, the row painted on top there. In
    // the last of 13 rows y = 1210 would give 13, and the limit brings it back to 12.
    const int row = std::min(gridPos.y() / step, Rows - 1);
    return CellCode(col, row);
}

bool TPickCardForm::IsExcluded(int code) const
{
    // A code outside the deck counts as excluded, so callers need no range check and the array is
    // not read out of bounds.
    if (code < 0 || code >= CardCount)
        return true;
    return excluded_[static_cast<std::size_t>(code)];
}

// Decides whether the picker can be answered at all. Confining the pointer and refusing to close
// both depend on it, so that the player is not held in front of a grid without a choice.
bool TPickCardForm::CanPick() const
{
    return bHasPictures_ && std::find(excluded_.begin(), excluded_.end(), false) != excluded_.end();
}

bool TPickCardForm::IsHighlightShown() const
{
    // isHidden() reports the label's own state; isVisible() would also be false whenever the
    // dialog itself is not shown.
    return highlightCode_ >= 0 && !image2_->isHidden();
}

// In global coordinates, so the result is out of date as soon as the window moves.
QRect TPickCardForm::PointerRect() const
{
    // The client area narrowed to the grid's width, kept clear of its edges.
    const QRect grid(mapToGlobal(QPoint(0, 0)), QSize(Columns * cardWidth_, height()));
    return grid.adjusted(PointerInset, PointerInset, -PointerInset, -PointerInset);
}

void TPickCardForm::LayOut()
{
    // The list must hold the plain faces and the highlighted ones, which end at 57 + 52 = 109
    // pictures. With fewer, the card size keeps its previous values, so that the window still gets
    // a layout.
    bHasPictures_ = cardImages_ != nullptr && cardImages_->Width() > 0 && cardImages_->Height() > 0 &&
                    cardImages_->Count() >= HighlightedFaces + CardCount;
    if (bHasPictures_) {
        cardWidth_ = cardImages_->Width();
        cardHeight_ = cardImages_->Height();
    }
    const int gridWidth = Columns * cardWidth_;
    const int clientHeight = CellRect(0, Rows - 1).bottom() + 1 + GridBottomMargin;
    // The band gets what the grid leaves of the width, which is nothing once the grid and its
    // bevel reach ClientWidth.
    const int clientWidth = std::max(ClientWidth, gridWidth + 2 * PanelBevel);
    setFixedSize(clientWidth, clientHeight);

    panel3_->setGeometry(0, 0, gridWidth + 2 * PanelBevel, clientHeight);
    image1_->setGeometry(PanelBevel, PanelBevel, gridWidth, clientHeight - 2 * PanelBevel);
    image2_->resize(cardWidth_, cardHeight_);
    band_->setGeometry(panel3_->width(), 0, clientWidth - panel3_->width(), clientHeight);
}

void TPickCardForm::DrawGrid()
{
    const qreal dpr = bHasPictures_ ? cardImages_->DevicePixelRatio() : devicePixelRatioF();
    const QSize size = image1_->size();
    // Painted at the resolution of the card pictures; with the ratio set on the image, the cell
    // rectangles can stay in logical pixels.
    gridBitmap_ = QImage(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    gridBitmap_.setDevicePixelRatio(dpr);
    const QColor buttonFace = palette().color(QPalette::Button);
    gridBitmap_.fill(buttonFace);

    QPainter painter(&gridBitmap_);
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Columns; ++col) {
            const int code = CellCode(col, row);
            const QRect cell = CellRect(col, row);
            // A barred card's cell is filled, not skipped, because the row above has already
            // painted its bottom strip into it. This relies on the rows being painted from top to
            // bottom.
            if (!bHasPictures_ || IsExcluded(code))
                painter.fillRect(cell, buttonFace);
            else
                cardImages_->Draw(painter, cell.left(), cell.top(), code);
        }
    }
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(gridBitmap_));
}

void TPickCardForm::FormActivate()
{
    // Has to be read before anything here moves the pointer; hideEvent returns it to this place.
    SavedCursorPos = QCursor::pos();
    bRestorePointer_ = true;
    bChosen_ = false;
    // Shown without exec(), an opening must not answer with the last one's card.
    setResult(QDialog::Rejected);
    bWasActive_ = false;
    // The order matters: DrawGrid uses the sizes set by LayOut, and both DrawGrid and
    // ConfinePointer depend on excluded_ being filled for this square.
    LayOut();
    for (int code = 0; code < CardCount; ++code)
        excluded_[static_cast<std::size_t>(code)] = excludes_ ? excludes_(SlotCol, SlotRow, code) : false;
    DrawGrid();
    HideHighlight();
    ConfinePointer();
    // The centring waits for the expose event, when the window has its final place.
    bCentrePending_ = true;
}

void TPickCardForm::CentrePointer()
{
    // Once per opening, when the window stands where the window system put it;
    // later re-confinements (the window moved, the player came back from
    // another program) leave the pointer where it is.
    bCentrePending_ = false;
    if (!CanPick())
        return;
    ConfinePointer();
    QCursor::setPos(PointerRect().center());
}

void TPickCardForm::ConfinePointer()
{
    // Nothing to choose means nothing to hold the pointer for: the player must
    // be able to get away from a picker that cannot be answered.
    if (!CanPick())
        return;
    confinement_->Confine(PointerRect(), windowHandle());
}

// Shows the highlighted face over the given cell. A cell outside the grid, a barred card or
// missing pictures remove the highlight instead, so a highlight always stands for a card that may
// be picked.
void TPickCardForm::ShowHighlight(int col, int row)
{
    const int code = CellCode(col, row);
    if (col < 0 || col >= Columns || row < 0 || row >= Rows || !bHasPictures_ || IsExcluded(code)) {
        HideHighlight();
        return;
    }
    highlightCode_ = code;

    const qreal dpr = cardImages_->DevicePixelRatio();
    highlightBitmap_ = QImage(qRound(cardWidth_ * dpr), qRound(cardHeight_ * dpr), QImage::Format_ARGB32_Premultiplied);
    highlightBitmap_.setDevicePixelRatio(dpr);
    highlightBitmap_.fill(Qt::transparent);
    QPainter painter(&highlightBitmap_);
    // The highlighted faces follow the same order as the plain ones: code 10 is drawn from picture
    // 67.
    cardImages_->Draw(painter, 0, 0, HighlightedFaces + code);
    const QRect whole(0, 0, cardWidth_, cardHeight_);
    DrawEdges(painter, whole, Qt::black, Qt::black);
    // A soft bump: a raised edge with a sunk one inside it.
    const QPalette& pal = palette();
    DrawEdges(painter, whole.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
    DrawEdges(painter, whole.adjusted(2, 2, -2, -2), pal.color(QPalette::Dark), pal.color(QPalette::Light));
    painter.end();

    image2_->setPixmap(QPixmap::fromImage(highlightBitmap_));
    // Both labels are children of the panel, so the grid's own offset is added: a cell at (142,
    // 93) in the grid puts the highlight at (143, 94).
    image2_->move(image1_->pos() + CellRect(col, row).topLeft());
    image2_->raise();
    image2_->show();
}

void TPickCardForm::HideHighlight()
{
    // The code and the label's visibility change together; -1 tells the key and click handlers
    // that there is nothing to take.
    highlightCode_ = -1;
    image2_->hide();
}

void TPickCardForm::Image1MouseMove(QPoint pos)
{
    const int code = CodeAt(pos);
    if (code < 0)
        HideHighlight();
    else
        ShowHighlight(code % Columns, code / Columns);
}

void TPickCardForm::Image2MouseDown()
{
    // The highlight shows only over a card that may be chosen.
    if (highlightCode_ < 0)
        return;
    // Copied first, because HideHighlight resets the code to -1. bChosen_ is set before accept()
    // so that closeEvent no longer refuses.
    PickedCode = highlightCode_;
    HideHighlight();
    confinement_->Release();
    bChosen_ = true;
    accept();
}

void TPickCardForm::reject()
{
    // Escape has no effect while a card can be picked; otherwise the dialog closes as rejected.
    if (CanPick())
        return;
    QDialog::reject();
}

void TPickCardForm::closeEvent(QCloseEvent* event)
{
    // Closing is refused only for a visible picker that can still be answered and has not been.
    if (!bChosen_ && CanPick() && isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TPickCardForm::MoveHighlight(int dc, int dr)
{
    // Without a highlight the first arrow key, whatever its direction, shows the first card in
    // code order that may be picked.
    if (highlightCode_ < 0) {
        for (int code = 0; code < CardCount; ++code) {
            if (!IsExcluded(code)) {
                ShowHighlight(code % Columns, code / Columns);
                return;
            }
        }
        return;
    }
    // Greyed-out cards are stepped over; at the grid's edge the highlight stays.
    int col = highlightCode_ % Columns + dc;
    int row = highlightCode_ / Columns + dr;
    // Starts one step beyond the current card. Moving right from column 0 with columns 1 and 2
    // barred lands on 3; if 3 is barred too, the loop leaves the grid and the highlight does not
    // move.
    for (; col >= 0 && col < Columns && row >= 0 && row < Rows; col += dc, row += dr) {
        if (!IsExcluded(CellCode(col, row))) {
            ShowHighlight(col, row);
            return;
        }
    }
}

void TPickCardForm::keyPressEvent(QKeyEvent* event)
{
    // Handled here before QDialog sees the keys, so Return takes the highlighted card. Without a
    // highlight the confirming keys do nothing.
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        break;
    case Qt::Key_Left:
        MoveHighlight(-1, 0);
        break;
    case Qt::Key_Right:
        MoveHighlight(1, 0);
        break;
    case Qt::Key_Up:
        MoveHighlight(0, -1);
        break;
    case Qt::Key_Down:
        MoveHighlight(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Image2MouseDown();
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TPickCardForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Expose events go to the native window, not to the widget, so it needs the filter as well.
    // Installing the same filter again at a later showing does not make it run twice.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    FormActivate();
}

void TPickCardForm::hideEvent(QHideEvent* event)
{
    // Released first, since a confined pointer could not return to a place outside the grid. The
    // flag limits the return to once per opening.
    confinement_->Release();
    HideHighlight();
    if (bRestorePointer_) {
        bRestorePointer_ = false;
        QCursor::setPos(SavedCursorPos);
    }
    QDialog::hideEvent(event);
}

void TPickCardForm::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The confinement is in screen coordinates and has to follow the window. A pointer already
    // released stays free.
    if (confinement_->IsActive())
        ConfinePointer();
}

void TPickCardForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isVisible()) {
        // Another program taking the focus gets the pointer back; returning to
        // the picker holds it again.
        if (isActiveWindow()) {
            // Until the window has been active once, a change reported as inactive does not
            // release the hold that FormActivate has just set up.
            bWasActive_ = true;
            if (!confinement_->IsActive())
                ConfinePointer();
        } else if (bWasActive_) {
            confinement_->Release();
        }
    }
    QDialog::changeEvent(event);
}

bool TPickCardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == image1_ && event->type() == QEvent::MouseMove) {
        // The position is relative to the grid label, whose corner is the grid's origin, so CodeAt
        // can use it unchanged.
        Image1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (watched == image2_ && event->type() == QEvent::MouseButtonPress) {
        Image2MouseDown();
        // The press is used up here, since it may already have closed the dialog; the other events
        // watched here are passed on.
        return true;
    } else if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible() &&
               windowHandle()->isExposed()) {
        // A pointer grab takes only once the window is on screen.
        if (bCentrePending_)
            CentrePointer();
        else if (confinement_->IsActive())
            ConfinePointer();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarnwick
