#pragma once
// The card picker "Pick a card to replace the Joker": a modal dialog showing all
// 52 cards in a grid of 4 columns (the suits, Clubs to Spades) and 13 rows (the
// values, Ace at the top, Two at the bottom) that overlap by 3 pixels. Cards the
// Joker may not stand for are grey cells; the card under the pointer is
// highlighted only when it may be chosen, and clicking it is the one way out.
// From the keyboard, the arrow keys move the highlight from card to card that
// may be chosen, and Space or Enter takes the highlighted one.
// While open, the pointer is held inside the grid; on closing it goes back to
// where it was.
//
// Use: ForSquare(col, row), place the dialog, exec() (or show()), read Picked().

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace tarnwick {

class TCursorConfinement;
class TImageList;

class TPickCardForm : public QDialog {
    Q_OBJECT

public:
    // Whether the card `code` must not be picked for a Joker on (col, row).
    using TExcludes = std::function<bool(int col, int row, int code)>;

    static constexpr int FormWidth = 298;
    // The picker's outer width less the frame of a dialog, 3 pixels each side.
    static constexpr int ClientWidth = 292;
    static constexpr int Columns = 4;
    static constexpr int Rows = 13;
    static constexpr int RowOverlap = 3;
    // The left edge's distance from the main window's left edge.
    static constexpr int OffsetFromMainWindow = 500;
    static constexpr const char* Caption = "Pick a card to replace the Joker";
    static constexpr const char* Advice =
        "You must pick a card that does not appear in the hand you are about to place";

    explicit TPickCardForm(QWidget* parent = nullptr);
    ~TPickCardForm() override;

    // Not owned. Faces by card code, highlighted faces at 57 + code; the card
    // size is read from it at each opening.
    void SetCardImageList(const TImageList* cardImages) { cardImages_ = cardImages; }
    // No predicate excludes nothing.
    void SetExcludes(TExcludes excludes) { excludes_ = std::move(excludes); }

    // Places the picker 500 pixels right of `mainWindow`'s left edge, level with its top.
    void PlaceBeside(const QWidget& mainWindow);
    // Readies the picker for a Joker on (col, row), with no card picked: a
    // picker that is then not opened answers -1, whatever it picked before.
    void ForSquare(int col, int row);
    // The code picked at the last opening, 0 ... 51, or -1 when it closed
    // without one (every card excluded, no pictures, or closed).
    int Picked() const { return result() == QDialog::Accepted ? PickedCode : -1; }

    // The slot of the Joker (set by the caller), the card chosen, the pointer's
    // screen position when the picker opened.
    int SlotCol = 6;
    int SlotRow = 6;
    int PickedCode = 0;
    QPoint SavedCursorPos;

    static int CellCode(int col, int row) { return col + Columns * row; }
    // W x H of a card picture, as read at the last opening.
    QSize CardSize() const { return {cardWidth_, cardHeight_}; }
    // A cell's place in the grid's coordinates.
    QRect CellRect(int col, int row) const;
    // The code of the card shown at `gridPos`, -1 where there is none.
    int CodeAt(QPoint gridPos) const;
    bool IsExcluded(int code) const;
    // Whether some card can be chosen at this opening.
    bool CanPick() const;

    // The highlight over cell (col, row), or hidden if that card is excluded.
    void ShowHighlight(int col, int row);
    void HideHighlight();
    bool IsHighlightShown() const;
    // The code under the highlight, -1 while hidden.
    int HighlightedCode() const { return highlightCode_; }

    // The controls, by their names: the lowered panel, the grid in it and the highlight.
    QFrame* Panel3() const { return panel3_; }
    QLabel* Image1() const { return image1_; }
    QLabel* Image2() const { return image2_; }
    QLabel* CaptionLabel() const { return captionLabel_; }
    QLabel* AdviceLabel() const { return adviceLabel_; }
    const QImage& GridBitmap() const { return gridBitmap_; }
    const QImage& HighlightBitmap() const { return highlightBitmap_; }
    // Where the pointer is held while open, in screen coordinates.
    QRect PointerRect() const;
    const TCursorConfinement& Confinement() const { return *confinement_; }

public slots:
    // No way out but a choice: Escape and the window manager's close land here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void LayOut();
    void DrawGrid();
    void Image1MouseMove(QPoint pos);
    void Image2MouseDown();
    // The highlight to the next card that may be chosen in direction (dc, dr);
    // with none shown, onto the first such card.
    void MoveHighlight(int dc, int dr);
    void ConfinePointer();
    void CentrePointer();

    const TImageList* cardImages_ = nullptr;
    TExcludes excludes_;
    TCursorConfinement* confinement_;
    int cardWidth_ = 43;
    int cardHeight_ = 46;
    std::array<bool, 52> excluded_{};
    bool bHasPictures_ = false;
    int highlightCode_ = -1;
    bool bRestorePointer_ = false;
    bool bChosen_ = false;
    bool bWasActive_ = false;
    bool bCentrePending_ = false;

    QFrame* panel3_;
    QLabel* image1_;
    QLabel* image2_;
    QWidget* band_;
    QLabel* captionLabel_;
    QLabel* adviceLabel_;
    QImage gridBitmap_;
    QImage highlightBitmap_;
};

} // namespace tarnwick
