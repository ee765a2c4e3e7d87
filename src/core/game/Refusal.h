#pragma once
// Why the game refused a drop or a drag (the "whoops.wav" ones), in a few words
// the window shows until the player's next action. The game decides the
// reason where it refuses; nobody else guesses it.

#include <cstdint>

namespace tarnwick {

enum class TRefusal : std::uint8_t {
    None,
    EmptySlot,        // nothing in the rack slot
    MarkedCard,       // a card marked for swapping never reaches the board
    CardsMarked,      // while any card is marked, none is placed
    ProvisionalJoker, // the Joker this move took from a printed square
    OffBoard,
    FirstCardInMiddle, // the first card of the game goes on the middle square
    SquareTaken,
    StopEnd,
    MoveFull,         // five cards of the move already lie on the board
    SquareNotAllowed, // not in reach of the board's cards or off the move's line
    CardTwice,        // the same card twice in one line
    NoJokerCard,      // the card picker gave no card the Joker may stand for
    JokerNotSwapped,
    CardsOnBoard, // no swapping while cards of the move lie on the board
    NoMoreToSwap, // as many cards marked as the deck can replace
    DeckEmpty,
    NotYourTurn,
    SameSlot,     // a rack card let go on its own slot
    NothingThere, // let go where nothing takes a card
    RackFull,
};

constexpr const char* RefusalText(TRefusal why)
{
    switch (why) {
    case TRefusal::None:
        return "";
    case TRefusal::EmptySlot:
        return "There is no card there";
    case TRefusal::MarkedCard:
        return "Marked cards cannot be placed";
    case TRefusal::CardsMarked:
        return "Unmark the marked cards first";
    case TRefusal::ProvisionalJoker:
        return "This Joker can be played next move";
    case TRefusal::OffBoard:
        return "That is off the board";
    case TRefusal::FirstCardInMiddle:
        return "The first card goes on the middle square";
    case TRefusal::SquareTaken:
        return "That square is taken";
    case TRefusal::StopEnd:
        return "That square is a stop end";
    case TRefusal::MoveFull:
        return "A move has at most five cards";
    case TRefusal::SquareNotAllowed:
        return "That square is not allowed now";
    case TRefusal::CardTwice:
        return "This card is already in that line";
    case TRefusal::NoJokerCard:
        return "No card was picked for the Joker";
    case TRefusal::JokerNotSwapped:
        return "Jokers cannot be swapped";
    case TRefusal::CardsOnBoard:
        return "No swapping with cards on the board";
    case TRefusal::NoMoreToSwap:
        return "The deck has no more cards to swap";
    case TRefusal::DeckEmpty:
        return "The deck is empty";
    case TRefusal::NotYourTurn:
        return "It is not your turn";
    case TRefusal::SameSlot:
        return "The card is already there";
    case TRefusal::NothingThere:
        return "Nothing there takes the card";
    case TRefusal::RackFull:
        return "The rack has no room";
    }
    return "";
}

// The last refusal and how many there have been in this run: a new refusal is
// told by a new count, even when its reason is the same as before.
struct TRefusalNote {
    TRefusal Reason = TRefusal::None;
    int iCount = 0;
};

} // namespace tarnwick
