/*
 * Shows the result of a race: fills the screen from the run's race data and stands the runners' 3D
 * characters on the podium in the order of the results. OnEnter gathers the player and the loaded
 * bots, and ShowCharacters matches them to the results to fill _shownCharacters. OnUpdate then
 * follows the podium anchors of the UI, mapping each from the canvas camera to the character
 * camera. Dialogs, videos and banner changes hide, show or rescale the characters through
 * callbacks set in OnEnter; OnExit removes the event handlers and clears both character lists.
 */
#include "states/modes/race/RaceGameOverState.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRimLightController.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Cast.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/DialogStates.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/AssetReference.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/AdPlugins.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "promo/ads/BannerAdManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeRestartState.h"
#include "states/modes/race/RankingsState.h"
#include "states/run/RunnerState.h"
#include "states/shop/ShopState.h"
#include "ui/run/hud/RaceWidgets.h"
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"

namespace Korvalen::Brisklane {

namespace {

/// The podium's characters stand this far from the character camera, and this far off where the anchors map to.
constexpr float CharacterDepth = 18;
constexpr Vector3 CharacterOffset{0, 0, 0};
constexpr float BannerRootScale = 0.8f;

// Gives the first matching reward's amount, not a sum: rewards of 5 and 3 in the same currency
// give 5. No match gives 0.
int FirstAmountOf(const RewardList& rewards, std::string_view currencyId) {
    const auto found =
        std::ranges::find_if(rewards, [currencyId](const auto& reward) { return reward->CurrencyId == currencyId; });
    return found == rewards.end() ? 0 : (*found)->Amount;
}

// Null when the character has no model or its fitter is not of this type. Callers must test for
// it, and PlaceCharacters then moves the model directly.
KvAspectRatioFitter* FitterOf(const CharacterInstance& character) {
    return character.CharacterData ? character.CharacterData->AspectRatioFitter.As<KvAspectRatioFitter>().Get()
                                   : nullptr;
}

} // namespace

RaceGameOverState::RaceGameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager)
    : BaseGameOverState(gameStateManager, dialogStateManager, typeid(RaceGameOverUiController)) {}

Ref<RaceGameOverUiController> RaceGameOverState::UiController() const {
    return RegisteredUiController.As<RaceGameOverUiController>();
}

int RaceGameOverState::NumberOfEarnedGoldBars() const {
    return FirstAmountOf(Run().RaceData.EarnedRaceRewards, BrskCurrencyManager::GoldBarCurrencyId);
}

