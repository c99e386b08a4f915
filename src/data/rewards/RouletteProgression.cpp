/*
 * Builds, copies and prints the steps of the roulette bar and looks after their rewards' pictures.
 * The configuration gathers the pictures of rewards and fallbacks into one list, which both the
 * readiness check and Dispose work on. Copied sections get reward objects of their own but share
 * the pictures with the originals, so disposing the configuration concerns the copies too.
 */
#include "data/rewards/RouletteProgression.h"

#include "data/common/CachedSprite.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/text/Format.h"

#include <fmt/format.h>
#include <utility>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(RouletteProgressionSectionType, Regular, Final);
DESCRIBE_ENUM(RouletteProgressionRewardState, Locked, Claimed);

DESCRIBE(RouletteProgressionRewardIterationCurrencyIncrease) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(GlobalRouletteProgressionConfig, Engine::Asset) {
    FIELD(MinSections);
    FIELD(MaxSections);
    FIELD(DefaultFallbackRewardCurrency);
    FIELD(DefaultFallbackRewardAmount);
    FIELD(RewardIterationCurrenciesIncrease);
    FIELD(LuckyCardsBackground);
    FIELD(LuckyCardsCardBack);
    FIELD(LuckyCardsBackIcon);
    FIELD(LuckyCardsTitleColor);
    FIELD(LuckyCardsTitleOutlineColor);
}

namespace {

using RewardPtr = RouletteProgressionSection::RewardPtr;

// Makes a separate reward through its copy constructor; null stays null, so a section without a
// fallback copies cleanly.
RewardPtr CopyOf(const RewardPtr& reward) {
    return reward ? std::make_shared<RouletteProgressionReward>(*reward) : nullptr;
}

// Brackets the reward's text so that it stands apart when nested in a longer line.
std::string TextOf(const RewardPtr& reward) {
    return reward ? fmt::format("({})", reward->ToString()) : "None";
}

} // namespace

RouletteProgressionReward::RouletteProgressionReward(std::string currencyId, int amount, RewardType type,
                                                     RouletteProgressionRewardState state)
    : Reward(std::move(currencyId), amount, type), State(state) {}

// Delegating to the plain constructor leaves IsDouble at its default of false.
RouletteProgressionReward::RouletteProgressionReward(const RouletteProgressionReward& other)
    : RouletteProgressionReward(other.CurrencyId, other.Amount, other.Type, other.State) {
    // The plain constructor takes no picture, so it is handed over here; only the pointer is
    // copied.
    CachedSprite = other.CachedSprite;
}

// The value after "Type" is the currency id, not the RewardType.
std::string RouletteProgressionReward::ToString() const {
    return Engine::Format("State: {0}; Type: {1}; Amount: {2};  Double: {3}", Engine::EnumName(State), CurrencyId,
                          Amount, IsDouble);
}

RouletteProgressionSection::RouletteProgressionSection(int position, RouletteProgressionSectionType type,
                                                       RewardPtr reward, RewardPtr fallbackReward)
    : Position(position), Type(type), Reward(std::move(reward)), FallbackReward(std::move(fallbackReward)) {}

RouletteProgressionSection::RouletteProgressionSection(const RouletteProgressionSection& other)
    : RouletteProgressionSection(other.Position, other.Type, CopyOf(other.Reward), CopyOf(other.FallbackReward)) {}

std::string RouletteProgressionSection::ToString() const {
    return fmt::format("Position: {}, Type: {}, Reward: {}, FallbackReward: {}", Position, Engine::EnumName(Type),
                       TextOf(Reward), TextOf(FallbackReward));
}

// Adds up to two entries per section. A reward whose picture is not attached yet contributes a
// null entry.
Pictures RouletteProgressionConfiguration::SectionPictures() const {
    Pictures pictures;
    for (const auto& section : Sections) {
        if (section->Reward) pictures.push_back(section->Reward->CachedSprite);
        if (section->FallbackReward) pictures.push_back(section->FallbackReward->CachedSprite);
    }
    return pictures;
}

// Gathers the list anew on each call, so pictures attached since the last call count.
bool RouletteProgressionConfiguration::SectionCreativesReady() const {
    return NoneIsPending(SectionPictures());
}

// The exchange sets the flag and returns its old value, so only the first call disposes the
// pictures.
void RouletteProgressionConfiguration::Dispose() {
    if (!std::exchange(_disposed, true)) DisposePictures(SectionPictures());
}

// The final reward is taken from the last section by position in the list, not by its Type. With
// no sections the text ends in "None", as back() must not be called on an empty vector.
std::string RouletteProgressionConfiguration::ToString() const {
    const RewardPtr finalReward = Sections.empty() ? nullptr : Sections.back()->Reward;
    return fmt::format("Sections: {}; Hash: {}; Final Reward: {}", Sections.size(), Hash, TextOf(finalReward));
}

} // namespace Korvalen::Brisklane
