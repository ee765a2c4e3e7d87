#pragma once
// The real main window with a game on it, and the mouse on it: presses, moves
// and releases sent to the very controls a player's mouse would reach. While a
// button is held the events keep going to the control it went down on, as
// with a real mouse, so a drag is pressed, moved and released on its source.

#include "CardNotation.h"
#include "Checked.h"
#include "CursorConfinement.h"
#include "FakeWindowDialogs.h"
#include "WindowProbe.h"
#include "art/CardArt.h"
#include "art/ImageList.h"
#include "game/Game.h"
#include "input/DragController.h"
#include "input/DragOverlay.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace dragdrop {

using namespace tarnwick;
using namespace tarnwick::test;

// "7C" is the Seven of Clubs, "TD" the Ten of Diamonds, "JK" a Joker, "--" an
// empty slot; a typo throws.
inline int Code(const char* name)
{
    return test::RackTag(name);
}

inline TPlayingCard Card(const char* name)
{
    return test::Card(name);
}

inline int Marked(const char* name)
{
    return Code(name) - SwapMarkOffset;
}

// The grab point used unless a test says otherwise, in the card picture's coordinates.
inline QPoint DefaultGrab()
{
    return {10, 12};
}

class TDragDropFixture {
public:
    TMainWindow* W = nullptr;
    // The window's dialogs: every rule dialog and message answered at once.
    TFakeWindowDialogs Dialogs;

    // A shown window with a started game: time choice 0 ... 3, high-scoring.
    [[nodiscard]] bool Start(int timeChoice = 0, std::uint64_t seed = 42)
    {
        return tarnwick::test::Checked([&] {
            Dialogs = {};
            W = new TMainWindow(seed);
            W->SetDialogs(Dialogs);
            W->SetStartSettings({"Ada", timeChoice, true});
            W->show();
            W->activateWindow();
            QVERIFY(QTest::qWaitForWindowExposed(W));
            W->FormActivate();
            QCoreApplication::processEvents();
            QCOMPARE(W->Game().GameState(), gsPlaying);
            Sounds = std::make_unique<test::TSoundLog>(*W);
        });
    }

    void Stop()
    {
        Sounds.reset();
        delete W;
        W = nullptr;
    }

    // What the window played since Start (or the last Sounds->Clear()).
    std::unique_ptr<test::TSoundLog> Sounds;

    TGame& Game() const { return W->Game(); }
    TDragController& Drag() const { return *DragControllerOf(*W); }
    TDragOverlay& Overlay() const { return *DragControllerOf(*W)->Overlay(); }
    TRackSlot* Slot(int slot) const { return RackSlotOf(*W, slot); }
    TBoardWidget* Board() const { return BoardOf(*W); }
    QWidget* Deck() const { return CardDeckImageOf(*W); }
    QWidget* Named(const char* name) const { return W->findChild<QWidget*>(QString::fromLatin1(name)); }
    QSize Picture() const { return CardImagesOf(*W).ImageSize(); }

    // ------------------------------------------------ setting up a position
    // Rack by names, slot 1 first ("--" empty, "JK" Joker).
    [[nodiscard]] bool Rack(const std::vector<const char*>& names)
    {
        return tarnwick::test::Checked([&] {
            std::array<int, 8> tags{};
            tags.fill(RackEmptyTag);
            for (std::size_t i = 0; i < names.size() && i < 7; ++i)
                tags[i + 1] = Code(names[i]);
            QVERIFY(TPositionEditor(Game()).SetupRack(tags));
            W->UpdateFormState();
        });
    }
    [[nodiscard]] bool BoardCard(int col, int row, const char* name, bool joker = false)
    {
        return tarnwick::test::Checked([&] {
            QVERIFY(TPositionEditor(Game()).SetupBoardCard(col, row, Card(name), joker));
            W->UpdateFormState();
        });
    }
    // A card of an earlier move: its square and its name.
    struct TLaid {
        int Col;
        int Row;
        const char* Name;
    };
    // Cards of earlier moves on the board, `rack` in the rack, and the sound
    // log started afresh, so that a test hears only what it does itself.
    [[nodiscard]] bool Position(const std::vector<TLaid>& board, const std::vector<const char*>& rack)
    {
        return tarnwick::test::Checked([&] {
            for (const TLaid& card : board)
                QVERIFY(BoardCard(card.Col, card.Row, card.Name));
            QVERIFY(Rack(rack));
            Sounds->Clear();
        });
    }
    [[nodiscard]] bool DeckOf(const std::vector<const char*>& names)
    {
        return tarnwick::test::Checked([&] {
            std::vector<int> codes;
            for (const char* name : names)
                codes.push_back(Code(name));
            QVERIFY(TPositionEditor(Game()).SetupDeck(codes));
            W->UpdateFormState();
        });
    }

