/*
 * Runs the reward ladder of a token event and pays out its deals: it keeps the player's rung,
 * claims rungs for tokens, and sells or gives away deals for the running configuration. Progress
 * lives in preferences under the keys below, with some values also held in fields, and
 * StartProgression wipes both when a different event start is seen. Claims follow one path: check
 * the balance, debit, grant, send analytics, then move the rung through SetCurrentRungIndex. Free
 * deals go through TakeFreeDealClaim instead, which records the claim before the caller pays.
 */
#include "events/token/TokenEventManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "backend/timing/AppSession.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/ActLedger.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/currency/PrizeRoom.h"
#include "services/DeepLinkManager.h"
#include "services/analytics/SharedEventsManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// The saves keep these keys as earlier versions wrote them, older names and all.
constexpr const char* CurrentRungKey = "TokenEventProgressionCurrentMilestone";
// Read and written as a claimed position rather than a plain int. It starts at -1, below the first
// rung, so that rung 0 still counts as not yet reported.
constexpr const char* LastRungReportedReadyKey = "ProgressionTokenEventLastRewardClaimedMilestoneIndex";
constexpr const char* TutorialDoneKey = "ProgressionTokenEventTutorialDone";
constexpr const char* TutorialRewardReadyKey = "ProgressionTokenEventTutorialRewardReadyEventSent";
constexpr const char* MaxRungKey = "ProgressionTokenEventMaxMilestoneReached";
constexpr const char* FlowersColoredKey = "ProgressionTokenEventFlowersColoredKey";
constexpr const char* MaterialSetKey = "ProgressionTokenEventMaterialSetKey";
constexpr const char* CachedStartDateKey = "ProgressionTokenEventCachedProgressionEventStartDate";
constexpr const char* GoButtonHandKey = "TokenEventManager.ShowGoButtonTutorialHand";
// The free deals claimed: a list kept twice that names, in an entry of its own, the event that it belongs to, so that
// damage to one value alone cannot hand one event's claims to another. Earlier versions named the event in a key
// beside it, which is still read for a list that names none, and wrote the deals one a line.
constexpr const char* FreeDealsEventKey = "TokenEventFreeDealsEvent";
constexpr const char* FreeDealsClaimedKey = "TokenEventFreeDealsClaimed";
constexpr std::string_view FreeDealsEventEntry = "event=";

// An event is its id and its window: the same id scheduled again is a new event, as its reset tokens show.
std::string EventInstance(const TokenEventConfig& configuration) {
    // An id "spring" starting at 1700000000000 gives "spring@1700000000000".
    // OlderKeyNamesAnotherEvent splits this text at its last '@', so the separator and the plain
    // number after it must stay as they are.
    return configuration.Id + "@" + std::to_string(configuration.ScheduledStart.Time().ToUnixMilliseconds());
}

// The event's entry goes in with the deals, so the list and its owner are replaced in one write.
// FreeDealsClaimed tells the two kinds of entry apart by the "event=" prefix alone.
void WriteFreeDealsClaimed(Enterprise::IPreferences& preferences, const std::string& instance,
                           const std::vector<std::string>& deals) {
    std::vector<std::string> list{std::string(FreeDealsEventEntry) + instance};
    list.insert(list.end(), deals.begin(), deals.end());
    Enterprise::SavedDataDamage::WritePaidList(preferences, FreeDealsClaimedKey, list);
}

// Whether the older key beside a list that names no event says that the list is another event's, as it does where
// it names one, an id and a start, other than the running one. One that names no event at all cannot say so: it is
// reported, and the list is read as the running event's, so that nothing is paid twice.
bool OlderKeyNamesAnotherEvent(Enterprise::IPreferences& preferences, const TokenEventConfig& configuration) {
    const std::optional<std::string> event = preferences.GetStringOrNull(FreeDealsEventKey);
    if (event == EventInstance(configuration)) return false;
    // The last '@' is the one EventInstance put in, so an id that holds an '@' itself still splits
    // correctly: "a@b@1700" yields the start "1700".
    const std::size_t at = event ? event->rfind('@') : std::string::npos;
    const auto start = at == std::string::npos ? std::string_view() : std::string_view(*event).substr(at + 1);
    // With no '@' the position is npos, which passes the first test, but the start is then empty
    // and fails the second. "spring@1700" passes as another event, while "@1700" and "spring@17x"
    // do not and go on to be reported. The minus sign admits starts before 1970.
    if (at > 0 && !start.empty() &&
        std::ranges::all_of(start, [](char letter) { return letter == '-' || (letter >= '0' && letter <= '9'); }))
        return true;
    Enterprise::SavedDataDamage::Report(
        FreeDealsEventKey,
        event ? fmt::format("{:?} names no event, and reads as the running one", Enterprise::Outside::Shown(*event))
              : std::string("it is gone beside the free deals claimed, and reads as the running event"));
    return false;
}

} // namespace

