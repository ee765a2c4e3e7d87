/*
 * Maintains a list of at most limit_ moves, sorted best first at all times. Keep builds the move's
 * key, turns away what is too weak or already listed, and inserts the rest in place. The last
 * entry is therefore the one to beat, which Threshold and WorstKey rely on.
 */
#include "Ranking.h"

#include "game/GameGlobals.h"

#include <algorithm>

namespace tarnwick::search {

TRanking::TSortKey TRanking::SortKey(const TFoundMove& move)
{
    TSortKey key;
    key.fill(0);
    const std::size_t n = std::min(move.Cards.size(), key.size());
    for (std::size_t i = 0; i < n; ++i)
        key[i] = CardKey(move.Cards[i]);
    // Insertion sort of the used entries only: 40, 10, 30 become 10, 30, 40, with the zeros left
    // behind them.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t k = i; k > 0 && key[k - 1] > key[k]; --k)
            std::swap(key[k - 1], key[k]);
    return key;
}

void TRanking::Keep(TFoundMove move, int gain)
{
    if (limit_ == 0)
        return;
    TKept kept{std::move(move), {}, gain};
    kept.Key = SortKey(kept.Move);
    auto better = [](const TKept& x, const TKept& y) {
        if (x.Gain != y.Gain)
            return x.Gain > y.Gain;
        if (x.Move.Cards.size() != y.Move.Cards.size())
            return x.Move.Cards.size() < y.Move.Cards.size();
        return x.Key < y.Key;
    };
    if (Full() && !better(kept, kept_.back()))
        return;
    // An equal key and card count mean the same cards on the same squares, so the move was found
    // before and the first copy stays.
    for (const TKept& k : kept_)
        if (k.Key == kept.Key && k.Move.Cards.size() == kept.Move.Cards.size())
            return;
    // std::move only casts here, so upper_bound still reads `kept` intact before insert takes its
    // contents.
    kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), kept, better), std::move(kept));
    if (static_cast<int>(kept_.size()) > limit_)
        kept_.pop_back();
}

std::vector<TFoundMove> TRanking::Take()
{
    std::vector<TFoundMove> moves;
    for (TKept& kept : kept_)
        moves.push_back(std::move(kept.Move));
    kept_.clear();
    return moves;
}

} // namespace tarnwick::search
