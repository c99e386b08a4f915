/*
 * Runs the screen on which the player looks through the transports, tries them on the selected
 * character and gets them for currency, for videos or for nothing. OnEnter prepares the icons, the
 * preview texture and the list, and OnEnterAfterAnimation then dresses the character; after that
 * OnAction routes what the player does. The ways of paying meet in UnlockTransport, which unlocks,
 * reports, selects and refreshes. PreviewedTransport records what the character shows now:
 * PreviewTransport compares with it to change only what differs, and ReturnData uses it to bring
 * the player back from the shop. OnExit takes the preview off the character and clears both the
 * list and the previewed entry.
 */
#include "states/events/TransportMetaCollectionState.h"

#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/TransportSkinController.h"
#include "data/common/CurrencyConversionData.h"
#include "data/common/DialogEnterData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/game/BqLogger.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/AssetReference.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/TransportMetaCollectionBqEvents.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/events/TransportMetaCollectionLogicController.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

namespace {

using Selection = MainCharacterAnimationController::SelectionAction;

const TransportCameraSetup& PreviewSetupOf(const GlobalTransportMetaCollectionConfig& config, TransportType type) {
    const auto* setup = config.GetGlobalTypeConfig(type).PreviewCameraSetup.Load<Engine::SceneObject>();
    const auto component = setup ? setup->GetComponent<TransportCameraSetup>() : nullptr;
    // Only the camera is required, as AdjustCameraForTransport reads nothing else from the set-up.
    if (!component || !component->Camera)
        throw Engine::ContentError("The transports of type {} have no preview set-up", Engine::EnumName(type));
    return *component;
}

// No transport gives an empty category; a type other than Bicycle counts as skate.
std::string CategoryOf(TransportType type) {
    if (type == TransportType::None) return "";
    return type == TransportType::Bicycle ? "bicycle" : "skate";
}

} // namespace

// Returns the shared entry of DisplayedTransports itself, not a copy, which matters to
// HandlePreviewAction because it compares pointers. The list is filled in OnEnter and emptied in
// OnExit, so between visits every id throws.
std::shared_ptr<TransportConfig> TransportMetaCollectionState::FindTransport(const std::string& transportId) const {
    const auto found = std::ranges::find(DisplayedTransports, transportId, &TransportConfig::Id);
    if (found == DisplayedTransports.end())
        throw Engine::InvalidOperationError(
            "Could not find transport config with id {}. Please check if exists or can be displayed", transportId);
    return *found;
}

// Entering and leaving

void TransportMetaCollectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    // Both mutes are lifted at the end of OnExit, so the two methods must stay in step.
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(true);

    Logic().Init();
    // The icons are made before Screen().Init below, which is handed the finished map.
    Logic().TryRenderIcons(TransportCustomizationList->List, *GlobalTransportMetaCollectionConfig);
    const auto preview = Logic().StartRenderingSelectedTransport();

    // The list has to be filled before FindTransport searches it for the requested id.
    DisplayedTransports = TransportMetaCollectionManager->Transports();
    // Cleared on each entry, so that a request from an earlier visit does not decide what an entry
    // without data shows.
    _requestedTransportId.reset();
    std::shared_ptr<TransportConfig> requested;
    if (const auto enter = data.Shared<TransportMetaCollectionStateData>()) {
        requested = FindTransport(enter->PreviewedTransportId);
        _requestedTransportId = requested->Id;
    }
    // The part is optional. Without it the screen gets an empty set of won rides and a way that is
    // not open.
    const bool won = TransportScreenPart.Get() != nullptr;
    Screen().Init(DisplayedTransports, Logic().TransportIconsById, requested, preview,
                  won ? TransportScreenPart->RidesWon() : TransportScreenPart::Rides(),
                  won && TransportScreenPart->IsOpen());
    RefreshCurrencyBar();
}

