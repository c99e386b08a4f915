/*
 * Ends an extraction run: works out what the player keeps, credits it and shows it in a scene of
 * its own. OnEnter settles the rewards once and hands the same figures to the screen, so what is
 * shown matches what was paid. The character is posed first and appears when the screen raises
 * OnCharacterShow. OnExit undoes all of this, putting away the ride, resetting the character and
 * destroying the scene.
 */
#include "states/modes/extraction/ExtractionGameOverState.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/transports/SkateboardController.h"
#include "data/collection/TransportData.h"
#include "data/modes/ExtractionModeLiveOps.h"
#include "data/run/RunnerStateData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/util/ActiveComponent.h"
#include "foundation/util/AssetReference.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "states/modes/extraction/ExtractionModeState.h"

namespace Korvalen::Brisklane {

namespace {

[[noreturn]] void ThrowUnknown(TransportType transport) {
    throw Engine::OutOfRangeError("Unknown transport type {}", static_cast<int>(transport));
}

} // namespace

ExtractionGameOverState::ExtractionGameOverState(BrskGameStateManager& gameStateManager,
                                                 BrskDialogStateManager& dialogStateManager)
    : BaseGameOverState(gameStateManager, dialogStateManager, typeid(ExtractionGameOverUiController)) {}

Ref<ExtractionGameOverUiController> ExtractionGameOverState::UiController() const {
    // Can be empty, which is why OnExit tests it before unsubscribing.
    return RegisteredUiController.As<ExtractionGameOverUiController>();
}

ExtractionGameMode ExtractionGameOverState::GameMode() const {
    const auto event = ExtractionModeManager->ExtractionModeConfig();
    // With no event configured the mode is Invalid, and the switches over it throw for a run that
    // did not reach the extraction point.
    return event ? event->GameMode : ExtractionGameMode::Invalid;
}

int ExtractionGameOverState::NumberOfEarnedGoldBars() const {
    const RunnerStateData& run = Run();
    // Follows the same rule as SettleRewards, for gold bars alone. Of 12 bars collected, 12 count
    // after an extraction or in hybrid mode, and 0 after a failed hardcore run.
    if (run.ExtractionPointEntered) return run.GoldBarsCollectedAndCredited();
    switch (GameMode()) {
    case ExtractionGameMode::HybridMode: return run.GoldBarsCollectedAndCredited();
    case ExtractionGameMode::HardcoreMode: return 0;
    default: throw Engine::NotSupportedError("Invalid extraction game mode!");
    }
}

void ExtractionGameOverState::OnEnter(BaseGameState* previousState, const Payload& data) {
    _instantiatedScene =
        Engine::Instantiate(Ref<Engine::SceneObject>(&Engine::Assets::Require<Engine::SceneObject>(SceneTemplate)));
    // Keeps the scene alive through scene loads, so it is up to OnExit to destroy it.
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
    // Must run only once per visit, since each call credits the currencies again. It also comes
    // before CurrencyState() is read for the screen below, so that state is taken after the
    // rewards are in.
    _gameOverStateData = SettleRewards();
    BaseGameOverState::OnEnter(previousState, data);

    ExtractionGameOverUiController& screen = *UiController();
    screen.Init();
    screen.InitData(_gameOverStateData, CurrencyManager->CurrencyState(), *ExtractionModeManager);
    PlayCharacterGameOverAnimation();
    ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>()->ApplyDefaultEnvironmentConfig();
    // Removing first leaves exactly one subscription, however often the state is entered with the
    // same screen.
    screen.OnCharacterShow.RemoveAll(this);
    screen.OnCharacterShow.Add(this, &ExtractionGameOverState::OnCharacterShow);
}

void ExtractionGameOverState::OnExit(BaseGameState* nextState, const Payload& data) {
    // Uses the selected character's props, so it comes before that character is reset below.
    ResetTransport();
    if (const auto screen = UiController()) screen->OnCharacterShow.RemoveAll(this);
    BaseGameOverState::OnExit(nextState, data);
    CharacterManager->SelectedCharacter->Reset();
    Character3DManager->ResetCharacterPosition(CharacterManager->SelectedCharacter);
    // The exchange leaves the member null, so no pointer to the destroyed scene remains. The
    // unloading comes after it, because assets still used by the scene would not count as unused.
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
    Enterprise::ResourceManager::UnloadUnusedResources();
}

void ExtractionGameOverState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::None: return;
    // Confirming only hurries the screen along; leaving it takes one of the actions below.
    case GameAction::Ok: return UiController()->SkipCurrentAnimation();
    case GameAction::Close:
    case GameAction::SpaceKey: return void(ChangeState(GameStateManager->Joined<ExtractionModeState>()));
    // The screen has no way into another run: the event's screen starts them.
    case GameAction::PlayGame: return void(ChangeState(GameStateManager->Joined<ExtractionModeState>()));
    default: return BaseGameOverState::OnAction(action, data);
    }
}

