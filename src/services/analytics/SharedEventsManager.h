/*
 * Declares one method for each kind of shared event, so that features pass plain game values and
 * need not know group ids or parameter positions. The general AddEvent overloads lie underneath,
 * and the named methods are grouped by subject on top of them. As an implementation of
 * CurrencyEvents, the class can also be handed to code that knows only that interface. State is
 * limited to the two vault flags and the shared offer counter; other context comes from the
 * dependencies when an event is built.
 */
#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/currency/CurrencyEvents.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskPersistenceManager;
class ServiceCharacters;
class ServiceCustomizations;
class ServiceYards;
class TutorialManager;
// A forward declaration is enough, as the header uses this type only by reference.
struct AnalyticsEvent;

/// Sends the analytics events that several features have in common. A text or number given as `std::nullopt` is left
/// out; an event that is not forced is dropped while the backend has its group switched off.
class SharedEventsManager : public Engine::Trackable, public CurrencyEvents {
public:
    using Number = std::optional<int64_t>;

    // The type is qualified because the member has the same name as its class, and the plain name
    // would change its meaning within this scope. AddEventVaultAvailable needs it to hold back its
    // event until the vault tutorial is done.
    Dep<Brisklane::TutorialManager> TutorialManager;
    // Finds the yard that belongs to the index selected in YardManager.
    Dep<ServiceCustomizations> CustomizationsManager;
    Dep<ServiceCharacters> CharacterManager;
    Dep<ServiceYards> YardManager;
    // Supplies the balance that AddEventCurrency reports beside the amount.
    Dep<BrskCurrencyManager> CurrencyManager;
    // Supplies the multiplier for the early-unlock and build-all events.
    Dep<BrskPersistenceManager> PersistenceManager;

    void AddEvent(std::string_view groupId, std::string_view eventId, BqText param1, BqText param2, Number param3,
                  Number param4, BqText param5, BqText customData, bool forceActive = false);
    // Use this overload when the event has a duration. Pass a typed std::optional<int>, so that
    // the third argument cannot be taken for param1 of the other overload.
    void AddEvent(std::string_view groupId, std::string_view eventId, std::optional<int> elapsedTime, BqText param1,
                  BqText param2, Number param3, Number param4, BqText param5, BqText customData,
                  bool forceActive = false);
    void AddEvent(const AnalyticsEvent& event);

    /// Counts the videos of one random-reward offer, from 1, as the offers' events report them.
    static int64_t& VideoOfferSeqNum();

    // Screens
    void AddEventScreenEnterExit(std::string_view groupId, bool isEnter, BqText source);
    // Nothing pairs the two events: the caller must report the exit with the same groupId that it
    // used on entering.
    void AddEventScreenEnterExit(std::string_view groupId, bool isEnter, BqText param1, BqText param2, Number param3,
                                 Number param4, BqText param5, BqText customData, bool forceActive = false);
    void AddScreenYardExitEvent(const std::vector<std::string>& yardImpressions, bool rightSwipeOnOrrin1);
    void AddEventCharacterScreenExit(int numOfLeftRightPresses, const std::vector<std::string>& characters);
    void AddGameOverEvent(bool isOnEnter, bool isOfferTypeVideo, const std::string& exitType, int numberOfVaults,
                          int numberOfPossibleUpgrades, BqText vaultState);

    // Currencies and vaults
    void AddEventCurrency(const std::string& eventId, CurrencyType currencyType, int amount, BqText param2,
                          BqText param5, BqText data = "") override;
    // The caller provides the balance here, while AddEventCurrency looks it up itself.
    void AddCurrencyEvent(const std::string& eventId, const Json::Text& itemId, const Json::Text& currencyId,
                          int amount, int balance) override;
    void AddVaultEvent(std::string_view source, int amount, std::string_view currencyId = "vault");
    /// The source is "free" or "timeout". Each is reported once, across restarts, until it is reset.
    void AddEventVaultAvailable(const std::string& vaultSource);
    // Call this when the vault has to be announced anew. The next AddEventVaultAvailable with the
    // same source can then send again.
    void ResetUserPrefsForVaultAvailable(const std::string& vaultSource);

    // Video offers
    void AddDoubleBarsVideoOfferEvent(std::string_view eventId, BqText p5, std::optional<bool> p4 = {},
                                      const JSONNode& data = {}, bool forceActive = false);
    void AddDoubleBarsNoVideoOffersEvent(std::string_view eventId, BqText p5);
    // Set VideoOfferSeqNum first, since the event picks up its number from there.
    void AddRandomVideoOfferEvent(std::string_view eventId, BqText entryPoint, std::optional<bool> gotReward = {},
                                  bool forceActive = false, const JSONNode& data = {});
    // Leave `rewarded` out for steps at which the outcome is not yet known, as false is reported
    // as a 0.
    void AddVideoOfferEvent(std::string_view eventId, BqText offerType, Number p3 = {},
                            std::optional<bool> rewarded = {}, BqText p5 = {}, const JSONNode& data = {},
                            bool forceActive = false);
    void AddRentItemVideoOfferEvent(std::string_view eventId, BqText itemId, std::optional<bool> rewarded = {},
                                    const JSONNode& data = {}, bool forceActive = false);
    void AddNoVideoOfferEvent(std::string_view eventId, BqText type, BqText offerType, Number p3 = {}, Number p4 = {},
                              BqText p5 = {}, const JSONNode& data = {}, bool forceActive = false);

    // Upgrades
    void AddBuildingUpgradeEvent(const std::string& worldId, BqText itemId, int newLevel, int64_t multiplier,
                                 BqText unlockedWorldId, BqText customData);
    void AddBuildingUnlockEvent(BqText unlockedWorldId);
    // The previous multiplier has to be remembered by the caller, because the record holds only
    // the current one.
    void AddBuildingBuildAllEvent(BqText worldId, BqText unlockedWorldId, int64_t previousMultiplier);
    void AddEventUpgradeCharacter(BqText characterId, CurrencyType currencyType, int newLevel,
                                  bool isCharacterUpgradedToMax, BqText data);

    void AddCharacterSelectEvent(BqText previousCharacterId, BqText nextCharacterId);
    /// Sends nothing when the flags are equal.
    void AddEventSettingChange(BqText settingName, bool previousFlag, bool currentFlag, bool forceActive);
    void AddCouponEvent(BqText sourceScreen, BqText step);
    void AddLootProbabilitiesClickEvent(BqText currentScreen = "");
    void AddShopItemEvent(std::string_view eventId, BqText screenId, BqText iapId, BqText trigger = "");
    void AddShareObjectShowEvent();

private:
    // These flags start as false on each launch. The marks in UserPrefs carry the same fact across
    // restarts, so the flags only save reading them again.
    bool _isFreeVaultAvailableEventSent = false;
    bool _isRegularVaultAvailableEventSent = false;
};

} // namespace Korvalen::Brisklane