void RaceGameOverState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // The scene is built once per stay and kept through scene loads, so this state owns it until
    // OnExit destroys it.
    if (!_instantiatedScene) {
        _instantiatedScene =
            Engine::Instantiate(Ref<Engine::SceneObject>(&Engine::Assets::Require<Engine::SceneObject>(SceneTemplate)));
        Engine::Scenes::SurviveLoads(*_instantiatedScene);
    }
    BaseGameOverState::OnEnter(previousState, data);

    // The player goes in first, which matters in ShowCharacters: its search takes the first unused
    // character with the right id.
    _characterInstances = {CharacterManager->SelectedCharacter};
    for (const auto& bot : Character3DManager->GetLoadedBotInstances())
        if (bot) _characterInstances.push_back(bot);
    OpeningWatchVideoDialog = [this] { HideCharacters(); };

    const RaceData& race = Run().RaceData;
    RaceGameOverUiController& screen = *UiController();
    screen.InitData(race.AmountOfVaults(), PurchaseHelper->GetVaultBalance(), MaxVaults, SharedEventsManager,
                    RunEvents->TokenPicture(), Run().TokensCollected, RaceProgressBarData());
    screen.CurrencyState = CurrencyManager->CurrencyState();
    const std::array panels{screen.FirstPlayer, screen.SecondPlayer, screen.ThirdPlayer};
    // Stops at the shorter of the two: with two results, the third panel gets no run data, and
    // results past the third have no panel.
    for (size_t i = 0; i < panels.size() && i < race.Results.size(); ++i) panels[i]->SetRunData(*race.Results[i]);
    // The entry animation plays only when coming straight from a run, not on a return from another
    // state such as the shop.
    screen.SetEntryAnimationEnabled(Engine::CastTo<RunnerState>(previousState) != nullptr);
    screen.SetDoubleBarsVideoIconVisibility(OfferingVideoForDoubleBars);
    screen.SetVaultAnimation(race.AmountOfVaults() > 0);
    // A run without a current player gives place 0, which is no podium place.
    screen.SetPlayerPosition(race.CurrentPlayer ? race.CurrentPlayer->Place : 0);
    screen.SetPointsRewardText(std::to_string(race.EarnedRacePoints));

    ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>()->SetWorldCurvatureEnabled(false);
    for (const auto& bot : Character3DManager->GetLoadedBotInstances())
        if (bot && bot->CharacterData && bot->CharacterData->RimLightController)
            bot->CharacterData->RimLightController->DisableRimLight();
    ShowCharacters();
    // Lets the next OnUpdate set the podium animations, after ShowCharacters has reset the
    // characters and chosen their order.
    _characterAnimationInitialized = false;

    // Clearing this object's handlers first keeps a repeated entry from adding them twice, which
    // would hide, show or resize the characters twice for each event.
    DialogStateManager->OnStateEnter.RemoveAll(this);
    DialogStateManager->OnStateExit.RemoveAll(this);
    DialogStateManager->OnStateEnter.Add(this, &RaceGameOverState::OnDialogEnter);
    DialogStateManager->OnStateExit.Add(this, &RaceGameOverState::OnDialogExit);
    Event<int>& bannerHeight = NativePlatformContext::AdPlugin()->OnBannerAdHeightChanged;
    bannerHeight.RemoveAll(this);
    bannerHeight.Add(this, &RaceGameOverState::ResizeCharacters);
}

// Gives no value while the event is inactive, so the screen is set up without progress data.
std::optional<ProgressBarControllerInitData> RaceGameOverState::RaceProgressBarData() const {
    if (!RunEvents->IsSummerSportsActive()) return std::nullopt;
    const int tokens = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::TokenCurrencyId);
    return RunEvents->RungProgress(tokens, Run().TokensCollected, false);
}

void RaceGameOverState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    BaseGameOverState::OnVisibleEnter(previousState, data);
    RaceGameOverUiController& screen = *UiController();
    // The banner takes room from the screen, so the middle panel shrinks to 0.85 and the player
    // panels get their own positions. The other branch restores full scale, since the screen may
    // still hold the banner's layout.
    if (BannerAdManager->BannerEnabled()) {
        screen.SetMiddlePanelScale(0.85f);
        screen.SetPlayerPanelPositions(-100, -20, -20, -30);
    } else {
        screen.SetMiddlePanelScale(1);
        // The podium's steps stand at one height on every screen, so the card below them does too.
        screen.SetPlayerPanelPositions(-130, -130, -130, -130);
    }
}

void RaceGameOverState::OnUpdate() {
    BaseGameOverState::OnUpdate();
    // The screen is dereferenced below and in PlaceCharacters, so a frame without one stops here.
    if (!UiController()) return;
    PlaceCharacters();
    // Runs on the first update after OnEnter only. The index in _shownCharacters is the place less
    // one: index 0 gets place 1.
    if (!std::exchange(_characterAnimationInitialized, true)) {
        for (size_t i = 0; i < _shownCharacters.size(); ++i) {
            const auto& animation = _shownCharacters[i]->MainCharacterAnimationController;
            animation->SetRacePlace(static_cast<int>(i) + 1);
            animation->SetAnimationAction(MainCharacterAnimationController::Action::RaceGameOver);
        }
    }
    UiController()->UpdateVaultState(VaultManager->GetCountdownTimeLeft(),
                                     VaultManager->FreeVaultAvailableAndReadyToOpen(),
                                     VaultManager->IsVaultReadyToOpen());
}