// Dresses the character once the enter animation is over. The transport asked for by the enter
// data comes first, otherwise the selected one is shown; either must be among the displayed
// transports, or FindTransport throws.
void TransportMetaCollectionState::OnEnterAfterAnimation() {
    BaseDynamicState::OnEnterAfterAnimation();
    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    if (!Character3DManager->IsCharacterActive(character)) Character3DManager->ActivateCharacter(character);
    character->CharacterData->RootJoint->SetLocalRotation(Math::Identity);
    const std::string& shown = _requestedTransportId
                                   ? *_requestedTransportId
                                   : TransportMetaCollectionManager->SelectedTransport->Customization.Id;
    const auto transport = FindTransport(shown);
    // From no transport, so that the preview sets the character up from the start.
    PreviewedTransport = nullptr;
    // With nothing previewed, the previous type counts as None, so a bicycle or a skateboard is
    // attached in full and not merely given a new skin.
    PreviewTransport(transport);
    Screen().TryToScrollToTransportImmediately(*transport);
}

// Undoes the visit in order: the shadow and the camera leave the character while the logic
// controller can still be reached, then the base class exits, and only then is the character
// reset.
void TransportMetaCollectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    // A state that loads a scene of its own has taken the screen away already.
    if (const auto screen = UiController(); screen && screen->LogicController) {
        Screen().DeInit();
        Logic().SetNoTransportShadowParent(nullptr);
        Logic().StopRenderingSelectedTransport();
    }
    BaseDynamicState::OnExit(nextState, data);
    // A trip to the shop is part of the same visit for the video count. After two opened offers
    // the number is 3: going to the shop keeps it, while going home sets it back to 1.
    if (nextState != GameStateManager->ShopState.Get()) _bqEventVideoSeqNum = 1;
    // The player may leave while previewing something not selected, so the character goes back to
    // the selected transport.
    ResetCharacter(false);
    Enterprise::ResourceManager::UnloadUnusedResources();
    DisplayedTransports.clear();
    PreviewedTransport = nullptr;
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(false);
}

// Actions

void TransportMetaCollectionState::OnAction(GameAction action, const Payload& data) {
    // Null when the payload holds no transport; the cases that need one then do nothing.
    const auto transport = data.Shared<TransportConfig>();
    switch (action) {
    case GameAction::None:
    case GameAction::Ok: return;
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->HomeState); return;
    case GameAction::WatchVideo:
        if (transport) HandleWatchVideoAction(transport);
        return;
    case GameAction::VideoReward:
        if (transport) HandleVideoReward(transport);
        return;
    case GameAction::ConversionSuccess:
        // Uses the previewed transport, not the payload. The balance is checked again inside, and
        // if it is still short nothing is taken or unlocked.
        if (PreviewedTransport) UnlockTransportWithCurrency(PreviewedTransport->Id);
        return;
    case GameAction::Iap: return OpenShop(true);
    case GameAction::Vault: return OpenShop(false);
    case GameAction::Select:
        if (transport) HandleSelectAction(transport);
        return;
    case GameAction::Buy:
        if (transport) HandleBuyAction(transport);
        return;
    case GameAction::Bicycles: return Screen().TryScrollToFirstRowOfType(TransportType::Bicycle);
    case GameAction::Skates: return Screen().TryScrollToFirstRowOfType(TransportType::Skate);
    case GameAction::Preview:
        if (transport) HandlePreviewAction(transport);
        return;
    default:
        // The part is asked only about actions not handled above, and a true from it keeps the
        // action from the base class.
        if (TransportScreenPart && TransportScreenPart->OnAction(*this, action)) return;
        return BaseDynamicState::OnAction(action, data);
    }
}

Payload TransportMetaCollectionState::ReturnData() const {
    auto data = std::make_shared<TransportMetaCollectionStateData>();
    if (PreviewedTransport) data->PreviewedTransportId = PreviewedTransport->Id;
    return Payload(std::move(data));
}