// Must run with a configuration in place, since its start is read without a check. The start date
// decides whether saved progress belongs to this event: if the saved mark matches, progress is
// loaded, otherwise it is cleared first and the loads below pick up the cleared values.
void TokenEventManager::StartProgression() {
    const int64_t start = _configuration->ScheduledStart.Time().ToUnixMilliseconds();
    _cachedProgressionEventStartDate = start;
    if (!Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, CachedStartDateKey, start)) {
        Preferences->Set(CurrentRungKey, 0);
        Enterprise::SavedDataDamage::WriteClaimedPosition(*Preferences, LastRungReportedReadyKey, -1);
        for (const char* key :
             {TutorialDoneKey, TutorialRewardReadyKey, MaxRungKey, FlowersColoredKey, GoButtonHandKey})
            Preferences->Set(key, false);
        Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, CachedStartDateKey, start);
        Preferences->Set(MaterialSetKey, 0);
        Preferences->Save();
        // These two flags are also cached in fields. Without the reset, GetFlag could go on
        // answering with the previous event's value after the saved one was cleared.
        _tutorialDone.reset();
        _showGoButtonTutorialHand.reset();
    }
    // Going through the setter, rather than assigning the field, also works out the next rung and
    // sets the max-rung flag if the saved rung is the last one.
    SetCurrentRungIndex(SavedRungIndex(CurrentRungKey, 0, 0));
    _lastRungReportedReady = LastRungReportedReady();
    _tutorialDone = Preferences->GetBool(TutorialDoneKey, false);
    _tutorialRewardReadyEventSent = Preferences->GetBool(TutorialRewardReadyKey, false);
}

// Buys the current rung with tokens and hands back its reward, or null when nothing was claimed.
// The refusals come before the debit, so a null return leaves balance, rung and collection
// untouched.
std::shared_ptr<Reward> TokenEventManager::ClaimRung(const Leave& leave) {
    const Enterprise::ActLedger::Place place("TokenEventManager::ClaimRung");
    const auto rung = CurrentRung();
    if (!rung) return nullptr;
    const int price = rung->PriceAmount;
    // The reward is chosen once and held. Unlocking a character below makes UseFallbackReward true
    // for this same rung, so asking again after the grant could name the fallback instead of what
    // was given.
    const auto reward = CurrentRungReward();
    if (!PrizeRoom::PaysWhole(*CurrencyManager, *reward)) return nullptr;
    // The tokens may have gone between the tap and the end of the climb: a rung not paid for is not had.
    if (!CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::TokenCurrencyId)->CanDebit(price))
        return nullptr;
    CurrencyManager->TakeCurrencyWithoutAnalytics(leave, BrskCurrencyManager::TokenCurrencyId, price);
    // Types without a case, LuckyCards among them, get nothing here beyond the debit and the step
    // up; the returned reward tells the caller what the rung held.
    switch (reward->Type) {
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrencyWithoutAnalytics(reward->CurrencyId, reward->Amount);
        break;
    case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); break;
    case RewardType::FreeVault: VaultManager->AddFreeVault(VaultOpenType::Free); break;
    case RewardType::Character: CharacterManager->UnlockCharacterCustomization(reward->CurrencyId); break;
    case RewardType::Transport:
        TransportMetaCollectionManager->UnlockTransport(reward->CurrencyId);
        if (TransportMetaCollectionManager->IsEntryPointUnlocked())
            TransportMetaCollectionManager->SetSelectedTransport(reward->CurrencyId, true);
        break;
    default: break;
    }
    // Has to come after the debit and the grant, because it reports the balances they leave, and
    // before the index moves, because it reports the current rung as the one claimed.
    AddRewardClaimedEvent(*reward, price);
    SetCurrentRungIndex(CurrentRungIndex() + 1);
    return reward;
}

