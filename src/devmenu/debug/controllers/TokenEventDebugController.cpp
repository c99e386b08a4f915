/*
 * Turns the developer menu's selections into a mock token event and edits the configuration of the
 * event that is running. Starting goes through a backend document: CreateMockEvent reads the
 * selected fields, and UpdateSelectedTokenEvent passes the result to the token manager and clears
 * the digging manager. The edits to duration, end time and double-up window skip the document and
 * write straight into the manager's live configuration, so they do nothing while no event is
 * enabled. The labels are plain strings that go stale until UpdateTokenEventDebugLabels rebuilds
 * them.
 */
#include "devmenu/debug/controllers/TokenEventDebugController.h"

#include "backend/persistence/IPreferences.h"
#include "config/records/TokenEventRecords.h"
#include "data/common/CachedSprite.h"
#include "data/events/TokenEventConfig.h"
#include "data/events/TokenEventDealDefaults.h"
#include "data/events/TokenEventsIdRepo.h"
#include "data/rewards/RewardData.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "engine/core/Enum.h"
#include "events/digging/DiggingEventManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

using namespace DebugControllers;

namespace {

// Upper bound for IsValidTokenEventIndex, which accepts 0 to 35. It is not derived from the enum,
// so it has to be changed by hand when the range of event types changes.
constexpr int TokenEventTypeCount = 36;

// One mock deal as plain literals, which lets the table be constexpr. A null Title means that the
// deal gets no title of its own.
struct DealRow {
    const char* Name;
    const char* Title;
    bool Exclamation;
    int Price;
    const char* PriceCurrency;
    const char* RewardType;
    const char* RewardValue;
    int RewardAmount;
};

// Each row reads as a price followed by a reward: the "Diamond" row asks 200 token and gives 10
// diamond. CreateMockEvent copies the rows in this order.
constexpr DealRow MockDeals[] = {
    {"FirstCharacter", "tokenevent.character_agent_lumi", true, 200, "token", "ADDON", "police_lumi", 1},
    {"SecondCharacter", "tokenevent.character_deputy_bodo", true, 100, "token", "ADDON", "police_bodo", 1},
    {"DiamondVault", nullptr, false, 500, "token", "ADDON", "diamond-vault", 1},
    {"LuckyCards", nullptr, false, 250, "token", "ADDON", "lucky-cards", 1},
    {"LootHatersReward", nullptr, false, 10, "token", "CURRENCY", "bar-gold", 500},
    {"Diamond", nullptr, false, 200, "token", "CURRENCY", "diamond", 10},
    {"GoldBar", nullptr, false, 2, "token", "CURRENCY", "bar-gold", 200},
    {"LargeTokenPack", nullptr, false, 100, "dynamite", "CURRENCY", "token", 200},
    {"SmallTokenPack", nullptr, false, 50, "dynamite", "CURRENCY", "token", 100},
    {"Roulette", nullptr, false, 1, "video", "ADDON", "roulette", 1},
};

/// The local time of day, to the second.
TimeSpan TimeOfDayNow() {
    // Formatting the clock and parsing the text again is what drops the fraction of a second and
    // the date. Text that does not parse gives a default TimeSpan instead of an error.
    const DateTime now = Engine::Clock::Now();
    return TimeSpan::TryParse(TimeOfDay(now)).value_or(TimeSpan());
}

} // namespace

TokenEventDebugController::TokenEventDebugController(std::vector<double> endInSeconds,
                                                     Brisklane::TokenEventManager& tokenEventManager,
                                                     Brisklane::DiggingEventManager& diggingEventManager,
                                                     BrskDialogStateManager& dialogStateManager,
                                                     Enterprise::IPreferences& preferences)
    : TokenEventManager(tokenEventManager), DiggingEventManager(diggingEventManager),
      DialogStateManager(dialogStateManager), Preferences(preferences), SelectedTokenEventType(TokenEventType{}),
      _endInLabelValuePairs(std::move(endInSeconds)) {}

