/*
 * Bridges two native services, consent and play-time limits, to interfaces the game can call.
 * Consent questions are put to the native side on each call, and its two messages come back as
 * events without data. The play-time part works the other way: the native side pushes its enabled
 * flag in a message, and the game reports its transitions.
 */
#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// The native consent and age-gate flow. The game uses `ComplianceManager`.
class ICompliancePlugin {
public:
    Event<> OnPreferenceCollectionReady;
    Event<> OnUserCompliancePreferencesCollected;

    virtual ~ICompliancePlugin() = default;

    virtual void CollectUserCompliancePreferences() = 0;
    virtual bool CanShowComplianceSettings() const = 0;
    virtual void ShowComplianceSettings() = 0;
    virtual bool IsCompliant(const std::string& complianceCheck, const std::string& id) const = 0;
};

class CompliancePlugin : public NativePlugin, public ICompliancePlugin {
public:
    CompliancePlugin() : NativePlugin("getComplianceManagerWrapper") {
        Relay("_OnCompliancePreferenceCollectionReady", OnPreferenceCollectionReady);
        Relay("_OnUserCompliancePreferencesCollected", OnUserCompliancePreferencesCollected);
    }

    void CollectUserCompliancePreferences() override { Call("collectUserCompliancePreferences"); }
    bool CanShowComplianceSettings() const override { return Call<bool>("canShowCompliancePreferencesSettings"); }
    void ShowComplianceSettings() override { Call("showCompliancePreferencesSettings"); }
    bool IsCompliant(const std::string& complianceCheck, const std::string& id) const override {
        return Call<bool>("isCompliant", {complianceCheck, id});
    }
};

// The numbers cross to the native side as they stand, so they are part of the call's contract: an
// interruptible transition is sent as 1.
enum class AntiAddictionGameTransitionType { InterruptibleGameTransition = 1, NonInterruptibleGameTransition = 2 };

/// The play-time limits of some markets: the native service must know where it may interrupt the game.
class IAntiAddictionPlugin {
public:
    virtual ~IAntiAddictionPlugin() = default;

    virtual bool IsAntiAddictionSystemEnabled() const = 0;
    virtual void OnStateTransition(AntiAddictionGameTransitionType transition) = 0;
};

class AntiAddictionPlugin : public NativePlugin, public IAntiAddictionPlugin {
public:
    AntiAddictionPlugin() {
        Handle("_AASEnabled", [this](const std::string& flag) { _isEnabled = IsTrue(flag); });
    }

    // Reads the last flag received and makes no native call, so it gives false until a _AASEnabled
    // message has said otherwise.
    bool IsAntiAddictionSystemEnabled() const override { return _isEnabled; }
    void OnStateTransition(AntiAddictionGameTransitionType transition) override {
        Call("onGameTransition", {static_cast<int32_t>(transition)});
    }

private:
    bool _isEnabled = false;
};

} // namespace Korvalen::Enterprise
