#pragma once

#include "flow/states/BaseUiState.h"
#include "ui/home/YardUnlockUiController.h"

namespace Korvalen::Brisklane {

class PurchaseHelper;

/// The list of locked yards, each of which can be unlocked early for dynamite or money.
class YardUnlockState : public BaseUiState<YardUnlockUiController> {
public:
    using BaseUiState::BaseUiState;

    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::YardManager> YardManager;

    std::optional<std::string> LoadLevelName() const override { return "YardUnlock"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

private:
    void UnlockWithDynamites(int yardIndex);
    void UnlockWithPurchase(int yardIndex);
};

} // namespace Korvalen::Brisklane
