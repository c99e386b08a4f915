/*
 * Feeds mock event configurations to the floor-is-lava manager and moves its token balance, so the
 * event can be exercised without a real configuration. The Activate methods pass GetMilestones()
 * to SetMockConfig(), which wraps the result in a backend document and hands it to OnGridUpdate();
 * Deactivate() sends an empty document the same way. The unlock methods work out how many tokens
 * are lacking and grant them through AddLavaTokens(), which also makes the manager bring its
 * milestones in line with the balance. The controller holds no event state of its own: the labels
 * are text copies that go stale until UpdateDebugLabels() runs again.
 */
#include "devmenu/debug/controllers/FloorIsLavaDebugController.h"

#include "config/records/FloorIsLavaRecords.h"
#include "data/events/FloorIsLavaConfig.h"
#include "devmenu/debug/controllers/DebugControllerSupport.h"
#include "events/lava/FloorIsLavaManager.h"
#include "player/currency/BrskCurrencyManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

using namespace DebugControllers;

namespace {

// One milestone as plain literals, so the whole table can be constexpr; GetMilestones() turns each
// row into the configuration type.
struct MilestoneRow {
    int Tokens;
    const char* FirstType;
    int FirstAmount;
    const char* SecondType;
    int SecondAmount;
};

// Row order is milestone order, because GetMilestones() appends the rows as they stand. The first
// row asks for 50 tokens and gives one free-vault and one diamond-vault. Tokens does not rise
// steadily (500 is followed by 100), so the rows must not be sorted by it.
constexpr MilestoneRow MilestoneRows[] = {
    {50, "free-vault", 1, "diamond-vault", 1}, {500, "bar-gold", 45, "diamond", 20},
    {500, "diamond", 1, "lucky-cards", 1},     {100, "bar-gold", 90, "dynamite", 1},
    {600, "bar-gold", 60, "bar-gold", 830},    {600, "lucky-cards", 1, "dynamite", 20},
    {600, "bar-gold", 155, "diamond", 30},     {650, "bar-gold", 80, "bar-gold", 900},
    {650, "diamond", 2, "bar-gold", 920},      {1000, "bar-gold", 95, "diamond", 30},
    {1000, "lucky-cards", 1, "magnet", 1},     {800, "bar-gold", 105, "bar-gold", 980},
    {800, "diamond", 3, "diamond", 30},        {1600, "bar-gold", 120, "lucky-cards", 1},
    {1300, "diamond", 3, "bar-gold", 1000},    {1000, "helmet", 1, "dynamite", 30},
    {1000, "bar-gold", 140, "lucky-cards", 1}, {1050, "bar-gold", 150, "bar-gold", 1100},
    {1050, "diamond", 4, "diamond", 30},       {1500, "bar-gold", 165, "bar-gold", 1100},
    {950, "lucky-cards", 1, "plane", 1},       {950, "bar-gold", 175, "lucky-cards", 1},
    {1050, "diamond", 5, "dynamite", 20},      {1050, "bar-gold", 190, "bar-gold", 1200},
    {1600, "bar-gold", 200, "diamond", 40},    {1100, "doubler", 1, "diamond-vault", 1},
    {1100, "bar-gold", 210, "dynamite", 30},   {1600, "bar-gold", 220, "lucky-cards", 1},
    {1150, "diamond", 5, "diamond", 40},       {1150, "bar-gold", 235, "bar-gold", 1400},
    {1500, "dynamite", 15, "dynamite", 50},    {1700, "bar-gold", 245, "bar-gold", 1400},
    {1000, "diamond", 5, "diamond", 40},       {1000, "bar-gold", 260, "dynamite", 30},
    {1800, "bar-gold", 270, "lucky-cards", 1},
};

// The closing milestone is kept out of the table because its rewards are character ids passed to
// GetMilestones(). It follows the 35 rows as number 36.
constexpr int LastMilestoneTokens = 2200;

// Returns std::string rather than a literal so that callers can join it to a string literal with
// +.
std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

FloorIsLavaDebugController::FloorIsLavaDebugController(BrskCurrencyManager& currencyManager,
                                                       Brisklane::FloorIsLavaManager& floorIsLavaManager)
    : CurrencyManager(currencyManager), FloorIsLavaManager(floorIsLavaManager) {}

// The configuration is tested first, so a true result also means that FloorIsLavaConfig() is
// non-null. UpdateDebugLabels() relies on this when it dereferences the configuration.
bool FloorIsLavaDebugController::EventEnabled() const {
    return FloorIsLavaManager.FloorIsLavaConfig() && FloorIsLavaManager.Enabled();
}

int FloorIsLavaDebugController::Balance() const {
    return FloorIsLavaManager.GetCurrentTokensAmount();
}

int FloorIsLavaDebugController::RunStartDifficultySlider() const {
    return FloorIsLavaManager.RunStartDifficultyDebug;
}

void FloorIsLavaDebugController::SetRunStartDifficultySlider(int value) {
    FloorIsLavaManager.RunStartDifficultyDebug = value;
}

bool FloorIsLavaDebugController::OverrideRunStartDifficulty() const {
    return FloorIsLavaManager.OverrideRunStartDifficultyDebug;
}

void FloorIsLavaDebugController::SetOverrideRunStartDifficulty(bool value) {
    FloorIsLavaManager.OverrideRunStartDifficultyDebug = value;
}

bool FloorIsLavaDebugController::InfiniteFreeCharacterAttempts() const {
    return FloorIsLavaManager.InfiniteFreeCharacterAttemptsDebug;
}

// Switching the flag on also resets the attempts already used, while switching it off leaves them
// as they are. The flag is stored even when the event is not enabled, but the reset then does
// nothing.
void FloorIsLavaDebugController::SetInfiniteFreeCharacterAttempts(bool value) {
    FloorIsLavaManager.InfiniteFreeCharacterAttemptsDebug = value;
    if (value) ResetFreeCharacterAttempts();
}

void FloorIsLavaDebugController::ResetFreeCharacterAttempts() {
    if (!EventEnabled()) return;
    FloorIsLavaManager.ResetFreeCharacterAttemptsDebug();
    UpdateDebugLabels();
}

// Builds the milestone list from the table and adds one last milestone whose first reward is the
// free character and whose second is the premium one. It uses no instance state, and each call
// returns a fresh list that the caller can move from.
std::vector<Config::FloorIsLavaMilestoneConfiguration>
FloorIsLavaDebugController::GetMilestones(const std::string& freeCharacterId, const std::string& premiumCharacterId) {
    std::vector<Config::FloorIsLavaMilestoneConfiguration> milestones;
    const auto add = [&](int tokens, std::string firstType, Json::AmountOrName firstAmount, std::string secondType,
                         Json::AmountOrName secondAmount) {
        Config::FloorIsLavaMilestoneConfiguration milestone;
        milestone.TokensRequiredToUnlock = tokens;
        milestone.FirstRewardType = std::move(firstType);
        milestone.FirstRewardAmount = std::move(firstAmount);
        milestone.SecondRewardType = std::move(secondType);
        milestone.SecondRewardAmount = std::move(secondAmount);
        milestones.push_back(std::move(milestone));
    };
    // Numeric rewards carry the amount both as text and as a number, so 45 bar-gold becomes {"45",
    // 45}.
    for (const MilestoneRow& row : MilestoneRows)
        add(row.Tokens, row.FirstType, {std::to_string(row.FirstAmount), row.FirstAmount}, row.SecondType,
            {std::to_string(row.SecondAmount), row.SecondAmount});
    // Character rewards have an id where the others have an amount, so the numeric half stays
    // empty.
    add(LastMilestoneTokens, "character", {freeCharacterId, std::nullopt}, "character",
        {premiumCharacterId, std::nullopt});
    return milestones;
}

// The four presets differ only in the strings they pass. The two lava-escape passes share an id
// and theme, as do the two relic-rush passes; within a pair, the purchase id and the two
// characters tell them apart.
void FloorIsLavaDebugController::ActivateLavaEscape1() {
    SetMockConfig("lava-escape", "com.korvalen.brisklane.lava_pass", "Lava",
                  GetMilestones("explorer_bodo", "streamer_orrin"));
}

void FloorIsLavaDebugController::ActivateLavaEscape2() {
    SetMockConfig("lava-escape", "com.korvalen.brisklane.lava_pass_2", "Lava",
                  GetMilestones("skater_nell", "biker_orrin"));
}

void FloorIsLavaDebugController::ActivateRelicRush() {
    SetMockConfig("relic-rush", "com.korvalen.brisklane.lava_pass_relic", "Relic",
                  GetMilestones("relic_nell", "relic_lumi"));
}

void FloorIsLavaDebugController::ActivateRelicRush2() {
    SetMockConfig("relic-rush", "com.korvalen.brisklane.lava_pass_relic_2", "Relic",
                  GetMilestones("magma_ferro", "aqua_bodo"));
}

// Builds a complete pass around the given values and delivers it through OnGridUpdate(), so the
// manager receives it as a whole backend document. The milestones are taken by value and moved
// into the pass.
void FloorIsLavaDebugController::SetMockConfig(const std::string& id, const std::string& iapId,
                                               const std::string& theme,
                                               std::vector<Config::FloorIsLavaMilestoneConfiguration> milestones) {
    Config::LiveOpsFloorIsLavaBackendConfig pass;
    pass.Id = id;
    pass.IapId = iapId;
    pass.Theme = theme;
    pass.AmountOfFreeAttemptsPerCharacter = 3;
    // The pass starts at the moment of the call and ends 21 days later. DurationInDays repeats
    // that length, so the two 21s have to change together.
    pass.StartTime = NowMilliseconds();
    pass.EndTime = DaysFromNowMilliseconds(21);
    pass.DurationInDays = 21;
    pass.ShouldShowX2Image = true;
    pass.FreeCharacterAttemptsCooldownHours = 2.0f;
    pass.FloorIsLavaMilestones = std::move(milestones);
    // DocumentWithLiveOps() has to supply ConfigKv and NewLiveOpsEvents, as the next line goes
    // through both without a check.
    Config::GameBackendConfiguration document = DocumentWithLiveOps();
    Items(document.ConfigKv->NewLiveOpsEvents->LiveOpsFloorIsLavaEvents).push_back(std::move(pass));
    FloorIsLavaManager.OnGridUpdate(document);
    UpdateDebugLabels();
}

// A default document has no floor-is-lava pass in it, and that absence is what tells the manager
// to end the event.
void FloorIsLavaDebugController::Deactivate() {
    FloorIsLavaManager.OnGridUpdate(Config::GameBackendConfiguration{});
    UpdateDebugLabels();
}

// Brings the balance to one token short of the next milestone. With a balance of 30 and 50
// required, it grants 19 and leaves 49.
void FloorIsLavaDebugController::AlmostUnlockNextMilestone() {
    const auto last = FloorIsLavaManager.LastUnlockedMilestone();
    // With nothing unlocked yet, the first milestone is the next one. After the last milestone,
    // next is null and there is nothing to approach.
    const auto next = last ? last->NextMilestone : FloorIsLavaManager.FirstMilestone();
    if (!next) return;
    const int balance = Balance();
    // Past this check the grant is at least 1. That matters because CurrencyDebug() is called
    // directly here, without the guard in AddLavaTokens() against an amount of 0.
    if (balance >= next->RequiredTokens - 1) return;
    CurrencyManager.CurrencyDebug(LavaTokenCurrencyId, next->RequiredTokens - balance - 1, true);
    UpdateDebugLabels();
}

// Unlocks up to count milestones, one per pass, and stops early when none is left. A count of 0 or
// less only refreshes the labels.
void FloorIsLavaDebugController::UnlockMilestones(int count) {
    if (!EventEnabled()) return;
    for (int unlocked = 0; unlocked < count; ++unlocked) {
        // Has to be read again on each pass, since the previous AddLavaTokens() call may have
        // moved the last unlocked milestone forward.
        const auto last = FloorIsLavaManager.LastUnlockedMilestone();
        const auto next = last ? last->NextMilestone : FloorIsLavaManager.FirstMilestone();
        if (!next) break;
        // Only the shortfall is granted: with a balance of 30 and 50 required, that is 20. If the
        // balance already covers the milestone, the amount is 0 or negative and the call just
        // updates the rewards state.
        AddLavaTokens(next->RequiredTokens - Balance());
    }
    UpdateDebugLabels();
}

// Jumps straight to the requirement of the end milestone with a single grant instead of stepping
// through the milestones. A balance that already reaches it is left alone.
void FloorIsLavaDebugController::UnlockAllMilestones() {
    if (!EventEnabled()) return;
    const auto end = FloorIsLavaManager.EndMilestone();
    if (end && end->RequiredTokens - Balance() > 0) AddLavaTokens(end->RequiredTokens - Balance());
    UpdateDebugLabels();
}

void FloorIsLavaDebugController::AddLavaTokens(int amount) {
    // The currency's debug step sets the balance to 0 for an amount of 0, so only a real grant goes through it; the
    // milestones follow the balance either way.
    if (amount > 0) CurrencyManager.CurrencyDebug(LavaTokenCurrencyId, amount, true);
    // UnlockMilestones() depends on this update after the grant; without it, the next pass could
    // find the same milestone again.
    FloorIsLavaManager.UpdateRewardsState(true);
}

void FloorIsLavaDebugController::AddOneLavaToken() {
    AddLavaTokens(1);
    UpdateDebugLabels();
}

void FloorIsLavaDebugController::AddHundredLavaTokens() {
    AddLavaTokens(100);
    UpdateDebugLabels();
}

void FloorIsLavaDebugController::AddFiveHundredLavaTokens() {
    AddLavaTokens(500);
    UpdateDebugLabels();
}

void FloorIsLavaDebugController::AddOneThousandLavaTokens() {
    AddLavaTokens(1000);
    UpdateDebugLabels();
}

// Works on the files in the cache directory only; neither the labels nor the manager are refreshed
// afterwards.
void FloorIsLavaDebugController::DeleteCachedData() {
    DeleteFilesIn(Brisklane::FloorIsLavaManager::CachePath());
}

// Sets the flag and also moves the next show time to the current event time, so that a later
// scheduled time does not hold the popup back.
void FloorIsLavaDebugController::ResetNewEventPopUp() {
    if (!EventEnabled()) return;
    FloorIsLavaManager.SetShouldShowNewEventPopup(true);
    FloorIsLavaManager.SetNextNewEventPopupShowTime(EventTime());
    UpdateDebugLabels();
}

// Writes a placeholder into each label first and replaces it only when there is something to show,
// so no text from an earlier event survives a deactivation. The token balance is the exception: it
// is shown whether or not the event is enabled.
void FloorIsLavaDebugController::UpdateDebugLabels() {
    LavaTokensBalanceLabel = fmt::format("Lava Tokens: {}", Balance());
    ConfigurationHashLabel = Grey("Configuration Hash: -");
    LastUnlockedMilestoneLabel = Grey("Last Unlocked: -");
    NextMilestoneLabel = Grey("Next: -");
    RemainingCharacterAttemptsLabel = "Remaining Character Attempts: 0/0";
    NextCharacterCooldownTimeLabel = "Next Character Attempts Cooldown: -";
    NextCharacterResetTimeLabel = "Next Character Attempts Reset Time: -";
    IsTutorialDoneLabel = "Is Tutorial Done: -";
    ShouldShowNewEventPopupLabel = "Should Show New Event Popup: -";
    NextNewEventPopupShowTimeLabel = "Next New Event Popup Show Time: -";
    if (!EventEnabled()) return;
    const auto config = FloorIsLavaManager.FloorIsLavaConfig();
    ConfigurationHashLabel = fmt::format("Configuration Hash: {}", config->Hash);
    RemainingCharacterAttemptsLabel =
        fmt::format("Remaining Character Attempts: {}/{}", FloorIsLavaManager.RemainingFreeCharacterAttempts(),
                    config->MaxFreeCharacterAttempts);
    NextCharacterCooldownTimeLabel = "Next Character Attempts Cooldown: " +
                                     FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime().Time().ToString();
    NextCharacterResetTimeLabel = "Next Character Attempts Reset Time: " +
                                  FloorIsLavaManager.NextFreeCharacterAttemptsResetTime().Time().ToString();
    IsTutorialDoneLabel = "Is Tutorial Done: " + TrueOrFalse(FloorIsLavaManager.IsTutorialDone());
    ShouldShowNewEventPopupLabel =
        "Should Show New Event Popup: " + TrueOrFalse(FloorIsLavaManager.ShouldShowNewEventPopup());
    NextNewEventPopupShowTimeLabel =
        "Next New Event Popup Show Time: " + FloorIsLavaManager.NextNewEventPopupShowTime().Time().ToString();
    const auto last = FloorIsLavaManager.LastUnlockedMilestone();
    if (last) LastUnlockedMilestoneLabel = "Last Unlocked: " + last->ToString();
    // Both milestone labels keep their placeholder when there is no such milestone, for example
    // Next once the last one is unlocked.
    const auto next = last ? last->NextMilestone : FloorIsLavaManager.FirstMilestone();
    if (next) NextMilestoneLabel = "Next: " + next->ToString();
}

} // namespace Korvalen::Brisklane
