/*
 * Sells the event's pass, hands over what it unlocks, and counts the free attempts at a run. A
 * dynamite sale ends in LavaPassBought, which sets _isLavaPassBought first, because
 * UpdateRewardsState reads that flag when it decides what a reached rung offers. The attempts are
 * kept in the preferences as a remaining number, a cooldown moment and a counted day. Spending the
 * last attempt starts the cooldown, and TrySetFreeCharacterAttempts refills once the day or the
 * cooldown is over. The getters read the preferences anew at each call, so a setter's write is
 * what the next reader works from.
 */
#include "events/lava/FloorIsLavaManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/run/RunnerEntryData.h"
#include "data/shop/BrskIapPack.h"
#include "data/shop/IapPacks.h"
#include "engine/core/time/Calendar.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/native/Publishing.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LavaPassBoughtKey = "FloorIsLavaManager.LavaPassBought";
constexpr const char* RemainingKey = "FloorIsLavaManager.RemainingFreeCharacterAttempts";
constexpr const char* CooldownKey = "FloorIsLavaManager.NextFreeCharacterAttemptsCooldownTime";
/// The older form of the day of the free attempts: the local midnight after it.
constexpr const char* ResetKey = "FloorIsLavaManager.NextFreeCharacterAttemptsResetTime";
constexpr const char* AttemptsDayKey = "FloorIsLavaManager.FreeCharacterAttemptsDay";
constexpr const char* TotalRunsKey = "FloorIsLavaManager.TotalRuns";
constexpr const char* TotalFinishedRunsKey = "FloorIsLavaManager.TotalFinishedRuns";

/// The id with every ".amazon", in any letter case, taken out.
std::string WithoutAmazon(std::string id) {
    constexpr std::string_view suffix = ".amazon";
    // The position stays put after an erase, so a suffix that slides into the gap is checked too:
    // "pass.amazon.AMAZON" loses both and leaves "pass". Adding to the position, rather than
    // subtracting from the id's size, keeps an id shorter than the suffix from wrapping the
    // unsigned number.
    for (size_t at = 0; at + suffix.size() <= id.size();) {
        bool match = true;
        // The cast is needed because tolower is undefined for a negative char, which a byte above
        // 127 can be.
        for (size_t i = 0; i < suffix.size() && match; ++i)
            match = std::tolower(static_cast<unsigned char>(id[at + i])) == suffix[i];
        if (match)
            id.erase(at, suffix.size());
        else
            ++at;
    }
    return id;
}

} // namespace

// The store group decides more than the price. Where this is true CanShowAds is false, and
// UpdateRewardsState leaves a rung's second reward Locked until the pass is bought, as no video
// could open it.
bool FloorIsLavaManager::CanBuyLavaPassForHardCurrency() {
    return Enterprise::Publishing::IsStoreGroupAnyOf(
        {Enterprise::StoreGroup::SubscriptionPartnerA, Enterprise::StoreGroup::SubscriptionPartnerB});
}

bool FloorIsLavaManager::CanShowAds() {
    return !CanBuyLavaPassForHardCurrency();
}

// Finds the first pack that matches by its own id, by its store id, or by store id with the
// ".amazon" parts removed from both sides. So "pass.Amazon" finds a pack whose store id is "pass".
// Null when the id is empty, the packs are not there, or nothing matches.
BrskIapPack* FloorIsLavaManager::GetLavaPassIapPack(const std::string& iapId) const {
    if (iapId.empty() || !IapPacks) return nullptr;
    const std::string plain = WithoutAmazon(iapId);
    for (BrskIapPack* pack : IapPacks->FloorIsLavaPasses) {
        if (!pack) continue;
        const std::string packIapId = pack->IapId();
        if (iapId == pack->Id || iapId == packIapId || plain == WithoutAmazon(packIapId)) return pack;
    }
    return nullptr;
}

// With a pack found, listeners are told at each call, as the purchase pack is built anew. Without
// one they are told only if a purchase pack was set before, so repeated calls with no pack stay
// silent.
void FloorIsLavaManager::OnStoreIapsChange() {
    const auto event = FloorIsLavaConfig();
    BrskIapPack* pack = event ? GetLavaPassIapPack(event->IapId) : nullptr;
    if (pack && PurchaseHelper) {
        _lavaPassPurchasePack = PurchaseHelper->CreateValidPurchasePack(pack->IapPack());
        OnLavaPassPurchasePackChange.Raise();
        return;
    }
    const bool wasSet = _lavaPassPurchasePack != nullptr;
    _lavaPassPurchasePack.reset();
    if (wasSet) OnLavaPassPurchasePackChange.Raise();
}

