#pragma once
// The player's seven rack slots, by Tag: a card code 0 ... 51, a provisional
// Joker (52), a Joker (53), RackEmptyTag, or a card marked for swapping
// (code - 999). Slots are numbered 1 ... 7 as the player sees them.

#include "GameGlobals.h"
#include "cards/PlayingCard.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tarnwick {

class TRack {
public:
    TRack() { tags_.fill(RackEmptyTag); }
    // Tags [1 ... 7]; entry 0 is ignored.
    TRack(const std::array<int, RackSize + 1>& tags) : tags_(tags) { tags_[0] = RackEmptyTag; }

    int operator[](int slot) const { return tags_[static_cast<std::size_t>(slot)]; }
    int& operator[](int slot) { return tags_[static_cast<std::size_t>(slot)]; }
    int operator[](std::size_t slot) const { return tags_[slot]; }
    int& operator[](std::size_t slot) { return tags_[slot]; }

    // Slots 1 ... 7 in order.
    const int* begin() const { return tags_.data() + 1; }
    const int* end() const { return tags_.data() + tags_.size(); }
    int* begin() { return tags_.data() + 1; }
    int* end() { return tags_.data() + tags_.size(); }

    static constexpr bool ValidSlot(int slot) { return slot >= 1 && slot <= RackSize; }

    template <class Pred>
    int CountIf(Pred pred) const
    {
        return static_cast<int>(std::count_if(begin(), end(), pred));
    }
    int CountCards() const
    {
        return CountIf([](int tag) { return tag != RackEmptyTag; });
    }
    int CountMarks() const { return CountIf(IsMarkedTag); }
    int CountOf(int tag) const
    {
        return CountIf([tag](int t) { return t == tag; });
    }

    // The first slot holding `tag`, 0 if none does.
    int FirstWith(int tag) const
    {
        const auto it = std::find(begin(), end(), tag);
        return it == end() ? 0 : static_cast<int>(it - begin()) + 1;
    }
    // The last slot holding `tag`, 0 if none does.
    int LastWith(int tag) const
    {
        for (int slot = RackSize; slot >= 1; --slot)
            if ((*this)[slot] == tag)
                return slot;
        return 0;
    }
    int FirstEmpty() const { return FirstWith(RackEmptyTag); }

    // Every slot holding `from` holds `to` instead.
    void ReplaceAll(int from, int to) { std::replace(begin(), end(), from, to); }
    void Clear() { tags_.fill(RackEmptyTag); }

    friend bool operator==(const TRack& a, const TRack& b) { return std::equal(a.begin(), a.end(), b.begin()); }

private:
    std::array<int, RackSize + 1> tags_;
};

} // namespace tarnwick
