/*
 * Picks the index of the next item of a group according to its selection mode. DrawIndex chooses
 * the strategy: a running index, a weighted draw, a uniform draw, or a walk through a shuffled
 * pool of indices. Both shuffling modes share the pool and its read position, and reshuffle once
 * the pool is used up. Reset rebuilds this state and has to run again when the item count changes,
 * which NextShuffled sees to for the pool.
 */
#include "foundation/util/collections/SelectionGroup.h"

#include "engine/core/Enum.h"
#include "engine/core/math/Random.h"
#include "foundation/util/Assert.h"

#include <numeric>

namespace Korvalen::Enterprise {

DESCRIBE_ENUM(SelectionGroupMode, Sequential, Probability, Random, Permutation, DravosShuffle);

using Mode = SelectionGroupMode;

// The fallback applies only to a group with items; an empty one reports its configured mode.
SelectionGroupMode SelectionGroupBase::SelectionModeToUse() const {
    const bool fallsBack = SelectionMode == Mode::DravosShuffle && ItemCount() > 0 && !AllowDravosShuffle();
    return fallsBack ? Mode::Probability : SelectionMode;
}

void SelectionGroupBase::Reset() {
    if (ItemCount() == 0) return;

    RefreshPersonalizationFactor();
    _sequentialIndex = 0;
    for (int index = 0; index < ItemCount(); ++index) ResetItem(index);

    _shufflePool.clear();
    if (const Mode mode = SelectionModeToUse(); mode == Mode::DravosShuffle || mode == Mode::Permutation) {
        _shufflePool = AllIndices();
        // A fresh pool has no previous item, so any item may come first.
        Shuffle(std::nullopt);
    }
}

int SelectionGroupBase::GetVariationCount() const {
    if (const Mode mode = SelectionModeToUse(); mode != Mode::Probability) {
        throw Engine::NotSupportedError("Unimplemented GetVariationCount: {}", Engine::EnumName(mode));
    }
    return static_cast<int>(std::ranges::count_if(AllIndices(), [this](int index) { return WeightAt(index) > 0; }));
}

std::optional<int> SelectionGroupBase::DrawIndex() {
    const Mode mode = SelectionModeToUse();
    if (ItemCount() == 0) {
        // An empty group yields no index in these two modes; in the others it is treated as a
        // wrong state.
        Assert::State(mode == Mode::Probability || mode == Mode::Permutation, "The selection group has no items");
        return std::nullopt;
    }

    switch (mode) {
    case Mode::Sequential: return NextSequential();
    case Mode::Probability: return static_cast<int>(DrawWeighted(AllIndices()));
    case Mode::Permutation: return NextShuffled();
    case Mode::DravosShuffle: return NextShuffledWithWeight();
    default: return Engine::Random::Range(0, ItemCount());
    }
}

std::vector<int> SelectionGroupBase::AllIndices() const {
    std::vector<int> indices(ItemCount());
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// Returns a position within the given indices, not an item index; the two agree only for the full
// list. With weights 1, 0, 3 and a random value of 0.5, the rest starts at 2, falls to 1, skips
// the second item and drops to -1 at position 2. When no weight is positive, the result is 0.
size_t SelectionGroupBase::DrawWeighted(std::span<const int> indices) const {
    double total = 0;
    for (const int index : indices) total += std::max(0.0, WeightAt(index));

    // Weightless items are passed over, so that neither a draw of exactly 0 nor rounding can land on one.
    double rest = total * Engine::Random::Value();
    size_t chosen = 0;
    for (size_t position = 0; position < indices.size(); ++position) {
        const double weight = WeightAt(indices[position]);
        if (weight <= 0) continue;
        chosen = position;
        rest -= weight;
        if (rest <= 0) break;
    }
    return chosen;
}

int SelectionGroupBase::NextSequential() {
    // The modulo wraps at the end and also copes with a group that has shrunk since the last draw.
    const int index = _sequentialIndex % ItemCount();
    _sequentialIndex = index + 1;
    ResetItem(index);
    return index;
}

int SelectionGroupBase::NextShuffled() {
    // A size mismatch means the pool was never filled or the group has changed, so it is rebuilt
    // before it is read.
    if (std::ssize(_shufflePool) != ItemCount()) Reset();
    if (_shuffleIndex == _shufflePool.size()) Shuffle(_shufflePool.back());

    const int index = _shufflePool.at(_shuffleIndex++);
    ResetItem(index);
    return index;
}

int SelectionGroupBase::NextShuffledWithWeight() {
    int index = NextShuffled();
    // Looks at no more items than the group holds, so a group with no positive weight cannot loop
    // forever.
    for (int examined = 1; examined < ItemCount() && WeightAt(index) <= 0; ++examined) index = NextShuffled();

    // Weightless items gather at the end of a cycle, so the search may have spent its tries on both sides of one.
    return WeightAt(index) > 0 ? index : static_cast<int>(DrawWeighted(AllIndices()));
}

void SelectionGroupBase::Shuffle(std::optional<int> last) {
    if (SelectionMode == Mode::DravosShuffle) {
        DravosShuffleSelectionList();
    } else {
        Engine::RandomSource().Shuffle(_shufflePool);
    }
    _shuffleIndex = 0;

    // A cycle never starts with the item that ended the one before.
    if (ItemCount() > 1 && _shufflePool.front() == last) {
        // The partner is drawn from position 1 on, so the repeated item always leaves the front.
        std::swap(_shufflePool.front(), _shufflePool.at(Engine::Random::Range(1, ItemCount())));
    }
}

// Builds a weighted order in place: each pass draws from the items not yet placed, so heavier ones
// tend to come earlier. The rotation moves the drawn item to the front of the rest and keeps the
// others in order.
void SelectionGroupBase::DravosShuffleSelectionList() {
    for (auto next = _shufflePool.begin(); next != _shufflePool.end(); ++next) {
        const auto drawn = next + static_cast<ptrdiff_t>(DrawWeighted({next, _shufflePool.end()}));
        std::rotate(next, drawn, drawn + 1);
    }
}

} // namespace Korvalen::Enterprise
