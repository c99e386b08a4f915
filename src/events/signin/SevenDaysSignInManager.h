#pragma once

#include "data/events/SevenDaysSignInConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "events/BaseLiveOpsEventManager.h"
#include "meta/MetaSignIn.h"

#include <optional>
#include <vector>

namespace Korvalen::Enterprise {
class IPreferences;
class MainExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

namespace Config {
struct SevenDaysSignInBackendConfig;
struct SevenDaysSignInBackendConfigReward;
} // namespace Config

class BrskCurrencyManager;
class CharacterManager;
class TokenPickupsConfig;
class VaultManager;
class TutorialManager;

/// Runs the seven-day sign-in: each calendar day on which the player opens the game during the event unlocks one more
/// of its seven rewards. It keeps its own event rather than the base's, so the base's `Enabled` is always false here:
/// ask `IsAvailable`, which also counts today's visit. The player's progress lives in the preferences.
class SevenDaysSignInManager : public LiveOpsEventManager<std::vector<Config::SevenDaysSignInBackendConfig>>,
                               public MetaSignIn {
public:
    static constexpr int TotalDays = 7;
    static constexpr const char* SevenDaysSignInManagerTag = "SevenDaysSignInManager";
    static constexpr const char* EventStateKey = "SevenDaysSignInEventState";
    /// The older form of the day of the calendar's last opening: the moment, without the zone it counted in.
    static constexpr const char* LastEnterTimeKey = "LastSevenDaysStateEnterTime";
    static constexpr const char* OpenedDayKey = "SevenDaysStateOpenedDay";
    /// The gifts taken of the calendar whose progress is kept, kept apart from it with a second copy, so that the
    /// progress lost does not pay them again.
    static constexpr const char* GiftsTakenKey = "SevenDaysSignInGiftsTaken";
    static constexpr int AutoOpenDisabledValue = -1;
    static constexpr int RunsToEnable = 1;
    static constexpr int RunsToAutoPopup = 3;

    Dep<Enterprise::MainExecutor> MainExecutor;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;

    /// With the running event, with none when it is gone, and with the next one when one ends.
    Event<std::shared_ptr<BaseLiveOpsEventConfig>> OnConfigChange;

    void Init(TokenPickupsConfig* pickups) override;
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration) override;

    /// Counts today's visit as a side effect.
    bool IsAvailable() override;
    using Leave = LiveActOf<SevenDaysSignInManager>;
    /// Leave of this event for `act` now, by the one clock, or nothing once it is over.
    [[nodiscard]] std::optional<Leave> Allows(std::string_view act) { return Grant(*this, act); }
    /// Whether the screen may open by itself: at most once a local day, and not before the cooldown since start-up.
    bool CanAutoOpen();
    /// The sign-in screen calls it on entry, which counts as today's visit to it.
    void UpdateLastStateEnterTime();
    void SaveEvenStateToDisk();
    /// Takes the gift of `day` of the running calendar, its free one or its video's, and pays it in the same act:
    /// once, and only for a day that is unlocked. Gives what was paid, for the screen to show (a character's
    /// fallback in its place where the player has it already); none, taking and paying nothing, for any other.
    /// A gift that a balance at its cap would cut (`PrizeRoom`) is not taken either, and waits for room.
    std::shared_ptr<Reward> ClaimGift(const Leave& leave, int day, bool video);
    /// Whether the gift of `day` of `calendar` (the running one when none), or the fallback that it pays, lands whole:
    /// the screen asks it before it offers a video for the gift.
    bool GiftLandsWhole(int day, const SevenDaysSignInConfig* calendar = nullptr) const;
    /// Takes and pays the video's gift of `day` from `calendar`, whose leave was asked when the video began: the
    /// player watched for it, so it is his once even if the calendar ended while the video played, and where the
    /// ended calendar's progress is still kept it is marked there, so that the calendar back again pays no more. None
    /// for a gift that is no currency, or one taken already.
    std::shared_ptr<Reward> ClaimWatchedGift(const Leave& leave, const SevenDaysSignInConfig& calendar, int day);
    /// What a character's gift pays in its place to a player who has that character already.
    static const Reward& CharacterFallbackReward();

    std::shared_ptr<SevenDaysSignInConfig> Config() const override { return _config; }
    SevenDaysSignInEventState* EventState() { return _eventState ? &*_eventState : nullptr; }

protected:
    bool LiveNow() override { return IsAvailable(); }
    /// Pays a gift that has just been marked taken, and gives what it paid.
    std::shared_ptr<Reward> Pay(const std::shared_ptr<Reward>& gift, const std::string& calendarId, int day,
                                bool video);
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override;
    void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) override;

private:
    std::shared_ptr<SevenDaysSignInConfig> FindNextValidConfig();
    std::shared_ptr<SevenDaysSignInConfig> ParseBackendConfiguration(const Config::SevenDaysSignInBackendConfig& entry);
    /// Throws a RefusedError for a week that is not seven days or a day whose reward the game does not have.
    RewardList ParseRewards(const std::vector<Config::SevenDaysSignInBackendConfigReward>& entries);
    void RefreshEventState();
    void ResetEventCache();
    /// Gives the running calendar the stored progress of its id that was damaged, or whose start lies
    /// ahead of `now`.
    void AdoptProgressOfLostStart(EventTime now);
    void CleanEventState();
    /// Marks taken each gift of the progress's own calendar that `taken`, the list kept apart, holds (told as a
    /// set-back).
    void KeepGiftsTaken(const std::vector<std::string>& taken);
    /// Where the running calendar's progress was lost, marks taken in its new state the gifts that the kept list
    /// `taken` names of it, with the days that they need signed in (told as a set-back).
    void TakeBackLostGifts(const std::vector<std::string>& taken);
    void TryUpdateDayCount();

    bool _isEnabled = false;
    /// Shared so that this header can leave the record incomplete.
    std::shared_ptr<std::vector<Config::SevenDaysSignInBackendConfig>> _backendConfig;
    std::shared_ptr<SevenDaysSignInConfig> _config;
    std::optional<SevenDaysSignInEventState> _eventState;
    /// Progress was kept that could not be read at all (told as it was read): it says nothing of the gifts taken, so
    /// the running calendar's state that takes its place counts every gift as taken.
    bool _giftsTakenUnknown = false;
    DateTime _initTime;
    /// The day on which the calendar last opened, which it opens by itself at most once in.
    Engine::CountedDay _openedDay;
};

} // namespace Korvalen::Brisklane
