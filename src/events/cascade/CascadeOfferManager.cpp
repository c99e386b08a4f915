/*
 * Runs the cascade offer, a road of deals claimed in order whose tail repeats. A configuration
 * update caches the entries; the first one that is open and parses gets its sprites and colours,
 * becomes the current offer and is joined to the player's saved place, or starts a new one.
 * Screens then read the road through `GetDealsToDisplay`, and `ClaimDeal` pays a deal and moves
 * the place on by one. The place lives both in memory and in the preferences, and the two have to
 * change together.
 */
#include "events/cascade/CascadeOfferManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/CascadeOfferData.h"
#include "data/events/EventWindow.h"
#include "engine/canvas/sprites/Sprite.h"
#include "events/cascade/CascadeOfferBqEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/states/DynamicStateSlide.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/VaultManager.h"
#include "platform/native/Publishing.h"
#include "player/FarMeeting.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

namespace Korvalen::Brisklane {

namespace {

using Offers = std::vector<Config::LiveOpsCascadeOffer>;

} // namespace

void CascadeOfferManager::Init(TokenPickupsConfig*) {
    Tag = "CascadeOfferManager";
    // The flag outlasts a launch, so an offer that was met but whose start was not yet sent still
    // sends it later.
    _shouldSendStartEvent = Preferences->GetBool(ShouldSendStartEventKey, false);
    if (GameStateManager) GameStateManager->OnStateExit.Add(this, &CascadeOfferManager::StateExit);
    BaseLiveOpsEventManager::Init(nullptr);
}

void CascadeOfferManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto& kv = configuration.ConfigKv;
    // The list is copied, so the entry pointers that `GetCurrentLiveOpsCascadeOffer` gives out
    // stay good until the next update replaces it. It is set before the base goes on with the
    // update, so that a choice made there sees the new entries.
    if (kv && kv->NewLiveOpsEvents && kv->NewLiveOpsEvents->CascadeOffers)
        CachedLiveOpsEvents = std::make_shared<const Offers>(*kv->NewLiveOpsEvents->CascadeOffers);
    else
        CachedLiveOpsEvents.reset();
    BaseLiveOpsEventManager::OnGridUpdate(configuration);
}

void CascadeOfferManager::StateExit(BaseGameState* nextState, const Payload&) {
    // An offer that changed during a run is taken on when the player is back home.
    if (IsHomeOrNone(nextState)) TryParseAndApplyConfiguration();
}

// Each search resumes behind the entry just refused, so an entry is tried at most once and the
// loop ends; null when none is left.
std::shared_ptr<BaseLiveOpsEventConfig> CascadeOfferManager::GetNewConfig() {
    // An offer refused for what it holds leaves the next one that runs now in its place.
    for (const auto* entry = GetCurrentLiveOpsCascadeOffer(); entry; entry = GetCurrentLiveOpsCascadeOffer(entry))
        if (auto offer = ParseCascadeOfferConfig(*entry)) return offer;
    return nullptr;
}

const Config::LiveOpsCascadeOffer*
CascadeOfferManager::GetCurrentLiveOpsCascadeOffer(const Config::LiveOpsCascadeOffer* after) {
    const auto* offers = CachedLiveOpsEvents.get();
    if (!offers) return nullptr;
    // The window is chosen on the UTC clock; `Enabled` then compares the offer's dates with the local one.
    const int64_t now = Engine::Clock::UnixMilliseconds();
    auto offer = offers->begin();
    // `after` has to point into this same list, as its distance from the start gives the place to
    // go on: behind entry 1, the search resumes at entry 2.
    if (after) offer += after - offers->data() + 1;
    for (; offer != offers->end(); ++offer) {
        if (offer->StartTime == 0) {
            Report("no-start-time");
            continue;
        }
        if (offer->EndTime == 0) {
            Report("no-end-time");
            continue;
        }
        if (!EventWindow::Read(offer->StartTime, offer->EndTime, {}, offer->DurationInDays)) {
            EventWindow::ReportRefused(FeatureId);
            continue;
        }
        // A moment before 1970 is none, as the offer's window reads it: chosen, it would hold the place of the entries
        // after it and never open.
        if (offer->StartTime < 0) {
            Report("no-start-time");
            continue;
        }
        if (offer->EndTime <= offer->StartTime) {
            Outside::Refuse(fmt::format("The cascade offer \"{}\"", offer->Id.value_or("")),
                            Outside::RefusedError("It ends (\"eT\" {}) before it starts (\"sT\" {})", offer->EndTime,
                                                  offer->StartTime));
            Report("ends-before-start");
            continue;
        }
        // The first open entry wins, so the backend's order settles which of two overlapping
        // offers runs. The end itself is already outside.
        if (offer->StartTime <= now && now < offer->EndTime) return &*offer;
    }
    return nullptr;
}