// Moves each shown character to its podium anchor, but only when the anchor has moved since the
// last placement, so a still screen costs one comparison per character.
void RaceGameOverState::PlaceCharacters() {
    const RaceGameOverUiController& screen = *UiController();
    // Existing entries are kept and new ones start empty. After ShowCharacters clears the list,
    // they are all empty and are compared with the origin instead.
    _cachedCharacterUiPositions.resize(_shownCharacters.size());
    for (size_t i = 0; i < _shownCharacters.size(); ++i) {
        // The podium has three places. A fourth result would reach index 3 and throw.
        const Engine::Transform* anchor = i == 0   ? screen.FirstPlacePos.Get()
                                          : i == 1 ? screen.SecondPlacePos.Get()
                                          : i == 2 ? screen.ThirdPlacePos.Get()
                                                   : throw Engine::NotSupportedError("No podium place {}", i + 1);
        const Vector3 position = Need(anchor).Position();
        const Vector3 cached = _cachedCharacterUiPositions[i].value_or(Math::Zero);
        // The squared distance is compared, so the limit is 0.00001 units. A move of 0.001 gives
        // 0.000001 and is followed; a move of 0.000001 falls below the limit and is ignored.
        if (glm::dot(position - cached, position - cached) < 1e-10f) continue;
        // A character with a fitter is moved through it: the fitter gets the new start position
        // and then recomputes the size. Others have their transform set directly.
        if (KvAspectRatioFitter* fitter = FitterOf(*_shownCharacters[i])) {
            fitter->StartPosition = AnchorToWorld(*anchor);
            fitter->SetCorrectSize();
        } else {
            _shownCharacters[i]->CharacterData->GetTransform().SetLocalPosition(AnchorToWorld(*anchor));
        }
        _cachedCharacterUiPositions[i] = position;
    }
}

// Carries a point from one camera to the other by way of its place in the view. An anchor that the
// canvas camera sees in the middle maps to the middle of the character camera's view, 18 units
// deep. The anchor's own depth is dropped.
Vector3 RaceGameOverState::AnchorToWorld(const Engine::Transform& anchor) const {
    const RaceGameOverUiController& screen = *UiController();
    const Vector3 viewport = screen.CanvasCamera->WorldToViewportPoint(anchor.Position());
    return screen.CharacterCamera->ViewportToWorldPoint({viewport.x, viewport.y, CharacterDepth}) + CharacterOffset;
}

// Rebuilds the podium from the results, so it can be called again after HideCharacters to bring
// the characters back.
void RaceGameOverState::ShowCharacters() {
    // Forgetting the anchors' positions makes the next PlaceCharacters move the characters again
    // even though the anchors stood still.
    _cachedCharacterUiPositions.clear();
    _shownCharacters.clear();
    for (const auto& result : Run().RaceData.Results) {
        // A character already placed is passed over, so two results with the same id take two
        // different instances rather than the same one twice.
        const auto found = std::ranges::find_if(_characterInstances, [&](const Ref<CharacterInstance>& character) {
            return character && character->GetCustomization().Id == result->CharacterId &&
                   std::ranges::find(_shownCharacters, character) == _shownCharacters.end();
        });
        if (found == _characterInstances.end())
            throw Engine::MissingObjectError("Unable to find character with id: " + result->CharacterId);
        CharacterInstance& character = **found;
        // The reset comes before the scale, fitter and audio settings, so that they are applied on
        // top of it.
        character.Reset();
        if (BannerAdManager->BannerEnabled())
            character.CharacterData->CharacterRigController->CurrentRootScale = BannerRootScale;
        if (KvAspectRatioFitter* fitter = FitterOf(character)) fitter->SetEnabled(true);
        character.CharacterAnimationEvents->AudioEnabled = true;
        _shownCharacters.push_back(*found);
    }
}

