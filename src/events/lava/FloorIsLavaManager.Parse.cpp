/*
 * Picks the backend entry whose window is open now and turns it into a checked event. GetNewConfig
 * finds the entry and hands it to ParseFloorIsLavaEventConfig, whose ReadEvent builds the ladder
 * rung by rung through ReadMilestone and GetReward. Refusals travel as exceptions: a RefusedError
 * from a rung costs that rung, while one about the event itself is reported and becomes null.
 * ReadEvent fills a local event and gives it out only after its last check, so no half-read event
 * gets out.
 */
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
#include <exception>

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// Text of nothing but blanks gives an empty string. Otherwise a last character surely exists: for
// " ab " first is 1 and last is 2, so two characters are kept.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

FloorIsLavaTheme ParseTheme(const std::string& text) {
    std::string upper = Trimmed(text);
    // Case and outer blanks do not matter: " relic " becomes "RELIC". The lambda takes unsigned
    // char because toupper is undefined for negative values, which a plain char can hold.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "RELIC") return FloorIsLavaTheme::Relic;
    return FloorIsLavaTheme::Lava; // "LAVA", and any unknown name
}

// Zero and negative times are refused; the text in `what` names the key for the report.
EventTime MomentOf(int64_t milliseconds, const char* what) {
    if (milliseconds < 1) throw Outside::RefusedError("{} {} is no moment", what, milliseconds);
    return EventTime::FromUnixMilliseconds(milliseconds);
}

/// The entry as a report names it: by its id, which every screen of the event shows it under.
std::string EventName(const Config::LiveOpsFloorIsLavaBackendConfig& entry) {
    return fmt::format(R"(The floor is lava event "{}")", entry.Id.value_or(""));
}

} // namespace

// The first entry in list order whose window is open wins, so order decides between overlapping
// entries. The pointer leads into CachedLiveOpsEvents and is good only while that list stays as it
// is.
const Config::LiveOpsFloorIsLavaBackendConfig* FloorIsLavaManager::GetCurrentLiveOpsFloorIsLavaEvent() const {
    if (!CachedLiveOpsEvents) return nullptr;
    const EventTime now = EventTime::Now();
    for (const auto& entry : *CachedLiveOpsEvents) {
        // An entry with a zero start or end is passed over silently, before the reading that would
        // report it.
        if (!entry.StartTime || !entry.EndTime) continue;
        const auto window = EventWindow::Read(entry.StartTime, entry.EndTime, {}, entry.DurationInDays);
        if (!window) {
            EventWindow::ReportRefused("floor-is-lava");
            continue;
        }
        // The window includes its start and excludes its end, so of two entries that meet at one
        // moment only the later runs at that moment.
        if (window->Start <= now && now < window->End) return &entry;
    }
    return nullptr;
}

// Null means either that no entry is running or that the running one was refused; entries after a
// refused one are not tried.
std::shared_ptr<BaseLiveOpsEventConfig> FloorIsLavaManager::GetNewConfig() {
    const auto* entry = GetCurrentLiveOpsFloorIsLavaEvent();
    return entry ? ParseFloorIsLavaEventConfig(*entry) : nullptr;
}