ExtractionGameOverStateData ExtractionGameOverState::SettleRewards() {
    const RunnerStateData& run = Run();
    // Starts from everything collected, as if the run had succeeded. The failure branches below
    // then take away what is lost.
    ExtractionGameOverStateData result{
        .BricksEarned = run.GoldBarsCollectedAndCredited(),
        .CharacterPartType0Earned = run.ExtractionCharacterPartType0Collected,
        .CharacterPartType1Earned = run.ExtractionCharacterPartType1Collected,
        .DiamondsEarned = run.DiamondCollected,
        .ExtractedSuccessfully = run.ExtractionPointEntered,
    };
    // A successful extraction keeps all four currencies in either mode. The mode is not even
    // looked at, so a missing event cannot stop these credits.
    if (result.ExtractedSuccessfully) {
        Credit(BrskCurrencyManager::GoldBarCurrencyId, result.BricksEarned);
        Credit(BrskCurrencyManager::ExtractionCharacterPartType0Id, result.CharacterPartType0Earned);
        Credit(BrskCurrencyManager::ExtractionCharacterPartType1Id, result.CharacterPartType1Earned);
        Credit(BrskCurrencyManager::DiamondCurrencyId, result.DiamondsEarned);
        return result;
    }
    switch (GameMode()) {
    case ExtractionGameMode::HardcoreMode:
        // A failed hardcore run loses everything: nothing is credited, and the zeros make the
        // screen say so.
        result.BricksEarned = result.CharacterPartType0Earned = result.CharacterPartType1Earned =
            result.DiamondsEarned = 0;
        return result;
    case ExtractionGameMode::HybridMode:
        // A failed hybrid run keeps gold bars and diamonds but loses the character parts. With 12
        // bars, 2 diamonds and 3 parts, 12 and 2 are credited and the screen shows no parts.
        Credit(BrskCurrencyManager::GoldBarCurrencyId, result.BricksEarned);
        Credit(BrskCurrencyManager::DiamondCurrencyId, result.DiamondsEarned);
        result.CharacterPartType0Earned = result.CharacterPartType1Earned = 0;
        return result;
    // Thrown before anything is credited, so an unknown mode never leaves the rewards half paid.
    default: throw Engine::NotSupportedError("Invalid extraction game mode!");
    }
}

void ExtractionGameOverState::Credit(const char* currencyId, int amount) {
    // A run without a given currency makes no grant at all, instead of one of zero.
    if (amount <= 0) return;
    CurrencyManager->GotFreeCurrency(currencyId, amount, "extraction-complete", {},
                                     ExtractionModeManager->LiveOpsEventId().value_or(""));
}

void ExtractionGameOverState::PlayCharacterGameOverAnimation() {
    // The pose depends on the ride selected in the collection, and ResetTransport reads the same
    // selection to undo it.
    PoseCharacterForGameOver(TransportMetaCollectionManager->SelectedTransport->TransportType, false);
}

void ExtractionGameOverState::OnCharacterShow() {
    ShowCharacterForGameOver();
}

void ExtractionGameOverState::ResetTransport() {
    // Every transport type needs its own case. One added to the enum but not here would throw as
    // the player leaves the screen, before the rest of OnExit has run.
    switch (const TransportType transport = TransportMetaCollectionManager->SelectedTransport->TransportType) {
    case TransportType::None: break;
    case TransportType::Skate: {
        CharacterPropsController& props = *CharacterManager->SelectedCharacter->CharacterPropsController();
        props.EndSkateBoardingImmediately();
        // Ending the ride is not enough for the skateboard, whose attach transform is also set
        // back to the regular one. The bicycle has no such second step.
        props.SkateboardController->UseRegularAttachTransform();
        break;
    }
    case TransportType::Bicycle:
        CharacterManager->SelectedCharacter->CharacterPropsController()->EndBicyclingImmediately();
        break;
    default: ThrowUnknown(transport);
    }
}

} // namespace Korvalen::Brisklane
