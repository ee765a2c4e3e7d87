/*
 * Plays a journal into a TGame through the game's own drag, pick, OK, PASS and timer calls, so the
 * rules judge the actions anew. Building a TJournalReplay takes the game over: it silences the
 * view and deals the journal's game; the destructor gives the view back. Step plays one entry,
 * with Arrange first bringing the rack into the recorded order where one was noted, compares the
 * score and moves on only if all went well. ReplayJournal drives this to the end or the first
 * failure.
 */
#include "JournalReplay.h"

#include "Game.h"
#include "JournalFormat.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnwick {

// The replay plays silently.
class TJournalReplay::TReplayView : public TGameView {};

TJournalReplay::TJournalReplay(TGame& game, const TGameJournal& journal, const std::optional<std::string>& playerName)
    : game_(game), journal_(journal), savedView_(game.CurrentView()), view_(std::make_unique<TReplayView>())
{
    // The silent view goes in first, so that giving up the old game and dealing the new one send
    // nothing to the player's view.
    game_.SetView(view_.get());
    if (game_.GameState() != gsIdle)
        game_.AbandonGame();
    TGameSettings settings = game_.Settings();
    settings.bHighScoringGame = journal_.bHighScoring;
    settings.iGameTimeChoice = journal_.iTimeChoice;
    if (playerName)
        settings.PlayerName = *playerName;
    game_.NewGame(settings, journal_.Deal);
}

TJournalReplay::~TJournalReplay()
{
    // Runs before view_ is destroyed, so the game is not left pointing at the silent view.
    game_.SetView(savedView_);
}

// False means that the rack lacks a wanted tag or a drag was refused; the rack may then be partly
// rearranged.
bool TJournalReplay::Arrange(const std::array<int, RackSize>& target)
{
    // Exchanges through the rack's own drag, slot by slot from the left; the
    // player may order the rack at will, so this changes nothing that counts.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int want = target[static_cast<std::size_t>(slot - 1)];
        const int have = game_.RackTag(slot);
        if (have == want)
            continue;
        int from = 0;
        // A place that already holds what it should is passed over. With 9,4,4 to become 4,4,9,
        // the first place takes its 4 from the third, not the second, and one exchange does it.
        for (int other = slot + 1; other <= RackSize && from == 0; ++other)
            if (game_.RackTag(other) == want && target[static_cast<std::size_t>(other - 1)] != want)
                from = other;
        if (from == 0)
            return false;
        // An empty place cannot be picked up, so the card goes to it instead.
        const TOutcome outcome = want == RackEmptyTag ? game_.DropRackCardOnRack(slot, from)
                                                      : game_.DropRackCardOnRack(from, slot);
        if (outcome != TOutcome::Moved)
            return false;
    }
    return true;
}

// The entry's rack was noted with the move's cards already out, so they are first put back on
// paper, from the left and in the order placed; the real rack is arranged to match and the cards
// are dropped from there. On failure `error` gets a clause, which Step completes.
bool TJournalReplay::PlayMove(const TJournalEntry& entry, std::string& error)
{
    // The rack before the move: each card back in a place the move left. A
    // card that took a printed Joker left that Joker in its place.
    std::array<int, RackSize> before = entry.Rack;
    std::vector<std::size_t> covering;
    std::vector<std::size_t> plain;
    for (std::size_t i = 0; i < entry.Cards.size(); ++i) {
        const TJournalCard& c = entry.Cards[i];
        // Decided before the first drop, as the drops change the squares this reads.
        const bool covers = IsJokerSquare(c.Col, c.Row) && game_.Board().JokerSlots[c.Col][c.Row] &&
                            !game_.Board().Occupied(c.Col, c.Row);
        (covers ? covering : plain).push_back(i);
    }
    std::vector<int> slotOf(entry.Cards.size(), 0);
    auto fill = [&](const std::vector<std::size_t>& cards, int placeTag) {
        std::size_t next = 0;
        for (int slot = 1; slot <= RackSize && next < cards.size(); ++slot) {
            int& tag = before[static_cast<std::size_t>(slot - 1)];
            if (tag != placeTag)
                continue;
            const TJournalCard& c = entry.Cards[cards[next]];
            tag = c.bJoker ? JokerCode : c.Code;
            slotOf[cards[next++]] = slot;
        }
        return next == cards.size();
    };
    // Provisional Jokers must match the covering cards exactly, but there may be more empty places
    // than plain cards; those left over stay empty.
    if (std::count(before.begin(), before.end(), ProvisionalJokerCode) != static_cast<long>(covering.size()) ||
        !fill(covering, ProvisionalJokerCode) || !fill(plain, RackEmptyTag)) {
        error = "its rack has no place for the cards the move took from it";
        return false;
    }
    if (!Arrange(before)) {
        error = "the rack does not hold the cards it names";
        return false;
    }
    // The order placed may have gone through shifts the drops cannot repeat;
    // each round drops every card the board takes now, until all lie there.
    std::vector<bool> placed(entry.Cards.size(), false);
    std::size_t left = entry.Cards.size();
    // A card that fits only beside a later one fails in the first round and goes down in the
    // second. A round that places nothing ends the attempt, so there are at most as many rounds as
    // cards.
    while (left > 0) {
        const std::size_t leftBefore = left;
        for (std::size_t i = 0; i < entry.Cards.size(); ++i) {
            if (placed[i])
                continue;
            const TJournalCard& c = entry.Cards[i];
            TAnswer drop = game_.PlayRackCard(slotOf[i], c.Col, c.Row);
            // A drop that asks for a choice gets the recorded card as its answer; for a card not
            // recorded as a Joker the question is cancelled.
            if (drop == TOutcome::PickPending)
                drop = c.bJoker ? game_.ChoosePick(c.Code) : game_.CancelPick();
            if (drop == TOutcome::Placed) {
                placed[i] = true;
                --left;
            }
        }
        if (left == leftBefore) {
            error = "the board does not take its cards";
            return false;
        }
    }
    if (game_.OkClick() != TOutcome::Accepted) {
        error = "OK does not accept the move";
        return false;
    }
    return true;
}

