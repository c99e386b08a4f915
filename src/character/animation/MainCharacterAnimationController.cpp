/*
 * Drives a character's animation state machine through typed parameters and keeps props, add-ons
 * and shadow in step with it. Init has to come first: it resolves parameter names to indices,
 * which the setters then use. Starting or ending a ride or suit combines a state machine action, a
 * call to CharacterPropsController and often a change to the model, reached through
 * CharacterAnimationEvents. Calls also come back the other way, when clip events ask for the time
 * or index of the layer being processed. Most ride and suit methods require a props controller,
 * while OnUpdate and the wobble accept its absence.
 */
#include "character/animation/MainCharacterAnimationController.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/CharacterRun.h"
#include "character/model/Character3DReference.h"
#include "character/model/OutfitAddOns.h"
#include "character/props/CharacterPropsController.h"
#include "character/props/SwimGearController.h"
#include "character/props/transports/BicycleController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/math/Random.h"

namespace Korvalen::Brisklane {

// clang-format off
DESCRIBE_ENUM(MainCharacterAnimationController::Parameter,
    Action, HitAction, InAir, BuildAction, SelectionAction, SelectionCurrent, JetPack, Wobble, CharacterIndex,
    BaseLayerAttributes, WorldLoaded, IntroAnimationIndex, Checkpoint, BallKick, BallJumpKick, BallGroundKick,
    YardUnlock, Bucket, GameOverRecord, PlayIdleActions, CustomizationIndex, TutorialAction, FightAction,
    FightIndex, BananaSlip, LookBack, LookBackSupported, IntroAnimationTime, PlaySelectionAction, RacePlace,
    RaceAction, MultiplayerIntro, MultiplayerSearch, BoardingAction, WingsuitAction, CartAction, CartEnabled,
    SwimAction, SpacesuitAction, SummerSportsAction, SnakeOffAction, BicycleAction, BicycleEnabled,
    HasSelectedTransport, SelectedTransport, IsBot, IsObstacleArenaCelebrate);
// clang-format on

void MainCharacterAnimationController::Init(const Ref<Animation::AnimationStateMachineOld>& animationStateMachine,
                                            const Ref<Brisklane::CharacterAnimationEvents>& characterAnimationEvents) {
    // Both references are kept because later calls need them: the machine for every parameter
    // write, the events for the model, the glasses and the run.
    AnimationStateMachine = animationStateMachine;
    CharacterAnimationEvents = characterAnimationEvents;

    Animation::AnimationStateMachineOld& machine = *AnimationStateMachine;
    // Indices are appended in enum order, giving each parameter one slot. Init should run once per
    // controller, since a second call would append another set and subscribe the callback again.
    for (const Parameter parameter : Engine::EnumValues<Parameter>())
        _parameterIndices.push_back(machine.FindParameterIndex(Engine::EnumName(parameter)));
    // Each layer has its own time and index parameters, named by number: layer 0 uses
    // AnimationTime_0 and AnimationIndex_0. Raising LayerCount means the machine needs parameters
    // for the added layers too.
    for (int layer = 0; layer < LayerCount; ++layer) {
        _parameterAnimationTimeIndices[layer] = machine.FindParameterIndex(fmt::format("AnimationTime_{}", layer));
        _parameterAnimationIndexIndices[layer] = machine.FindParameterIndex(fmt::format("AnimationIndex_{}", layer));
    }
    // Subscribed after the lookups, because the handler writes a parameter and needs its index to
    // be resolved.
    machine.Callbacks.OnPostStateChangeEvent.Add(this, &MainCharacterAnimationController::OnPostStateChangeEvent);
}

// The state machine advances before the props, so props update after any state change of the same
// frame. A character without props still animates.
void MainCharacterAnimationController::OnUpdate(float deltaTime) {
    AnimationStateMachine->CustomUpdate(deltaTime);
    if (CharacterPropsController) CharacterPropsController->OnUpdate(deltaTime);
}

void MainCharacterAnimationController::Reset() {
    AnimationStateMachine->Reset();
    CharacterAnimationEvents->Reset();
}

// Copies the attribute mask of the base layer's new state into a parameter, which makes it
// readable like any other parameter. Changes on other layers are ignored, so the value describes
// layer 0 alone.
void MainCharacterAnimationController::OnPostStateChangeEvent(int layerIndex, int, int) {
    if (layerIndex == 0) SetInt(Parameter::BaseLayerAttributes, AnimationStateMachine->GetLayerStateAttributeMask(0));
}

void MainCharacterAnimationController::SetBool(Parameter parameter, bool value) {
    AnimationStateMachine->SetBoolParameter(IndexOf(parameter), value);
}

void MainCharacterAnimationController::SetInt(Parameter parameter, int value) {
    AnimationStateMachine->SetIntParameter(IndexOf(parameter), value);
}

// Sets a trigger rather than a lasting bool. ResetAnimationBallKick shows how one can be withdrawn
// before it is used.
void MainCharacterAnimationController::Trigger(Parameter parameter) {
    AnimationStateMachine->SetBoolTriggerParameter(IndexOf(parameter));
}

void MainCharacterAnimationController::SetAnimationCharacter(int index, int customizationIndex) {
    SetInt(Parameter::CharacterIndex, index);
    SetInt(Parameter::CustomizationIndex, customizationIndex);
}

void MainCharacterAnimationController::SetRandomRaceAction() {
    SetInt(Parameter::RaceAction, Engine::Random::Range(1, 100));
}

// Works on two levels: Action selects the group, then the trigger selects the move inside it.
// Sending the trigger alone would leave Action at its former value. SetAnimationSnakeOffAction
// follows the same pattern.
void MainCharacterAnimationController::SetAnimationSummerSportsAction(SummerSportsAction action) {
    SetAnimationAction(Action::SummerSports);
    Trigger(Parameter::SummerSportsAction, action);
}

void MainCharacterAnimationController::SetAnimationSnakeOffAction(SnakeOffAction action) {
    SetAnimationAction(Action::SnakeOff);
    Trigger(Parameter::SnakeOffAction, action);
}

// For triggers outside the Parameter enum. The name is looked up on each call, and a negative
// index means that the machine has no such parameter, in which case the call does nothing.
void MainCharacterAnimationController::SetCustomTrigger(std::string_view name) {
    const int parameter = AnimationStateMachine->FindParameterIndex(name);
    if (parameter >= 0) AnimationStateMachine->SetBoolTriggerParameter(parameter);
}

void MainCharacterAnimationController::SetCustomTriggerIndex(std::string_view name, int index) {
    const int parameter = AnimationStateMachine->FindParameterIndex(name);
    if (parameter >= 0) AnimationStateMachine->SetIntTriggerParameter(parameter, index);
}

// Writes the share of the base layer's clip that is left after taking off deltaTime: with a length
// of 2 and a deltaTime of 0.5 it is (2 - 0.5) / 2 = 0.75. The result is not clamped, so a
// deltaTime above the length gives a negative share.
void MainCharacterAnimationController::SetIntroAnimationTime(float deltaTime) {
    float time = 0, length = 0;
    AnimationStateMachine->GetLayerAnimationTime(0, time, length);
    // A length of zero would divide by zero, so the share is then 1.
    const float share = length > 0 ? (length - deltaTime) / length : 1;
    AnimationStateMachine->SetFloatParameter(IndexOf(Parameter::IntroAnimationTime), share);
}

// Translates the game's transport type into the state machine's own enum, so the two can be
// numbered independently. A new transport type needs a case here, or selecting it throws.
void MainCharacterAnimationController::SetSelectedTransport(TransportType selectedTransportType) {
    switch (selectedTransportType) {
    case TransportType::None: return SetSelectedTransport(Transport::None);
    case TransportType::Bicycle: return SetSelectedTransport(Transport::Bicycle);
    case TransportType::Skate: return SetSelectedTransport(Transport::Skate);
    }
    throw Engine::OutOfRangeError("selectedTransportType");
}

// The bicycle is animated separately from its rider, so the wobble is passed to both. Without
// props or an attached bicycle only the rider's parameter changes.
void MainCharacterAnimationController::SetAnimationWobble(bool enable) {
    SetBool(Parameter::Wobble, enable);
    if (CharacterPropsController && CharacterPropsController->IsBicycleAttached)
        CharacterPropsController->BicycleController->BicycleWobble(enable);
}

void MainCharacterAnimationController::ResetAnimationBallKick() {
    AnimationStateMachine->ResetTriggerParameter(IndexOf(Parameter::BallKick));
}

// Sends the same number to the character and the props so that both play the same move. The enum's
// values therefore have to agree with what the props expect. SetFightIndex keeps the two together
// in the same way.
void MainCharacterAnimationController::TrigerFightAction(FightAction fightAction) {
    Trigger(Parameter::FightAction, fightAction);
    CharacterPropsController->TriggerFightAction(static_cast<int>(fightAction));
}

void MainCharacterAnimationController::SetFightIndex(int index) {
    Trigger(Parameter::FightIndex, index);
    CharacterPropsController->SetFightIndex(index);
}

void MainCharacterAnimationController::Pause() {
    CharacterPropsController->Pause();
}

void MainCharacterAnimationController::Resume() {
    CharacterPropsController->Resume();
    // Sends the bicycle flag again from the props' state, so that the parameter agrees with what
    // is really attached after the pause.
    SetAnimationBicycleEnabled(CharacterPropsController->IsBicycleAttached);
}

void MainCharacterAnimationController::EndRun(TransportType transportType) {
    CharacterPropsController->Reset(transportType);
}

// Writes to the time parameter of the layer the machine is currently on. Layers from LayerCount
// upwards have no such parameter and are skipped.
void MainCharacterAnimationController::SetAnimationTime(float time) {
    const int layer = AnimationStateMachine->CurrentLayerIndex;
    if (layer < LayerCount) AnimationStateMachine->SetFloatParameter(_parameterAnimationTimeIndices[layer], time);
}

void MainCharacterAnimationController::SetAnimationIndex(int index) {
    SetAnimationIndexForLayer(index, AnimationStateMachine->CurrentLayerIndex);
}

// Takes the layer explicitly, for callers that are not inside that layer's processing. A layer
// outside 0 to LayerCount - 1 is ignored, which also protects the array access.
void MainCharacterAnimationController::SetAnimationIndexForLayer(int index, int layer) {
    if (layer >= 0 && layer < LayerCount)
        AnimationStateMachine->SetIntParameter(_parameterAnimationIndexIndices[layer], index);
}

// Returns a reference, so writes go straight to the machine's layer. It refers to whichever layer
// is current at the moment of the call and should not be kept.
Animation::MachineLayer& MainCharacterAnimationController::CurrentLayer() const {
    return AnimationStateMachine->Layers.at(AnimationStateMachine->CurrentLayerIndex);
}

// Starts the new state at the mirrored point of the previous one: if that had reached 0.3, this
// one begins at 0.7. It suits a clip that runs the same motion backwards.
void MainCharacterAnimationController::InverseNormalizedTime() {
    CurrentLayer().CurrentNormalizedTime = 1 - CurrentLayer().PreviousNormalizedTime;
}

// Carries the position over unchanged, so 0.3 stays 0.3. As the time is normalized, clips of
// different length line up by share, not by seconds.
void MainCharacterAnimationController::ContinueNormalizedTime() {
    CurrentLayer().CurrentNormalizedTime = CurrentLayer().PreviousNormalizedTime;
}

// The props learn the kind of boarding before the action is sent, so variant choices made by the
// boarding states see the right flags. With both arguments false only the action is sent.
void MainCharacterAnimationController::StartBoarding(bool isSkateboarding, bool isSurfing) {
    if (isSkateboarding) CharacterPropsController->StartSkateboarding();
    if (isSurfing) CharacterPropsController->StartSurfing();
    SetBoardAction(BoardAction::BoardingStart);
}

// Skips the boarding action, so it attaches the board itself and goes to Start. StartBoarding does
// not attach one; AttachBoard is also open to clips as an event.
void MainCharacterAnimationController::StartSkateboardingImmediately() {
    CharacterPropsController->StartSkateboarding();
    CharacterAnimationEvents->AttachBoard();
    SetAnimationAction(Action::Start);
}

// The board is detached before boarding is stopped, and the shadow is switched on whether or not
// it had been hidden.
void MainCharacterAnimationController::EndBoarding() {
    SetBoardAction(BoardAction::BoardingEnd);
    CharacterPropsController->DetachBoard();
    CharacterPropsController->StopBoarding();
    ToggleShadow(true);
}

void MainCharacterAnimationController::SetBicycleAction(BicycleAction action) {
    SetAnimationAction(Action::Bicycle);
    SetAnimationBicycleAction(action);
}

// Plays the mounting action, whereas AttachBicycleImmediately goes to Start and uses the immediate
// props call. Both set the enabled flag, which DetachBicycle clears.
void MainCharacterAnimationController::AttachBicycle() {
    SetBicycleAction(BicycleAction::StartBicycle);
    SetAnimationBicycleEnabled(true);
    CharacterPropsController->StartBicycling();
}

void MainCharacterAnimationController::AttachBicycleImmediately() {
    SetAnimationAction(Action::Start);
    SetAnimationBicycleEnabled(true);
    CharacterPropsController->StartBicyclingImmediately();
}

void MainCharacterAnimationController::DetachBicycle() {
    SetBicycleAction(BicycleAction::StopBicycle);
    SetAnimationBicycleEnabled(false);
    CharacterPropsController->EndBicycling();
}

// The character's own shadow is hidden while the cart is attached. EndCart reverses all four
// steps, so additions here need their opposite there.
void MainCharacterAnimationController::StartCart() {
    ToggleShadow(false);
    SetCartAction(CartAction::StartCart);
    SetAnimationCartEnabled(true);
    CharacterPropsController->AttachCart();
}

void MainCharacterAnimationController::EndCart() {
    ToggleShadow(true);
    SetCartAction(CartAction::EndCart);
    SetAnimationCartEnabled(false);
    CharacterPropsController->DetachCart();
}

// Shared by wingsuit and spacesuit: hides skirt, shadow and glasses before the suit is attached.
// UndressFromSuit is its counterpart.
void MainCharacterAnimationController::DressForSuit() {
    ToggleSkirtAddOn(false);
    ToggleShadow(false);
    CharacterAnimationEvents->EnableGlasses(false);
}

void MainCharacterAnimationController::UndressFromSuit() {
    ToggleSkirtAddOn(true);
    ToggleShadow(true);
    // Glasses stay hidden if the run says that a helmet is on, as the two would otherwise show
    // together. Run must be assigned, because it is read without a check.
    const bool helmetOn = CharacterAnimationEvents->Run->HelmetOn();
    if (!helmetOn) CharacterAnimationEvents->EnableGlasses(true);
}

void MainCharacterAnimationController::StartWingsuit(bool helmetOn) {
    DressForSuit();
    SetWingsuitAction(WingsuitAction::StartWingsuit);
    CharacterPropsController->AttachWingsuit(helmetOn);
}

void MainCharacterAnimationController::EndWingsuit() {
    UndressFromSuit();
    SetWingsuitAction(WingsuitAction::EndWingsuit);
    CharacterPropsController->DetachWingsuit();
}

void MainCharacterAnimationController::StartSpacesuit(bool helmetOn) {
    DressForSuit();
    SetSpacesuitAction(SpacesuitAction::StartSpacesuit);
    CharacterPropsController->AttachSpacesuit(helmetOn);
}

void MainCharacterAnimationController::EndSpacesuit() {
    UndressFromSuit();
    SetSpacesuitAction(SpacesuitAction::EndSpacesuit);
    CharacterPropsController->DetachSpacesuit();
    // The laser gun is detached here as well, so that it does not outlast the suit it belongs to.
    CharacterPropsController->DetachSpaceLaserGun();
}

// Keeps the shadow visible but gives it the scale and colour set on the swim gear, and leaves the
// glasses alone, unlike the suits. The gear is read first, so the props must already hold a swim
// gear controller.
void MainCharacterAnimationController::StartSwim(bool helmetOn) {
    const SwimGearController& gear = *CharacterPropsController->SwimGearController;
    ToggleSkirtAddOn(false);
    SetShadowScaleAndColor(gear.CharacterShadowScale, gear.CharacterShadowColor);
    SetSwimAction(SwimAction::StartSwim);
    CharacterPropsController->AttachSwimGear(helmetOn);
}

void MainCharacterAnimationController::EndSwim() {
    ToggleSkirtAddOn(true);
    // Restores the shadow's own look; without this the character would keep the swim shadow on
    // land.
    ResetShadowScaleAndColor();
    SetSwimAction(SwimAction::EndSwim);
    CharacterPropsController->DetachSwimGear();
}

// The path to the model for all add-on and shadow changes below. It needs both Init and an
// assigned CharacterController, and checks neither.
Character3DReference& MainCharacterAnimationController::Model() const {
    return *CharacterAnimationEvents->CharacterController;
}

// The type restricts the change to skirt add-ons, in the same way as EnableGlasses does for
// glasses.
void MainCharacterAnimationController::ToggleSkirtAddOn(bool visible) {
    Model().SetAddonsVisible(visible, &typeid(SkirtAddOnController));
}

void MainCharacterAnimationController::ToggleShadow(bool visible) {
    Model().CharacterRigController->ToggleShadow(visible);
}

void MainCharacterAnimationController::SetShadowScaleAndColor(Vector3 scale, Color color) {
    Model().CharacterRigController->SetShadowScaleAndColor(scale, color);
}

void MainCharacterAnimationController::ResetShadowScaleAndColor() {
    Model().CharacterRigController->ResetShadowScaleAndColor();
}

} // namespace Korvalen::Brisklane