std::shared_ptr<FloorIsLavaReward> FloorIsLavaManager::GetReward(const std::string& id,
                                                                 const std::optional<Json::AmountOrName>& value,
                                                                 bool isFromPass) const {
    // Null says that the reward's keys are missing or empty, which ReadMilestone turns into a
    // refusal naming them. Keys that are present but unusable throw from here instead.
    if (id.empty() || !value || value->Text.empty()) return nullptr;
    // Vaults and lucky cards need some value to be present but always count as 1, whatever it
    // says.
    if (id == "free-vault") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::FreeVault, isFromPass);
    if (id == "diamond-vault") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::DiamondVault, isFromPass);
    if (id == "lucky-cards") return std::make_shared<FloorIsLavaReward>(id, 1, RewardType::LuckyCards, isFromPass);
    if (BrskCurrencyManager::IsValidCurrency(id)) {
        // The rung's keys hold a currency's amount to at least 1, in plain digits.
        const int amount = Outside::Paid(value->Amount.value_or(0), "A reward");
        return std::make_shared<FloorIsLavaReward>(id, amount, RewardType::Currency, isFromPass);
    }
    // For a character the value is its id, and that id takes the place of the currency's:
    // ReadMilestone and ReadEvent read it back from CurrencyId.
    if (id == "character") {
        Outside::Known(CharacterManager->CharacterCustomizationExists(value->Text), "The character", value->Text);
        return std::make_shared<FloorIsLavaReward>(value->Text, 1, RewardType::Character, isFromPass);
    }
    throw Outside::RefusedError("{:?} is no kind of reward", id);
}

// On entry `required` is the total up to the rung before, on return the total up to this one: 100
// on entry and 50 tokens for the rung give 150. It is written only after the reward checks. The
// sum is made in 64 bits, so it cannot overflow before Outside::Amount sees it.
std::shared_ptr<FloorIsLavaMilestone>
FloorIsLavaManager::ReadMilestone(const Config::FloorIsLavaMilestoneConfiguration& source, int& required) const {
    auto milestone = std::make_shared<FloorIsLavaMilestone>();
    milestone->FirstReward = GetReward(source.FirstRewardType.value_or(""), source.FirstRewardAmount, false);
    milestone->SecondReward = GetReward(source.SecondRewardType.value_or(""), source.SecondRewardAmount, true);
    // Every screen and every recomputation reads both rewards of a rung, so a rung without one is refused.
    if (!milestone->FirstReward) throw Outside::RefusedError(R"(it has no free reward ("fRT", "fRA"))");
    if (!milestone->SecondReward) throw Outside::RefusedError(R"(it has no reward of the pass ("sRT", "sRA"))");
    // Two different characters may share a rung, and the last rung must hold two; only the same
    // character twice is refused.
    if (milestone->FirstReward->Type == RewardType::Character &&
        milestone->SecondReward->Type == RewardType::Character &&
        milestone->FirstReward->CurrencyId == milestone->SecondReward->CurrencyId)
        throw Outside::RefusedError("both its rewards are the character {:?}", milestone->FirstReward->CurrencyId);
    // Each rung counts from the one before, so the sum is held to the rule too.
    required = Outside::Amount(std::int64_t{required} + source.TokensRequiredToUnlock, "The tokens to a rung");
    milestone->RequiredTokens = required;
    return milestone;
}

std::shared_ptr<FloorIsLavaConfig>
FloorIsLavaManager::ParseFloorIsLavaEventConfig(const Config::LiveOpsFloorIsLavaBackendConfig& entry) const {
    try {
        return ReadEvent(entry);
    } catch (const std::exception& refused) {
        // Whatever keeps the entry from being an event (a duration that no span holds too) is told of.
        Outside::Refuse(EventName(entry), refused);
        return nullptr;
    }
}