// Does not switch visibility: it moves the characters to their local origin at full scale, away
// from the podium, and turns their fitters off. They stay there while the anchors stand still,
// because the cached positions are kept. It covers every gathered character, shown or not.
void RaceGameOverState::HideCharacters() {
    for (const auto& character : _characterInstances) {
        if (!character) continue;
        character->Reset();
        Engine::Transform& transform = character->CharacterData->GetTransform();
        transform.SetLocalPosition(Math::Zero);
        transform.SetLocalScale(Math::One);
        if (KvAspectRatioFitter* fitter = FitterOf(*character)) fitter->SetEnabled(false);
    }
}

void RaceGameOverState::ResizeCharacters(int bannerHeight) {
    for (const auto& character : _shownCharacters) {
        if (!character) continue;
        character->Reset();
        // A height below 1 counts as no banner: 0 gives scale 1, while 50 gives 0.8.
        character->CharacterData->CharacterRigController->CurrentRootScale = bannerHeight < 1 ? 1 : BannerRootScale;
        if (KvAspectRatioFitter* fitter = FitterOf(*character)) fitter->SetEnabled(true);
        character->CharacterAnimationEvents->AudioEnabled = true;
    }
}

// The machine's events name the other state of the change; the dialog that comes or goes is the current one.
void RaceGameOverState::OnDialogEnter(BaseDialogState*, const Payload&) {
    // Only the dialog for a lost connection hides the characters here. Videos do it through
    // OpeningWatchVideoDialog.
    if (DialogStateManager->CurrentState() == DialogStateManager->NoInternetConnectionDialogState.Get())
        HideCharacters();
}

void RaceGameOverState::OnDialogExit(BaseDialogState*, const Payload&) {
    // Mirrors OnDialogEnter: the characters return only when that same dialog closes, after the
    // double reward has been offered as dynamite where possible.
    if (DialogStateManager->CurrentState() != DialogStateManager->NoInternetConnectionDialogState.Get()) return;
    ToggleDoubleItToDynamiteIfPossible();
    ShowCharacters();
}

void RaceGameOverState::OnAppResume() {
    BaseGameOverState::OnAppResume();
    // A rewarded video pauses the game, and its dialog hid the characters.
    if (UiController()) ShowCharacters();
}

void RaceGameOverState::CloseGameOverAndRestartRun() {
    BaseGameOverState::CloseGameOverAndRestartRun();
    ChangeState(GameStateManager->HomeRestartState);
}

void RaceGameOverState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Vault:
        // The shop is told whether the player already holds a vault. The cast drops the result of
        // ChangeState, as this method returns nothing.
        return void(ChangeState(GameStateManager->ShopState, PurchaseHelper->GetVaultBalance() > 0));
    case GameAction::LeaderBoardMenu: return void(ChangeState(GameStateManager->RankingsState));
    case GameAction::SpaceKey: return CloseGameOverAndRestartRun();
    default: return BaseGameOverState::OnAction(action, data);
    }
}

void RaceGameOverState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseGameOverState::OnExit(nextState, data);
    // Going to the shop keeps the bots loaded and the crowd's sound as it is, so that a return can
    // gather the bots again in OnEnter. Going anywhere else ends both.
    if (nextState != GameStateManager->ShopState.Get()) {
        GameAudioEventMng->SetCrowdState(CrowdState::Quiet);
        Character3DManager->DestroyBots();
    }
    CharacterManager->SelectedCharacter->Reset();
    Character3DManager->ResetCharacterPosition(CharacterManager->SelectedCharacter);
    // Must run before the lists are cleared below, since it walks _characterInstances.
    HideCharacters();
    DialogStateManager->OnStateEnter.RemoveAll(this);
    DialogStateManager->OnStateExit.RemoveAll(this);
    NativePlatformContext::AdPlugin()->OnBannerAdHeightChanged.RemoveAll(this);
    _characterInstances.clear();
    _shownCharacters.clear();
    // Emptying the field lets the next OnEnter build a new scene. Unused resources are unloaded
    // only after this, when the scene no longer needs its own.
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
    Enterprise::ResourceManager::UnloadUnusedResources();
}

} // namespace Korvalen::Brisklane