// The way back travels in two forms: as the payload itself for the vault, or inside ShopStateData
// when the shop should scroll to the dynamite section. In both, ReturnData runs before
// ChangeState, because OnExit clears the previewed transport it reads.
void TransportMetaCollectionState::OpenShop(bool scrollToDynamite) {
    if (!scrollToDynamite) {
        ChangeState(GameStateManager->ShopState, ReturnData());
        return;
    }
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = false;
    shop->ScrollToScrollSection = ShopScrollSection::Dynamite;
    shop->StateDataAfterOpeningVault = ReturnData();
    ChangeState(GameStateManager->ShopState, Payload(std::move(shop)));
}

// The preview

void TransportMetaCollectionState::HandlePreviewAction(const std::shared_ptr<TransportConfig>& transport) {
    // The same entry again changes nothing, so the character is not set up twice.
    if (PreviewedTransport == transport) return;
    PreviewTransport(transport);
    // Choosing no transport takes effect at once, without a separate Select action.
    if (transport->TransportType == TransportType::None) HandleSelectAction(transport);
}

// Moves the character from the previous preview to this one. Between two rides of one type only
// the skin and the camera change; a change of type first takes off the old ride.
void TransportMetaCollectionState::PreviewTransport(const std::shared_ptr<TransportConfig>& transport) {
    // Read before the next line overwrites the entry it comes from.
    const TransportType previous = PreviewedTransport ? PreviewedTransport->TransportType : TransportType::None;
    PreviewedTransport = transport;
    Screen().SelectTransportCell(transport, WatchedVideos(*transport));

    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    MainCharacterAnimationController& animation = *character->MainCharacterAnimationController;
    const TransportType type = transport->TransportType;
    switch (type) {
    case TransportType::Bicycle:
    case TransportType::Skate: {
        Logic().SetNoTransportShadowActive(false);
        Logic().SetNoTransportShadowParent(nullptr);
        const auto props = character->CharacterPropsController();
        // From bicycle to skate, bicycling ends, the character is reset, its shadow goes off and
        // skateboarding starts. From None to bicycle there is nothing to take off, so only the
        // shadow goes off and the bicycle is attached.
        if (type != previous) {
            if (previous == TransportType::Bicycle) props->EndBicyclingImmediately();
            if (previous != TransportType::None) character->Reset();
            animation.ToggleShadow(false);
            if (type == TransportType::Skate) animation.StartSkateboardingImmediately();
            if (type == TransportType::Bicycle) animation.AttachBicycleImmediately();
        }
        // Stands outside the type check, since two rides of the same type still have skins of
        // their own.
        props->TrySetSkin(TransportCustomizationList->GetById(transport->Id), true);
        Logic().AdjustCameraForTransport(Ref<Engine::Transform>(&character->CharacterData->GetTransform()),
                                         PreviewSetupOf(*GlobalTransportMetaCollectionConfig, type));
        return;
    }
    case TransportType::None: {
        // The reset comes before the animation flags, so that it cannot act on them after they are
        // set.
        ResetCharacter(true);
        animation.SetAnimationPlaySelectionAction(true);
        animation.SetAnimationSelectionCurrent(true);
        animation.SetAnimationSelectionAction(Selection::Changed);
        const Ref<Engine::Transform> root = character->CharacterData->RootJoint;
        Logic().SetNoTransportShadowParent(root);
        Logic().SetNoTransportShadowActive(true);
        // Without a ride, the camera and the blob shadow both hang from the root joint; with a
        // ride, the camera hangs from the character data's own transform.
        Logic().AdjustCameraForTransport(root, PreviewSetupOf(*GlobalTransportMetaCollectionConfig, type));
        return;
    }
    }
    // Each case above returns, so only a value outside the three types gets here.
    throw Engine::OutOfRangeError("transportType");
}

