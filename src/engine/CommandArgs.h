#pragma once
// The command line's words read into the game's values. Every check throws
// TCommandError with the sentence of the error reply, and runs before the game
// is touched, so an error reply always leaves the game as it was.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::commandline {

struct TCommandError {
    std::string Sentence;
};

[[noreturn]] void Fail(std::string sentence);

// The sentence for a command given too few or too many arguments.
std::string WrongArguments(std::string_view usage);
void ExpectArgs(const std::vector<std::string_view>& args, std::size_t low, std::size_t high, std::string_view usage);

int Number(std::string_view text, int low, int high, const char* name);
int Slot(std::string_view text, const char* name = "SLOT");
int Col(std::string_view text, const char* name = "COL");
int Row(std::string_view text, const char* name = "ROW");
// An ordinary card such as 7H, as its code.
int Card(std::string_view text, const char* name);

// "(col, row)", as the error sentences name a square.
std::string SquareName(int col, int row);

} // namespace tarnwick::commandline
