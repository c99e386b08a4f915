#pragma once

#include "flow/states/BaseDynamicState.h"
#include "states/events/TransportScreenPart.h"
#include "ui/events/transports/TransportMetaCollectionUiController.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterSelectionManager;
class GameAudioEventManager;
class PurchaseHelper;
class TransportMetaCollectionManager;
class YardManager;
struct GlobalTransportMetaCollectionConfig;
struct TransportCustomizationList;

/// The collection of bicycles and skateboards over home: the player previews each on the character and selects, buys
/// or unlocks it with videos; some are won in the obstacle arena. Close and Back lead home.
class TransportMetaCollectionState : public BaseDynamicState<TransportMetaCollectionController> {
public:
    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::TransportCustomizationList> TransportCustomizationList;
    Dep<Brisklane::GlobalTransportMetaCollectionConfig> GlobalTransportMetaCollectionConfig;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::YardManager> YardManager;
    /// The mode that wins some of the rides, if one does.
    Dep<Brisklane::TransportScreenPart> TransportScreenPart;

    std::vector<std::shared_ptr<TransportConfig>> DisplayedTransports;
    std::shared_ptr<TransportConfig> PreviewedTransport;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    /// Throws for an id that is not displayed.
    std::shared_ptr<TransportConfig> FindTransport(const std::string& transportId) const;
    int VideoSequenceNumber() const { return _bqEventVideoSeqNum; }

protected:
    std::string TemplateName() const override { return "TransportMetaCollection"; }
    void OnEnterAfterAnimation() override;

private:
    TransportMetaCollectionUiController& Screen() const { return *UiController()->UiController; }
    TransportMetaCollectionLogicController& Logic() const { return *UiController()->LogicController; }

    void PreviewTransport(const std::shared_ptr<TransportConfig>& transport);
    void HandlePreviewAction(const std::shared_ptr<TransportConfig>& transport);
    void HandleSelectAction(const std::shared_ptr<TransportConfig>& transport);
    void HandleBuyAction(const std::shared_ptr<TransportConfig>& transport);
    void HandleWatchVideoAction(const std::shared_ptr<TransportConfig>& transport);
    void HandleVideoReward(const std::shared_ptr<TransportConfig>& transport);
    void OpenShop(bool scrollToDynamite);
    /// Takes the price and unlocks; false, with nothing taken, while the balance is short.
    bool UnlockTransportWithCurrency(const std::string& transportId);
    void UnlockTransport(const std::shared_ptr<TransportConfig>& transport);
    void ResetCharacter(bool noTransport);
    void RefreshCurrencyBar();
    int WatchedVideos(const TransportConfig& transport) const;
    /// The enter data that brings the player back to the previewed transport.
    Payload ReturnData() const;

    std::optional<std::string> _requestedTransportId;
    int _bqEventVideoSeqNum = 1;
};

} // namespace Korvalen::Brisklane
