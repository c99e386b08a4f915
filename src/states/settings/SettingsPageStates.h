#pragma once

#include "flow/states/BaseDynamicState.h"
#include "flow/states/BaseUiState.h"
#include "ui/home/settings/SettingsPages.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Enterprise {
class CountryCodeOverrideManager;
}

namespace Korvalen::Brisklane {

class BrskBackendHelper;

/// The child-safety page. Its enter data is the settings row that was tapped, which chooses the notice.
class ChildSafeState : public BaseUiState<ChildSafeUiController> {
public:
    Dep<BrskBackendHelper> BackendHelper;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "ChildSafe"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
};

/// The page that leads to the consent settings and to the notice about ads.
class InterestBasedAdsState : public BaseUiState<InterestBasedAdsUiController> {
public:
    Dep<BrskBackendHelper> BackendHelper;
    Dep<Enterprise::ComplianceManager> ComplianceManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "InterestBasedAds"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

private:
    void SwitchScreen(const ArrowCellData& row);
};

/// The choice of a country in place of the device's. Its enter data is the present country's code.
class CountrySelectState : public BaseUiState<CountrySelectUiController> {
public:
    Dep<Enterprise::CountryCodeOverrideManager> CountryCodeOverrideManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "CountrySelect"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
};

/// An empty overlay, for trying out the frame.
class TestingState : public BaseDynamicState<TestingUiController> {
public:
    using BaseDynamicState::BaseDynamicState;

    void OnAction(GameAction action, const Payload& data) override;

private:
    std::string TemplateName() const override { return "Testing"; }
};

} // namespace Korvalen::Brisklane
