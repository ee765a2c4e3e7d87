#include "input/KeyboardPlay.h"

#include "game/Game.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace tarnwick {

const char* TKeyboardPlay::HelpText()
{
    return "<p><b>Playing with the keyboard</b></p>"
           "<table cellspacing=\"4\">"
           "<tr><td><b>Tab</b></td><td>the keyboard goes to the board, or back to the rack (Up or Down from the rack: "
           "to the board)</td></tr>"
           "<tr><td><b>Left, Right</b></td><td>the next card in the rack</td></tr>"
           "<tr><td><b>Arrow keys</b></td><td>the next square on the board</td></tr>"
           "<tr><td><b>Home, End</b></td><td>the first or last rack card; Home on the board: the middle "
           "square</td></tr>"
           "<tr><td><b>Space</b></td><td>drops the framed rack card on the framed square</td></tr>"
           "<tr><td><b>Backspace</b></td><td>takes the last card placed back into the rack</td></tr>"
           "<tr><td><b>D</b></td><td>marks or unmarks the framed rack card for swapping</td></tr>"
           "<tr><td><b>Alt+O, Alt+P, Alt+U</b></td><td>OK, PASS, UNDO</td></tr>"
           "<tr><td><b>Ctrl+H</b></td><td>a hint</td></tr>"
           "<tr><td><b>Card picker</b></td><td>arrow keys choose a card, Space or Enter takes it</td></tr>"
           "</table>"
           "<p>The solid frame moves with the arrow keys; the dashed one marks the other end of the next drop.</p>";
}

