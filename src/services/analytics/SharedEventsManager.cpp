/*
 * Turns calls from game features into BigQuery events by fixing the group and event ids and
 * deciding which parameter carries which value. Many methods go through the AddEvent overloads,
 * while others fill a builder directly. The small helpers at the top turn missing or empty values
 * into absent parameters and convert yard ids to their analytics form. Some values, such as
 * balances, the multiplier and the selected yard, are read from the managers during the call, so a
 * caller must update that state first if the event is to show it. The vault-available events also
 * keep state, in memory and in UserPrefs, so that they are not repeated.
 */
#include "services/analytics/SharedEventsManager.h"

#include "backend/persistence/UserPrefs.h"
#include "data/run/AnalyticsEvent.h"
#include "engine/core/Static.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/Assert.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ServiceSources.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

namespace {

using Builder = BigQueryEventBuilder;

// Names the bare true passed as forceActive, for events that must go out even when the backend has
// their group switched off.
constexpr bool Forced = true;
constexpr std::string_view FreeVaultSource = "free";
constexpr std::string_view TimedVaultSource = "timeout";

// Every source other than "free" gets the regular key, so a misspelt source would silently share
// the timed vault's entry. AddEventVaultAvailable asserts the source before it gets here.
const char* VaultAvailableKey(const std::string& vaultSource) {
    return vaultSource == FreeVaultSource ? "FreeVaultAvailableSent" : "RegularVaultAvailableSent";
}

// A node that tests false, such as the default `data` argument of the offer methods, becomes an
// absent text, so no custom data is set for it.
BqText TextOf(const JSONNode& data) {
    return data ? BqText(data.ToString()) : BqText();
}

// Turns an empty string into an absent one, so that the parameter is left out instead of being
// sent blank. A text that is already absent passes through unchanged.
BqText UnlessEmpty(const BqText& text) {
    return text.Value == "" ? BqText() : text;
}

// Checks for an absent id first, because the conversion needs a real string. Events that unlock no
// world can therefore pass nothing and leave their parameter out.
BqText YardIdOf(const BqText& yardId) {
    return yardId.Value ? BqText(AnalyticsHelper::GetAnalyticsYardId(*yardId.Value)) : BqText();
}

// Wrapping the number in a type of its own gives the shared instance its starting value of 1.
struct OfferSequence {
    int64_t Number = 1;
};

} // namespace

// Returns a reference to the shared counter, so callers advance or restart it by assignment.
// AddRandomVideoOfferEvent reads it but does not change it.
int64_t& SharedEventsManager::VideoOfferSeqNum() {
    return Engine::Static<OfferSequence>().Number;
}

// The variant for events without a duration. In a call with nine arguments the type of the third
// one decides between the overloads: a text selects this one, an optional int the one with the
// elapsed time.
void SharedEventsManager::AddEvent(std::string_view groupId, std::string_view eventId, BqText param1, BqText param2,
                                   Number param3, Number param4, BqText param5, BqText customData, bool forceActive) {
    AddEvent(groupId, eventId, std::optional<int>(), param1, param2, param3, param4, param5, customData, forceActive);
}

void SharedEventsManager::AddEvent(std::string_view groupId, std::string_view eventId, std::optional<int> elapsedTime,
                                   BqText param1, BqText param2, Number param3, Number param4, BqText param5,
                                   BqText customData, bool forceActive) {
    Builder::Create(groupId, eventId, forceActive)
        .SetElapsedTime(elapsedTime)
        .SetP1(param1)
        .SetP2(param2)
        .SetP3(param3)
        .SetP4(param4)
        .SetP5(param5)
        .SetCustomData(customData)
        .Add();
}

void SharedEventsManager::AddEvent(const AnalyticsEvent& event) {
    // The structured CustomData takes precedence. CustomDataString is used only when there is no
    // such object, even if the object's JSON turns out to be absent.
    const BqText data = event.CustomData ? TextOf(event.CustomData->ToJson()) : UnlessEmpty(event.CustomDataString);
    Builder::Create(event.GroupId, event.EventId, event.ForceActive)
        .SetElapsedTime(event.ElapsedTime)
        .SetP1(event.P1)
        .SetP2(event.P2)
        .SetP3(event.P3)
        .SetP4(event.P4)
        .SetP5(event.P5)
        .SetCustomData(data)
        .Add();
}

