/*
 * Creates, finds, places, steps and destroys the character instances of the scene.
 * _loadedCharacters holds the owning pointers and callers receive Refs to them, so an instance
 * lasts until DestroyCharacter takes it out of the list. LoadOrRepositionCharacter looks for a
 * fitting instance through Find and falls back on LoadNewCharacter. OnUpdate and OnLateUpdate
 * share StepActiveCharacters, which picks the clock for each character. Init must run before the
 * selected character is given props, because it creates the shared set.
 */
#include "meta/collection/Character3DManager.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRimLightController.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/RunCrashFreeze.h"

namespace Korvalen::Brisklane {
namespace {

// Animation and rim light may be missing and are then passed over, but the model itself must be
// there.
void DressAsBot(const CharacterInstance& bot) {
    bot.CharacterAnimationEvents->AudioEnabled = false;
    // A rival that the camera has passed is never looked back at: its pose waits until one could show it.
    if (const auto& model = bot.CharacterData; model->Animation) {
        model->Animation->SkipsUnseenPoses = true;
        model->Animation->CullingCentre = model->PlayerGraphics;
    }

    const auto rimLight = bot.CharacterData->RimLightController;
    // Only race bots are tinted, each with the overlay colour of its own customization.
    if (bot.BotType != BotType::Race || !rimLight) return;
    rimLight->RimColor = bot.CharacterCustomizationData->BotOverlayColor;
    rimLight->InstantiateMaterials();
    rimLight->EnableRimLight();
}

void AttachProps(CharacterInstance& character, const Ref<CharacterPropsController>& props) {
    character.AttachPropsController(props);
    // The shared props may come from a character that was using some transport, so they start
    // again with none.
    props->Reset(TransportType::None);
}

} // namespace

void Character3DManager::Init() {
    CharacterPropsController = CreateProps();
}

Ref<Engine::Transform> Character3DManager::SceneRoot() const {
    // Without a game state manager the parent is null, and new characters and props are created
    // with that.
    return GameStateManager ? GameStateManager->MainTransform : nullptr;
}

Ref<CharacterPropsController> Character3DManager::CreateProps() const {
    const Ref<Brisklane::CharacterPropsController> original =
        Engine::Assets::Load<Brisklane::CharacterPropsController>(CharacterPropsPath);
    if (!original) throw Engine::ArgumentError("Failed to load CharacterPropsController");

    const auto props = Engine::Instantiate(original, SceneRoot());
    // Switched on explicitly, so that it does not matter whether the stored original is inactive.
    props->Owner().SetActive(true);
    return props;
}

Ref<CharacterInstance> Character3DManager::LoadNewCharacter(std::string_view id, BotType botType,
                                                            std::optional<Vector3> position, bool lowFidelity) {
    // The id must be in the character list, since the result is dereferenced without a check.
    CharacterData& character = *CharacterList->GetById(id);
    _loadedCharacters.push_back(std::make_shared<CharacterInstance>(character, botType, lowFidelity, SceneRoot()));
    const Ref<CharacterInstance> instance = _loadedCharacters.back().get();
    // The run is handed over before the character is activated, so that its clips have it from
    // their first step.
    instance->SetRun(CharacterRun);

    if (position) {
        SetCharacterPosition(instance, *position);
    } else {
        // Without a position the model goes to the origin with its rotation and scale reset; a
        // given position changes the position alone.
        ResetCharacterPosition(instance);
    }
    ActivateCharacter(instance);
    if (instance->IsBot()) DressAsBot(*instance);
    return instance;
}

Ref<CharacterInstance> Character3DManager::LoadOrRepositionCharacter(std::string_view id,
                                                                     std::optional<Vector3> position, BotType botType,
                                                                     bool lowFidelity) {
    // The search below must use the fidelity that can really be loaded. If a low one is asked for
    // and the character has none, this is false and the full instance is found; searching for the
    // low one would miss it and load another copy at every call.
    const bool isLowFidelity = CanLoadLowFidelity(id, lowFidelity);
    const auto loaded = Find(id, isLowFidelity, CharacterInstance::IsCharacterBot(botType));
    // Find compares only whether the instance is a bot, not which type of bot. A reused one is not
    // dressed again and keeps what it got when it was loaded.
    if (!loaded || !IsSharedBotType(botType)) return LoadNewCharacter(id, botType, position, isLowFidelity);

    RepositionCharacter(loaded, position);
    return loaded;
}

void Character3DManager::RepositionCharacter(const Ref<CharacterInstance>& instance, std::optional<Vector3> position) {
    // Without a position none is set here, whereas a newly loaded character goes to the origin.
    if (position) SetCharacterPosition(instance, *position);
    ActivateCharacter(instance);
    instance->Reset();
}

Ref<CharacterInstance> Character3DManager::DuplicateSelectedCharacterInstance(bool lowFidelity) {
    // Adds another instance even though one with this id is loaded. Searches return the earliest
    // match, so an older instance of the same fidelity is still found before the duplicate.
    return LoadNewCharacter(CharacterManager->GetSelectedCharacterId(), BotType::None, std::nullopt, lowFidelity);
}

Ref<CharacterInstance> Character3DManager::Find(std::string_view id, bool lowFidelity, bool isBot) const {
    for (const auto& instance : _loadedCharacters) {
        if (instance->GetCustomization().Id == id && instance->IsLowFidelity == lowFidelity &&
            instance->IsBot() == isBot)
            return instance.get();
    }
    return nullptr;
}

Ref<CharacterInstance> Character3DManager::GetCharacterInstance(std::string_view id, bool lowFidelity) const {
    const auto player = Find(id, lowFidelity, false);
    return player ? player : Find(id, lowFidelity, true);
}

bool Character3DManager::IsCharacterLoaded(std::string_view id, bool lowFidelity) const {
    return GetCharacterInstance(id, lowFidelity) != nullptr;
}

bool Character3DManager::CanLoadLowFidelity(std::string_view id, bool lowFidelity) const {
    return CharacterInstance::HasValidLowFidelityCharacter(*CharacterList->GetById(id), lowFidelity);
}

Ref<CharacterInstance> Character3DManager::GetSelectedCharacter() const {
    return CharacterManager->SelectedCharacter;
}

std::vector<Ref<CharacterInstance>> Character3DManager::LoadedCharacters() const {
    std::vector<Ref<CharacterInstance>> characters;
    for (const auto& instance : _loadedCharacters) characters.emplace_back(instance.get());
    return characters;
}

std::vector<Ref<CharacterInstance>> Character3DManager::GetLoadedBotInstances() const {
    auto bots = LoadedCharacters();
    // Works on the fresh vector that LoadedCharacters returned, so the manager's own list keeps
    // its players.
    std::erase_if(bots, [](const Ref<CharacterInstance>& instance) { return !instance->IsBot(); });
    return bots;
}

void Character3DManager::SetCharacterPosition(const Ref<CharacterInstance>& instance, Vector3 position) {
    instance->CharacterData->GetTransform().SetLocalPosition(position);
}

void Character3DManager::SetSelectedCharacterPosition(Vector3 position) {
    // A character must be selected, because its model is used without a check.
    SetCharacterPosition(GetSelectedCharacter(), position);
}

void Character3DManager::ResetCharacterPosition(const Ref<CharacterInstance>& instance) {
    if (!instance) throw Engine::ArgumentError("instance");

    Engine::Transform& model = instance->CharacterData->GetTransform();
    model.SetLocalPosition(Math::Zero);
    model.SetLocalRotation(Math::Identity);
    model.SetLocalScale(Math::One);
}

// A null instance is ignored here, while ResetCharacterPosition throws for one. The model and the
// animation state machine have separate owners, so both are switched together; IsCharacterActive
// looks at the model alone.
void Character3DManager::SetCharacterActive(const Ref<CharacterInstance>& instance, bool active) {
    if (!instance) return;
    instance->CharacterData->Owner().SetActive(active);
    instance->AnimationStateMachine->Owner().SetActive(active);
}

void Character3DManager::ActivateAllCharacters() {
    for (const auto& instance : LoadedCharacters()) ActivateCharacter(instance);
}

void Character3DManager::DeactivateAllCharacters() {
    for (const auto& instance : LoadedCharacters()) DeactivateCharacter(instance);
}

bool Character3DManager::IsCharacterActive(const Ref<CharacterInstance>& instance) const {
    return instance && instance->CharacterData && instance->CharacterData->IsActiveAndEnabled();
}

void Character3DManager::AttachPropsToSelectedCharacter() {
    AttachProps(*GetSelectedCharacter(), CharacterPropsController);
}

void Character3DManager::RemovePropsFromSelectedCharacter() {
    if (const auto selected = GetSelectedCharacter()) selected->DetachPropsController();
}

void Character3DManager::SpawnPropsControllerToCharacterInstance(const Ref<CharacterInstance>& instance) {
    AttachProps(*instance, CreateProps());
}

void Character3DManager::DestroyCharacter(Ref<CharacterInstance> instance) {
    // Kept as a plain pointer because the Ref may no longer lead to the character once it is
    // destroyed; afterwards it serves only for comparison.
    CharacterInstance* character = instance.Get();
    if (!character) return;

    character->Destroy();
    // Comes after Destroy, since the list may hold the last owning pointer. During a step
    // _stepping holds another, so a character that destroys itself stays in memory until the pass
    // ends.
    std::erase_if(_loadedCharacters, [character](const auto& loaded) { return loaded.get() == character; });
}

void Character3DManager::DestroyBots() {
    // The bots are walked in a separate vector, so DestroyCharacter can shorten _loadedCharacters
    // meanwhile.
    for (const auto& bot : GetLoadedBotInstances()) DestroyCharacter(bot);
}

void Character3DManager::OnUpdate() {
    StepActiveCharacters(&CharacterInstance::OnUpdate);
    Animation::AnimationManager::Update();
}

void Character3DManager::OnLateUpdate() {
    StepActiveCharacters(&CharacterInstance::OnLateUpdate);
}

void Character3DManager::StepActiveCharacters(void (CharacterInstance::*step)(float)) {
    // Worked out once for the whole pass; without a game state manager it counts as outside the
    // run.
    const bool isInRunner =
        GameStateManager && IsState(GameStateManager->CurrentState(), GameStateManager->RunnerState);
    // Characters loaded during the pass join only _loadedCharacters and get their first step in
    // the next one. A step must not start another pass, as that would replace this list while it
    // is being walked.
    _stepping = _loadedCharacters;
    for (const auto& instance : _stepping) {
        // Asked just before each step, so a character that an earlier one has switched off in this
        // pass is skipped.
        if (IsCharacterActive(instance.get())) std::invoke(step, *instance, GetDeltaTime(*instance, isInRunner));
    }
    // Lets go of the characters destroyed during the pass, which this list may be the last to own.
    _stepping.clear();
}

float Character3DManager::GetDeltaTime(const CharacterInstance& instance, bool isInRunner) const {
    if (!isInRunner) return Engine::Time::Delta();

    // If game time stands still in a frame of 0.02 seconds, a character that plays through the
    // crash freeze gets 0.02 and the others get 0.
    return RunnerManager->PlaysThroughCrashFreeze(instance) ? Engine::Time::Delta() : GameTime::DeltaTime();
}

void Character3DManager::SetAnimationSelectionAction(const Ref<CharacterInstance>& character, bool firstSet) {
    MainCharacterAnimationController& animation = *character->MainCharacterAnimationController;
    // The start action is chosen before playing is switched on. Without firstSet the action chosen
    // earlier stays in place.
    if (firstSet) animation.SetAnimationSelectionAction(MainCharacterAnimationController::SelectionAction::Start);
    animation.SetAnimationPlaySelectionAction(true);
}

} // namespace Korvalen::Brisklane