void CascadeOfferManager::TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) {
    auto offer = std::dynamic_pointer_cast<Brisklane::CascadeOfferConfig>(configuration);
    if (!offer) return;
    // Either failure leaves this null, and is reported by its own reason before the common one
    // below.
    const BaseCascadeOfferData* data = nullptr;
    if (!DefaultGridConfig->CascadeOffersDataConfig)
        Report("no-cascade-offers-data-config");
    else if (!(data = DefaultGridConfig->CascadeOffersDataConfig->GetCascadeOfferData(offer->Id)))
        Report("no-data-for-id");
    // An offer without its art cannot be shown. Clearing also drops the player's saved place, so
    // the same offer starts afresh once its data is there.
    if (!data) {
        Report("no-such-cascade-offer-id");
        offer->Dispose();
        return ClearConfiguration();
    }
    // The order matters: the looks are complete before the offer becomes the current one, and the
    // player's start and last claim are filled in last, from the saved place.
    ApplyCascadeOfferData(*offer, *data);
    SetConfiguration(offer);
    StartCascadeOffer(*offer);
}

void CascadeOfferManager::ApplyCascadeOfferData(Brisklane::CascadeOfferConfig& offer,
                                                const BaseCascadeOfferData& data) {
    const auto load = [](const AssetReference& reference) { return reference.Load<Engine::Sprite>(); };
    // Sprites are loaded once for each offer object; the texts and colours after this block are
    // copied at every call.
    if (!offer.CreativesSet) {
        offer.MainScreenIcon = load(data.MainScreenIconSprite);
        offer.BackgroundCreative = load(data.BackgroundSprite);
        offer.HeaderBackgroundCreative = load(data.HeaderBackgroundSprite);
        offer.HeaderBorderPatternCreative = load(data.HeaderBorderPatternSprite);
        offer.HeaderTitleBackgroundCreative = load(data.HeaderTitleBackgroundSprite);
        offer.RoadStartCreative = load(data.RoadStartSprite);
        offer.RoadStraightCreative = load(data.RoadStraightSprite);
        offer.RoadCornerCreative = load(data.RoadCornerSprite);
        offer.RoadEndCreative = load(data.RoadEndSprite);
        offer.GachaRewardIconCreative = load(data.GachaRewardIconSprite);
        offer.GachaBackgroundCreative = load(data.GachaBackgroundSprite);
        offer.ClaimParticleEffectIndex = data.ClaimParticleEffectIndex;
        offer.BackgroundParticleEffectIndex = data.BackgroundParticleEffectIndex;
        offer.GachaCardBackCreative = data.GachaConfig ? load(data.GachaConfig->GachaCardBackTexture) : nullptr;
        offer.GachaBackIconCreative = data.GachaConfig ? load(data.GachaConfig->GachaCardBackIcon) : nullptr;
        // Runs after the loads above, because the lucky cards share the gacha icon loaded there.
        // Rewards of other kinds keep the sprite they have.
        for (const auto& deal : offer.Deals) {
            for (const auto& reward : deal->Rewards) {
                if (reward->Type == RewardType::Character)
                    reward->Sprite = CharacterManager::GetLocalCharacterSprite(reward->CurrencyId);
                else if (reward->Type == RewardType::LuckyCards)
                    reward->Sprite = offer.GachaRewardIconCreative;
            }
        }
        offer.CreativesSet = true;
    }
    offer.HeaderTitleTextLocKey = data.HeaderTitleTextLocKey;
    offer.HeaderTitleTextTopColor = data.HeaderTitleTextTopColor;
    offer.HeaderTitleTextBottomColor = data.HeaderTitleTextBottomColor;
    offer.HeaderTitleTextOutlineColor = data.HeaderTitleTextOutlineColor;
    offer.HeaderTitleTextShadowColor = data.HeaderTitleTextShadowColor;
    offer.HeaderTitleTextOutlineDistance = data.HeaderTitleTextOutlineDistance;
    offer.HeaderTitleTextShadowDistance = data.HeaderTitleTextShadowDistance;
    offer.OfferExpiredTextColor = data.OfferExpiredTextColor;
    offer.OfferExpiredTextOutlineColor = data.OfferExpiredTextOutlineColor;
    // Emptied first, so that an offer which is given its looks again keeps no title colour from
    // before.
    offer.GachaTitleTextColor = std::nullopt;
    if (data.GachaConfig) {
        const ColorPair& pair = data.GachaConfig->GachaTitleTextColorPair;
        ColorPairData parsed{Color::Parse(pair.ForegroundColor), Color::Parse(pair.BackgroundColor)};
        // One readable colour is enough to keep the pair; the other then stays empty.
        if (parsed.Foreground || parsed.Background) offer.GachaTitleTextColor = parsed;
    }
    offer.RewardBackgroundColor = data.RewardBackgroundColor;
}