// Screens

void SharedEventsManager::AddEventScreenEnterExit(std::string_view groupId, bool isEnter, BqText source) {
    // The source travels as P2, and P1 stays absent.
    AddEventScreenEnterExit(groupId, isEnter, {}, source, {}, {}, {}, {});
}

void SharedEventsManager::AddEventScreenEnterExit(std::string_view groupId, bool isEnter, BqText param1, BqText param2,
                                                  Number param3, Number param4, BqText param5, BqText customData,
                                                  bool forceActive) {
    AddEvent(groupId, isEnter ? "screen-enter" : "screen-exit", param1, param2, param3, param4, param5, customData,
             forceActive);
}

void SharedEventsManager::AddScreenYardExitEvent(const std::vector<std::string>& yardImpressions,
                                                 bool rightSwipeOnOrrin1) {
    // Custom data is one flat array: the swipe marker, if there was a swipe, comes first and the
    // yard ids follow in the order given. With a swipe and two yards seen it has three entries.
    JSONArray seen;
    if (rightSwipeOnOrrin1) seen.Add("right_swipe");
    for (const std::string& yardId : yardImpressions) seen.Add(AnalyticsHelper::GetAnalyticsYardId(yardId));
    // The yard in P2 is the one selected at the moment of the call, not the last one seen. If the
    // index matches no yard, P2 is left out.
    const Customization* yard =
        CustomizationsManager->GetByIndex(CustomizationType::Yard, YardManager->SelectedYardIndex());
    Builder::Create("screen-yard", "screen-exit")
        .SetP2(yard ? YardIdOf(yard->Id) : BqText())
        .SetCustomData(TextOf(seen))
        .Add();
}

void SharedEventsManager::AddEventCharacterScreenExit(int numOfLeftRightPresses,
                                                      const std::vector<std::string>& characters) {
    Builder::Create("screen-character", "screen-exit")
        .SetP2(CharacterManager->GetCenterCharacterId())
        .SetP3(numOfLeftRightPresses)
        .SetCustomData(TextOf(SimpleJsonUtils::CreateJsonArray(characters)))
        .Add();
}

// P1 tells whether the screen offered a video or a dynamite deal. An empty exitType is left out,
// which suits the enter event, where there may be no exit to name.
void SharedEventsManager::AddGameOverEvent(bool isOnEnter, bool isOfferTypeVideo, const std::string& exitType,
                                           int numberOfVaults, int numberOfPossibleUpgrades, BqText vaultState) {
    AddEventScreenEnterExit("screen-gameover", isOnEnter, isOfferTypeVideo ? "video" : "dynamite",
                            UnlessEmpty(exitType), numberOfVaults, numberOfPossibleUpgrades, vaultState, {});
}

// Currencies and vaults

void SharedEventsManager::AddEventCurrency(const std::string& eventId, CurrencyType currencyType, int amount,
                                           BqText param2, BqText param5, BqText data) {
    const std::string currencyId = BrskCurrencyManager::GetCurrencyId(currencyType);
    // P4 is the balance as it stands now. Whether it already includes `amount` depends on whether
    // the caller books the change before or after this call.
    const int balance = CurrencyManager->CurrencyState()->GetBalance(currencyId);
    AddEvent("gc", eventId, currencyId, param2, amount, balance, param5, data, Forced);
}

void SharedEventsManager::AddCurrencyEvent(const std::string& eventId, const Json::Text& itemId,
                                           const Json::Text& currencyId, int amount, int balance) {
    BrskCurrencyManager::CreateCurrencyBuilder(eventId, itemId, currencyId, amount, balance);
}

// Looks up the currency's type from its id because AddEventCurrency takes the type. The source is
// put in lower case and sent as P2, under the event id "vault".
void SharedEventsManager::AddVaultEvent(std::string_view source, int amount, std::string_view currencyId) {
    AddEventCurrency("vault", BrskCurrencyManager::CurrencyById(currencyId).CurrencyType, amount,
                     Engine::ToLower(source), {}, {});
}