// Tells whether the current rung could be claimed without the currency cap cutting anything, and
// changes nothing itself. With no rung there is nothing to cut, so the answer is true.
bool TokenEventManager::RungLandsWhole() {
    const auto rung = CurrentRung();
    if (!rung) return true;
    // The tutorial's rung hands its price over before it takes it: tokens that the cap would cut there would be
    // taken from those the player had.
    if (!ProgressionTokenEventTutorialDone() &&
        !PrizeRoom::PaysWhole(*CurrencyManager, BrskCurrencyManager::TokenCurrencyId, rung->PriceAmount))
        return false;
    const auto reward = CurrentRungReward();
    return !reward || PrizeRoom::PaysWhole(*CurrencyManager, *reward);
}

// The counterpart of ClaimRung for a rung whose vault has known contents: the items are granted
// directly instead of a vault being added to the player's count. A false return means that nothing
// was debited or granted.
bool TokenEventManager::ClaimFixedVaultRung(const Leave& leave, const Reward& reward,
                                            const std::vector<VaultItem>& items) {
    const Enterprise::ActLedger::Place place("TokenEventManager::ClaimFixedVaultRung");
    const auto rung = CurrentRung();
    if (!rung) return false;
    const int price = rung->PriceAmount;
    if (!CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::TokenCurrencyId)->CanDebit(price))
        return false;
    CurrencyManager->TakeCurrencyWithoutAnalytics(leave, BrskCurrencyManager::TokenCurrencyId, price);
    VaultInfoDialogManager->GrantFixedVaultItems(reward, items);
    VaultManager->TrackFixedRewardVaultOpened(reward.Type == RewardType::FreeVault ? VaultOpenType::Free
                                                                                   : VaultOpenType::Diamond);
    AddRewardClaimedEvent(reward, price);
    SetCurrentRungIndex(CurrentRungIndex() + 1);
    return true;
}

// Loads the saved rung on first use, so callers may ask before StartProgression has run. After
// that the field answers until SetCurrentRungIndex changes it.
int TokenEventManager::CurrentRungIndex() {
    if (!_currentRungIndex) _currentRungIndex = SavedRungIndex(CurrentRungKey, 0, 0);
    return *_currentRungIndex;
}

int TokenEventManager::SavedRungIndex(const char* key, int fallback, int least) {
    // An event without a ladder has no rung of its own: one that an earlier event's ladder left is no damage to it.
    if (!_configuration || !_configuration->IsProgressionEvent) return fallback;
    // A rung that the ladder lacks would skip the rungs between or point before the first.
    const int64_t last = _configuration ? std::ssize(_configuration->Rungs) - 1 : 0;
    // The upper bound is held at 0 or more so that an empty ladder, where last is -1, does not
    // give a range whose top lies below its bottom.
    return Enterprise::SavedDataDamage::ReadInt(*Preferences, key, fallback, least, std::max<int64_t>(last, 0));
}

// The range begins at -1 because that is a valid value here, meaning that no rung has been
// reported yet. An event without a ladder gets 0 and leaves the saved value unread.
int TokenEventManager::LastRungReportedReady() {
    if (!_configuration || !_configuration->IsProgressionEvent) return 0;
    const int last = std::max(static_cast<int>(std::ssize(_configuration->Rungs)) - 1, 0);
    return Enterprise::SavedDataDamage::ReadClaimedPosition(*Preferences, LastRungReportedReadyKey, -1, last);
}

// The one place that moves the rung: field, next rung and saved key change together and are saved
// at once. _lastUniqueRungIndex must be set beforehand, as it is where the ladder restarts once
// the player climbs past its end.
void TokenEventManager::SetCurrentRungIndex(int index) {
    const int last = _configuration ? static_cast<int>(_configuration->Rungs.size()) - 1 : 0;
    // The flag is set on arriving at the last rung, not on claiming it. It stays set while the
    // player loops back to lower rungs, until StartProgression clears it for a new event.
    if (!MaxRungReached() && index >= last) {
        Preferences->Set(MaxRungKey, true);
    }
    // With six rungs the last index is 5. If _lastUniqueRungIndex is 3, claiming rung 5 asks for
    // index 6, which becomes 3, and the next rung becomes 4; standing on rung 5, the next rung is
    // 3.
    if (index > last) index = _lastUniqueRungIndex;
    _currentRungIndex = index;
    _nextRungIndex = index + 1 > last ? _lastUniqueRungIndex : index + 1;
    Preferences->Set(CurrentRungKey, index);
    Preferences->Save();
}

