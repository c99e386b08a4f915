#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

#include <map>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {

class ICompliancePlugin;
class IPreferences;

/// Tells what the player's consent and age allow. Answers are kept until the preferences are collected again.
class ComplianceManager : public Engine::Trackable {
public:
    ComplianceManager(ICompliancePlugin& compliancePlugin, IPreferences& preferences);

    /// True while the native side is waiting to ask the player.
    bool PreferenceCollectionReady() const { return _preferenceCollectionReady; }
    void CollectUserCompliancePreferences();
    /// The callback stays for good.
    void RegisterUserCompliancePreferencesCollectedDelegate(std::function<void()> callback);

    /// `contentId` is "Gamecenter" or "leaderboards".
    bool IsThirdPartyUserAccountAllowed(const std::string& contentId);
    bool IsAppRatingAllowed();

    bool CanShowComplianceSettings() const;
    void ShowComplianceSettings();

private:
    bool IsCompliant(const std::string& check, const std::string& id);
    void OnPreferencesCollected();

    ICompliancePlugin& _plugin;
    IPreferences& _preferences;
    bool _preferenceCollectionReady = false;
    std::map<std::pair<std::string, std::string>, bool> _answers;
    Event<> _preferencesCollected;
};

} // namespace Korvalen::Enterprise
