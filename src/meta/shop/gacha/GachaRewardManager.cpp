#include "meta/shop/gacha/GachaRewardManager.h"

#include "data/ItemConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "foundation/json/OutsideForms.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/WeightedDraw.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/ItemConfigEventManager.h"
#include "player/currency/BrskCurrencyManager.h"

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
        ParseGachaLootConfig(config.Data);
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        UpdateItemConfigToDefault(config.Type);
    }
}

void GachaRewardManager::UpdateItemConfigToDefault(const std::string&) {
    ParseGachaLootConfig(Json::ReadContent<JSONNode>(Need(DefaultGridConfig->LuckyCardsConfig)));
}

void GachaRewardManager::ParseGachaLootConfig(const JSONNode& json) {
    FillerRewardsList.clear();
    SkinsRewardsList.clear();
    for (const JSONNode& entry : SimpleJsonUtils::EnsureJsonArray(json).Childs()) {
        const auto weight = static_cast<float>(entry["w"].AsFraction(Outside::AmountBounds, "A lucky card's weight"));
        if (entry["pRs"].Count() == 0) continue;
        const JSONNode prize = entry["pRs"][0];
        const int amount = prize["a"].AsAmount("A lucky card's amount");
        const std::string id = prize["v"].Value();
        // A weight so near 0 that its float holds none is never drawn, as one of 0 is.
        if (weight <= 0 || amount < 1) {
            Outside::Refuse(fmt::format("A lucky card of the item table, {} {}", amount, Outside::Shown(id)),
                            Outside::RefusedError(weight <= 0 ? "it is never drawn" : "it pays nothing"));
            continue;
        }

        if (prize["t"].Value() == "CURRENCY") {
            FillerRewardsList.push_back(CurrencyReward(weight, amount, id));
        } else if (prize["t"].Value() == "UNLOCK") {
            SkinsRewardsList.push_back(
                std::make_shared<GachaReward>(GachaReward{weight, amount, CurrencyType::None, id}));
        }
    }
    if (FillerRewardsList.empty()) throw Engine::FormatError("No lucky cards defined");
}

GachaRewards GachaRewardManager::SelectFillerRewards(int rewardsNeeded, bool ignoreCurrencyDuplicates) const {
    GachaRewards drawn;
    while (std::ssize(drawn) < rewardsNeeded) {
        drawn.push_back(SelectRandomReward(FillerRewardsList, drawn, ignoreCurrencyDuplicates));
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
    GachaRewards candidates = SkinsRewardsList;
    std::erase_if(candidates, [&](const auto& skin) {
        return std::ranges::count(excludedSkinsIds, skin->Id) > 0 ||
               !CharacterManager->CharacterCustomizationExists(skin->Id) ||
               CharacterManager->IsCharacterUnlocked(skin->Id);
    });
    const auto skin = DrawByWeight(candidates);
    return skin ? skin : CurrencyReward(1, DynamiteInPlaceOfCharacter, BrskCurrencyManager::DynamiteCurrencyId);
}

void GachaRewardManager::GiveGachaReward(const GachaReward& chosenReward, const JSONNode& bqEventData) {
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
