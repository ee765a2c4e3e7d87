#pragma once
// Deal numbers: every game is dealt from one unsigned 64-bit number, written in
// decimal wherever a player reads or types it. The same number deals the same
// cards on every machine (see cards/Random.h).

#include "cards/Random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Decimal digits and nothing else (no sign, no blanks), as files and the
// engine's commands write a number; nullopt for anything else and for a number
// beyond 64 bits.
std::optional<std::uint64_t> ParseUnsigned64(std::string_view text);
// Decimal digits with blanks around them allowed; nullopt for anything else,
// and for a number beyond 64 bits.
std::optional<std::uint64_t> ParseDealNumber(std::string_view text);
// Why `text` is no deal number, in a sentence for the player; empty when it is one.
std::string DealNumberProblem(std::string_view text);

// Where the deal numbers of a run come from: drawn one after another from a
// generator seeded once, unless a number was chosen for the next game.
class TDealNumbers {
public:
    explicit TDealNumbers(std::uint64_t seed = 0) : random_(seed) {}

    void Seed(std::uint64_t seed)
    {
        random_.Seed(seed);
        chosen_.reset();
    }
    // The next game is dealt from `deal`; the generator is not drawn for it.
    void Choose(std::uint64_t deal) { chosen_ = deal; }
    std::uint64_t Next()
    {
        if (chosen_) {
            const std::uint64_t deal = *chosen_;
            chosen_.reset();
            return deal;
        }
        return random_.Next();
    }

private:
    TRandom random_;
    std::optional<std::uint64_t> chosen_;
};

} // namespace tarnwick
