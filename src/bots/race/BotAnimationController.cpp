/*
 * Most calls go straight to the bound MainCharacterAnimationController, so StartRun has to come
 * first. Actions that a vehicle or the rope must also hear of pass through SetAnimationAction,
 * which hands them on to the active power-up's controller and starts the rope's outro when an
 * arena stage ends. The character sends its own events back: a changed state sets the pace of a
 * lane change, and the start and end of the intro switch IsInIntroAnimation. OnUpdate reads that
 * flag and IsRopeOutroActive to decide what to move on in a frame.
 */
#include "bots/race/BotAnimationController.h"

#include "animation/clips/AnimationManager.h"
#include "character/model/CharacterInstance.h"
#include "character/props/AirplaneController.h"
#include "character/props/CharacterPropsController.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/CharacterHitStarsController.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/sequences/IntroController.h"

namespace Korvalen::Brisklane {
namespace {

using FightAction = MainCharacterAnimationController::FightAction;

// A bit to test in a state's AttributeMask, not an index; a state may carry other bits beside it.
constexpr int LaneChangeAttribute = 8;
/// The running speeds between which a lane change's clip speeds up.
constexpr float SlowRunning = 12, FastRunning = 36;

// A null state counts as no lane change, so a layer's previous state can be passed in unchecked.
bool IsLaneChange(const Animation::MachineState* state) {
    return state && (state->AttributeMask & LaneChangeAttribute) != 0;
}

// Taking the handler off before adding it leaves one subscription however often a run starts on
// the same character. With the add alone, a second StartRun would have each handler run twice per
// event.
template <class... Args, class Method>
void SubscribeOnce(Event<Args...>& event, BotAnimationController* subscriber, Method method) {
    event.Remove(subscriber, method);
    event.Add(subscriber, method);
}

} // namespace

// Covers the references and speeds that are set up before a run. What StartRun binds from the
// character is left out, since it is found anew for each run.
DESCRIBE(BotAnimationController, Engine::Component) {
    FIELD(CharacterHitStarsController);
    FIELD(BotPathKinematics);
    FIELD(IntroController);
    FIELD(GameController);
    FIELD(MinAnimationChangeLaneSpeed);
    FIELD(MaxAnimationChangeLaneSpeed);
}

void BotAnimationController::Init(const Ref<Brisklane::GameController>& game,
                                  const Ref<Brisklane::IntroController>& intro) {
    GameController = game;
    IntroController = intro;
}

// A run

void BotAnimationController::StartRun(const Ref<CharacterInstance>& character, Vector3 startPosition,
                                      Brisklane::IntroType introType, int introIndex) {
    // Both are set ahead of the calls below: SetUpRope takes the rope from CharacterData, and
    // Reset works on the state machine of the animation controller.
    MainCharacterAnimationController = character->MainCharacterAnimationController;
    CharacterData = character->CharacterData;
    SetUpRope();

    using Self = BotAnimationController;
    CharacterAnimationEvents& events = *character->CharacterAnimationEvents;
    SubscribeOnce(character->AnimationStateMachine->Callbacks.OnPostStateChangeEvent, this,
                  &Self::OnPostStateChangeEvent);
    SubscribeOnce(events.OnIntroPreStart, this, &Self::OnIntroPreStart);
    SubscribeOnce(events.OnIntroStart, this, &Self::OnIntroStart);
    SubscribeOnce(events.OnIntroEnd, this, &Self::OnIntroEnd);
    SubscribeOnce(events.OnObstacleArenaBotOutroAnimationEnd, this, &Self::OnObstacleArenaBotOutroAnimationEnd);

    // Comes after the subscriptions, so that events raised by the opening action already find
    // their handlers.
    Reset(startPosition, introType, introIndex);
}

void BotAnimationController::Reset(Vector3, Brisklane::IntroType introType, int introIndex) {
    // Kept for OnIntroPreStart, which picks the intro clip by IntroIndex once the character
    // announces its intro.
    IntroType = introType;
    IntroIndex = introIndex;
    Animation::AnimationStateMachineOld& machine = *MainCharacterAnimationController->AnimationStateMachine;
    machine.Speed = 1;
    if (introType != Brisklane::IntroType::None) {
        SetAnimationAction(Action::Intro);
    } else {
        // Without an intro the machine starts over, and does so before the action is set, so that
        // Start lands on a fresh machine. With an intro it is left as it stands.
        machine.Reset();
        SetAnimationAction(Action::Start);
    }
    if (IntroController) IntroController->Reset();
    // Puts away a rope that an earlier stage's outro may have left showing.
    StopRopeOutro();
}

// Clears what is visible, but leaves the character bound and the events subscribed; the next
// StartRun replaces both.
void BotAnimationController::EndRun() {
    HideAllProps();
    StopRopeOutro();
}

void BotAnimationController::OnUpdate(const Ref<CameraFollowPlayer>& camera) {
    // In the air means not near the ground, so the small gaps that the kinematics still count as
    // near do not set off the air animation.
    MainCharacterAnimationController->SetAnimationInAir(!BotPathKinematics->IsNearGround);
    if (IsInIntroAnimation) {
        // The clip is the clock of the intro: the camera's blend and the intro controller both
        // follow its share played, so they cannot drift apart. Halfway through, both get 0.5.
        const float progress =
            MainCharacterAnimationController->AnimationStateMachine->GetLayerCurrentNormalizedTime(0);
        if (camera) camera->BlendFromCameraFactor = progress;
        IntroController->SetNormalizedTime(progress);
        MainCharacterAnimationController->SetIntroAnimationTime(GameTime::DeltaTime());
    }
    // SetUpRope turns off the rope machine's own time, so the rope stands still unless it is
    // stepped here.
    if (IsRopeOutroActive) RopeASM->CustomUpdate(GameTime::DeltaTime());
}

// Actions

void BotAnimationController::SetAnimationAction(Action action) {
    if (!MainCharacterAnimationController) return;
    MainCharacterAnimationController->SetAnimationAction(action);
    // Tied to the action itself, so whoever ends the arena stage through this method gets the rope
    // as well.
    if (action == Action::ObstacleArenaRunEnd) StartRopeOutro();
    // The action crosses over as its plain number, so renumbering the Action values changes what
    // the power-up's controller receives.
    if (ActivePowerUpAnimationController)
        ActivePowerUpAnimationController->SetAnimationAction(static_cast<int>(action));
}

// Passing null stops the forwarding in SetAnimationAction.
void BotAnimationController::SetActivePowerUpAnimationController(const Ref<AirplaneAnimationController>& controller) {
    ActivePowerUpAnimationController = controller;
}

void BotAnimationController::SetObstacleArenaParameters() {
    MainCharacterAnimationController->SetIsBot(true);
    MainCharacterAnimationController->SetIsObstacleArenaCelebrate(false);
}

void BotAnimationController::HideAllProps() {
    if (const auto& props = MainCharacterAnimationController->CharacterPropsController)
        props->Reset(TransportType::None);
}

void BotAnimationController::SetAnimationBucket(bool earsHidden) {
    MainCharacterAnimationController->SetAnimationBucket(earsHidden);
}

// The power-up's controller hears of the hit, but which part was hit goes to the character alone.
void BotAnimationController::Hit(HitAction hitAction) {
    SetAnimationAction(Action::Hit);
    MainCharacterAnimationController->SetAnimationHitAction(hitAction);
}

void BotAnimationController::OnNearMissStart(CollideType collideType) {
    // The character reels away from the side that was clipped.
    if (collideType == CollideType::ClipSideRight) return OnSideHitLeft();
    if (collideType == CollideType::ClipSideLeft) return OnSideHitRight();
    // A collision of another type than the two side clips counts as a hit on the feet.
    OnFeetHit();
}

// The flag stays set while OnJetPackFadeStart and OnJetPackOutroStart change the action, and falls
// in OnJetPackEnd. It goes up before Boost, so the machine has it when the action arrives.
void BotAnimationController::OnJetPackStart() {
    MainCharacterAnimationController->SetAnimationJetPack(true);
    SetAnimationAction(Action::Boost);
}

void BotAnimationController::OnJetPackEnd() {
    MainCharacterAnimationController->SetAnimationJetPack(false);
}

void BotAnimationController::OnFightStart() {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightStart);
}

