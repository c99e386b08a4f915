/*
 * Checks that the developer menu's mock cascade deals and roulette bars can be read and name only
 * known rewards. The rule object at the end registers one function, which walks the path maps of
 * both debug controllers, loads each record through Read and passes it to the check for its kind.
 * All of them append to one shared list of mistakes instead of stopping, so a single run can
 * report several bad records.
 */
#include "config/records/CascadeOfferRecords.h"
#include "config/records/shop/RouletteRecords.h"
#include "devmenu/debug/controllers/CascadeOfferDebugController.h"
#include "devmenu/debug/controllers/RouletteProgressionDebugController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "foundation/json/OutsideForms.h"
#include "player/currency/BrskCurrencyManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// A character counts as known when an asset exists under its id, so there is no list of names to
// maintain here.
bool IsCharacter(const std::string& id) {
    return Engine::Assets::Exists("Characters/Cast/" + id);
}

bool IsVaultOrCards(const std::string& id) {
    return id == "free-vault" || id == "diamond-vault" || id == "lucky-cards";
}

/// Loads the record at a path, or notes why it cannot.
template <class Record>
std::optional<Record> Read(const std::string& path, std::vector<std::string>& mistakes) {
    const auto* text = Engine::Assets::Load<Engine::TextAsset>(path);
    // A missing asset is noted here and gives no record, so the caller skips the content checks
    // for that path.
    if (!text) {
        mistakes.push_back(fmt::format("{}.json:1: the developer menu's record is missing", path));
        return std::nullopt;
    }
    try {
        return Json::ReadContent<Record>(*text);
    } catch (const std::exception& error) {
        // A record that fails to parse becomes a mistake like the others, so the records after it
        // are still checked.
        mistakes.push_back(fmt::format("{}.json:1: {}", path, error.what()));
        return std::nullopt;
    }
}

void CheckCascadeDeals(const std::string& path, const Config::LiveOpsCascadeOffer& offer,
                       std::vector<std::string>& mistakes) {
    const auto& deals = Json::OrEmpty(offer.Deals);
    if (deals.empty()) mistakes.push_back(fmt::format("{}.json:1: no deals", path));
    // Valid indexes run from 0 to one less than the number of deals: with five deals, 4 passes and
    // 5 does not. An empty list fails for every index, so it yields this mistake besides the one
    // above. std::ssize keeps the comparison signed.
    if (offer.CycleStartDealIndex < 0 || offer.CycleStartDealIndex >= std::ssize(deals))
        mistakes.push_back(
            fmt::format("{}.json:1: the road goes on from deal {}, which it lacks", path, offer.CycleStartDealIndex));
    for (const auto& deal : deals) {
        // A null entry must be skipped before its rewards are read through the pointer.
        if (!deal) {
            mistakes.push_back(fmt::format("{}.json:1: a deal that cannot be claimed", path));
            continue;
        }
        for (const auto& reward : Json::OrEmpty(deal->Rewards)) {
            const std::string type = reward.Type.value_or("");
            const std::string value = reward.Value.value_or("");
            // The type decides how the value is read: a currency name for CURRENCY, a vault, cards
            // or character id for ADDON. Any other type, or an absent one, is unknown.
            const bool known = type == "CURRENCY" ? BrskCurrencyManager::IsValidCurrency(value)
                                                  : type == "ADDON" && (IsVaultOrCards(value) || IsCharacter(value));
            if (!known) mistakes.push_back(fmt::format("{}.json:1: unknown reward {} {}", path, type, value));
        }
    }
}

void CheckRouletteConfiguration(const std::string& path, const Config::RouletteProgressionBackendConfig& bar,
                                std::vector<std::string>& mistakes) {
    // Here the type itself names a vault, the cards or a currency, unlike in the cascade deals.
    // Only "character" takes its id from the value; a currency needs a value that is not empty,
    // and a vault's value is not looked at.
    const auto known = [](const Config::RouletteProgressionBackendConfigReward& reward) {
        const std::string type = reward.Type.value_or("");
        const std::string value = reward.Value ? reward.Value->Text : "";
        if (IsVaultOrCards(type)) return true;
        if (type == "character") return IsCharacter(value);
        return BrskCurrencyManager::IsValidCurrency(type) && !value.empty();
    };
    for (const auto& reward : Json::OrEmpty(bar.Rewards)) {
        // Sections count from 0, so a bar of 8 accepts 0 to 7. A fallback is held to the same
        // reward test, but its own section is not compared. Whichever test fails, the reward gives
        // one mistake.
        if (reward.SectionIndex < 0 || reward.SectionIndex >= bar.Sections || !known(reward) ||
            (reward.Fallback && !known(*reward.Fallback)))
            mistakes.push_back(fmt::format("{}.json:1: section {} has an unknown reward", path, reward.SectionIndex));
    }
    for (const auto& increase : Json::OrEmpty(bar.RewardsIterationIncreases))
        if (!BrskCurrencyManager::IsValidCurrency(increase.Type.value_or("")))
            mistakes.push_back(fmt::format("{}.json:1: unknown currency {}", path, increase.Type.value_or("")));
}

/// The developer menu's mock deals and bars load as the backend's records and name what exists.
void CheckDeveloperMenuRecords(std::vector<std::string>& mistakes) {
    // Read has already noted why a record is absent, so an empty result needs no further report.
    for (const auto& [preset, path] : CascadeOfferDealsPresetsRepo::Presets())
        if (const auto offer = Read<Config::LiveOpsCascadeOffer>(path, mistakes))
            CheckCascadeDeals(path, *offer, mistakes);
    for (const auto& [configuration, path] : RouletteProgressionDebugController::DebugConfigurations())
        if (const auto bar = Read<Config::RouletteProgressionBackendConfig>(path, mistakes))
            CheckRouletteConfiguration(path, *bar, mistakes);
}

// Its construction at static initialization hands the check to the engine; the function is local
// to this file and has no other caller.
const Engine::ContentRule Rule(&CheckDeveloperMenuRecords);

} // namespace

} // namespace Korvalen::Brisklane
