/*
 * Turns the lucky cards' loot table into two lists, fillers paid in currency and characters, and
 * draws from both by weight. A table that is refused gives way to the default one, and both lists
 * are replaced together. Dealing, choosing and paying are separate calls: SelectPrize expects the
 * card of the character draw in last place among those dealt, and GiveGachaReward then takes the
 * chosen card. Throughout, CurrencyType::None marks a character, and any other type marks a card
 * that is paid into a balance and so may meet its cap.
 */
#include "meta/shop/gacha/GachaRewardManager.h"

#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/WeightedDraw.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/ItemConfigEventManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LootId = "QV_LUCKYCARDS_LOOT";
constexpr int DynamiteInPlaceOfCharacter = 200;

std::shared_ptr<GachaReward> CurrencyReward(float weight, int amount, const std::string& currencyId) {
    const CurrencyType type = BrskCurrencyManager::CurrencyById(currencyId).CurrencyType;
    return std::make_shared<GachaReward>(GachaReward{weight, amount, type, currencyId});
}

std::optional<std::string> TextOf(const JSONNode& data) {
    return data ? std::optional(data.ToString()) : std::nullopt;
}

} // namespace

void GachaRewardManager::Init() {
    GridDispatcher->AddItemConfigListenerAndUpdate(this, LootId);
}

void GachaRewardManager::UpdateItemConfig(const ItemConfig& config) {
    try {
        // The success event comes after the parse, so a table that throws is reported as refused
        // and nothing else. The lists keep their former contents until the default is parsed.
        ParseGachaLootConfig(Config::LuckyCardEntry::Read(config.Text, "The item table \"QV_LUCKYCARDS_LOOT\""));
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        UpdateItemConfigToDefault(config.Type);
    }
}

void GachaRewardManager::UpdateItemConfigToDefault(const std::string&) {
    ParseGachaLootConfig(
        Json::ReadContent<Config::ItemTable<Config::LuckyCardEntry>>(Need(DefaultGridConfig->LuckyCardsConfig)));
}

void GachaRewardManager::ParseGachaLootConfig(const Config::ItemTable<Config::LuckyCardEntry>& entries) {
    // Both lists are built aside and moved into the members at the end, so a throw on the way
    // leaves the old pair untouched.
    GachaRewards fillers;
    GachaRewards skins;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // An entry without a value is skipped, but the index still counts it, so a refusal names
        // the entry's place in the table itself.
        if (!entries[index]) continue;
        const Config::LuckyCardEntry& entry = *entries[index];
        const auto refuse = [&](std::string_view reason) {
            Outside::Refuse(fmt::format("The entry [{}]", index), Outside::RefusedError("{}", reason));
        };
        const Config::LuckyCardPrize& prize = entry.Prizes.front();
        if (prize.Type == "CURRENCY" && BrskCurrencyManager::IsValidCurrency(prize.Value)) {
            fillers.push_back(CurrencyReward(entry.Weight, prize.Amount, prize.Value));
        } else if (prize.Type == "UNLOCK" && CharacterManager->CharacterCustomizationExists(prize.Value)) {
            // A character that this game lacks (a server's newer one) would never be drawn: its card is passed over.
            skins.push_back(std::make_shared<GachaReward>(
                GachaReward{entry.Weight, prize.Amount, CurrencyType::None, prize.Value}));
        } else {
            // The unknown entry is reported and left out, and the loop goes on with the others.
            refuse(fmt::format("its prize {:?} of {:?} is unknown", Outside::Shown(prize.Value),
                               Outside::Shown(prize.Type)));
        }
    }
    // Without fillers the whole table is refused. An empty list of characters is accepted, since
    // the character draw has dynamite to fall back on.
    if (fillers.empty()) throw Engine::FormatError("No lucky cards defined");
    FillerRewardsList = std::move(fillers);
    SkinsRewardsList = std::move(skins);
}