void BotAnimationController::OnFightHit(int fightIndex) {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightHit);
    MainCharacterAnimationController->SetFightIndex(fightIndex);
}

// The fight index serves two ends: OnFightHit chooses a hit with it, and here it tells a perfect
// end, 1, from a plain one, 0. After OnFightHit(2), a perfect end overwrites the 2 with 1.
void BotAnimationController::OnFightEnd(bool perfectEnd) {
    MainCharacterAnimationController->TrigerFightAction(FightAction::FightEnd);
    MainCharacterAnimationController->SetFightIndex(perfectEnd ? 1 : 0);
    HideAllProps();
}

void BotAnimationController::OnSubwayStart() {
    // Straight to the character: a vehicle does not go down with it, and this is no end of a stage.
    MainCharacterAnimationController->SetAnimationAction(Action::Subway);
    HideAllProps();
}

void BotAnimationController::OnSubwayAscendEnd() {
    MainCharacterAnimationController->SetAnimationLookBack();
}

void BotAnimationController::OnWobbleStart(bool) {
    MainCharacterAnimationController->SetAnimationWobble(true);
    CharacterHitStarsController->StartHitStarsAnimation(CharacterData, true);
}

// BotPathKinematics calls this when the wobble's time runs out and when its ResetWobble cuts a
// wobble short.
void BotAnimationController::OnWobbleEnd() {
    MainCharacterAnimationController->SetAnimationWobble(false);
    CharacterHitStarsController->StopHitStarsAnimation();
}

// The two checks are independent, so the stars stop even when no character is bound.
void BotAnimationController::ForceStopWobble() {
    if (MainCharacterAnimationController) MainCharacterAnimationController->SetAnimationWobble(false);
    if (CharacterHitStarsController) CharacterHitStarsController->StopHitStarsAnimation();
}

