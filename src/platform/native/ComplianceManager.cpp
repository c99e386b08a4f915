/*
 * Answers compliance questions from a cache in front of the native plugin, and follows the
 * plugin's two events. One event marks that collection is ready; the other ends a collection,
 * drops the cached answers and tells the registered callbacks.
 */
#include "platform/native/ComplianceManager.h"

#include "backend/persistence/IPreferences.h"
#include "platform/native/plugins/CompliancePlugins.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* InitialCollectedPrefKey = "ComplianceManager.InitialCollected";

} // namespace

ComplianceManager::ComplianceManager(ICompliancePlugin& compliancePlugin, IPreferences& preferences)
    : _plugin(compliancePlugin), _preferences(preferences) {
    _plugin.OnPreferenceCollectionReady.Add(this, [this] { _preferenceCollectionReady = true; });
    _plugin.OnUserCompliancePreferencesCollected.Add(this, &ComplianceManager::OnPreferencesCollected);
}

void ComplianceManager::CollectUserCompliancePreferences() {
    _plugin.CollectUserCompliancePreferences();
    // Cleared after the plugin call, so the flag ends up false even if the plugin raises its ready
    // event during that call.
    _preferenceCollectionReady = false;
}

void ComplianceManager::RegisterUserCompliancePreferencesCollectedDelegate(std::function<void()> callback) {
    _preferencesCollected.Add(nullptr, std::move(callback));
}

bool ComplianceManager::IsThirdPartyUserAccountAllowed(const std::string& contentId) {
    return IsCompliant("THIRD_PARTY_USER_ACCOUNT", contentId);
}

bool ComplianceManager::IsAppRatingAllowed() {
    return IsCompliant("RATE_APP", "");
}

bool ComplianceManager::CanShowComplianceSettings() const {
    return _plugin.CanShowComplianceSettings();
}

void ComplianceManager::ShowComplianceSettings() {
    _plugin.ShowComplianceSettings();
}

bool ComplianceManager::IsCompliant(const std::string& check, const std::string& id) {
    // The id is part of the key, so "Gamecenter" and "leaderboards" keep separate answers to the
    // same check.
    const std::pair question(check, id);
    if (!_answers.contains(question)) _answers.emplace(question, _plugin.IsCompliant(check, id));
    return _answers.at(question);
}

void ComplianceManager::OnPreferencesCollected() {
    // The answers go before the callbacks run; otherwise a callback that asks again would be given
    // one based on the old preferences.
    _answers.clear();
    _preferenceCollectionReady = false;
    _preferencesCollected.Raise();
    _preferences.Set(InitialCollectedPrefKey, true);
}

} // namespace Korvalen::Enterprise