// Puts the character back to a plain state, either with no transport for the preview or with the
// selected one on leaving. It returns quietly when the character or its data is gone, which lets
// OnExit call it without checking.
void TransportMetaCollectionState::ResetCharacter(bool noTransport) {
    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    if (!character || !character->CharacterData) return;
    const Brisklane::TransportMetaCollectionManager& transports = *TransportMetaCollectionManager;
    const TransportData& shown = noTransport ? *transports.NoTransportData : *transports.SelectedTransport;
    const auto props = character->CharacterPropsController();
    // A character without a props controller skips the skin and the bicycle but still gets its
    // shadow, reset and rotation.
    if (props) {
        props->TrySetSkin(&shown, false);
        props->EndBicyclingImmediately();
    }
    character->MainCharacterAnimationController->ToggleShadow(true);
    character->Reset();
    // For the None preview the character's own shadow ends up off, because NoTransportShadow takes
    // its place. On leaving it stays on.
    if (noTransport) character->MainCharacterAnimationController->ToggleShadow(false);
    character->CharacterData->RootJoint->SetLocalRotation(Math::Identity);
}

// Owning

void TransportMetaCollectionState::HandleSelectAction(const std::shared_ptr<TransportConfig>& transport) {
    // The selection changes before the refresh, so that the screen is redrawn from the new choice.
    TransportMetaCollectionManager->SetSelectedTransport(transport->Id, true);
    Screen().Refresh(transport, WatchedVideos(*transport));
    RefreshCurrencyBar();
}

// Tries the ways to pay in order: a price below 1 unlocks for nothing, then the balance is used if
// it covers the price. When it is short, a subscription-based group goes to the shop, dynamite
// leads to a purchase pack, and another currency leads to the conversion dialog.
void TransportMetaCollectionState::HandleBuyAction(const std::shared_ptr<TransportConfig>& transport) {
    if (transport->Price < 1) return UnlockTransport(transport);
    if (UnlockTransportWithCurrency(transport->Id)) return;
    if (Enterprise::Publishing::IsSubscriptionBasedGroup()) return OpenShop(false);

    const int balance = CurrencyManager->CurrencyState()->GetBalance(transport->PriceCurrencyId);
    // Above zero here, since the payment attempt has just failed: a price of 500 with a balance of
    // 320 leaves 180 missing.
    const int missing = transport->Price - balance;
    if (transport->PriceCurrencyId == BrskCurrencyManager::DynamiteCurrencyId) {
        const auto pack = PurchaseHelper->SelectAppropriateDynamitePurchasePack(missing);
        // Without a fitting pack there is nothing to offer, so it is logged and no dialog opens.
        if (!pack) {
            Enterprise::BqLogger::LogError(fmt::format(
                "Tried to unlock transport \"{}\" with IAP pack for dynamites but there is no available IAP",
                transport->Id));
            return;
        }
        NoDynamiteDelegates delegates;
        // The id is captured by value because the delegate outlives this call. The state check
        // matters too: after OnExit the displayed list is empty, and FindTransport would throw.
        delegates.PurchaseSuccessful = [this, id = transport->Id] {
            if (CurrentState() == this) UnlockTransportWithCurrency(id);
        };
        DialogStateManager->OpenDialog(DialogStateManager->NoDynamiteCurrencyDialogState,
                                       std::make_shared<NoDynamiteDialogData>(delegates, pack));
        return;
    }
    DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState,
                                   std::make_shared<CurrencyConversionData>(transport->PriceCurrencyId, missing,
                                                                            transport->Id, 0, 0, CurrencyView::None,
                                                                            nullptr));
}

