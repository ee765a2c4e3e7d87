#pragma once
// Cards as the tests write them: rank then suit, "8C" the Eight of Clubs, "TD"
// the Ten of Diamonds, "JK" a Joker. Anything else is a typo in the test and
// throws std::invalid_argument naming it, so no test runs on a card nobody meant.

#include "cards/PlayingCard.h"

#include <string>
#include <string_view>

namespace tarnwick::test {

TPlayingCard Card(std::string_view text);
// "--" for no card, "JK" for a Joker.
std::string CardText(TPlayingCard card);
// The card's code; "JK" gives JokerCode.
int Code(std::string_view text);
// A rack slot's tag: "--" empty, "JK" a Joker, "jk" a provisional Joker, "x8C"
// the Eight of Clubs marked for swapping, else a card.
int RackTag(std::string_view text);

} // namespace tarnwick::test