// Null means no event or an empty ladder, and callers rely on that as their one check. The lookup
// is bounds-checked, so an index outside the ladder throws instead of reading a stray rung.
std::shared_ptr<TokenRung> TokenEventManager::CurrentRung() {
    if (!_configuration || _configuration->Rungs.empty()) return nullptr;
    return _configuration->Rungs.at(CurrentRungIndex());
}

bool TokenEventManager::ProgressionTokenEventTutorialDone() {
    return GetFlag(TutorialDoneKey, _tutorialDone);
}

void TokenEventManager::SetProgressionTokenEventTutorialDone(bool done) {
    SetFlag(TutorialDoneKey, _tutorialDone, done);
}

bool TokenEventManager::ShowGoButtonTutorialHand() {
    return GetFlag(GoButtonHandKey, _showGoButtonTutorialHand);
}

void TokenEventManager::SetShowGoButtonTutorialHand(bool show) {
    SetFlag(GoButtonHandKey, _showGoButtonTutorialHand, show);
}

// Read from preferences at each call, as are the flowers and material values below. With no copy
// in a field, StartProgression has just the saved value to clear for these.
bool TokenEventManager::MaxRungReached() const {
    return Preferences->GetBool(MaxRungKey, false);
}

bool TokenEventManager::FlowersColored() const {
    return Preferences->GetBool(FlowersColoredKey, false);
}

void TokenEventManager::SetFlowersColored(bool colored) {
    Preferences->Set(FlowersColoredKey, colored);
    Preferences->Save();
}

int TokenEventManager::MaterialSet() const {
    return Preferences->GetInt(MaterialSetKey, 0);
}

void TokenEventManager::SetMaterialSet(int set) {
    Preferences->Set(MaterialSetKey, set);
    Preferences->Save();
}

// A balance equal to the price is enough. With no current rung the answer is false, not true as in
// RungLandsWhole.
bool TokenEventManager::EnoughTokensToClimb() {
    const auto rung = CurrentRung();
    return rung && TokenBalance() >= rung->PriceAmount;
}

bool TokenEventManager::IsProgressionEventAndStillInTutorial() {
    return _configuration && _configuration->IsProgressionEvent && !ProgressionTokenEventTutorialDone();
}

bool TokenEventManager::UseFallbackReward() {
    const auto rung = CurrentRung();
    return rung && UseFallbackReward(*rung);
}

// Picks between a rung's two rewards, and needs both to be present to choose the fallback. It
// takes the rung as a parameter, so it can answer for rungs other than the current one.
bool TokenEventManager::UseFallbackReward(const TokenRung& rung) {
    if (!rung.FallbackReward || !rung.Reward) return false;
    const Reward& reward = *rung.Reward;
    // An earlier rung keeps what it gave, even though the player now owns it.
    const bool isAhead = rung.Index >= CurrentRungIndex();
    switch (reward.Type) {
    case RewardType::Character: return isAhead && CharacterManager->IsCharacterUnlocked(reward.CurrencyId);
    case RewardType::Transport:
        return isAhead && TransportMetaCollectionManager->IsTransportUnlocked(reward.CurrencyId);
    // Does not depend on the rung's position: lucky cards on passed rungs switch to the fallback
    // too.
    case RewardType::LuckyCards: return !Enabled() || UserIsLootHater();
    default: return false;
    }
}

std::shared_ptr<Reward> TokenEventManager::CurrentRungReward() {
    const auto rung = CurrentRung();
    if (!rung) return nullptr;
    return UseFallbackReward() ? rung->FallbackReward : rung->Reward;
}

// Sends at most one ready event per call. The first one during the tutorial goes out whatever the
// token balance; after it, a rung is reported when it differs from the last one reported and the
// tokens cover its price.
void TokenEventManager::ReportRungReady() {
    if (!IsProgressionEvent() || _configuration->Rungs.empty()) return;
    if (!ProgressionTokenEventTutorialDone() && !_tutorialRewardReadyEventSent) {
        SendRewardReadyEvent();
        // Kept apart from the last reported rung and saved, so a restart in the middle of the
        // tutorial does not send the event again.
        _tutorialRewardReadyEventSent = true;
        Preferences->Set(TutorialRewardReadyKey, true);
        Preferences->Save();
    } else if (_lastRungReportedReady != CurrentRungIndex() && EnoughTokensToClimb()) {
        SendRewardReadyEvent();
    }
}

