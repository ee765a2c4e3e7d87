/*
 * Carries out the setup commands that put the game into a chosen position. Setup picks the handler
 * by its first word; the handler turns the remaining words into codes and only then gives them to
 * a temporary TPositionEditor on game_, so a word that does not parse stops the command before the
 * editor is called. On success the reply is the new state. The code after each Fail relies on Fail
 * not returning.
 */
#include "Engine.h"

#include "CommandArgs.h"
#include "Notation.h"
#include "game/PositionEditor.h"
#include "game/ScoreRules.h"

namespace tarnwick {

using namespace commandline;

// ---------------------------------------------------------------- position set-up

TEngine::TJson TEngine::Setup(const TArgs& args)
{
    // Read without a size check, so the caller must pass at least one word.
    const std::string_view what = args[0];
    const TArgs rest(args.begin() + 1, args.end());
    for (const TCommand& command : SetupCommands())
        if (command.Name == what)
            return Run(command, rest, {});
    Fail("setup sets the board, rack, deck or score, not \"" + Printable(what) + "\".");
}

TEngine::TJson TEngine::SetupBoard(const TArgs& rest)
{
    const int col = Col(rest[0]);
    const int row = Row(rest[1]);
    const std::optional<int> tag = ParseRackTag(rest[2]);
    if (!tag)
        Fail("CARD must be a card such as 7H, JK or --, not \"" + Printable(rest[2]) + "\".");
    // The fourth word is optional; its presence alone marks the card as played by a Joker, and the
    // next check pins its spelling.
    const bool joker = rest.size() == 4;
    if (joker && rest[3] != "joker")
        Fail("The last word of setup board can only be joker, not \"" + Printable(rest[3]) + "\".");
    if (joker && !IsCardTag(*tag))
        Fail("Only a card can be played as a Joker, not " + CardText(*tag) + ".");
    if (*tag == JokerCode && !IsJokerSquare(col, row))
        Fail("A printed Joker lies only on a Joker square, and " + SquareName(col, row) + " is not one.");
    const TPlayingCard card = *tag == RackEmptyTag ? NoCard : CodeToCard(*tag);
    std::string problem;
    // The editor has the last word; an empty problem means it refused without giving a reason.
    if (!TPositionEditor(game_).SetupBoardCard(col, row, card, joker, &problem))
        Fail(problem.empty() ? "The game does not take " + CardText(*tag) + " on " + SquareName(col, row) + "."
                             : "No game can reach that position: " + problem);
    return StateReply();
}

TEngine::TJson TEngine::SetupRack(const TArgs& rest)
{
    TRack tags;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::optional<int> tag = ParseRackTag(rest[i]);
        if (!tag)
            Fail("A rack slot holds a card such as 7H, JK or --, not \"" + Printable(rest[i]) + "\".");
        // Rack slots count from 1, so the first word fills tags[1]; slots without a word keep
        // TRack's initial value.
        tags[i + 1] = *tag;
    }
    std::string problem;
    if (!TPositionEditor(game_).SetupRack(tags, &problem))
        Fail(problem.empty() ? "The game does not take this rack." : "No game can reach that position: " + problem);
    return StateReply();
}

TEngine::TJson TEngine::SetupDeck(const TArgs& rest)
{
    std::vector<int> codes;
    // Codes keep the order in which the cards were typed.
    for (const std::string_view text : rest)
        codes.push_back(Card(text, "A deck card"));
    std::string problem;
    if (!TPositionEditor(game_).SetupDeck(codes, &problem))
        Fail(problem.empty() ? "The game does not take this deck." : "No game can reach that position: " + problem);
    return StateReply();
}

TEngine::TJson TEngine::SetupScore(const TArgs& rest)
{
    // The range check is the only refusal here, as no problem text is asked for.
    TPositionEditor(game_).SetupScore(Number(rest[0], -ScoreLimit, ScoreLimit, "N"));
    return StateReply();
}

} // namespace tarnwick
