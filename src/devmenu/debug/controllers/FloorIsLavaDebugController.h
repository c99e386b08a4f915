/*
 * Declares a controller that acts on two managers it only refers to and publishes their state as
 * ready-made label strings. The labels are empty after construction and are filled by
 * UpdateDebugLabels(), which the actions that change what they show call at their end.
 */
#pragma once

#include <string>
#include <vector>

namespace Korvalen::Brisklane {

namespace Config {
// Declared only, which is enough for the signatures below. Code that calls GetMilestones() or
// SetMockConfig() needs the full definition.
struct FloorIsLavaMilestoneConfiguration;
}

class BrskCurrencyManager;
class FloorIsLavaManager;

/// Starts mock floor-is-lava passes from the developer menu, grants lava tokens and unlocks milestones.
class FloorIsLavaDebugController {
public:
    static constexpr const char* LavaTokenCurrencyId = "floor-is-lava-token";

    FloorIsLavaDebugController(BrskCurrencyManager& currencyManager, Brisklane::FloorIsLavaManager& floorIsLavaManager);

    // Both managers are held by reference, so they must outlive the controller.
    BrskCurrencyManager& CurrencyManager;
    // The member has the same name as its class, so the type is written with its namespace here
    // and in the constructor.
    Brisklane::FloorIsLavaManager& FloorIsLavaManager;
    std::string ConfigurationHashLabel;
    std::string LavaTokensBalanceLabel;
    std::string LastUnlockedMilestoneLabel;
    std::string NextMilestoneLabel;
    std::string RemainingCharacterAttemptsLabel;
    std::string NextCharacterCooldownTimeLabel;
    std::string NextCharacterResetTimeLabel;
    std::string IsTutorialDoneLabel;
    std::string ShouldShowNewEventPopupLabel;
    std::string NextNewEventPopupShowTimeLabel;

    // These settings live in the manager, and no label shows them, so the plain setters do not
    // refresh the labels.
    int RunStartDifficultySlider() const;
    void SetRunStartDifficultySlider(int value);
    bool OverrideRunStartDifficulty() const;
    void SetOverrideRunStartDifficulty(bool value);
    bool InfiniteFreeCharacterAttempts() const;
    void SetInfiniteFreeCharacterAttempts(bool value);
    void ResetFreeCharacterAttempts();

    void ActivateLavaEscape1();
    void ActivateLavaEscape2();
    void ActivateRelicRush();
    void ActivateRelicRush2();
    static std::vector<Config::FloorIsLavaMilestoneConfiguration> GetMilestones(const std::string& freeCharacterId,
                                                                                const std::string& premiumCharacterId);
    void SetMockConfig(const std::string& id, const std::string& iapId, const std::string& theme,
                       std::vector<Config::FloorIsLavaMilestoneConfiguration> milestones);
    void Deactivate();
    void UpdateDebugLabels();

    void AlmostUnlockNextMilestone();
    void UnlockNextMilestone() { UnlockMilestones(1); }
    void UnlockFiveMilestones() { UnlockMilestones(5); }
    void UnlockTenMilestones() { UnlockMilestones(10); }
    void UnlockMilestones(int count);
    void UnlockAllMilestones();
    /// A positive amount is granted; any other only brings the milestones up to date, since 0 would empty the account.
    void AddLavaTokens(int amount);
    void AddOneLavaToken();
    void AddHundredLavaTokens();
    void AddFiveHundredLavaTokens();
    void AddOneThousandLavaTokens();
    void DeleteCachedData();
    void ResetNewEventPopUp();

private:
    // True only when a configuration is present and the manager reports the event as enabled.
    bool EventEnabled() const;
    int Balance() const;
};

} // namespace Korvalen::Brisklane