bool FloorIsLavaManager::SellLavaPassForDynamite(const Leave& leave) {
    const int price = HardCurrencyLavaPassPrice();
    // A balance equal to the price is enough: at a price of 500, 500 buys and 499 is refused. The
    // refusal comes before anything is taken, so false means that nothing changed.
    if (CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::DynamiteCurrencyId) < price) return false;
    const auto event = FloorIsLavaConfig();
    CurrencyManager->TakeCurrency(leave, BrskCurrencyManager::DynamiteCurrencyId, price, "limited-time-event",
                                  event ? event->Id : std::string(), "lava-pass");
    LavaPassBought();
    return true;
}

void FloorIsLavaManager::LavaPassBought() {
    // The flag has to be set before the rewards are given. UpdateRewardsState would otherwise turn
    // the newly reached rungs to WatchAdToClaim instead of Unclaimed. Listeners are told last,
    // when the rungs already have their new states.
    _isLavaPassBought = true;
    Enterprise::SavedDataDamage::WriteBought(*Preferences, LavaPassBoughtKey);
    // The rungs that a bought pass unlocks are the buyer's, whenever the store completes the purchase.
    const CurrencyManager::EventLeave bought(*CurrencyManager);
    TryGiveLavaPassRewards();
    OnLavaPassBought.Raise();
}

void FloorIsLavaManager::TryGiveLavaPassRewards() {
    const BaseGameState* current = GameStateManager ? GameStateManager->CurrentState() : nullptr;
    const JoinedState* pass =
        GameStateManager ? GameStateManager->JoinedStateOpenedBy(GameAction::OpenLavaPass) : nullptr;
    // The open pass screen counts as a running event, so a purchase made there still gets its
    // rungs if the event ends while the screen is up.
    const bool onPassScreen = current && pass && pass->State == current;
    const auto event = FloorIsLavaConfig();
    if (!event) return;
    // A pass that the store delivers once the event has ended (a purchase completed at a later launch) finds its
    // ladder closed, but the character that it gives for good is still the buyer's.
    if (!Enabled() && !onPassScreen) return UnlockPassCharacter(*event, current);

    // Kept from before the gifts, since the difference to the balance afterwards is the number of
    // tokens reported as coming from the pass.
    const int before = GetCurrentTokensAmount();
    // Rungs already reached no longer need their video. UpdateRewardsState raises only Locked
    // rewards, so those waiting for one have to be changed here. The break relies on the rungs
    // being in ascending order of tokens.
    for (const auto& milestone : event->FloorIsLavaMilestones) {
        if (milestone->RequiredTokens > before) break;
        if (milestone->SecondReward->RewardState == FloorIsLavaRewardState::WatchAdToClaim)
            milestone->SecondReward->RewardState = FloorIsLavaRewardState::Unclaimed;
    }
    // Each turn tops the balance up to the next rung, and UpdateRewardsState then moves
    // _lastUnlockedMilestone on, without which the next turn would aim at the same rung. With 30
    // tokens, rungs at 50 and 80 and two turns, the gifts are 20 and 30, and 50 is reported.
    for (int i = 0; i < GlobalFloorIsLavaConfig->MilestonesUnlockedWithPass; ++i) {
        const auto target = _lastUnlockedMilestone ? _lastUnlockedMilestone->NextMilestone : FirstMilestone();
        if (!target) break;
        // Zero or less means that the balance already covers the rung. Nothing is given then, but
        // the update still unlocks it and the turn is used up.
        const int missing = target->RequiredTokens - GetCurrentTokensAmount();
        if (missing > 0 && PurchaseHelper) PurchaseHelper->GiveLavaTokens(missing);
        UpdateRewardsState(true);
    }
    const int after = GetCurrentTokensAmount();
    if (after != before) FloorIsLavaBqEvents::AddBqEventGcRun(*event, after - before, after);

    UnlockPassCharacter(*event, current);
    // The last rung's second reward is set straight from the pass rather than claimed:
    // UnlockPassCharacter has just seen to the character, and MarkClaimed refuses both of these
    // states.
    event->FloorIsLavaMilestones.back()->SecondReward->RewardState =
        _isLavaPassBought ? FloorIsLavaRewardState::Claimed : FloorIsLavaRewardState::Locked;
}