// The lane changes' pace and the intro

void BotAnimationController::OnPostStateChangeEvent(int layerIndex, int, int) {
    if (layerIndex != 0 || !MainCharacterAnimationController) return;
    Animation::MachineLayer& layer = MainCharacterAnimationController->AnimationStateMachine->Layers.at(0);
    // Entering another kind of state leaves speed and time alone. When one lane change breaks off
    // another at 0.3 of its clip, the new one starts at 0.7, which keeps the body from snapping
    // across.
    if (!IsLaneChange(layer.CurrentState)) return;

    // With the default speeds, running at 12 or slower gives 0.8, 24 gives 0.5 of the way and so
    // 0.95, and 36 or faster gives 1.1.
    const float pace = Math::Clamp01(Math::InverseLerp(SlowRunning, FastRunning, BotPathKinematics->CurrentSpeed));
    // Written to the state on entry and not touched again until the next lane change, so a bot
    // that speeds up halfway finishes at the pace it began with.
    layer.CurrentState->Speed = Math::Lerp(MinAnimationChangeLaneSpeed, MaxAnimationChangeLaneSpeed, pace);
    // A change that cuts another short starts at the mirror image of where that one had got to.
    if (IsLaneChange(layer.PreviousState)) layer.CurrentNormalizedTime = 1 - layer.PreviousNormalizedTime;
}

void BotAnimationController::OnIntroPreStart() {
    MainCharacterAnimationController->SetAnimationMultiplayerIntro(true);
    MainCharacterAnimationController->SetAnimationWorldLoaded(true);
    MainCharacterAnimationController->SetAnimationIntroAnimationIndex(IntroIndex);
    // Gives the intro its first step of time; OnUpdate goes on from there once OnIntroStart has
    // set the flag.
    MainCharacterAnimationController->SetIntroAnimationTime(GameTime::DeltaTime());
}

void BotAnimationController::OnIntroEnd() {
    // Lowered before the game is told, so that nothing the game does in answer finds the intro
    // still running.
    IsInIntroAnimation = false;
    GameController->OnIntroEnd();
}

// The end of the clip, not a timer, tells the game's mode that the bot's outro is over.
void BotAnimationController::OnObstacleArenaBotOutroAnimationEnd() {
    GameController->ModeState().OnBotOutroAnimationEnd();
}

// The arena bot's rope

void BotAnimationController::SetUpRope() {
    // Whatever belonged to the last character's rope goes first, since the next one may have none.
    // An index of -1 means no such parameter.
    _ropeClips.clear();
    RopeStartParameterIndex = IsBotParameterIndex = -1;
    RopeObject = CharacterData ? CharacterData->RopeObject : nullptr;
    RopeASM = CharacterData ? CharacterData->RopeASM : nullptr;
    if (RopeObject) RopeObject->SetActive(false);
    if (!RopeASM) return;

    Animation::AnimationStateMachineHelper::PreloadAllGameStateAnimations(*RopeASM, _ropeClips);
    // Answers from the clips loaded above, so the outro need not load them when it starts; a name
    // not among them is loaded on request. The callback captures this controller and must not be
    // called after it is gone.
    RopeASM->Callbacks.OnLoadAnimationClipInfo = [this](const std::string& name,
                                                        Animation::MachineState::PriorityEnum priority) {
        const auto preloaded = _ropeClips.find(name);
        if (preloaded != _ropeClips.end()) return preloaded->second;
        return Animation::AnimationManager::LoadFromResources(
            name, Animation::MachineState::GetPlayScoreFromStatePriority(priority));
    };
    RopeASM->UpdateTime = false;
    RopeStartParameterIndex = RopeASM->FindParameterIndex(RopeStartParameter);
    IsBotParameterIndex = RopeASM->FindParameterIndex(RopeIsBotParameter);
}

void BotAnimationController::StartRopeOutro() {
    // Without a machine or a start trigger the rope stays hidden and the character plays its outro
    // alone.
    if (!RopeASM || RopeStartParameterIndex < 0) return;
    if (RopeObject && !RopeObject->IsActiveSelf()) RopeObject->SetActive(true);
    // The reset precedes the parameters, so it cannot wipe them. The zero-length update then lets
    // the machine act on the trigger in this frame, without moving its time on.
    RopeASM->Reset();
    if (IsBotParameterIndex >= 0) RopeASM->SetBoolParameter(IsBotParameterIndex, true);
    RopeASM->SetBoolTriggerParameter(RopeStartParameterIndex);
    RopeASM->CustomUpdate(0);
    IsRopeOutroActive = true;
}

// The rope's machine keeps its last state; StartRopeOutro resets it before the next use.
void BotAnimationController::StopRopeOutro() {
    IsRopeOutroActive = false;
    if (RopeObject && RopeObject->IsActiveSelf()) RopeObject->SetActive(false);
}

} // namespace Korvalen::Brisklane