    // ------------------------------------------------ places on the screen
    // The top-left corner of square (col, row)'s picture.
    QPoint SquareOrigin(int col, int row) const
    {
        return Board()->mapToGlobal(TBoardGeometry::PictureOrigin(col, row));
    }
    QPoint RackOrigin(int slot) const { return Slot(slot)->CardImage()->mapToGlobal(QPoint(0, 0)); }
    QPoint DeckOrigin() const { return Deck()->mapToGlobal(QPoint(0, 0)); }
    static QPoint Origin(const QWidget* widget) { return widget->mapToGlobal(QPoint(0, 0)); }
    // A place named as a test's rows name it: "square <col>,<row>" is that
    // square's picture, any other name the window's control of that name,
    // `inside` from its top-left corner.
    QPoint Place(const QString& where, QPoint inside) const
    {
        static const QRegularExpression square(QStringLiteral("^square (\\d+),(\\d+)$"));
        if (const QRegularExpressionMatch m = square.match(where); m.hasMatch())
            return SquareOrigin(m.captured(1).toInt(), m.captured(2).toInt());
        return Origin(Named(where.toLatin1().constData())) + inside;
    }

    // ------------------------------------------------ the mouse on a rack card
    void PressRack(int slot, QPoint grab = DefaultGrab(), Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Slot(slot), button, {}, grab + QPoint(TRackSlot::PictureInset, TRackSlot::PictureInset));
    }
    void MoveRack(int slot, QPoint global) { QTest::mouseMove(Slot(slot), Slot(slot)->mapFromGlobal(global)); }
    void ReleaseRack(int slot, QPoint global, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Slot(slot), button, {}, Slot(slot)->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    // Drags rack slot `slot` and lets go with the picture's top-left corner at `topLeft`.
    void DragRack(int slot, QPoint topLeft, QPoint grab = DefaultGrab())
    {
        PressRack(slot, grab);
        const QPoint start = RackOrigin(slot) + grab;
        const QPoint end = topLeft + grab;
        MoveRack(slot, start + (end - start) / 2);
        MoveRack(slot, end);
        ReleaseRack(slot, end);
    }
    void DragRackToSquare(int slot, int col, int row) { DragRack(slot, SquareOrigin(col, row)); }
    void DragRackToRack(int slot, int target) { DragRack(slot, RackOrigin(target)); }
    void DragRackToDeck(int slot) { DragRack(slot, DeckOrigin()); }
    void DoubleClickRack(int slot)
    {
        QTest::mouseDClick(Slot(slot), Qt::LeftButton, {}, DefaultGrab());
        QTest::mouseRelease(Slot(slot), Qt::LeftButton, {}, DefaultGrab());
        QCoreApplication::processEvents();
    }

    // ------------------------------------------------ the mouse on the board
    QPoint SquarePoint(int col, int row, QPoint inside = {20, 20}) const
    {
        return TBoardGeometry::PictureOrigin(col, row) + inside;
    }
    void PressBoard(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Board(), button, {}, SquarePoint(col, row));
    }
    void MoveBoard(QPoint global) { QTest::mouseMove(Board(), Board()->mapFromGlobal(global)); }
    void ReleaseBoard(QPoint global, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Board(), button, {}, Board()->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    // Drags the card on (col, row), grabbed at (20, 20) of its picture, and lets
    // go with the picture's top-left corner at `topLeft`.
    void DragBoard(int col, int row, QPoint topLeft)
    {
        PressBoard(col, row);
        const QPoint end = topLeft + QPoint(20, 20);
        MoveBoard(end);
        ReleaseBoard(end);
    }

    // ------------------------------------------------ the mouse on the deck
    void PressDeck(QPoint grab = {10, 10}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Deck(), button, {}, grab);
    }
    // Drags the deck back and lets go with the pointer at `global`.
    void DragDeck(QPoint global)
    {
        PressDeck();
        QTest::mouseMove(Deck(), Deck()->mapFromGlobal(global));
        QTest::mouseRelease(Deck(), Qt::LeftButton, {}, Deck()->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    void DragDeckToRack(int slot) { DragDeck(Origin(Slot(slot)) + QPoint(8, 20)); }

    // ------------------------------------------------ what happened
    int Whoops() const { return static_cast<int>(Sounds->Played.count(QStringLiteral("whoops.wav"))); }
    int Tag(int slot) const { return Game().RackTag(slot); }
    TPlayingCard At(int col, int row) const { return Game().Board().Cards[col][row]; }
    bool Messaged(const std::string& part) const
    {
        for (const std::string& line : Game().Messages())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace dragdrop