namespace {

/// The player's place on the road: the offer met, its start, the deal claimed and the videos toward the next.
constexpr std::string_view Place[] = {CascadeOfferManager::HashKey, CascadeOfferManager::StartTimeKey,
                                      CascadeOfferManager::LastClaimedIndexKey, CascadeOfferManager::VideosWatchedKey,
                                      CascadeOfferManager::ShouldSendStartEventKey};

} // namespace

// The saved mark decides. If it matches the offer's hash, the player goes on from the stored start
// and claim; otherwise the offer is new to them, and its start is this moment.
void CascadeOfferManager::StartCascadeOffer(Brisklane::CascadeOfferConfig& offer) {
    FarMeeting meeting(*Preferences, "CascadeOffer");
    meeting.UndoIfPutRight(Place);
    if (Enterprise::SavedDataDamage::MarksRunningEntry(*Preferences, HashKey, offer.Hash)) {
        // Stored as a UTC instant by older builds; the offer's dates are compared with the local clock.
        offer.SetPersonalStart(
            offer.ReadPlayersStart(*Preferences, StartTimeKey, Brisklane::CascadeOfferConfig::StartStamp::Moment));
        // -1 before the first claim; a deal that the road lacks points off it.
        offer.LastClaimedIndex = Enterprise::SavedDataDamage::ReadClaimedPosition(*Preferences, LastClaimedIndexKey, -1,
                                                                                  std::ssize(offer.Deals) - 1);
    } else {
        // Comes while the keys of `Place` still hold the earlier offer's values, since the lines
        // below overwrite or remove them.
        meeting.BeforeNewEntry(Place, std::nullopt);
        SetShouldSendStartEvent(true);
        offer.SetPersonalStart(EventTime::Now());
        // From -1 the next index is 0, the road's first deal.
        offer.LastClaimedIndex = -1;
        // Videos watched toward an earlier offer must not pay for this one. Parsing has just read
        // the old count into memory, so the key and the member are both reset.
        Preferences->Remove(VideosWatchedKey);
        ActiveOfferCurrentVideosWatched = 0;
        Enterprise::SavedDataDamage::WriteEntryMark(*Preferences, HashKey, offer.Hash);
        Preferences->Set(StartTimeKey, offer.StartTime.Moment());
        Enterprise::SavedDataDamage::WriteClaimedPosition(*Preferences, LastClaimedIndexKey, offer.LastClaimedIndex);
        Preferences->Save();
    }
}

// Forgets the player's place as well as the offer, so the same offer coming back is met as a new
// one.
void CascadeOfferManager::ClearConfiguration() {
    BaseLiveOpsEventManager::ClearConfiguration();
    FarMeeting(*Preferences, "CascadeOffer").BeforeNewEntry(Place, std::nullopt);
    for (const char* key : {StartTimeKey, VideosWatchedKey, ShouldSendStartEventKey})
        if (Preferences->HasKey(key)) Preferences->Remove(key);
    // These two were written through `SavedDataDamage` and are removed through it too, together
    // with the copy it keeps; the keys above are plain ones.
    for (const char* key : {HashKey, LastClaimedIndexKey})
        Enterprise::SavedDataDamage::RemoveWithCopy(*Preferences, key);
    Preferences->Save();
    // The values in memory would otherwise outlive their saved keys, and a start event could still
    // go out for an offer that is gone.
    _shouldSendStartEvent = false;
    ActiveOfferCurrentVideosWatched = 0;
}

