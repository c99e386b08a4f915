/*
 * Runs the game wall as a thin layer between a panel instance and the cross-promotion manager.
 * OnStart builds the panel, hands it the services and two callbacks, fills it with offers and then
 * starts it. Later calls are forwarded to that instance and do nothing while there is none. A
 * reload empties and refills the same instance, carrying the scroll position over in a field that
 * SetContent reads back.
 */
#include "ui/home/GameWallUiController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(GameWallUiController::Orientation, Portrait, Landscape, Adjustable);

DESCRIBE(GameWallUiController, DynamicStateControllerUiBehaviour) {
    FIELD(PanelOrientation);
    REQUIRED(Container);
    REQUIRED(PortraitPanel);
    REQUIRED(LandscapePanel);
    FIELD(MiniGameSpriteResources);
    FIELD(CloseButton);
}

void GameWallUiController::OnStart() {
    // The earlier setting is kept before it is overwritten, because OnDestroyed puts it back for
    // the screens that follow.
    _previousStateMultiTouchValue = Engine::Input::MultiTouchEnabled();
    Engine::Input::SetMultiTouchEnabled(false);
    _started = true;
    InstantiateGameWallPanel();
}

void GameWallUiController::InstantiateGameWallPanel() {
    // EnterState, ResumeState and OnStart may each call this; while an instance exists the call
    // changes nothing, so no second panel is stacked in the container.
    if (_gwPanelInstance) return;
    const bool portrait = PanelOrientation == Orientation::Portrait ||
                          (PanelOrientation == Orientation::Adjustable && _screenIsPortrait.value_or(false));
    _gwPanelInstance =
        Engine::Instantiate(portrait ? PortraitPanel : LandscapePanel, &Container->Owner().GetTransform());
    // An assigned canvas camera wins. Otherwise the event camera of the canvas around the
    // container is used, and Init receives null if neither exists.
    Engine::Camera* camera = CanvasCamera.Get();
    if (!camera)
        if (const Engine::Canvas* canvas = Engine::Canvas::Of(Container->Owner().GetTransform()))
            camera = canvas->EventCamera();
    _gwPanelInstance->Init(camera);
    Engine::RectTransform& rect = _gwPanelInstance->RectTransform();
    // Scale, position and offsets stored in the panel's template are overwritten here, so editing
    // them there does not change the opened wall.
    rect.Owner().GetTransform().SetLocalScale(Vector3(1));
    rect.Owner().GetTransform().SetLocalPosition(Vector3(0));
    rect.SetOffsets(Vector2(0), Vector2(0));

    GameWallPanel& panel = *_gwPanelInstance;
    // The services and handlers go in before SetContent, so they are in place when the pages are
    // added. Without a manager the wall still opens, with no ad label and no pages.
    panel.IsAdLabelOnGameWall = CrossPromoManager && CrossPromoManager->ShowAdLabel();
    panel.DownloadManager = DownloadManager;
    panel.Preferences = Preferences;
    panel.GameWallHelper = GameWallHelper;
    // Both handlers capture this controller by pointer, so the panel must not call them after the
    // controller is gone.
    panel.ImpressionHandler = [this](const Enterprise::PromoOfferEventData& data) { OnCellImpression(data); };
    panel.ImageHandler = [this](const std::string& id) { return GetMiniGameTexture(id); };
    SetContent();
    panel.OnStart();
}

void GameWallUiController::SetContent() {
    if (CrossPromoManager) _gwPanelInstance->AddPages(CrossPromoManager->GetOffers<Enterprise::GameWallOffer>());
    // The position is applied after the pages are added, so it refers to the new content. It is
    // normalized, so a reload that changes the number of offers keeps the proportion and not the
    // exact tile.
    _gwPanelInstance->SetScrollPositionNormalized(_lastScrollPositionNormalized);
    _gwPanelInstance->FitContent();
}

void GameWallUiController::ReloadOffers() {
    if (!_gwPanelInstance) return;
    // Read before the content is cleared, since afterwards there would be no position of the old
    // list to keep.
    _lastScrollPositionNormalized = _gwPanelInstance->ScrollPositionNormalized();
    _gwPanelInstance->ClearContent();
    SetContent();
    // The panel is started again after refilling, in the same order as when it was first built.
    _gwPanelInstance->OnStart();
}

void GameWallUiController::HideAd(const Enterprise::GameWallOffer& offer) {
    if (_gwPanelInstance) _gwPanelInstance->HideAd(offer);
}

void GameWallUiController::RewardConsumed() {
    if (_gwPanelInstance) _gwPanelInstance->OnRewardConsumed();
}

void GameWallUiController::HandleGameWallOfferUpdated(const std::shared_ptr<Enterprise::GameWallOffer>& offer) {
    if (_gwPanelInstance) _gwPanelInstance->HandleGameWallOfferUpdated(offer);
}

void GameWallUiController::OnCellImpression(const Enterprise::PromoOfferEventData& data) {
    if (CrossPromoManager) CrossPromoManager->OnImpression(data);
}

Engine::Sprite* GameWallUiController::GetMiniGameTexture(const std::string& id) const {
    // If an id occurs twice the first entry wins. An unknown id gives null, so callers must accept
    // a tile without a picture.
    const auto found = std::ranges::find(MiniGameSpriteResources, id, &GameWallNamedImageData::Id);
    return found == MiniGameSpriteResources.end() ? nullptr : found->Texture;
}

void GameWallUiController::ExitState() {
    if (CrossPromoManager) CrossPromoManager->PromoUiClosed();
}

void GameWallUiController::ResumeState() {
    // With no panel to ask, the value falls back to 1, the same as the field's initial value.
    _lastScrollPositionNormalized = _gwPanelInstance ? _gwPanelInstance->ScrollPositionNormalized() : 1;
    InstantiateGameWallPanel();
    _gwPanelInstance->ResumeState();
}

void GameWallUiController::OnUpdate() {
    if (PanelOrientation == Orientation::Adjustable && _screenIsPortrait != Engine::Screen::IsPortrait()) {
        _screenIsPortrait = Engine::Screen::IsPortrait();
        ExitState();
        InstantiateGameWallPanel();
    }
    if (_gwPanelInstance) _gwPanelInstance->OnUpdate();
}

void GameWallUiController::OnEnterAnimationFinished() {
    DynamicStateControllerUiBehaviour::OnEnterAnimationFinished();
    if (_gwPanelInstance) _gwPanelInstance->CheckCellVisibility();
}

void GameWallUiController::OnAppPause(bool paused) {
    // A return to the foreground before OnStart is ignored, because resuming would build the panel
    // ahead of its services.
    if (!paused && _started) ResumeState();
}

void GameWallUiController::OnDestroyed() {
    // A controller that never started has not touched multi-touch, and restoring would write the
    // field's default of true over the real setting.
    if (_started) {
        ExitState();
        Engine::Input::SetMultiTouchEnabled(_previousStateMultiTouchValue);
    }
    DynamicStateControllerUiBehaviour::OnDestroyed();
}

} // namespace Korvalen::Brisklane
