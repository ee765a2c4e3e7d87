#pragma once
// Scripted games for the game object: a view that records what the player
// sees, and positions written the way the board looks.
//   board rows:  "--" empty, "8C" a card, "7H*" a Joker standing for 7H, ".." a
//                Joker square whose printed Joker is gone
//   rack:        seven tokens, "--" empty, "JK" a Joker, "jk" a provisional
//                Joker, "x8C" the Eight of Clubs marked for swapping

#include "board/BoardFixture.h"
#include "game/Game.h"

#include <deque>
#include <string>
#include <vector>

namespace tarnwick::test {

// Records the notices, and plays the window's part with the answers: the
// boxes and dialogs an action asks for are recorded as shown, the card picker
// is answered from `picks`, and the results are counted as due.
class TRecordingView : public TGameView {
public:
    std::vector<std::string> events;
    std::deque<int> picks; // answers for the card picker, in order
    int pickerOpened = 0;
    int endOfGame = 0;
    int repaints = 0;
    int stateChanges = 0; // TGameView::StateChanged notices

    void PlaySound(const std::string& fileName) override;
    void Beep() override;
    void MessageAdded(int player, const std::string& line) override;
    void BoardChanged() override { ++repaints; }
    void StateChanged() override { ++stateChanges; }

    // Shows what `answer` asks for, as the window would once `game`'s action
    // returned, and gives the answer the action came to in the end.
    TAnswer Answer(TGame& game, TAnswer answer);

    // Everything recorded so far, and forget it.
    std::vector<std::string> Take();
    // Only the events starting with `kind` ("dialog", "sound", "message" ...), without forgetting.
    std::vector<std::string> Only(const std::string& kind) const;
};

TGameSettings Settings(int timeChoice = 0, bool high = true, const std::string& name = "Player");

std::array<int, 8> RackTags(const std::string& text);
std::string RackText(const TGame& game);
std::vector<int> DeckCodes(const std::string& text);

// The board as the engine writes it: 11 tokens of row `row`.
std::string BoardRow(const TGame& game, int row);

// Puts the cards of `rows` on the board as earlier moves, then the rack, deck and score.
void SetPosition(TGame& game, const std::vector<std::string>& rows, const std::string& rack, const std::string& deck,
                 int score = StartScore);

// Every card in exactly one place and four Jokers in all; empty when that holds.
std::string AccountingFault(const TGame& game);

} // namespace tarnwick::test
