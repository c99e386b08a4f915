#pragma once

#include "foundation/Enterprise.h"

#include <optional>
#include <span>
#include <vector>

namespace Korvalen::Enterprise {

enum class SelectionGroupMode {
    /// In the authored order, cycle after cycle.
    Sequential,
    /// By weight.
    Probability,
    /// Uniformly.
    Random,
    /// Every item once a cycle, in a uniform order.
    Permutation,
    /// Every item with weight once a cycle, heavy ones tending to come early.
    DravosShuffle,
};

/// What a selection group needs of its items.
class SelectionItemBase {
public:
    int NumRepeats = 1;
    int RandomWeight = 10;
    float PersonalizationFactor = 0;
    int CurrentRepeat = 1;

    virtual ~SelectionItemBase() = default;

    virtual double Weight() const { return RandomWeight; }
    void Reset() { CurrentRepeat = NumRepeats; }
};

template <class Value>
class SelectionItem : public SelectionItemBase {
public:
    Value ItemValue{};
};

/// The drawing rules of `SelectionGroup`, over the items' positions. Main thread only.
class SelectionGroupBase {
public:
    SelectionGroupMode SelectionMode = SelectionGroupMode::Probability;

    virtual ~SelectionGroupBase() = default;

    SelectionGroupMode SelectionModeToUse() const;
    /// Starts a new cycle.
    void Reset();
    /// How many items have weight. Throws outside `Probability` mode.
    int GetVariationCount() const;

protected:
    /// Called at the start of each reset.
    virtual void RefreshPersonalizationFactor() {}
    /// While this is false, `DravosShuffle` falls back to `Probability`. A group of rated level blocks follows the
    /// run personalisation here.
    virtual bool AllowDravosShuffle() const { return true; }

    /// None for an empty group in the modes that allow one.
    std::optional<int> DrawIndex();

private:
    virtual int ItemCount() const = 0;
    virtual double WeightAt(int index) const = 0;
    virtual void ResetItem(int index) = 0;

    std::vector<int> AllIndices() const;
    /// A position in `indices`, drawn by weight.
    size_t DrawWeighted(std::span<const int> indices) const;
    int NextSequential();
    int NextShuffled();
    int NextShuffledWithWeight();
    void Shuffle(std::optional<int> last);
    void DravosShuffleSelectionList();

    std::vector<int> _shufflePool;
    int _sequentialIndex = 0;
    size_t _shuffleIndex = 0;
};

/// An authored list from which one item is drawn per call.
///
///     struct PickupItem : SelectionItem<Ref<Pickup>> {};
///     struct PickupSelector : SelectionGroup<PickupItem> {};
///     DESCRIBE(PickupItem) { DescribeSelectionItem(type); }
///     DESCRIBE(PickupSelector) { DescribeSelectionGroup(type); }
///
/// Content: `{SelectionMode: Sequential, SelectionItems: [...]}` or only the list; an item is
/// `{ItemValue: X, RandomWeight: 5, NumRepeats: 2}` or only its value.
template <class Item>
class SelectionGroup : public SelectionGroupBase {
public:
    std::vector<Item> SelectionItems;

    /// An empty group gives none in `Probability` and `Permutation` mode, and throws in the others.
    Item* GetItem() {
        const auto index = DrawIndex();
        return index ? &SelectionItems.at(*index) : nullptr;
    }

private:
    int ItemCount() const override { return static_cast<int>(SelectionItems.size()); }
    double WeightAt(int index) const override { return SelectionItems.at(index).Weight(); }
    void ResetItem(int index) override { SelectionItems.at(index).Reset(); }
};

template <class Builder>
void DescribeSelectionItem(Builder& type) {
    type.Field("ItemValue", &Builder::Described::ItemValue);
    type.Field("RandomWeight", &SelectionItemBase::RandomWeight);
    type.Field("NumRepeats", &SelectionItemBase::NumRepeats);
    type.Shorthand({"ItemValue"});
}

template <class Builder>
void DescribeSelectionGroup(Builder& type) {
    type.Field("SelectionItems", &Builder::Described::SelectionItems);
    type.Field("SelectionMode", &SelectionGroupBase::SelectionMode);
    type.Shorthand({"SelectionItems"});
}

} // namespace Korvalen::Enterprise
