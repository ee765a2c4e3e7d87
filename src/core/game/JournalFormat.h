#pragma once
// The journal's text form (docs/journal-format.md): one line of JSON, read back
// only in that form, so a foreign or hand-made file is never half understood.

#include "Journal.h"

#include <string>
#include <string_view>

namespace tarnwick {

// The journal as one line of JSON, the only form ReadJournal accepts.
std::string JournalText(const TGameJournal& journal);
// Reads what JournalText wrote; false with a sentence, and `journal` untouched, for anything else.
bool ReadJournal(std::string_view text, TGameJournal& journal, std::string& error);

// The word the text form writes for an action: "move", "swap", "pass", "timeout", "recover", "end".
const char* JournalActionName(TJournalAction action);

} // namespace tarnwick