// Reads the ladder without checking for a configuration, so callers must have one. Recording the
// rung here, for both paths of ReportRungReady, is what stops the second path from repeating a
// report the first has made.
void TokenEventManager::SendRewardReadyEvent() {
    const auto reward = CurrentRungReward();
    BigQueryEventBuilder::Create("reward-track", "reward-ready")
        .SetP1(reward ? reward->CurrencyId : "")
        .SetP3(CurrentRungIndex())
        .SetP4(static_cast<int64_t>(_configuration->Rungs.size()))
        .SetCustomData(EventIdData())
        .Add();
    _lastRungReportedReady = CurrentRungIndex();
    Enterprise::SavedDataDamage::WriteClaimedPosition(*Preferences, LastRungReportedReadyKey, _lastRungReportedReady);
}

// Returns the deals claimed in the running event, without the entry that names it. This is more
// than a read: an unreadable list, or one that names no event, is written back in the current
// form, so that later calls find a list naming its event.
std::vector<std::string> TokenEventManager::FreeDealsClaimed() {
    if (!_configuration) return {};
    const std::string instance = EventInstance(*_configuration);
    // The older form, one deal a line, is tried first; the current form is read when that yields
    // nothing. The limit there is one above the deal limit to leave room for the event's entry.
    std::optional<std::vector<std::string>> stored =
        Enterprise::SavedDataDamage::ReadOlderPaidLines(*Preferences, FreeDealsClaimedKey);
    if (!stored)
        stored = Enterprise::SavedDataDamage::ReadPaidList(*Preferences, FreeDealsClaimedKey, MostFreeDealsClaimed + 1);
    if (!stored) {
        // Neither copy of the claims can be read: told once, the list is whole again with every free deal of the
        // running event in it, and the next event offers them afresh.
        std::vector<std::string> every;
        for (const auto& deal : _configuration->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>()))
            if (deal->Type == TokenDealType::Free) every.push_back(deal->DealName);
        // Keeps the rebuilt list within the limit that the next read allows.
        if (every.size() > MostFreeDealsClaimed) every.resize(MostFreeDealsClaimed);
        WriteFreeDealsClaimed(*Preferences, instance, every);
        return every;
    }
    std::vector<std::string> deals;
    bool named = false;
    bool ours = false;
    for (std::string& entry : *stored) {
        if (!entry.starts_with(FreeDealsEventEntry)) {
            deals.push_back(std::move(entry));
            continue;
        }
        // Both copies together may name two events where one was damaged into another's: the running one counts.
        named = true;
        ours = ours || std::string_view(entry).substr(FreeDealsEventEntry.size()) == instance;
    }
    // A list holding "event=spring@1000" and "gift" gives "gift" while spring@1000 runs, and
    // nothing once spring@2000 does. The old list is left in place then; the next claim writes
    // over it.
    if (named) return ours ? deals : std::vector<std::string>();
    if (deals.empty() || OlderKeyNamesAnotherEvent(*Preferences, *_configuration)) return {};
    // New claims are added at the end, so cutting from the front drops the oldest. With a limit of
    // 3, the deals a, b, c, d become b, c, d.
    if (deals.size() > MostFreeDealsClaimed) deals.erase(deals.begin(), deals.end() - MostFreeDealsClaimed);
    WriteFreeDealsClaimed(*Preferences, instance, deals);
    return deals;
}

bool TokenEventManager::FreeDealClaimed(const TokenDeal& deal) {
    return _configuration && std::ranges::count(FreeDealsClaimed(), deal.DealName) > 0;
}

// Records the claim and returns true once per deal and event; the caller must pay on true and must
// not pay on false. Nothing here takes a claim back, so whatever could refuse the payment has to
// be checked before this call.
bool TokenEventManager::TakeFreeDealClaim(const TokenDeal& deal) {
    if (!_configuration || !deal.Reward || FreeDealClaimed(deal)) return false;
    std::vector<std::string> claimed = FreeDealsClaimed();
    claimed.push_back(deal.DealName);
    // The claim is saved before the reward is paid: a kill in between may lose one free gift, never pay it twice.
    Preferences->Set(FreeDealsEventKey, EventInstance(*_configuration));
    WriteFreeDealsClaimed(*Preferences, EventInstance(*_configuration), claimed);
    return true;
}