// Does nothing for a character that is unknown or already unlocked, so a second call neither
// changes the player's selection nor records the skin again. During a run, or before the initial
// tutorials are done, the character is unlocked but not selected.
void FloorIsLavaManager::UnlockPassCharacter(const Brisklane::FloorIsLavaConfig& event, const BaseGameState* current) {
    const std::string& premium = event.PremiumCharacterId;
    if (!CharacterManager->CharacterCustomizationExists(premium) || CharacterManager->IsCharacterUnlocked(premium))
        return;
    CharacterManager->UnlockCharacterCustomization(premium);
    const bool inRun = GameStateManager && IsState(current, GameStateManager->RunnerState);
    if (TutorialManager->AreInitialTutorialsDone() && !inRun) CharacterManager->SelectCharacter(premium, true);
    TryUpdateClaimedSkinsPreference(premium);
}

// Free attempts

int FloorIsLavaManager::RemainingFreeCharacterAttempts() const {
    const auto event = FloorIsLavaConfig();
    // Without an event there is no configured maximum, so the upper bound widens to the general
    // cap.
    const int most = event ? event->MaxFreeCharacterAttempts : Enterprise::Outside::Cap;
    return Enterprise::SavedDataDamage::ReadInt(*Preferences, RemainingKey, event ? most : 0, 0, most);
}

void FloorIsLavaManager::SetRemainingFreeCharacterAttempts(int attempts) {
    Preferences->Set(RemainingKey, attempts);
    Preferences->Save();
}

EventTime FloorIsLavaManager::NextFreeCharacterAttemptsCooldownTime() const {
    // Gives the earlier of the stored cooldown and the end of the counted day. A cooldown until
    // 01:00 reads as midnight when the day ends first. With no cooldown stored the answer is none,
    // even though the day has an end.
    const EventTime cooldown = EventTime::FromSaved(Preferences->GetDateTime(CooldownKey));
    // The new day ends it sooner, as the zone of now has the day: after a move west the date goes on, and the runs
    // wait out their hours.
    const EventTime reset = NextFreeCharacterAttemptsResetTime();
    return cooldown != EventTime() && reset != EventTime() && reset < cooldown ? reset : cooldown;
}

void FloorIsLavaManager::SetNextFreeCharacterAttemptsCooldownTime(EventTime time) {
    // Kept as the moment that it is: the local clock's reading would stand for the first of an hour shown twice. None
    // stays none.
    if (time == EventTime())
        Preferences->Set(CooldownKey, DateTime());
    else
        Preferences->Set(CooldownKey, time.Moment());
    Preferences->Save();
}

Engine::CountedDay FloorIsLavaManager::FreeCharacterAttemptsDay() const {
    const std::string day = Preferences->GetString(AttemptsDayKey);
    // The older key is consulted only while the newer one is empty. Text that does not parse
    // counts as today, so a damaged day does not bring a refill by itself.
    if (!day.empty()) return Engine::CountedDay::FromText(day).value_or(Engine::CountedDay::Today());
    return Engine::CountedDay::EndingAt(Preferences->GetDateTime(ResetKey));
}

EventTime FloorIsLavaManager::NextFreeCharacterAttemptsResetTime() const {
    const Engine::CountedDay day = FreeCharacterAttemptsDay();
    return day.IsCounted() ? EventTime::FromUtc(day.NextDay()) : EventTime();
}

bool FloorIsLavaManager::CheckCanRunWithFreeCharacter() const {
    // Looks at the stored number alone. Attempts whose cooldown has run out show up here only
    // after TrySetFreeCharacterAttempts has refilled them.
    return InfiniteFreeCharacterAttemptsDebug || RemainingFreeCharacterAttempts() > 0;
}

void FloorIsLavaManager::OnRunWithFreeCharacter(const Leave&) {
    // Going from 2 to 1 starts no cooldown; going from 1 to 0 does. The floor of 0 matters with
    // the debug flag, which lets a run start with none left.
    const int remaining = std::max(RemainingFreeCharacterAttempts() - 1, 0);
    SetRemainingFreeCharacterAttempts(remaining);
    if (remaining < 1) SetNextFreeCharacterAttemptsCooldownTime();
}