void TokenEventDebugController::SetTokenEventSlider(int value) {
    // The cast accepts any integer, so the selection can hold a value outside the known types.
    // IsValidTokenEventIndex has to be asked before the selection is used for a lookup.
    SelectedTokenEventType = static_cast<TokenEventType>(value);
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::SetVariationSlider(int value) {
    SelectedVariation = static_cast<TokenEventDealsVariation>(value);
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::SetDurationValueSlider(int value) {
    DurationValue = value;
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::SetForceEndTokenEventInSlider(int value) {
    // Stores an index into the list of end offsets, not a number of seconds; the running event
    // changes only when TryUpdateEndTime is called.
    ForceEndTimeIndex = value;
    UpdateTokenEventDebugLabels();
}

bool TokenEventDebugController::IsValidTokenEventIndex() const {
    const int index = static_cast<int>(SelectedTokenEventType);
    return index >= 0 && index < TokenEventTypeCount;
}

int TokenEventDebugController::StageSlider() const {
    return TokenEventManager.Enabled() ? TokenEventManager.CurrentRungIndex() : 0;
}

void TokenEventDebugController::SetStageSlider(int value) {
    // The stage can be set only on an enabled progression event; otherwise the slider is ignored.
    if (!TokenEventManager.Enabled() || !TokenEventManager.IsProgressionEvent()) return;
    // Stage 0 also marks the tutorial as not done, and any other stage marks it as done, so the
    // flag stays in step with the rung that is set next.
    TokenEventManager.SetProgressionTokenEventTutorialDone(value != 0);
    TokenEventManager.SetCurrentRungIndex(value);
}

void TokenEventDebugController::ActivateSelectedTokenEvent() {
    if (!IsValidTokenEventIndex()) return;
    UpdateSelectedTokenEvent();
    UpdateTokenEventDebugLabels();
}

Config::TokenLiveOpsEvent TokenEventDebugController::CreateMockEvent() const {
    Config::TokenLiveOpsEvent event;
    // The selected type must have an entry in Ids(), so callers check the index first, as
    // ActivateSelectedTokenEvent does.
    event.Id = TokenEventsIdRepo::Ids().at(SelectedTokenEventType);
    event.StartTime = NowOnLocalClockMilliseconds();
    // The end is one day ahead whatever DurationValue says; the chosen duration travels separately
    // in DurationInDays.
    event.EndTime = DaysFromNowOnLocalClockMilliseconds(1);
    event.DurationInDays = DurationValue;
    event.PartnershipLogoEnabled = EnablePartnershipLogo;
    // The window is fixed, from 12:00 to 15:00. With the switch off, both times keep the defaults
    // of the record.
    if (EnableDoubleUp) {
        event.DoubleUpStartTime = TimeSpan::FromHours(12);
        event.DoubleUpEndTime = TimeSpan::FromHours(15);
    }
    auto overrides = std::make_shared<Config::TokenEventOverrideConfiguration>();
    // The variation is sent as the enumerator's name, so renaming an enumerator changes the text
    // in the document.
    overrides->DealsVariation = Engine::EnumName(SelectedVariation);
    for (const DealRow& row : MockDeals) {
        Config::TokenEventDealConfiguration deal;
        deal.DealName = row.Name;
        if (row.Title) deal.Title = Enterprise::TextKey::Known(row.Title);
        deal.ExclamationMark = row.Exclamation;
        deal.PriceAmount = row.Price;
        deal.PriceCurrency = row.PriceCurrency;
        deal.Reward = std::make_shared<Config::TokenEventRewardDataConfiguration>();
        deal.Reward->Type = row.RewardType;
        deal.Reward->Value = row.RewardValue;
        deal.Reward->Amount = row.RewardAmount;
        Items(overrides->Deals).push_back(std::move(deal));
    }
    event.OverrideConfiguration = overrides;
    return event;
}

void TokenEventDebugController::UpdateSelectedTokenEvent() {
    // A fresh document holds the mock event alone, so nothing from an earlier document is passed
    // on with it.
    Config::GameBackendConfiguration document;
    document.Ext = std::make_shared<Config::Ext>();
    Items(document.Ext->TokenLiveOpsEvents).push_back(CreateMockEvent());
    TokenEventManager.OnGridUpdate(document);
    // The digging manager gets an empty document and is then told to clear what it holds, so that
    // the mock token event is not set up beside a digging configuration.
    DiggingEventManager.OnGridUpdate(Config::GameBackendConfiguration{});
    DiggingEventManager.TryClearCurrentConfiguration();
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::TryUpdateDuration() {
    if (!TokenEventManager.Enabled()) return;
    // The parser receives the bare number as text, such as "7". If it rejects the text, Duration
    // becomes empty and the label shows nothing after "Duration: ".
    TokenEventManager.Configuration()->Duration = TimeSpan::TryParse(std::to_string(DurationValue));
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::TryUpdateEndTime() {
    if (!TokenEventManager.Enabled()) return;
    // An index outside the list given to the constructor makes at() throw before the configuration
    // is touched.
    const double seconds = _endInLabelValuePairs.at(ForceEndTimeIndex);
    // The new end counts from this moment, not from the start of the event or its former end: an
    // entry of 60 ends it one minute from now.
    TokenEventManager.Configuration()->EndTime = EventTime::Now() + TimeSpan::FromSeconds(seconds);
    UpdateTokenEventDebugLabels();
}

void TokenEventDebugController::ResetEvent() {
    if (!TokenEventManager.Enabled()) return;
    // The tokens are reset under the stored event id before the new event is handed over. That new
    // event follows the current selection, so it can be of another type than the one that was
    // running.
    TokenEventManager.ResetTokenCurrency(Preferences.GetString("TokenEventId"));
    UpdateSelectedTokenEvent();
}

std::pair<TimeSpan, TimeSpan> TokenEventDebugController::DoubleUpWindow(TimeSpan start) {
    // The window is a span of one day's clock, so one that would pass midnight ends there instead of before its start.
    const TimeSpan midnight = TimeSpan::FromTicks(TimeSpan::TicksPerDay);
    // A start of 10:00 gives 10:00 to 10:30. A start of 23:45 would give 24:15, and the minimum
    // cuts that to 24:00.
    return {start, std::min(start + TimeSpan::FromMinutes(30), midnight)};
}

void TokenEventDebugController::DoubleUp30Min() {
    if (!TokenEventManager.Enabled()) return;
    const auto [start, end] = DoubleUpWindow(TimeOfDayNow());
    TokenEventManager.Configuration()->DoubleUpStartTime = start;
    TokenEventManager.Configuration()->DoubleUpEndTime = end;
}

void TokenEventDebugController::OpenRewardDialog(const std::vector<int>& amounts) {
    if (!TokenEventManager.Enabled()) return;
    const auto& creative = TokenEventManager.Configuration()->TokenCreative;
    // The creative is optional; without one the rewards are built with a null picture.
    Engine::Sprite* picture = creative ? creative->Sprite() : nullptr;
    RewardList rewards;
    // Makes one token reward per amount, so {1, 100, 1000} shows three separate rewards in one
    // dialog.
    for (const int amount : amounts) rewards.push_back(std::make_shared<Reward>(CurrencyType::Token, amount, picture));
    DialogStateManager.OpenDialog(DialogStateManager.RewardDialogState,
                                  std::make_shared<RewardData>(nullptr, std::move(rewards), false, 20));
}

void TokenEventDebugController::OpenTokenRewardDialog() {
    OpenRewardDialog({10});
}

void TokenEventDebugController::Open3XTokenRewardDialog() {
    OpenRewardDialog({1, 100, 1000});
}

void TokenEventDebugController::DeleteTokenEventCachedData() {
    // The qualified name is needed to reach the class, because the bare name finds the member
    // reference of the same name.
    DeleteFilesIn(Brisklane::TokenEventManager::CachePath());
}

void TokenEventDebugController::UpdateTokenEventDebugLabels() {
    // The check comes first so that an index out of range shows an empty id and never reaches the
    // lookup.
    const auto id = IsValidTokenEventIndex() ? TokenEventsIdRepo::Ids().at(SelectedTokenEventType) : std::string();
    TokenEventLabel = "Token Id: " + id;
    VariationLabel = "Variation: " + Engine::EnumName(SelectedVariation);
    // The first two labels describe the selection and are always rebuilt; the other two describe
    // the running event and fall back to grey dashes without one.
    if (!TokenEventManager.Enabled()) {
        DurationLabel = Grey("Duration: -");
        EndTimeLabel = Grey("End Time: -");
        return;
    }
    const auto config = TokenEventManager.Configuration();
    DurationLabel = "Duration: " + (config->Duration ? config->Duration->ToString() : "");
    // The end in force, not the end that the selected row would give.
    EndTimeLabel = "End Time: " + TimeOfDay(config->EndTime);
}

} // namespace Korvalen::Brisklane