// A deal without a reward slips past the cap check but is refused by TakeFreeDealClaim, which is
// why the reward can be read freely after it.
bool TokenEventManager::ClaimFreeDeal(const Leave&, const TokenDeal& deal) {
    // A free gift that the cap would cut stays unclaimed, for when the balance has room.
    if (deal.Reward && !PrizeRoom::PaysWhole(*CurrencyManager, *deal.Reward)) return false;
    if (!TakeFreeDealClaim(deal)) return false;
    const Reward& reward = *deal.Reward;
    CurrencyManager->GotFreeCurrency(reward.CurrencyId, reward.Amount, "conversion", reward.CurrencyId, "token-event",
                                     EventIdData());
    return true;
}

// Gives the custom data sent with most of the events and debits here. With no event it is the bare
// text null, itself valid JSON, while GetTokenEventStringAnalytics below gives the upper-case
// word.
std::string TokenEventManager::EventIdData() const {
    if (!_configuration) return "null";
    JSONClass data;
    data["eventId"] = _configuration->Id;
    return data.ToString();
}

std::string TokenEventManager::GetTokenEventStringAnalytics() const {
    return _configuration ? _configuration->Id : "NULL";
}

// If several video deals are configured, the first in the configuration's order wins.
std::shared_ptr<TokenDeal> TokenEventManager::VideoDeal() const {
    if (!_configuration || !_configuration->Deals) return nullptr;
    for (const auto& deal : *_configuration->Deals) {
        if (deal->Type == TokenDealType::Video) return deal;
    }
    return nullptr;
}

// The match is on the reward's id alone; its type is not looked at. For character rewards,
// CurrencyId holds the character's id.
std::shared_ptr<TokenDeal> TokenEventManager::TryGetCharacterDeal(const std::string& characterId) const {
    if (!_configuration || !_configuration->Deals) return nullptr;
    for (const auto& deal : *_configuration->Deals) {
        if (deal->Reward && deal->Reward->CurrencyId == characterId) return deal;
    }
    return nullptr;
}

// Collects the character rewards of deals, then of rungs, each rung's main reward before its
// fallback. An id appears once, at its first place, and ids that CharacterManager does not know
// are left out.
std::vector<std::string> TokenEventManager::GetTokenEventRewardsCharactersSkinsIds() const {
    std::vector<std::string> ids;
    if (!_configuration) return ids;
    const auto add = [&](const std::shared_ptr<Reward>& reward) {
        if (reward && reward->Type == RewardType::Character &&
            CharacterManager->CharacterCustomizationExists(reward->CurrencyId) &&
            std::ranges::find(ids, reward->CurrencyId) == ids.end())
            ids.push_back(reward->CurrencyId);
    };
    // value_or gives a copy of the deals, or an empty list where there are none, and the loop
    // keeps that temporary alive until it ends.
    for (const auto& deal : _configuration->Deals.value_or(std::vector<std::shared_ptr<TokenDeal>>{}))
        add(deal->Reward);
    for (const auto& rung : _configuration->Rungs) {
        add(rung->Reward);
        add(rung->FallbackReward);
    }
    return ids;
}

bool TokenEventManager::IsActiveTokenEventRewardSkin(const std::string& characterId) {
    if (!Enabled()) return false;
    const std::vector<std::string> ids = GetTokenEventRewardsCharactersSkinsIds();
    return std::ranges::find(ids, characterId) != ids.end();
}

// Debits made for the event's sake

void TokenEventManager::TakeVideoCurrency(const Leave& leave, const std::string& currencyId, int amount) {
    CurrencyManager->TakeCurrency(leave, currencyId, amount, "clips",
                                  _configuration ? _configuration->EndTimeMillis : "", {}, EventIdData());
}

