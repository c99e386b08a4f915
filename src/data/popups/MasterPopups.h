#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/Payload.h"
#include "promo/popups/MasterPopup.h"

#include <string>

namespace Korvalen::Brisklane {

class BaseDialogState;
class BaseGameState;

/// The enter data of a state that a pop-up entry opened: the change of state that set it off.
struct BrskMasterPopupStateEnterData : Engine::Record {
    BrskMasterPopupStateEnterData(std::string previousStateName, std::string currentStateName)
        : PreviousStateName(std::move(previousStateName)), CurrentStateName(std::move(currentStateName)) {}

    std::string PreviousStateName;
    std::string CurrentStateName;
};

/// A pop-up that is a game state. A mode's own pop-ups stand in its join.
class GameStateMasterPopup : public Enterprise::MasterPopup {
public:
    bool CanEnqueue(const std::string& fromState, const std::string& toState) override;
    bool CanOpen(const std::string& fromState, const std::string& toState,
                 Enterprise::MasterPopupResolution& resolution) override;
    void Open(const std::string& fromState, const std::string& toState) override;

    /// Null while there is nothing to open.
    virtual BaseGameState* GameState() const = 0;
};

/// A pop-up that is a dialog.
class DialogMasterPopup : public Enterprise::MasterPopup {
public:
    bool CanEnqueue(const std::string& fromState, const std::string& toState) override;
    bool CanOpen(const std::string& fromState, const std::string& toState,
                 Enterprise::MasterPopupResolution& resolution) override;
    void Open(const std::string& fromState, const std::string& toState) override;

    virtual BaseDialogState* DialogState() const = 0;
};

struct InterstitialMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct AutoNewsMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct RateThisAppMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct RouletteIntroMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

struct BuyOfferInfiniteSaveMeMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct BuyOfferLavaPassMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct BuyOfferRemoveAdsMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

struct PurchaseCharacterMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

struct MissionDialogMasterPopup : DialogMasterPopup {
    BaseDialogState* DialogState() const override;
};

/// Every entry, so that a state can report its own pop-up as closed.
struct MasterPopupStateConfig : Engine::Asset {
    Enterprise::MasterPopup* InterstitialPopup = nullptr;
    Enterprise::MasterPopup* AutoNewsPopup = nullptr;
    Enterprise::MasterPopup* RateThisApp = nullptr;
    Enterprise::MasterPopup* RouletteIntroPopup = nullptr;
    Enterprise::MasterPopup* BuyOfferInfiniteSaveMePopup = nullptr;
    Enterprise::MasterPopup* BuyOfferLavaPassPopup = nullptr;
    Enterprise::MasterPopup* BuyOfferRemoveAdsPopup = nullptr;
    Enterprise::MasterPopup* PurchaseCharacterPopup = nullptr;
    Enterprise::MasterPopup* MissionDialogPopup = nullptr;
    /// The entries of the modes and events, which their joins add.
    Engine::JoinedFields Joined;
};

} // namespace Korvalen::Brisklane
