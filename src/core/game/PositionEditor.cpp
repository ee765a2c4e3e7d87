// Position set-up for tests and analysis (the engine's `setup` commands); no
// player can do this, so it stays outside the game's own interface.
#include "PositionEditor.h"

#include "Game.h"
#include "ScoreRules.h"

namespace tarnwick {

namespace {

void PutSetupCard(TGrid<TPlayingCard>& cards, TGrid<bool>& jokerSlots, int col, int row, TPlayingCard card, bool joker)
{
    if (card.IsEmpty()) {
        cards[col][row] = NoCard;
        jokerSlots[col][row] = false;
    } else if (card.IsJoker()) {
        cards[col][row] = NoCard;
        jokerSlots[col][row] = true;
    } else {
        cards[col][row] = card;
        jokerSlots[col][row] = joker;
    }
}

// A card dealt into play leaves the deck, as a draw would take it.
void DrawIntoPlay(TPosition& position, int code)
{
    if (IsCardTag(code))
        TakeOutOfDeck(position, code);
}

} // namespace

template <class Edit>
bool TPositionEditor::ApplyChecked(Edit edit, std::string& problem)
{
    TPosition position = game_.SettledPosition();
    edit(position);
    problem = PositionProblem(position);
    if (!problem.empty())
        return false;
    game_.PrepareSetup();
    game_.ApplyPosition(position);
    return true;
}

bool TPositionEditor::SetupBoardCard(int col, int row, TPlayingCard card, bool joker, std::string* problem)
{
    const TGame::TAction action(game_);
    if (!OnBoard(col, row))
        return false;
    if (!card.IsEmpty() && !card.IsJoker() && (card.Value > ValueTwo || card.Suite > SuiteSpades))
        return false;
    if (card.IsJoker() && !IsJokerSquare(col, row))
        return false;
    if (problem) {
        const bool applied = ApplyChecked(
            [&](TPosition& position) {
                PutSetupCard(position.Cards, position.JokerSlots, col, row, card, joker);
                if (!card.IsEmpty() && !card.IsJoker() && !joker) {
                    // The card is played from wherever it was held; a card already on
                    // another square stays there, and the check refuses the second one.
                    DrawIntoPlay(position, CardToCode(card));
                    TakeOutOfRack(position, CardToCode(card));
                }
                if (joker)
                    TakePrintedJokers(position);
            },
            *problem);
        if (!applied)
            return false;
    } else {
        game_.PrepareSetup();
        PutSetupCard(game_.board_.Cards, game_.board_.JokerSlots, col, row, card, joker);
    }
    if (!card.IsEmpty() && !card.IsJoker())
        game_.board_.SetFirstMove(false);
    game_.RecomputeAfterSetup();
    return true;
}

bool TPositionEditor::SetupRack(const TRack& tags, std::string* problem)
{
    const TGame::TAction action(game_);
    for (const int tag : tags)
        if (!IsCardTag(tag) && tag != JokerCode && tag != RackEmptyTag && !IsCardTag(tag + SwapMarkOffset))
            return false;
    if (problem) {
        const bool applied = ApplyChecked(
            [&](TPosition& position) {
                position.Rack = tags;
                for (const int tag : tags)
                    DrawIntoPlay(position, IsMarkedTag(tag) ? tag + SwapMarkOffset : tag);
                TakePrintedJokers(position);
            },
            *problem);
        if (!applied)
            return false;
    } else {
        game_.PrepareSetup();
        game_.playerCardImages_ = tags;
    }
    game_.RecomputeAfterSetup();
    return true;
}

bool TPositionEditor::SetupDeck(const std::vector<int>& codes, std::string* problem)
{
    const TGame::TAction action(game_);
    for (int code : codes)
        if (!IsCardTag(code))
            return false;
    if (problem) {
        TPosition position = game_.SettledPosition();
        position.DrawPile = codes;
        position.ReturnedCards.clear();
        *problem = PositionProblem(position);
        if (!problem->empty())
            return false;
    }
    game_.PrepareSetup();
    game_.deck_.DrawPile = codes;
    game_.deck_.ReturnedCards.clear();
    game_.RecomputeAfterSetup();
    return true;
}

void TPositionEditor::SetupScore(int score)
{
    const TGame::TAction action(game_);
    game_.PrepareSetup();
    game_.GameGlobals_.aPlayerScore[game_.GameGlobals_.iLocalPlayer] = ClampScore(score);
    game_.RecomputeAfterSetup();
}

void TPositionEditor::SetupPassed(bool passed)
{
    game_.GameGlobals_.aPlayerPassed[game_.GameGlobals_.iLocalPlayer] = passed;
}

} // namespace tarnwick
