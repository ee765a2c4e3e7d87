/*
 * Counts the turns a journal has ended by putting each entry through EndsTurn.
 */
#include "Journal.h"

#include <algorithm>

namespace tarnwick {

int TGameJournal::Turns() const
{
    return static_cast<int>(
        std::count_if(Entries.begin(), Entries.end(), [](const TJournalEntry& e) { return EndsTurn(e.Action); }));
}

} // namespace tarnwick
