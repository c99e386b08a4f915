#pragma once

#include "flow/states/StateControllerBehaviour.h"
#include "ui/home/LockedYardUiController.h"

namespace Korvalen::Brisklane {

class YardManager;

/// One yard's row on the unlock screen.
class YardUnlockCellController : public Engine::Component {
public:
    std::string YardID;
    Ref<GameActionButton> UnlockNow;
    Ref<Engine::Text> UnlockButtonPriceText;
    Ref<GameActionButton> UnlockNowIap;
    Ref<Engine::Text> UnlockButtonPriceTextIap;

    void Init(const BaseLockedYardUiData& data);

protected:
    void OnCreated() override;
};

/// Lists the yards that are still locked.
class YardUnlockUiController : public StateControllerUiBehaviour {
public:
    Ref<GameActionButton> CloseButton;
    std::vector<Ref<YardUnlockCellController>> CellControllers;

    void SetUi(const YardManager& yardManager);
    static BaseLockedYardUiData GetLockedYardData(int yardIndex, const YardManager& yardManager);

protected:
    void OnCreated() override;
};

/// The close button of a promotional yard, which goes when the yard does.
class PromoYardUiController : public Engine::Component {
public:
    Ref<GameActionButton> CloseButton;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Korvalen::Brisklane