void SharedEventsManager::AddEventVaultAvailable(const std::string& vaultSource) {
    Assert::IsTrue(vaultSource == FreeVaultSource || vaultSource == TimedVaultSource,
                   "[Assertion failed] - this expression must be true");
    bool& isSent = vaultSource == FreeVaultSource ? _isFreeVaultAvailableEventSent : _isRegularVaultAvailableEventSent;
    // The flag in memory is checked first and spares a look at the prefs once the event has gone
    // out in this session. Before the vault tutorial is done the method returns without marking
    // anything, so a later call can still report the vault.
    if (isSent || !TutorialManager->IsVaultTutorialDone() || UserPrefs::GetBool(VaultAvailableKey(vaultSource))) return;

    // The mark is saved before the event is added. If the app dies in between, the event is lost,
    // but it is not sent twice after a restart.
    UserPrefs::SetBool(VaultAvailableKey(vaultSource), true);
    UserPrefs::Save();
    isSent = true;
    Builder::Create("vault-info", "vault-available").SetP2(vaultSource).Add();
}

// Both the saved mark and the flag in memory must be cleared, since either one alone keeps
// AddEventVaultAvailable from sending.
void SharedEventsManager::ResetUserPrefsForVaultAvailable(const std::string& vaultSource) {
    UserPrefs::SetBool(VaultAvailableKey(vaultSource), false);
    UserPrefs::Save();
    if (vaultSource == FreeVaultSource) _isFreeVaultAvailableEventSent = false;
    if (vaultSource == TimedVaultSource) _isRegularVaultAvailableEventSent = false;
}

// Video offers

void SharedEventsManager::AddDoubleBarsVideoOfferEvent(std::string_view eventId, BqText p5, std::optional<bool> p4,
                                                       const JSONNode& data, bool forceActive) {
    // Number(p4) turns true into 1 and false into 0, and leaves P4 out when no value is given. An
    // offer that was refused a reward thus differs from one whose outcome is not reported.
    AddEvent("video-offers", eventId, "video", "double-bars", Number(), Number(p4), p5, TextOf(data), forceActive);
}

// The dynamite version of the double-bars offer goes to the "no-video-offers" group, so the two
// can be compared by their shared P2.
void SharedEventsManager::AddDoubleBarsNoVideoOffersEvent(std::string_view eventId, BqText p5) {
    Builder::Create("no-video-offers", eventId).SetP1("dynamite").SetP2("double-bars").SetP5(p5).Add();
}

// P3 holds the current VideoOfferSeqNum, so the counter must be set for this video before the
// call. P1 is left out, unlike in the other video offers.
void SharedEventsManager::AddRandomVideoOfferEvent(std::string_view eventId, BqText entryPoint,
                                                   std::optional<bool> gotReward, bool forceActive,
                                                   const JSONNode& data) {
    AddEvent("video-offers", eventId, BqText(), "random-reward", VideoOfferSeqNum(), Number(gotReward), entryPoint,
             TextOf(data), forceActive);
}

// The general form for video offers: P1 is fixed to "video", P2 names the offer, and P4 becomes 1,
// 0 or absent in the same way as for double bars.
void SharedEventsManager::AddVideoOfferEvent(std::string_view eventId, BqText offerType, Number p3,
                                             std::optional<bool> rewarded, BqText p5, const JSONNode& data,
                                             bool forceActive) {
    AddEvent("video-offers", eventId, "video", offerType, p3, Number(rewarded), UnlessEmpty(p5), TextOf(data),
             forceActive);
}

void SharedEventsManager::AddRentItemVideoOfferEvent(std::string_view eventId, BqText itemId,
                                                     std::optional<bool> rewarded, const JSONNode& data,
                                                     bool forceActive) {
    // The rented item travels as P5, because P2 already holds the kind of offer, and P3 stays
    // unused.
    AddVideoOfferEvent(eventId, "rent-item", {}, rewarded, itemId, data, forceActive);
}

// Mirrors AddVideoOfferEvent for offers without a video. Here the caller also chooses P1, for
// example the means of payment, and P4 is a plain number instead of a reward flag.
void SharedEventsManager::AddNoVideoOfferEvent(std::string_view eventId, BqText type, BqText offerType, Number p3,
                                               Number p4, BqText p5, const JSONNode& data, bool forceActive) {
    AddEvent("no-video-offers", eventId, type, offerType, p3, p4, UnlessEmpty(p5), TextOf(data), forceActive);
}

