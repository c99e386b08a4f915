/*
 * Builds a new set of video offers from the current one and the backend's rewarded-video section.
 * It starts from a copy, and each `Apply` overwrites one offer only when its part of the section
 * has arrived, so missing parts keep their settings. An offer that arrives is switched on, with
 * its daily cap and cooldown, before its own limits are copied.
 */
#include "services/ads/WatchVideoConfigurationManager.h"

namespace Korvalen::Brisklane {

namespace {

void EnableWithLimits(VideoUpgrade& offer, const auto& received) {
    offer.Enabled = true;
    offer.DailyCap = received.DailyCap;
    offer.CooldownTime = received.CooldownTime;
}

void Apply(VaultVideoUpgrade& offer, const Config::VaultConfiguration& received) {
    EnableWithLimits(offer, received);
    offer.VaultOpenTimeLeft = received.VaultOpenTimeLeft;
    offer.NumberOfVaultsOpened = received.NumberOfVaultsOpened;
    // Replaces the `true` set above: a zero in either limit switches the offer off. With 50 and 0
    // it is off, with 50 and 3 it is on.
    offer.Enabled = offer.VaultOpenTimeLeft != 0 && offer.NumberOfVaultsOpened != 0;
}

void Apply(CharacterVideoUpgrade& offer, const Config::CharacterConfig& received) {
    EnableWithLimits(offer, received);
    offer.UpgradeCostIndex = received.UpgradeCostIndex;
    offer.MaximumUpgradeIndex = received.MaximumUpgradeIndex;
}

void Apply(YardVideoUpgrade& offer, const Config::YardConfig& received, const Config::BuildingConfig* ratios) {
    // Zero counts as not set: a minimum of 20 stays 20 when 0 arrives and becomes 5 when 5 does.
    const auto copyUnlessZero = [](int& setting, int value) { setting = value != 0 ? value : setting; };
    EnableWithLimits(offer, received);
    copyUnlessZero(offer.MinimumDiamondsSpent, received.MinimumDiamondsSpent);
    copyUnlessZero(offer.MinimumGoldBarSpent, received.MinimumGoldBarSpent);
    copyUnlessZero(offer.SuccessiveVideoBlock, received.SuccessiveVideoBlock);
    copyUnlessZero(offer.CooldownBetweenVideoBlocks, received.CooldownBetweenVideoBlocks);
    // The ratios come from a separate part of the section; without it the earlier ones stay.
    if (!ratios) return;
    offer.MaximumBalanceRatioGoldBars = ratios->MaximumBalanceRatioGoldBars;
    offer.MaximumBalanceRatioGoldBarsDynamites = ratios->MaximumBalanceRatioGoldBarsDynamites;
    offer.MinimumDynamiteBalance = ratios->MinimumDynamiteBalance;
    offer.MaximumBalanceRatioDiamonds = ratios->MaximumBalanceRatioDiamonds;
}

void Apply(DoubleBarsVideoUpgrade& offer, const Config::DoubleBarsConfig& received) {
    EnableWithLimits(offer, received);
    offer.MinimumGoldBarsEarned = received.MinimumGoldBarsEarned;
    offer.MaximumGoldBarsEarned = received.MaximumGoldBarsEarned;
}

void Apply(DailyContestVideoRetry& offer, const Config::DailyContestRetryConfiguration& received) {
    EnableWithLimits(offer, received);
    offer.NumberRetriesEasy = received.NumberRetriesEasy;
    offer.NumberRetriesMedium = received.NumberRetriesMedium;
    offer.NumberRetriesHard = received.NumberRetriesHard;
    offer.NumberRetriesSurvival = received.NumberRetriesSurvival;
}

} // namespace

WatchVideoConfiguration
WatchVideoConfigurationManager::ParseBackendConfiguration(const GameBackendConfiguration& backendConfiguration) {
    WatchVideoConfiguration offers = Configuration;
    const auto received = backendConfiguration.Ext ? backendConfiguration.Ext->RewardedVideoConfig : nullptr;
    // Nothing is touched, not even the two switches at the end, until the section is there and the
    // backend is ready.
    if (!received || !BackendConfigurationManager->Ready()) return offers;

    if (received->VaultConfiguration) Apply(offers.Vault, *received->VaultConfiguration);
    if (received->CharacterConfig) Apply(offers.Character, *received->CharacterConfig);
    if (received->YardConfig) Apply(offers.Yard, *received->YardConfig, received->BuildingConfig.get());
    if (received->DoubleBarsConfig) Apply(offers.DoubleBars, *received->DoubleBarsConfig);
    if (received->DailyContestRetryConfiguration)
        Apply(offers.DailyContestRetry, *received->DailyContestRetryConfiguration);
    if (received->ContinueRunConfig) EnableWithLimits(offers.ContinueRun, *received->ContinueRunConfig);
    // On even when no limits arrived for it; those it already had then still apply.
    offers.ContinueRun.Enabled = true;
    offers.FreeVault.Enabled = received->FreeVaultUnlockEnabled;
    return offers;
}

} // namespace Korvalen::Brisklane
