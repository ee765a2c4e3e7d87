#pragma once
// The engine's text forms: card notation ("TD", "JK", "--", "7H*") and the
// strict number forms of the command line. Parsing is case-insensitive for
// cards; printing is always upper case.

#include "cards/PlayingCard.h"
#include "game/DealNumber.h" // ParseUnsigned64, for the commands' seeds

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// "AC" ... "2S" for codes 0 ... 51, "JK" for 52 and 53, "--" for anything else.
std::string CardText(int code);

// A board square: "--" empty, "JK" a printed Joker, "7H" a card, "7H*" a Joker standing for 7H.
std::string SquareText(TPlayingCard card, bool joker);

// An ordinary card, rank then suit, in any case: its code 0 ... 51.
std::optional<int> ParseCard(std::string_view text);

// A rack slot for `setup rack`: a card code, 53 for "JK", RackEmptyTag for "--".
std::optional<int> ParseRackTag(std::string_view text);

// Decimal digits with an optional leading '-', within [low, high].
std::optional<int> ParseBoundedInt(std::string_view text, int low, int high);

// `text` cut to at most `limit` characters, with anything but printable ASCII
// shown as '?', so that an echo of bad input stays a readable one-line sentence.
std::string Printable(std::string_view text, std::size_t limit = 40);

} // namespace tarnwick