TKeyboardPlay::TKeyboardPlay(TGame& game, QWidget* window, TBoardWidget* board,
                             const std::array<TRackSlot*, RackSize + 1>& rack, QObject* parent)
    : QObject(parent), game_(game), window_(window), board_(board), rack_(rack)
{
    setObjectName(QStringLiteral("KeyboardPlay"));
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool TKeyboardPlay::Playing() const
{
    const TDPGlobals& globals = game_.GameGlobals();
    return game_.GameState() == gsPlaying && globals.iCurrentPlayer == globals.iLocalPlayer;
}

void TKeyboardPlay::Call(const TGameAction& call)
{
    if (gameCall_)
        gameCall_(call);
    else
        call();
}

void TKeyboardPlay::Changed()
{
    if (changed_)
        changed_();
    Refresh();
}

bool TKeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Shortcut && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Only the main window's own keys: a dialog or a menu over it keeps its keyboard.
    if (!widget || widget->window() != window_ || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return QObject::eventFilter(watched, event);

    emit PlayerActed();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The mouse took over: the frames go until the next key of play.
        if (bShown_) {
            bShown_ = false;
            Refresh();
        }
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats the walk of a frame, never a drop, a take-back or a mark.
        const bool bAction = key->key() == Qt::Key_Space || key->key() == Qt::Key_Backspace ||
                             key->key() == Qt::Key_D || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (key->isAutoRepeat() && bAction && Playing())
            return true;
        if (KeyPress(key->key(), key->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TKeyboardPlay::KeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt, Ctrl and Meta belong to the accelerators and the menus.
    if ((modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier || !Playing())
        return false;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        area_ = area_ == TArea::Rack ? TArea::Board : TArea::Rack;
        break;
    case Qt::Key_Left:
        if (area_ == TArea::Rack)
            MoveRack(-1);
        else
            MoveBoard(-1, 0);
        break;
    case Qt::Key_Right:
        if (area_ == TArea::Rack)
            MoveRack(1);
        else
            MoveBoard(1, 0);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A rack of one row has no up or down: from the rack they hand the keyboard to the board.
        if (area_ == TArea::Rack)
            area_ = TArea::Board;
        else
            MoveBoard(0, key == Qt::Key_Up ? -1 : 1);
        break;
    case Qt::Key_Home:
        if (area_ == TArea::Rack) {
            if (const int first = RackCardFrom(1, 1); first != 0)
                rackSlot_ = first;
        } else {
            col_ = MiddleCol;
            row_ = MiddleRow;
        }
        break;
    case Qt::Key_End:
        if (const int last = RackCardFrom(RackSize, -1); last != 0)
            rackSlot_ = last;
        area_ = TArea::Rack;
        break;
    case Qt::Key_Space:
        DropFocusedCard();
        break;
    case Qt::Key_Backspace:
        TakeLastCardBack();
        break;
    case Qt::Key_D:
        MarkFocusedCard();
        break;
    default:
        return false;
    }
    bShown_ = true;
    Refresh();
    return true;
}

int TKeyboardPlay::RackCardFrom(int slot, int step) const
{
    for (int s = slot; s >= 1 && s <= RackSize; s += step) {
        if (game_.RackTag(s) != RackEmptyTag)
            return s;
        if (step == 0)
            break;
    }
    return 0;
}

void TKeyboardPlay::MoveRack(int step)
{
    if (const int next = RackCardFrom(rackSlot_ + step, step); next != 0)
        rackSlot_ = next;
}

void TKeyboardPlay::MoveBoard(int dc, int dr)
{
    col_ = std::clamp(col_ + dc, 1, BoardSize);
    row_ = std::clamp(row_ + dr, 1, BoardSize);
}

void TKeyboardPlay::DropFocusedCard()
{
    const int slot = rackSlot_;
    // As the mouse does it: the card is picked up (an empty slot is refused,
    // a marked one beeps), then let go on the square.
    Call([&] { return game_.PlayRackCard(slot, col_, row_); });
    Changed();
}

void TKeyboardPlay::TakeLastCardBack()
{
    TTakenBack taken;
    Call([&] {
        taken = game_.TakeBackLastCard();
        return TAnswer();
    });
    if (taken.From.Col == 0)
        return;
    // The frames follow the card: its square is free again, its slot holds it.
    col_ = taken.From.Col;
    row_ = taken.From.Row;
    if (taken.Slot != 0)
        rackSlot_ = taken.Slot;
    Changed();
}

void TKeyboardPlay::MarkFocusedCard()
{
    const int slot = rackSlot_;
    // The mouse's drop on the deck: a Joker, a full count of marks or a move on the board refuse it.
    Call([&] { return game_.DropRackCardOnDeck(slot); });
    Changed();
}

void TKeyboardPlay::Refresh()
{
    const bool playing = Playing();
    if (playing && game_.RackTag(rackSlot_) == RackEmptyTag) {
        int next = RackCardFrom(rackSlot_, 1);
        if (next == 0)
            next = RackCardFrom(rackSlot_, -1);
        if (next != 0)
            rackSlot_ = next;
    }
    const bool shown = bShown_ && playing;
    for (int slot = 1; slot <= RackSize; ++slot) {
        TRackSlot* rack = rack_[static_cast<std::size_t>(slot)];
        if (!rack)
            continue;
        TFocusLook look = TFocusLook::None;
        if (shown && slot == rackSlot_ && game_.RackTag(slot) != RackEmptyTag)
            look = area_ == TArea::Rack ? TFocusLook::Active : TFocusLook::Waiting;
        // The right-hand neighbour covers all but the card's first step.
        const TRackSlot* next = slot < RackSize ? rack_[static_cast<std::size_t>(slot + 1)] : nullptr;
        const bool covered = next && game_.RackTag(slot + 1) != RackEmptyTag;
        rack->SetFocusLook(look, covered ? TRackSlot::PanelStep : TRackSlot::PanelWidth);
    }
    if (board_)
        board_->SetFocusSquare(col_, row_,
                               !shown                  ? TFocusLook::None
                               : area_ == TArea::Board ? TFocusLook::Active
                                                       : TFocusLook::Waiting);
}

} // namespace tarnwick