// Each draw sees the cards drawn before it. With three cards needed, two currencies in the table
// and repeats not allowed, the first two cards differ and the third is drawn from the full list
// again. A need of zero or less gives an empty list.
GachaRewards GachaRewardManager::SelectFillerRewards(int rewardsNeeded, bool ignoreCurrencyDuplicates) const {
    // A card that the cap of its balance would cut is never dealt, so that whichever card is turned pays what it shows.
    GachaRewards whole = FillerRewardsList;
    std::erase_if(
        whole, [&](const auto& reward) { return !PrizeRoom::PaysWhole(*CurrencyManager, reward->Id, reward->Value); });
    GachaRewards drawn;
    while (std::ssize(drawn) < rewardsNeeded) {
        // If no card fits its balance, the full table is used, so the requested number is still
        // dealt. The loop relies on every call adding a card, which the gold bar ensures even for
        // an empty list.
        drawn.push_back(SelectRandomReward(whole.empty() ? FillerRewardsList : whole, drawn, ignoreCurrencyDuplicates));
    }
    return drawn;
}

std::shared_ptr<GachaReward> GachaRewardManager::SelectRandomReward(const GachaRewards& gachaRewards,
                                                                    const GachaRewards& randomRewards,
                                                                    bool ignoreCurrencyDuplicates) {
    const auto reward =
        ignoreCurrencyDuplicates ? DrawByWeight(gachaRewards) : DrawNewCurrency(gachaRewards, randomRewards);
    return reward ? reward : CurrencyReward(1, 1, BrskCurrencyManager::GoldBarCurrencyId);
}

std::shared_ptr<GachaReward>
GachaRewardManager::SelectRandomSkinReward(const std::vector<std::string>& excludedSkinsIds) const {
    // The filter works on a copy, and looks at what is unlocked at each draw, because that changes
    // while the table stays the same.
    GachaRewards candidates = SkinsRewardsList;
    std::erase_if(candidates, [&](const auto& skin) {
        return std::ranges::count(excludedSkinsIds, skin->Id) > 0 ||
               !CharacterManager->CharacterCustomizationExists(skin->Id) ||
               CharacterManager->IsCharacterUnlocked(skin->Id);
    });
    const auto skin = DrawByWeight(candidates);
    return skin ? skin : CurrencyReward(1, DynamiteInPlaceOfCharacter, BrskCurrencyManager::DynamiteCurrencyId);
}

std::shared_ptr<GachaReward> GachaRewardManager::SelectPrize(const GachaRewards& dealt) const {
    if (dealt.empty()) return nullptr;
    const auto whole = [&](const std::shared_ptr<GachaReward>& card) {
        return card->CurrencyType == CurrencyType::None ||
               PrizeRoom::PaysWhole(*CurrencyManager, card->Id, card->Value);
    };
    const std::shared_ptr<GachaReward>& character = dealt.back();
    // The dynamite that stands in for a character no longer to be won is a currency card as any other.
    GachaRewards candidates;
    std::copy_if(dealt.begin(), dealt.end() - 1, std::back_inserter(candidates), whole);
    // The last card is the only choice when it is forced or when no other card fits. A character
    // always passes, while dynamite that its cap would cut gives null.
    if (DbgForceCharacterReward || candidates.empty()) return whole(character) ? character : nullptr;
    if (whole(character)) candidates.push_back(character);
    return SelectRandomReward(candidates, {}, true);
}

void GachaRewardManager::GiveGachaReward(const GachaReward& chosenReward, const JSONNode& bqEventData) {
    // A character is given by its Id alone; the card's Value plays no part.
    if (chosenReward.CurrencyType == CurrencyType::None) return UnlockCharacter(chosenReward.Id, bqEventData);
    CurrencyManager->GotFreeCurrency(chosenReward.Id, chosenReward.Value, "lucky-cards", {}, {}, TextOf(bqEventData));
}

void GachaRewardManager::UnlockCharacter(const std::string& characterId, const JSONNode& bqEventData) {
    CharacterManager->UnlockCharacterCustomization(characterId);
    CharacterManager->SelectCharacter(characterId, true);
    BigQueryEventBuilder::Create("unlock", "special-character", true)
        .SetP1("lucky-cards")
        .SetP2(characterId)
        .SetCustomData(TextOf(bqEventData))
        .Add();
}

} // namespace Korvalen::Brisklane
