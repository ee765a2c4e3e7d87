/*
 * Gives Qt's accessibility layer its own interfaces for the board, rack slots, sort bars, status
 * bar and announcer. Install registers Factory, which Qt asks when it needs an interface for an
 * object. Board squares and status panels are no widgets, so their parent's interface makes them
 * on first request through TPartList and finds them again by id. The interfaces store no copy of
 * names, states or places: each request reads them from the widget at that moment. Qt's table
 * interface counts rows and columns from 0 and the board from 1, so the conversion happens at this
 * border.
 */
#include "window/WindowAccessibility.h"

#include "accessibility/AccessibleNames.h"
#include "accessibility/Announcer.h"
#include "board/Board.h"
#include "status/StatusBarPanels.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "tabletop/SortBar.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <functional>

namespace tarnwick {

namespace {

// A part of a widget that is no widget of its own (a square, a panel of the
// status bar). Qt keeps it by id; its parent's interface makes and frees it.
class TAccessiblePart : public QAccessibleInterface {
public:
    TAccessiblePart(QWidget* widget, int index, QAccessible::Role role) : widget_(widget), index_(index), role_(role) {}

    // The QPointer turns null when the widget is destroyed, and this then tells Qt that the part
    // may no longer be used.
    bool isValid() const override { return !widget_.isNull(); }
    // No QObject stands behind a part, so Qt cannot look it up by object; TPartList registers it
    // and keeps the id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt caches one interface for an object, so this leads back to the one whose list holds this
    // part, not to a new one.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return role_; }
    QRect rect() const override
    {
        if (!widget_)
            return {};
        const QRect local = LocalRect();
        // Accessibility wants screen coordinates: the corner is mapped from the widget, the size
        // carries over unchanged.
        return {widget_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A part has no visibility of its own; it is hidden when its widget is hidden or gone.
        if (!widget_ || !widget_->isVisible())
            state.invisible = true;
        return state;
    }

protected:
    // In the widget's own coordinates. rect() calls it only while the widget exists.
    virtual QRect LocalRect() const = 0;
    QPointer<QWidget> widget_;
    int index_;

private:
    QAccessible::Role role_;
};

// Children made on first request and kept until the owning interface goes,
// so a reader holding one by its id never finds it gone while the widget lives.
template <std::size_t N>
class TPartList {
public:
    ~TPartList()
    {
        // Registering handed the parts to Qt's cache, so they are freed through it by id and not
        // with delete. Slots still at 0 were never asked for.
        for (const QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }
    // The first request for an index runs `make` and registers the result; later ones look up the
    // same id and so give the same part. An index outside 0 ... N - 1 gives null and makes
    // nothing.
    QAccessibleInterface* Get(int index, const std::function<QAccessibleInterface*()>& make)
    {
        if (index < 0 || index >= static_cast<int>(N))
            return nullptr;
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }
    int IndexOf(const QAccessibleInterface* part) const
    {
        // Compares by pointer and skips slots still at 0, so a search makes no parts. A stranger's
        // interface gives -1.
        for (std::size_t i = 0; i < N; ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == part)
                return static_cast<int>(i);
        return -1;
    }

private:
    // 0 marks a part not made yet; the braces set the whole array to it.
    std::array<QAccessible::Id, N> ids_{};
};

constexpr int SquareCount = BoardSize * BoardSize;

// Children run row by row from the top left: index = (row - 1) * 11 + col - 1.
int SquareIndex(int col, int row)
{
    // Column 3, row 2 on a board of 11 gives (2 - 1) * 11 + 3 - 1 = 13. Both arguments count from
    // 1 and are not checked here, so callers make sure they lie on the board.
    return (row - 1) * BoardSize + col - 1;
}

// One square as a table cell. It knows only its index and works out column and row from that.
class TSquareAccessible : public TAccessiblePart, public QAccessibleTableCellInterface {
public:
    TSquareAccessible(TBoardWidget* board, int index) : TAccessiblePart(board, index, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the cell interface lies at another address than the object itself.
        // The cast moves the pointer there before it becomes void*, from which Qt casts it back
        // blindly.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }
    QString text(QAccessible::Text type) const override
    {
        const TBoardWidget* board = Board();
        // Only the name is answered. It stays empty while the widget has no board to read the
        // square from.
        if (type != QAccessible::Name || !board || !board->Board())
            return {};
        return TAccessibleNames::SquareName(*board->Board(), Col(), Row());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessiblePart::state();
        state.focusable = true;
        state.selectable = true;
        // The widget holds a single focus column and row, so at most one square passes this test.
        if (const TBoardWidget* board = Board(); board && board->FocusCol() == Col() && board->FocusRow() == Row() &&
                                                 board->FocusLook() != TFocusLook::None) {
            // The framed square is the drop's target; it has the keyboard while its frame is solid.
            state.selected = true;
            state.focused = board->FocusLook() == TFocusLook::Active;
        }
        return state;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return state().selected; }
    // There are no header cells; column and row names come from the table's columnDescription and
    // rowDescription.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Qt counts from 0 here, Col() and Row() from 1.
    int columnIndex() const override { return Col() - 1; }
    int rowIndex() const override { return Row() - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QRect LocalRect() const override
    {
        return {TBoardGeometry::SquareOrigin(Col(), Row()),
                QSize(TBoardGeometry::SlotWidth, TBoardGeometry::SlotHeight)};
    }

private:
    // The cast holds because the constructor takes nothing but a TBoardWidget; the result is null
    // once the widget is gone.
    const TBoardWidget* Board() const { return static_cast<const TBoardWidget*>(widget_.data()); }
    // Undoes SquareIndex: 13 % 11 + 1 = 3 for the column and 13 / 11 + 1 = 2 for the row.
    int Col() const { return index_ % BoardSize + 1; }
    int Row() const { return index_ / BoardSize + 1; }
};

// The board as a table. Qt can reach a square by index, by screen point or by row and column;
// these ways all end in child(), so they hand out the same part for the same square.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TBoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // Other interfaces are left to the base class, so what a plain widget offers is kept.
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return QStringLiteral("Board");
        if (type == QAccessible::Description)
            return QString::fromLatin1(TAccessibleNames::BoardDescription);
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return SquareCount; }
    QAccessibleInterface* child(int index) const override
    {
        auto* board = static_cast<TBoardWidget*>(widget());
        // The lambda runs only if this square has not been made yet.
        return squares_.Get(index, [board, index] { return new TSquareAccessible(board, index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return squares_.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        int col = 0;
        int row = 0;
        // x and y are screen coordinates and are mapped to the widget first. SquareAt fills col
        // and row; a point that hits no square gives null.
        if (!TBoardGeometry::SquareAt(widget()->mapFromGlobal(QPoint(x, y)), col, row))
            return nullptr;
        return child(SquareIndex(col, row));
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto* board = static_cast<const TBoardWidget*>(widget());
        // Only the active frame has the keyboard; a square framed in another look is selected but
        // not the focus child. The OnBoard test keeps a focus position off the board from becoming
        // a wrong index.
        if (board->FocusLook() != TFocusLook::Active || !OnBoard(board->FocusCol(), board->FocusRow()))
            return nullptr;
        return child(SquareIndex(board->FocusCol(), board->FocusRow()));
    }

    // QAccessibleTableInterface: a grid of fixed squares that are framed, not selected in rows.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row comes first here but column first in OnBoard and SquareIndex, and both grow by 1:
        // cellAt(1, 2) asks for column 3, row 2, which is index 13.
        if (!OnBoard(column + 1, row + 1))
            return nullptr;
        return child(SquareIndex(column + 1, row + 1));
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        const auto* board = static_cast<const TBoardWidget*>(widget());
        // Unlike focusChild, a frame of any look counts, in step with what the square's state()
        // reports as selected. The list therefore holds one square or none.
        if (board->FocusLook() == TFocusLook::None || !OnBoard(board->FocusCol(), board->FocusRow()))
            return {};
        return {child(SquareIndex(board->FocusCol(), board->FocusRow()))};
    }
    QString columnDescription(int column) const override
    {
        // Takes the label of the column's square in row 1 and keeps its first character as the
        // column's name.
        return TAccessibleNames::SquareLabel(column + 1, 1).left(1);
    }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    // Stays 0 even while a square is framed, since a frame never covers a whole row or column.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Returning false tells the reader that the request was not carried out; the frame cannot be
    // moved from here.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Mutable because child() is const but makes squares on demand. The list goes with this
    // interface and frees its squares then.
    mutable TPartList<SquareCount> squares_;
};

// A rack slot is one card: its picture and focus frame are drawing, not parts of their own.
class TRackSlotAccessible : public QAccessibleWidget {
public:
    explicit TRackSlotAccessible(TRackSlot* slot) : QAccessibleWidget(slot, QAccessible::ListItem) {}

    QString text(QAccessible::Text type) const override
    {
        const auto* slot = static_cast<const TRackSlot*>(widget());
        // Built from the card the slot shows at this moment, so the name follows the rack without
        // being updated.
        if (type == QAccessible::Name)
            return TAccessibleNames::RackCardName(slot->Slot(), slot->ShownTag());
        // The hint speaks of dragging, the same for all seven cards: the rack
        // itself says how the keys play them.
        if (type == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* slot = static_cast<const TRackSlot*>(widget());
        state.focusable = true;
        state.selectable = true;
        // These replace what the base class derives from Qt's own keyboard focus: the slot's frame
        // decides, by the same rule as for the squares of the board.
        state.selected = slot->FocusLook() != TFocusLook::None;
        state.focused = slot->FocusLook() == TFocusLook::Active;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A painted bar that sorts the rack when clicked: a button a reader can press.
class TSortBarAccessible : public QAccessibleWidget {
public:
    explicit TSortBarAccessible(TSortBar* bar) : QAccessibleWidget(bar, QAccessible::Button) {}

    QString text(QAccessible::Text type) const override
    {
        // The two bars differ only in direction, so the name is what tells them apart for a
        // listener.
        if (type == QAccessible::Name)
            return Bar()->Direction() == TSortBar::TDirection::HighToLow ? QStringLiteral("Sort, highest card first")
                                                                         : QStringLiteral("Sort, lowest card first");
        return QAccessibleWidget::text(type);
    }
    // Replaces the base class's list, so pressing is the one action offered.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // A disabled bar ignores the press. Otherwise the bar's own signal goes out with its
        // direction, so whatever is connected to Clicked runs without a mouse.
        if (action == pressAction() && Bar()->isEnabled())
            emit Bar()->Clicked(Bar()->Direction());
    }

private:
    TSortBar* Bar() const { return static_cast<TSortBar*>(widget()); }
};

// Panels are numbered 0 ... 2; the part list and childAt both rely on this count.
constexpr int StatusPanelCount = 3;

// One panel of the status bar as plain text, read from the bar by its index.
class TStatusPanelAccessible : public TAccessiblePart {
public:
    TStatusPanelAccessible(TStatusBarPanels* bar, int index) : TAccessiblePart(bar, index, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override
    {
        const auto* bar = static_cast<const TStatusBarPanels*>(widget_.data());
        if (type != QAccessible::Name || !bar)
            return {};
        // The hint panel's text starts with a blank that is only spacing.
        return bar->PanelText(index_).trimmed();
    }

protected:
    QRect LocalRect() const override
    {
        const auto* bar = static_cast<const TStatusBarPanels*>(widget_.data());
        // An empty rectangle stands for a bar that is gone.
        return bar ? bar->PanelRect(index_) : QRect();
    }
};

// Offers the three painted panels as children in place of child widgets, by the same scheme as the
// board and its squares.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(TStatusBarPanels* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return QStringLiteral("Status bar");
        return QAccessibleWidget::text(type);
    }
    int childCount() const override { return StatusPanelCount; }
    QAccessibleInterface* child(int index) const override
    {
        auto* bar = static_cast<TStatusBarPanels*>(widget());
        return panels_.Get(index, [bar, index] { return new TStatusPanelAccessible(bar, index); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return panels_.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Panel rectangles are already in screen coordinates, as x and y are, so nothing is mapped
        // here. The first hit wins, and a point outside the panels gives null.
        for (int i = 0; i < StatusPanelCount; ++i)
            if (QAccessibleInterface* panel = child(i); panel->rect().contains(x, y))
                return panel;
        return nullptr;
    }

private:
    mutable TPartList<StatusPanelCount> panels_;
};

// Asked for each class of an object's ancestry, most derived first: only our
// own classes, by their exact name, get an interface of ours.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // className() includes the namespace, as the name Qt passes in does. Only this match makes the
    // static_cast below it valid.
    if (className == QLatin1String(TBoardWidget::staticMetaObject.className()))
        return new TBoardAccessible(static_cast<TBoardWidget*>(object));
    if (className == QLatin1String(TRackSlot::staticMetaObject.className()))
        return new TRackSlotAccessible(static_cast<TRackSlot*>(object));
    if (className == QLatin1String(TSortBar::staticMetaObject.className()))
        return new TSortBarAccessible(static_cast<TSortBar*>(object));
    if (className == QLatin1String(TStatusBarPanels::staticMetaObject.className()))
        return new TStatusBarAccessible(static_cast<TStatusBarPanels*>(object));
    // The announcer needs no class of its own: the standard widget interface with the alert role
    // is enough.
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TAnnouncer*>(object), QAccessible::AlertMessage);
    // Null means "not ours": Qt goes on to other factories and to the next base class.
    return nullptr;
}

} // namespace

void TWindowAccessibility::Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Must come before a widget is first asked for its interface, because Qt caches the answer and
    // would keep the standard one.
    QAccessible::installFactory(Factory);
}

} // namespace tarnwick