std::shared_ptr<RunnerEntryData> FloorIsLavaManager::EnterRun(const Leave&, bool free, bool passCharacter) const {
    // Only describes the run. Spending the attempt is left to OnRunWithFreeCharacter, so building
    // an entry costs nothing.
    auto entry = std::make_shared<RunnerEntryData>();
    entry->Mode = RunnerMode::FloorIsLava;
    entry->IsFreeFloorIsLavaRun = free;
    entry->IsUsingFloorIsLavaPassCharacter = passCharacter;
    entry->StartTimeScale = 0;
    entry->OverrideCharacterStartPosition = true;
    entry->CharacterStartPositionOffset = GlobalFloorIsLavaConfig->CharacterStartPositionOffset;
    return entry;
}

void FloorIsLavaManager::SetNextFreeCharacterAttemptsCooldownTime() {
    const auto event = FloorIsLavaConfig();
    const float hours = event ? event->FreeCharacterAttemptsCooldownHours : 2.0f;
    // The document's cooldown; one that would leave the calendar ends with the day, as any long one does.
    const auto span = Engine::Calendar::Hours(hours);
    // Stands both for hours that make no valid span and for a sum past the calendar's end, so one
    // comparison below catches the two cases.
    const EventTime never = EventTime::FromLocal(DateTime::MaxValue());
    // At 23:00 with 2 hours, 01:00 is what gets stored, though the getter may answer with
    // midnight.
    EventTime cooldown = span ? EventTime::Now().After(*span).value_or(never) : never;
    // The hours alone are kept: the day that may end them sooner is asked where they are read.
    if (cooldown == never) cooldown = NextFreeCharacterAttemptsResetTime();
    SetNextFreeCharacterAttemptsCooldownTime(cooldown);
}

void FloorIsLavaManager::CountFreeCharacterAttemptsDay() {
    Preferences->Set(AttemptsDayKey, Engine::CountedDay::Today().ToText());
    // Once the day has its own key the older one is dropped, so it cannot be read again as a
    // fallback.
    Preferences->Remove(ResetKey);
    Preferences->Save();
}

void FloorIsLavaManager::TrySetFreeCharacterAttempts() {
    const auto event = FloorIsLavaConfig();
    if (!event) return;
    const EventTime now = EventTime::Now();
    // The day is asked first because its end refills whatever the cooldown says, and also starts a
    // new counted day. A refill by cooldown alone leaves the day as it was.
    if (FreeCharacterAttemptsDay().IsOver()) {
        SetRemainingFreeCharacterAttempts(event->MaxFreeCharacterAttempts);
        SetNextFreeCharacterAttemptsCooldownTime(EventTime());
        CountFreeCharacterAttemptsDay();
        return;
    }
    const EventTime cooldown = NextFreeCharacterAttemptsCooldownTime();
    // An empty time means that no cooldown is running, so it must not be compared with now.
    // Clearing the cooldown after the refill keeps the next call from refilling again.
    if (cooldown != EventTime() && now >= cooldown) {
        SetRemainingFreeCharacterAttempts(event->MaxFreeCharacterAttempts);
        SetNextFreeCharacterAttemptsCooldownTime(EventTime());
    }
}

void FloorIsLavaManager::ResetFreeCharacterAttemptsDebug() {
    const auto event = FloorIsLavaConfig();
    // Refills without asking either clock, then clears the cooldown and counts today, the same
    // state that a finished day leaves. Without an event the number becomes 0.
    SetRemainingFreeCharacterAttempts(event ? event->MaxFreeCharacterAttempts : 0);
    SetNextFreeCharacterAttemptsCooldownTime(EventTime());
    CountFreeCharacterAttemptsDay();
}

int FloorIsLavaManager::TotalRuns() const {
    return Enterprise::SavedDataDamage::ReadInt(*Preferences, TotalRunsKey, 0, 0, Enterprise::Outside::Cap);
}

void FloorIsLavaManager::SetTotalRuns(int runs) {
    Preferences->Set(TotalRunsKey, runs);
    Preferences->Save();
}

int FloorIsLavaManager::TotalFinishedRuns() const {
    return Enterprise::SavedDataDamage::ReadInt(*Preferences, TotalFinishedRunsKey, 0, 0, Enterprise::Outside::Cap);
}

void FloorIsLavaManager::SetTotalFinishedRuns(int runs) {
    Preferences->Set(TotalFinishedRunsKey, runs);
    Preferences->Save();
}

} // namespace Korvalen::Brisklane