// Two partner stores never have the offer, whatever the configuration says. Elsewhere it needs the
// first tutorials done and an offer that is inside its window and active.
bool CascadeOfferManager::Enabled() {
    if (Enterprise::Publishing::IsStoreGroupAnyOf(
            {Enterprise::StoreGroup::SubscriptionPartnerA, Enterprise::StoreGroup::SubscriptionPartnerB}))
        return false;
    if (!TutorialManager->AreInitialTutorialsDone()) return false;
    const auto offer = Configuration();
    return offer && offer->WindowEnabled() && offer->Active();
}

// Stricter than `Enabled`: the player also needs enough runs since the vault tutorial, and has to
// stand on an unlocked yard that belongs to no special mode.
bool CascadeOfferManager::CanShowEntryButton() {
    if (TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() < GlobalCascadeOfferConfig->NumberOfRunsToShow)
        return false;
    if (YardManager->IsOnSpecialModeYard() || !YardManager->IsCurrentYardUnlocked()) return false;
    return Enabled();
}

// An empty text means yes; any other text is the reason against it. The pop-up has its own number
// of runs on top of everything that the entry button asks.
std::string CascadeOfferManager::CanShowPopUp() {
    if (DynamicStateSlide::InAnimation()) return "DynamicStateAnimator.InAnimation";
    if (TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() < GlobalCascadeOfferConfig->NumberOfRunsToShowPopUp)
        return "Not Enough Runs Completed";
    return CanShowEntryButton() ? "" : "Entry Button not shown!";
}

// Null while no offer is set, so callers check before they read.
std::shared_ptr<Brisklane::CascadeOfferConfig> CascadeOfferManager::CascadeOfferConfig() const {
    return std::dynamic_pointer_cast<Brisklane::CascadeOfferConfig>(Configuration());
}

// Steps along the road, and from its end back to the start of the cycle. With 5 deals and the
// cycle at 2, -1 gives 0, 3 gives 4 and 4 gives 2, so the road never runs out. `cycleStart` has to
// be a valid index, which the parser sees to.
int CascadeOfferManager::GetNextDealIndex(int index, int count, int cycleStart) {
    return index + 1 < count ? index + 1 : cycleStart;
}

std::shared_ptr<CascadeOfferDeal> CascadeOfferManager::GetNextDeal() const {
    const auto offer = CascadeOfferConfig();
    if (!offer || offer->Deals.empty()) return nullptr;
    const int next = GetNextDealIndex(offer->LastClaimedIndex, std::ssize(offer->Deals), offer->CycleStartIndex);
    return offer->Deals.at(next);
}

bool CascadeOfferManager::IsNextDealFree() const {
    const auto deal = GetNextDeal();
    return deal && deal->Type == CascadeOfferRewardType::Free;
}

// The place moves on by one whatever `deal` holds, so the caller has to pass the deal that comes
// next. It takes the deal as given, because the displayed copy may carry a fallback in place of a
// character already owned.
bool CascadeOfferManager::ClaimDeal(const Leave&, const CascadeOfferDeal& deal, bool paidWithVideos) {
    const auto offer = CascadeOfferConfig();
    // Refused before the place moves or anything is paid, so the deal stays open to a later claim.
    if (!offer || !PrizeRoom::PaysWhole(*CurrencyManager, deal.Rewards)) return false;
    // Moves before the payments, so that anything they set off which asks for the next deal
    // already gets the one after this.
    IncrementClaimedIndex();
    const std::string offerId = JSONNode(offer->Id).ToString();
    for (const auto& reward : deal.Rewards) {
        switch (reward->Type) {
        case RewardType::Currency:
            CurrencyManager->GotFreeCurrency(reward->CurrencyId, reward->Amount, "cascade-offer", reward->CurrencyId,
                                             {}, offerId);
            break;
        case RewardType::DiamondVault: VaultManager->AdjustPremiumVaultCount(1); break;
        case RewardType::FreeVault:
            // The vault remembers how the deal was paid for: by videos or for nothing.
            VaultManager->AddFreeVault(paidWithVideos ? VaultOpenType::Video : VaultOpenType::Free);
            break;
        case RewardType::Character:
            CharacterManager->UnlockCharacterCustomization(reward->CurrencyId);
            CascadeOfferBqEvents::AddBqEventCharacterUnlock(*offer, reward->CurrencyId);
            break;
        default: break;
        }
    }
    return true;
}