// False with `error` untouched means the end was reached. After a failure the entry stays the next
// one, but the game may have been changed partway.
bool TJournalReplay::Step(std::string& error)
{
    if (AtEnd())
        return false;
    const TJournalEntry& entry = Next();
    const std::string where = "Turn " + std::to_string(entry.iTurn) + " (" + JournalActionName(entry.Action) + ")";
    std::string why;
    if (game_.GameState() != gsPlaying) {
        why = "the game is over before it";
    } else if (entry.iTurn != game_.Journal().Turns() + 1) {
        why = "it is out of turn";
    } else {
        switch (entry.Action) {
        case TJournalAction::Move:
            PlayMove(entry, why);
            break;
        case TJournalAction::Swap: {
            // The recorded tags are those after marking, so the offset is added back
            // (-SwapMarkOffset gives card 0), the rack arranged, and the same places marked again
            // by double-click.
            std::array<int, RackSize> unmarked = entry.Rack;
            for (int& tag : unmarked)
                if (IsMarkedTag(tag))
                    tag += SwapMarkOffset;
            if (!Arrange(unmarked)) {
                why = "the rack does not hold the cards it names";
                break;
            }
            for (int slot = 1; slot <= RackSize && why.empty(); ++slot)
                if (IsMarkedTag(entry.Rack[static_cast<std::size_t>(slot - 1)]) &&
                    game_.DoubleClickRackCard(slot) != TOutcome::Moved)
                    why = "a card of the swap cannot be marked";
            if (why.empty() && game_.OkClick() != TOutcome::Swapped)
                why = "OK does not swap the cards";
            break;
        }
        case TJournalAction::Pass:
            if (!Arrange(entry.Rack))
                why = "the rack does not hold the cards it names";
            else if (game_.PassClick() != TOutcome::Passed)
                why = "PASS is refused while the deck holds cards";
            break;
        case TJournalAction::TimeOut: {
            if (journal_.iTimeChoice == 0) {
                why = "a game without a time limit has no time-out";
                break;
            }
            if (!Arrange(entry.Rack)) {
                why = "the rack does not hold the cards it names";
                break;
            }
            // The count-down starts at the turn's seconds and runs out on the tick after 0.
            const int ticks = SecondsForTimeChoice(journal_.iTimeChoice) + 1;
            TOutcome outcome = TOutcome::None;
            // Thirty seconds allow 31 ticks. Stopping at the time-out keeps further ticks out of
            // the next turn.
            for (int i = 0; i < ticks && outcome != TOutcome::TimeOut; ++i)
                outcome = game_.Tick();
            if (outcome != TOutcome::TimeOut)
                why = "the move timer does not run out";
            break;
        }
        case TJournalAction::Recover: {
            const TJournalCard& c = entry.Cards.front();
            const int slot = game_.playerCardImages().FirstWith(c.Code);
            const bool joker = game_.Board().JokerSlots[c.Col][c.Row];
            // The square's Joker flag must be set before the drop and cleared by it; an accepted
            // drop that leaves it set does not count.
            if (slot == 0 || !joker || game_.PlayRackCard(slot, c.Col, c.Row) != TOutcome::Placed ||
                game_.Board().JokerSlots[c.Col][c.Row])
                why = "no Joker on the board stands for that card, or the rack does not hold it";
            break;
        }
        case TJournalAction::End:
            game_.EndGameNow();
            break;
        }
    }
    // A recovery and an end carry no score, so none is compared for them.
    if (why.empty() && EndsTurn(entry.Action) && game_.GameGlobals().aPlayerScore[1] != entry.iScore)
        why = "it leaves the score at " + std::to_string(game_.GameGlobals().aPlayerScore[1]) + ", not at " +
              std::to_string(entry.iScore);
    if (!why.empty()) {
        error = where + " cannot be replayed: " + why + ".";
        return false;
    }
    ++next_;
    return true;
}

bool ReplayJournal(TGame& game, const TGameJournal& journal, std::string& error,
                   const std::optional<std::string>& playerName)
{
    {
        TJournalReplay replay(game, journal, playerName);
        while (!replay.AtEnd())
            if (!replay.Step(error))
                break;
        // Success is read from `error`, so it has to be empty on entry.
        if (error.empty())
            return true;
    }
    // The block above has ended, so the caller's view is back in place before the game is given
    // up.
    game.AbandonGame();
    return false;
}

} // namespace tarnwick
