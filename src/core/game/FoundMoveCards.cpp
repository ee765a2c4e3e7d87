#include "FoundMoveCards.h"

namespace tarnwick {

std::vector<TJournalCard> FoundMoveCards(const TFoundMove& move, const TRack& rack)
{
    std::vector<TJournalCard> cards;
    for (const TMoveCard& card : move.Cards) {
        if (!TRack::ValidSlot(card.Slot))
            continue;
        const bool joker = card.Pick >= 0;
        const int code = joker ? card.Pick : rack[card.Slot];
        // A marked or empty slot has no face to show.
        if (code < 0 || code > LastCardCode)
            continue;
        cards.push_back({card.Col, card.Row, code, joker});
    }
    return cards;
}

} // namespace tarnwick