std::shared_ptr<FloorIsLavaConfig>
FloorIsLavaManager::ReadEvent(const Config::LiveOpsFloorIsLavaBackendConfig& entry) const {
    // The type is qualified because the manager has a method of the same name, which would hide it
    // inside this class.
    auto event = std::make_shared<Brisklane::FloorIsLavaConfig>();
    event->Id = entry.Id.value_or("");
    event->IapId = entry.IapId.value_or("");
    if (event->Id.empty()) throw Outside::RefusedError(R"(it has no id ("id"))");
    if (event->IapId.empty()) throw Outside::RefusedError(R"(it names no product for its pass ("iAPID"))");
    // A pass of a product that this game lacks (a newer pass's) is not on sale: the event runs without it, told.
    if (IapPacks && !GetLavaPassIapPack(event->IapId))
        Outside::Refuse(fmt::format(R"({}'s pass ("iAPID"))", EventName(entry)),
                        Outside::RefusedError("{:?} is no pass of the game's", Outside::Shown(event->IapId)));
    event->ShouldShowX2Image = entry.ShouldShowX2Image;

    // A rung that cannot be paid costs that rung alone, reported, and the ladder goes on as if it were not there.
    int required = 0;
    const auto& rungs = Json::OrEmpty(entry.FloorIsLavaMilestones);
    for (std::size_t index = 0; index < rungs.size(); ++index) {
        std::shared_ptr<FloorIsLavaMilestone> milestone;
        // The rung works on a copy of the total, so one that is refused adds nothing. With rungs
        // of 100, a refused one and 50, the totals are 100 and 150.
        int reached = required;
        try {
            milestone = ReadMilestone(rungs[index], reached);
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format(R"({}'s rung "fLMC"[{}])", EventName(entry), index), refused);
            continue;
        }
        required = reached;
        // Counts the rungs kept, not those in the entry, so the indices have no gaps; the report
        // above uses the entry's own index.
        milestone->MilestoneIndex = static_cast<int>(event->FloorIsLavaMilestones.size());
        event->FloorIsLavaMilestones.push_back(std::move(milestone));
    }
    auto& list = event->FloorIsLavaMilestones;
    // Written as i + 1 < size because the list may still be empty here, and size() - 1 would wrap
    // around. The last rung gets no next one.
    for (size_t i = 0; i + 1 < list.size(); ++i) list[i]->NextMilestone = list[i + 1];
    if (list.size() < 3)
        throw Outside::RefusedError("its ladder has {} rungs that can be paid, fewer than 3", list.size());
    // With at least 3 rungs the start, the penultimate and the end are three different ones; with
    // 2, the first would be marked twice.
    list.front()->MilestoneType = FloorIsLavaMilestoneType::Start;
    list[list.size() - 2]->MilestoneType = FloorIsLavaMilestoneType::Penultimate;
    list.back()->MilestoneType = FloorIsLavaMilestoneType::End;
    // Judged on the rungs that were kept: if the entry's final rung was refused, the one before it
    // must give the two characters.
    const FloorIsLavaMilestone& last = *list.back();
    if (last.FirstReward->Type != RewardType::Character || last.SecondReward->Type != RewardType::Character)
        throw Outside::RefusedError("the last rung that can be paid gives no two characters");
    event->FreeCharacterId = last.FirstReward->CurrencyId;
    event->PremiumCharacterId = last.SecondReward->CurrencyId;

    event->SetWindow({.Start = MomentOf(entry.StartTime, R"(Its start ("sT"))"),
                      .End = MomentOf(entry.EndTime, R"(Its end ("eT"))")});
    // Compares the window just set, so SetWindow must come first. Equal times are refused as well,
    // since such a window would never be open.
    if (event->StartWindowTime() >= event->EndWindowTime())
        throw Outside::RefusedError(R"(it ends ("eT") before it starts ("sT"))");
    if (entry.DurationInDays <= 0)
        throw Outside::RefusedError(R"(it lasts {} days ("dID"), not 1 or more)", entry.DurationInDays);
    event->Duration = TimeSpan::FromDays(entry.DurationInDays);
    event->MaxFreeCharacterAttempts = entry.AmountOfFreeAttemptsPerCharacter;
    if (event->MaxFreeCharacterAttempts < 1) throw Outside::RefusedError(R"(it gives no free run ("aFAC"))");
    event->Theme = ParseTheme(entry.Theme.value_or(""));
    event->RequiredNumberOfRuns = entry.RequiredNumberOfRuns;
    event->FreeCharacterAttemptsCooldownHours = entry.FreeCharacterAttemptsCooldownHours;
    // The serializer writes every key in table order, so equal entries give equal texts on every launch.
    event->Hash = Engine::StableHash(Json::Serialize(entry));
    return event;
}

} // namespace Korvalen::Brisklane
