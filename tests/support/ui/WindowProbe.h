#pragma once
// The main window's parts as a test reaches them: through the widget tree, by
// the object names the window gives them, never through accessors of its own.

#include "art/CardArt.h"
#include "art/DeckPatterns.h"
#include "art/ImageList.h"
#include "controls/HintRouter.h"
#include "dialogs/PickCardForm.h"
#include "hint/MoveHint.h"
#include "input/DragController.h"
#include "input/KeyboardPlay.h"
#include "status/MessageBox.h"
#include "status/StatusBarPanels.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/OkAnimation.h"
#include "tabletop/RackSlot.h"
#include "tabletop/SortBar.h"
#include "window/FocusReturn.h"
#include "window/HighContrastSwitch.h"
#include "window/SoundSwitch.h"

#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace tarnwick::test {

// The child of type T named `name` (any of its type when `name` is empty).
template <typename T>
T* Child(const QObject& window, const char* name = nullptr)
{
    return name ? window.findChild<T*>(QString::fromLatin1(name)) : window.findChild<T*>();
}

// A finder of one part of the window: `BoardOf(window)` is its child of type
// T named "Board1" (with no name, the one of its type).
template <typename T>
struct TPartFinder {
    const char* Name = nullptr;
    T* operator()(const QObject& window) const { return Child<T>(window, Name); }
};

inline constexpr TPartFinder<TBoardWidget> BoardOf{"Board1"};
inline constexpr TPartFinder<TStatusBarPanels> StatusBarOf{"StatusBar"};
inline constexpr TPartFinder<TMessageBox> MessageMemoOf{"MessageMemo"};
inline constexpr TPartFinder<QPushButton> OKBtnOf{"OKBtn"};
inline constexpr TPartFinder<QWidget> CardDeckImageOf{"CardDeckImage"};
inline constexpr TPartFinder<THintRouter> HintRouterOf{};
inline constexpr TPartFinder<TMoveHint> MoveHintOf{};
inline constexpr TPartFinder<TDragController> DragControllerOf{"DragController"};
inline constexpr TPartFinder<TKeyboardPlay> KeyboardPlayOf{"KeyboardPlay"};
inline constexpr TPartFinder<TPickCardForm> PickCardFormOf{"PickCardForm"};
inline constexpr TPartFinder<TFocusReturn> FocusReturnOf{};
inline constexpr TPartFinder<TSoundSwitch> SoundSwitchOf{"SoundSwitch"};
inline constexpr TPartFinder<THighContrastSwitch> HighContrastSwitchOf{"HighContrastSwitch"};

// "CountDownTimer", "AnimateTimer" (the end of a game) or "AnimTimer" (the OK button's frames).
inline QTimer* WindowTimer(const QObject& window, const char* name)
{
    return Child<QTimer>(window, name);
}
inline TRackSlot* RackSlotOf(const QObject& window, int slot)
{
    return window.findChild<TRackSlot*>(QStringLiteral("Panel%1").arg(slot + 1));
}
inline TSortBar* SortBarOf(const QObject& window, bool highToLow)
{
    return Child<TSortBar>(window, highToLow ? "Panel12" : "Panel13");
}
// The card pictures the board draws from.
inline const TImageList& CardImagesOf(const QObject& window)
{
    return *BoardOf(window)->ImageLists().CardImageList;
}
inline const TImageList& BoardCardImagesOf(const QObject& window)
{
    return *BoardOf(window)->ImageLists().BoardImageList;
}
// The hint panel of the status bar without its leading blank.
inline QString HintLine(const QObject& window)
{
    return StatusBarOf(window)->PanelText(0).mid(1);
}

// The deck picture 1 ... 10 the card list's deck back shows (as the list keeps
// a picture: its top-left part at the list's size), 0 for none of them.
inline int DeckPictureShown(const QObject& window)
{
    const TImageList& cards = CardImagesOf(window);
    const TCardArt art(cards.DevicePixelRatio());
    for (int n = 1; n <= TDeckPatterns::Count; ++n) {
        TImageList fitted;
        fitted.SetImageSize(cards.Width(), cards.Height(), cards.DevicePixelRatio());
        fitted.Add(TDeckPatterns::Picture(n, art));
        if (fitted.Image(0) == cards.Image(DeckBackIndex))
            return n;
    }
    return 0;
}

// The frame of the OK button's animation its icon shows, -1 for none.
inline int OkFrameShown(const QObject& window)
{
    QPushButton* ok = OKBtnOf(window);
    const qreal dpr = ok->devicePixelRatioF();
    const QSize size(TOkAnimation::GlyphSize, TOkAnimation::GlyphSize);
    const QImage shown = ok->icon().pixmap(size, dpr).toImage();
    for (int frame = 0; frame < TOkAnimation::FrameCount; ++frame)
        if (TOkAnimation::Icon(frame, dpr).pixmap(size, dpr).toImage() == shown)
            return frame;
    return -1;
}

// The sounds the window's sound switch let through from its making on.
class TSoundLog {
public:
    explicit TSoundLog(const QObject& window)
    {
        TSoundSwitch* sound = SoundSwitchOf(window);
        QObject::connect(sound, &TSoundSwitch::Played, &context_, [this](const QString& name) { Played << name; });
        QObject::connect(sound, &TSoundSwitch::Beeped, &context_, [this] { ++iBeeps; });
    }
    void Clear()
    {
        Played.clear();
        iBeeps = 0;
    }

    QStringList Played;
    int iBeeps = 0;

private:
    QObject context_;
};

} // namespace tarnwick::test