void CascadeOfferManager::IncrementClaimedIndex() {
    const auto offer = CascadeOfferConfig();
    if (!offer) return;
    // Changed in memory and in the preferences together, since the next launch reads the place
    // from there.
    offer->LastClaimedIndex =
        GetNextDealIndex(offer->LastClaimedIndex, std::ssize(offer->Deals), offer->CycleStartIndex);
    Enterprise::SavedDataDamage::WriteClaimedPosition(*Preferences, LastClaimedIndexKey, offer->LastClaimedIndex);
}

// Gives the coming deals, the next one first. They are copies, because opening the first and
// swapping rewards must not change the offer. With 4 deals, the cycle at 2, the last claim at 2
// and 4 to show, the indices are 3, 2, 3, 2: a deal may appear more than once.
std::vector<std::shared_ptr<CascadeOfferDeal>>
CascadeOfferManager::GetDealsToDisplay(const Brisklane::CascadeOfferConfig& offer) {
    std::vector<std::shared_ptr<CascadeOfferDeal>> shown;
    // The walk below would otherwise look up a deal in an empty road.
    if (offer.Deals.empty()) return shown;
    int index = offer.LastClaimedIndex;
    const int count = std::ssize(offer.Deals);
    while (std::ssize(shown) < GlobalCascadeOfferConfig->DisplayedOffers) {
        index = GetNextDealIndex(index, count, offer.CycleStartIndex);
        shown.push_back(std::make_shared<CascadeOfferDeal>(*offer.Deals.at(index)));
    }
    // Replaces the count in memory by the saved one, so videos just watched have to go through
    // `SaveVideosWatched` before the deals are read again.
    ActiveOfferCurrentVideosWatched =
        Enterprise::SavedDataDamage::ReadInt(*Preferences, VideosWatchedKey, 0, 0, Enterprise::Outside::Cap);

    // The front deal is the one to claim next, so it opens whatever the parser set.
    if (!shown.empty()) shown.front()->Locked = false;
    for (const auto& deal : shown) {
        // A copied deal still shares its reward objects with the offer, so a new list is built
        // instead of changing them. Ownership is looked up at each call, so a character unlocked
        // since the last one turns into the fallback.
        RewardList rewards;
        for (const auto& reward : deal->Rewards) {
            const bool owned =
                reward->Type == RewardType::Character && CharacterManager->IsCharacterUnlocked(reward->CurrencyId);
            rewards.push_back(owned ? GlobalCascadeOfferConfig->CharacterFallbackReward : reward);
        }
        deal->Rewards = std::move(rewards);
    }
    return shown;
}

// Goes through the whole road, so characters already owned are among the ids, and one that two
// deals give appears twice.
std::vector<std::string> CascadeOfferManager::GetCascadeOfferRewardsCharactersSkinsIds() const {
    std::vector<std::string> ids;
    const auto offer = CascadeOfferConfig();
    if (!offer) return ids;
    for (const auto& deal : offer->Deals)
        for (const auto& reward : deal->Rewards)
            if (reward->Type == RewardType::Character) ids.push_back(reward->CurrencyId);
    return ids;
}

void CascadeOfferManager::SaveVideosWatched() {
    Preferences->Set(VideosWatchedKey, ActiveOfferCurrentVideosWatched);
    Preferences->Save();
}

// Sends the start once for each offer met: the flag, set when the offer was new, is cleared right
// after.
void CascadeOfferManager::TrySendStartEvent() {
    if (!_shouldSendStartEvent) return;
    CascadeOfferBqEvents::AddBqEventEventStart(CascadeOfferConfig().get());
    SetShouldSendStartEvent(false);
}

void CascadeOfferManager::SetShouldSendStartEvent(bool value) {
    // Saved at once, so that a restart neither loses a start event still to be sent nor repeats
    // one already sent.
    _shouldSendStartEvent = value;
    Preferences->Set(ShouldSendStartEventKey, value);
    Preferences->Save();
}

void CascadeOfferManager::Report(const std::string& reason) const {
    ItemConfigEventManager->AddConfigParsingEvent(FeatureId, reason);
}

} // namespace Korvalen::Brisklane