// True means that the cards may turn, whether or not anything was paid. False means that nothing
// was debited, because the deal was already claimed, leave was refused or the balance was short.
bool TokenEventManager::TakeGachaCurrency(const Payload& dealData) {
    // Cards that a rung has already paid for are the player's whenever they turn.
    const auto deal = dealData.Shared<TokenDeal>();
    if (!deal) return true;
    // Tested before the price: a free deal that also has no price currency would otherwise pass on
    // the next line with no claim recorded, and could be had again and again.
    if (deal->Type == TokenDealType::Free) return TakeFreeDealClaim(*deal);
    if (deal->PriceCurrency == CurrencyType::None) return true;
    const auto leave = Allows("lucky cards");
    if (!leave) return false;
    // A debit takes what it is asked, below nothing too: cards that the balance cannot pay do not turn.
    const std::string price = BrskCurrencyManager::GetCurrencyId(deal->PriceCurrency);
    if (CurrencyManager->CurrencyState()->GetBalance(price) < deal->PriceAmount) return false;
    CurrencyManager->TakeCurrency(*leave, price, deal->PriceAmount, "lucky-cards", {}, {}, EventIdData());
    return true;
}

namespace {

// Here a missing price currency means tokens. BuyCurrencyDeal and TakeGachaCurrency read the same
// value as no price at all, so this helper does not suit them.
std::string PriceCurrencyOf(const TokenDeal& deal) {
    return deal.PriceCurrency == CurrencyType::None ? BrskCurrencyManager::TokenCurrencyId
                                                    : BrskCurrencyManager::GetCurrencyId(deal.PriceCurrency);
}

} // namespace

// Balance and cap are both checked before the debit, so a refusal costs nothing. The price must be
// at least 1.
bool TokenEventManager::BuyCurrencyDeal(const Leave& leave, const TokenDeal& deal) {
    // A deal without a price is claimed once, as a free deal (`ClaimFreeDeal`), never bought again and again.
    if (!deal.Reward || deal.PriceCurrency == CurrencyType::None || deal.PriceAmount < 1) return false;
    const std::string price = BrskCurrencyManager::GetCurrencyId(deal.PriceCurrency);
    if (CurrencyManager->CurrencyState()->GetBalance(price) < deal.PriceAmount) return false;
    const Reward& reward = *deal.Reward;
    if (!PrizeRoom::PaysWhole(*CurrencyManager, reward)) return false;
    CurrencyManager->TakeCurrency(leave, price, deal.PriceAmount, "conversion", reward.CurrencyId, "token-event",
                                  EventIdData());
    CurrencyManager->GotFreeCurrency(reward.CurrencyId, reward.Amount, "conversion", reward.CurrencyId, "token-event",
                                     EventIdData());
    return true;
}

bool TokenEventManager::BuyCharacterDeal(const Leave& leave, const TokenDeal& deal) {
    if (!deal.Reward) return false;
    // The account that passes the balance check is the very one debited below. An unknown currency
    // gives no account, and the deal is refused.
    const auto account = CurrencyManager->CurrencyState()->GetAccount(PriceCurrencyOf(deal));
    if (!account || account->Balance < deal.PriceAmount) return false;
    const std::string& characterId = deal.Reward->CurrencyId;
    CharacterManager->UnlockCharacterCustomization(characterId);
    CurrencyManager->TakeCurrency(leave, *account, deal.PriceAmount, "special-character", characterId, {},
                                  EventIdData());
    return true;
}

// Adds one premium vault whatever the deal's own reward says. On the free path a reward must still
// be set, as TakeFreeDealClaim refuses a deal without one.
bool TokenEventManager::BuyVaultDeal(const Leave& leave, const TokenDeal& deal) {
    // A free vault is had once in the event, as every free deal is.
    if (deal.Type == TokenDealType::Free) {
        if (!TakeFreeDealClaim(deal)) return false;
        VaultManager->AdjustPremiumVaultCount(1);
        return true;
    }
    if (CurrencyManager->CurrencyState()->GetBalance(PriceCurrencyOf(deal)) < deal.PriceAmount) return false;
    CurrencyManager->TakeCurrency(leave, PriceCurrencyOf(deal), deal.PriceAmount, "items", "diamond-vault",
                                  "token-event", EventIdData());
    VaultManager->AdjustPremiumVaultCount(1);
    return true;
}

// Analytics