// Upgrades

void SharedEventsManager::AddBuildingUpgradeEvent(const std::string& worldId, BqText itemId, int newLevel,
                                                  int64_t multiplier, BqText unlockedWorldId, BqText customData) {
    // Both world ids are converted to their analytics form. P5 is present only when the upgrade
    // also unlocked a world.
    AddEvent("upgrade", "building", YardIdOf(worldId), itemId, newLevel, multiplier, YardIdOf(unlockedWorldId),
             customData, Forced);
}

// Takes the multiplier from the player's record at the time of the call, whereas
// AddBuildingUpgradeEvent gets it from its caller.
void SharedEventsManager::AddBuildingUnlockEvent(BqText unlockedWorldId) {
    Builder::Create("upgrade", "early-unlock", Forced)
        .SetP4(PersistenceManager->UserEntity()->Multiplier)
        .SetP5(YardIdOf(unlockedWorldId))
        .Add();
}

// P3 and P4 show the multiplier before and after. The new one is read from the record here, so the
// caller must keep the old value before building and call this once the record is updated.
void SharedEventsManager::AddBuildingBuildAllEvent(BqText worldId, BqText unlockedWorldId, int64_t previousMultiplier) {
    Builder::Create("upgrade", "build-all", Forced)
        .SetP1(worldId)
        .SetP3(previousMultiplier)
        .SetP4(PersistenceManager->UserEntity()->Multiplier)
        .SetP5(YardIdOf(unlockedWorldId))
        .Add();
}

void SharedEventsManager::AddEventUpgradeCharacter(BqText characterId, CurrencyType currencyType, int newLevel,
                                                   bool isCharacterUpgradedToMax, BqText data) {
    // P5 says "completed" only on the upgrade that reaches the top level. For the others it is
    // left out and newLevel alone shows the progress.
    const BqText progress = isCharacterUpgradedToMax ? BqText("completed") : BqText();
    AddEvent("upgrade", "character", characterId, BrskCurrencyManager::GetCurrencyId(currencyType), newLevel, Number(),
             progress, data, Forced);
}

// Everything else

void SharedEventsManager::AddCharacterSelectEvent(BqText previousCharacterId, BqText nextCharacterId) {
    Builder::Create("character-info", "character-select").SetP1(previousCharacterId).SetP2(nextCharacterId).Add();
}

void SharedEventsManager::AddEventSettingChange(BqText settingName, bool previousFlag, bool currentFlag,
                                                bool forceActive) {
    // Only the new state is sent. As equal flags return here, the old state is always its
    // opposite: "on" means the setting was off before.
    if (previousFlag == currentFlag) return;
    Builder::Create("settings", "change", forceActive).SetP1(settingName).SetP2(currentFlag ? "on" : "off").Add();
}

void SharedEventsManager::AddCouponEvent(BqText sourceScreen, BqText step) {
    Builder::Create("coupon", "coupon", Forced).SetP1(sourceScreen).SetP2(step).Add();
}

void SharedEventsManager::AddLootProbabilitiesClickEvent(BqText currentScreen) {
    Builder::Create("app-features", "probabilities-click").SetP2(currentScreen).Add();
}

void SharedEventsManager::AddShopItemEvent(std::string_view eventId, BqText screenId, BqText iapId, BqText trigger) {
    // The third argument of Create is the force flag, so only "item-complete" is sent regardless
    // of the backend's switch. Other shop events follow the group's setting.
    Builder::Create("shop-item", eventId, eventId == "item-complete").SetP1(screenId).SetP2(iapId).SetP5(trigger).Add();
}

void SharedEventsManager::AddShareObjectShowEvent() {
    // Asks the game state manager's global instance, as this class holds no dependency on it.
    // Between states P2 is left out.
    const BaseGameState* screen = BrskGameStateManager::Instance()->CurrentState();
    Builder::Create("sharing", "object-show", Forced).SetP2(screen ? BqText(screen->Name()) : BqText()).Add();
}

} // namespace Korvalen::Brisklane