// A balance equal to the price is enough: 500 against a price of 500 passes and leaves 0. The
// currency is taken before the unlock, and the unlock follows in the same call.
bool TransportMetaCollectionState::UnlockTransportWithCurrency(const std::string& transportId) {
    const auto transport = FindTransport(transportId);
    if (CurrencyManager->CurrencyState()->GetBalance(transport->PriceCurrencyId) < transport->Price) return false;
    // The None transport is reported without an item id.
    const std::optional<std::string> item =
        transport->TransportType == TransportType::None ? std::nullopt : std::optional(transport->Id);
    CurrencyManager->TakeCurrency(transport->PriceCurrencyId, transport->Price, "transport", item);
    UnlockTransport(transport);
    return true;
}

// The common end of free, paid and video unlocks. It takes no payment itself, so the caller must
// have settled the price or counted the videos first. The transport is unlocked before it is
// selected, and the screen is refreshed with no watched videos left to show.
void TransportMetaCollectionState::UnlockTransport(const std::shared_ptr<TransportConfig>& transport) {
    TransportMetaCollectionManager->UnlockTransport(transport->Id);
    TransportMetaCollectionBqEvents::AddPurchaseEvent(*transport);
    TransportMetaCollectionManager->SetSelectedTransport(transport->Id, true);
    Screen().Refresh(transport, 0);
    RefreshCurrencyBar();
}

// Videos

int TransportMetaCollectionState::WatchedVideos(const TransportConfig& transport) const {
    return TransportMetaCollectionManager->GetWatchedVideosForTransport(transport.Id);
}

// Reports the click before checking anything, so a click counts even when no video can follow. The
// click and a no-fill report share one sequence number, as it moves on only when the video dialog
// opens.
void TransportMetaCollectionState::HandleWatchVideoAction(const std::shared_ptr<TransportConfig>& transport) {
    const int watched = WatchedVideos(*transport);
    TransportMetaCollectionBqEvents::AddVideoOffersEvent("object-click", _bqEventVideoSeqNum, *transport, watched);
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    if (!VideoClipManager->IsEnvironmentReady()) {
        TransportMetaCollectionBqEvents::AddVideoOffersEvent("object-no-fill", _bqEventVideoSeqNum, *transport,
                                                             watched);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    // With 5 videos required and 2 watched, left(0) says 3 for the offer and left(1) says 2 for
    // the time after a success. It captures by reference, which holds because it is called only
    // within this method.
    const auto left = [&](int extra) {
        Enterprise::JSONClass data;
        data["videosNeeded"] = std::to_string(transport->VideosRequired);
        data["videosLeft"] = std::to_string(transport->VideosRequired - watched - extra);
        return data;
    };
    const auto video = std::make_shared<WatchVideoDialogData>();
    video->EventCustomData = left(0);
    video->SuccessEventCustomData = left(1);
    video->SuccessAction = GameAction::VideoReward;
    // The transport travels with the success action, so HandleVideoReward gets the one that was
    // offered, whatever is previewed by then.
    video->SuccessActionData = Payload(transport);
    video->FailAction = GameAction::None;
    video->AnalyticsOfferType = "transport";
    video->AnalyticsEntryPoint = CategoryOf(transport->TransportType);
    // This offer takes the current number and the next one gets the following: the first offer is
    // 1 and leaves 2.
    video->AnalyticsSeqNumOrVideo = _bqEventVideoSeqNum++;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, video);
}

void TransportMetaCollectionState::HandleVideoReward(const std::shared_ptr<TransportConfig>& transport) {
    const int watched = TransportMetaCollectionManager->HandleWatchVideoForTransport(transport->Id);
    TransportMetaCollectionBqEvents::AddVideoEvent(*transport, watched);
    // The count already includes the video just watched. With 3 required, counts 1 and 2 only
    // refresh the cell, and 3 goes on to the unlock.
    if (watched < transport->VideosRequired) return Screen().Refresh(transport, watched);
    UnlockTransport(transport);
}

// Elsewhere

void TransportMetaCollectionState::RefreshCurrencyBar() {
    Screen().RefreshCurrencyBar(*CurrencyManager->CurrencyState());
}

} // namespace Korvalen::Brisklane