void TokenEventManager::AddWatchVideoEvent(const std::string& eventId, bool premium, const std::string& entryPoint) {
    // VideoOfferSeqNum hands out a reference to a shared counter. It restarts at 1 when an offer
    // is shown, and the events that follow report whatever it holds by then.
    if (eventId == "object-show") SharedEventsManager::VideoOfferSeqNum() = 1;
    JSONClass data;
    const bool doubler = DoublerRouletteEventManager && DoublerRouletteEventManager->IsActive();
    // Premium outranks the doubler: a premium offer during an active doubler is still reported as
    // "premium".
    data["offerType"] = premium ? "premium" : doubler ? "doubler" : "normal";
    data["tokenEvent"] = GetTokenEventStringAnalytics();
    BigQueryEventBuilder::Create("video-offers", eventId)
        .SetP2("random-reward")
        .SetP3(SharedEventsManager::VideoOfferSeqNum())
        .SetP5(entryPoint)
        .SetCustomData(data.ToString())
        .Add();
}

void TokenEventManager::AddWatchVideoEventProgressionEvent(const std::string& eventId, bool premium,
                                                           bool fromProgressionAsset) {
    AddWatchVideoEvent(eventId, premium, fromProgressionAsset ? "token-event-asset" : "token-event-button");
}

// Expects to be called after the debit and before the rung moves, as both claim methods do. Sends
// the claim itself and then, for some reward types, matching currency events; free vaults and
// transports send the claim alone.
void TokenEventManager::AddRewardClaimedEvent(const Reward& reward, int price) {
    const std::string data = EventIdData();
    const int64_t count = _configuration ? static_cast<int64_t>(_configuration->Rungs.size()) : 0;
    BigQueryEventBuilder::Create("reward-track", "reward-claim")
        .SetP1(reward.CurrencyId)
        .SetP3(CurrentRungIndex())
        .SetP4(count)
        .SetCustomData(data)
        .Add();

    // The balance after the debit. The price is reported as a negative amount beside it: 80 tokens
    // less a price of 50 are sent as -50 and 30.
    const int tokens = TokenBalance();
    const auto spent = [&](const char* eventId) {
        BigQueryEventBuilder::Create("gc", eventId, true)
            .SetP1("token")
            .SetP2(reward.CurrencyId)
            .SetP3(-price)
            .SetP4(tokens)
            .SetP5("token-event")
            .SetCustomData(data)
            .Add();
    };
    switch (reward.Type) {
    // A currency reward is an exchange and sends two events: the tokens spent with the tokens
    // left, then the amount gained with the new balance of that currency. If the reward is not yet
    // granted, the second balance is too low.
    case RewardType::Currency:
        BigQueryEventBuilder::Create("gc", "conversion", true)
            .SetP1("token")
            .SetP2("token")
            .SetP3(-price)
            .SetP4(tokens)
            .SetP5("token-event")
            .SetCustomData(data)
            .Add();
        BigQueryEventBuilder::Create("gc", "conversion", true)
            .SetP1(reward.CurrencyId)
            .SetP2("token")
            .SetP3(reward.Amount)
            .SetP4(CurrencyManager->CurrencyState()->GetBalance(reward.CurrencyId))
            .SetP5("token-event")
            .SetCustomData(data)
            .Add();
        break;
    case RewardType::DiamondVault: spent("items"); break;
    case RewardType::Character: spent("special-character"); break;
    case RewardType::LuckyCards: spent("lucky-cards"); break;
    default: break;
    }
}

void TokenEventManager::AddLiveopsFeatureAppEnterEvent(const std::string& eventId) {
    JSONClass data;
    // Three answers in one field: "True" and "False" for a configured event that is on or off, and
    // lower-case "false" when there is no event at all. Changing the case would merge the last
    // two.
    data["activeEvent"] = _configuration ? (_configuration->Enabled() ? "True" : "False") : "false";
    BigQueryEventBuilder::Create("liveops-feature", "app-enter", true)
        .SetP1(AppSession->IsFirstSession() ? "new-user" : "old-user")
        .SetP2("token-event")
        .SetP5(eventId)
        .SetCustomData(data.ToString())
        .Add();
}

// With no DeepLinkManager the event is still sent, with 0 seconds and the type "None".
void TokenEventManager::AddLiveopsFeatureDeeplinkStartEvent() {
    BigQueryEventBuilder::Create("liveops-feature", "event-start", true)
        .SetP1(AppSession->IsFirstSession() ? "new-user" : "old-user")
        .SetP2("token-event")
        .SetP3(DeepLinkManager ? DeepLinkManager->SecondsSinceEnteredFromDeepLink() : 0)
        .SetP5(DeepLinkManager ? Engine::EnumName(DeepLinkManager->CurrentPendingDeepLinkType) : "None")
        .Add();
}

} // namespace Korvalen::Brisklane
