#include "events/lava/FloorIsLavaManager.h"

#include "config/GameBackendConfiguration.h"
#include "config/records/FloorIsLavaRecords.h"
#include "data/events/EventWindow.h"
#include "engine/core/math/Hash.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "player/currency/BrskCurrencyManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Korvalen::Brisklane {

namespace {

/// Where an entry's rules are broken; the entry is then not an event at all.
struct InvalidEntry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

FloorIsLavaTheme ParseTheme(const std::string& text) {
    std::string upper = Trimmed(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "RELIC") return FloorIsLavaTheme::Relic;
    return FloorIsLavaTheme::Lava; // "LAVA", and any unknown name
}

EventTime MomentOf(int64_t milliseconds, const char* what) {
    if (milliseconds < 1) throw InvalidEntry(std::string(what) + std::to_string(milliseconds));
    return EventTime::FromUnixMilliseconds(milliseconds);
}

} // namespace

const Config::LiveOpsFloorIsLavaBackendConfig* FloorIsLavaManager::GetCurrentLiveOpsFloorIsLavaEvent() const {
    if (!CachedLiveOpsEvents) return nullptr;
    const EventTime now = EventTime::Now();
    for (const auto& entry : *CachedLiveOpsEvents) {
        if (!entry.StartTime || !entry.EndTime) continue;
        const auto window = EventWindow::Read(entry.StartTime, entry.EndTime, {}, entry.DurationInDays);
        if (!window) {
            EventWindow::ReportRefused("floor-is-lava");
            continue;
        }
        if (window->Start <= now && now < window->End) return &entry;
    }
    return nullptr;
}

std::shared_ptr<BaseLiveOpsEventConfig> FloorIsLavaManager::GetNewConfig() {
    const auto* entry = GetCurrentLiveOpsFloorIsLavaEvent();
    return entry ? ParseFloorIsLavaEventConfig(*entry) : nullptr;
}

std::shared_ptr<FloorIsLavaReward> FloorIsLavaManager::GetReward(const std::string& id, const std::string& value,
                                                                 bool isFromPass) const {
    if (id.empty() || value.empty()) return nullptr;
    if (id == "free-vault") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::FreeVault, isFromPass);
    if (id == "diamond-vault") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::DiamondVault, isFromPass);
    if (id == "lucky-cards") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::LuckyCards, isFromPass);
    if (BrskCurrencyManager::IsValidCurrency(id)) {
        // The ladder writes its amounts as texts, since a rung's reward may be a character's id.
        return std::make_shared<FloorIsLavaReward>(id, Outside::AmountOfText(value, "A reward's amount"),
                                                   RewardType::Currency, isFromPass);
    }
    if (id == "character" && CharacterManager->CharacterCustomizationExists(value))
        return std::make_shared<FloorIsLavaReward>(value, 1, RewardType::Character, isFromPass);
    throw InvalidEntry("Unknown reward type: " + id);
}

std::shared_ptr<FloorIsLavaConfig>
FloorIsLavaManager::ParseFloorIsLavaEventConfig(const Config::LiveOpsFloorIsLavaBackendConfig& entry) const {
    try {
        auto event = std::make_shared<Brisklane::FloorIsLavaConfig>();
        event->Id = entry.Id.value_or("");
        event->IapId = entry.IapId.value_or("");
        if (event->Id.empty() || event->IapId.empty()) return nullptr;
        event->ShouldShowX2Image = entry.ShouldShowX2Image;

        int required = 0;
        const auto& milestones = entry.FloorIsLavaMilestones ? *entry.FloorIsLavaMilestones
                                                             : std::vector<Config::FloorIsLavaMilestoneConfiguration>{};
        for (const auto& source : milestones) {
            auto milestone = std::make_shared<FloorIsLavaMilestone>();
            milestone->MilestoneIndex = static_cast<int>(event->FloorIsLavaMilestones.size());
            try {
                milestone->FirstReward =
                    GetReward(source.FirstRewardType.value_or(""), source.FirstRewardAmount.value_or(""), false);
                milestone->SecondReward =
                    GetReward(source.SecondRewardType.value_or(""), source.SecondRewardAmount.value_or(""), true);
            } catch (const std::exception& error) {
                throw InvalidEntry("Failed to parse reward with (" + source.FirstRewardType.value_or("") + ") id. " +
                                   error.what());
            }
            // Every screen and every recomputation reads both rewards of a rung, so a rung without one is refused.
            if (!milestone->FirstReward || !milestone->SecondReward) return nullptr;
            if (milestone->FirstReward->Type == RewardType::Character &&
                milestone->SecondReward->Type == RewardType::Character &&
                milestone->FirstReward->CurrencyId == milestone->SecondReward->CurrencyId)
                return nullptr;
            // Each rung counts from the one before, so the sum is held to the rule too.
            required = Outside::Amount(std::int64_t{required} + source.TokensRequiredToUnlock, "The tokens to a rung");
            milestone->RequiredTokens = required;
            event->FloorIsLavaMilestones.push_back(std::move(milestone));
        }
        auto& list = event->FloorIsLavaMilestones;
        for (size_t i = 0; i + 1 < list.size(); ++i) list[i]->NextMilestone = list[i + 1];
        if (list.size() < 3) return nullptr;
        list.front()->MilestoneType = FloorIsLavaMilestoneType::Start;
        list[list.size() - 2]->MilestoneType = FloorIsLavaMilestoneType::Penultimate;
        list.back()->MilestoneType = FloorIsLavaMilestoneType::End;
        const FloorIsLavaMilestone& last = *list.back();
        if (last.FirstReward->Type != RewardType::Character || last.SecondReward->Type != RewardType::Character)
            return nullptr;
        event->FreeCharacterId = last.FirstReward->CurrencyId;
        event->PremiumCharacterId = last.SecondReward->CurrencyId;

        event->SetWindow({.Start = MomentOf(entry.StartTime, "Start time is not valid: "),
                          .End = MomentOf(entry.EndTime, "End time is not valid: ")});
        if (event->StartWindowTime() >= event->EndWindowTime()) return nullptr;
        if (entry.DurationInDays <= 0) throw InvalidEntry("No duration given");
        event->Duration = TimeSpan::FromDays(entry.DurationInDays);
        event->MaxFreeCharacterAttempts = entry.AmountOfFreeAttemptsPerCharacter;
        if (event->MaxFreeCharacterAttempts < 1) return nullptr;
        event->Theme = ParseTheme(entry.Theme.value_or(""));
        event->RequiredNumberOfRuns = entry.RequiredNumberOfRuns;
        event->FreeCharacterAttemptsCooldownHours = entry.FreeCharacterAttemptsCooldownHours;
        // The serializer writes every key in table order, so equal entries give equal texts on every launch.
        event->Hash = Engine::StableHash(Json::Serialize(entry));
        return event;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace Korvalen::Brisklane
