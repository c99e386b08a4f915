/*
 * Turns calls from the game into parameter writes on one character's animation state machine. Most
 * setters name a `Parameter`, let `IndexOf` translate it into the machine's own index, and write
 * it through `SetBool`, `SetInt` or `Trigger`. The translation table starts empty, so `Init` has
 * to run before the setters: a lookup in an empty table throws `std::out_of_range`. Moves that
 * involve boards, carts or suits have methods of their own beside the plain setters for the same
 * parameters.
 */
#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "data/collection/TransportType.h"

#include <array>

namespace Korvalen::Brisklane {

// Forward declarations are enough here, because the header uses these types through references and
// `Ref` alone and never looks inside them.
class Character3DReference;
class CharacterAnimationEvents;
class CharacterPropsController;

/// The one way in which the game tells a character's state machine what to do. The operations for transports, suits
/// and fights also drive the props, and so need a props controller to be attached.
class MainCharacterAnimationController : public Engine::Trackable {
public:
    // clang-format off
    enum class Action {
        // The machine receives these as plain integers counted from `None` = 0, so `Start` is 1,
        // `Left` 4 and `Jump` 6. A new value belongs at the end: put in the middle, it would shift
        // the number of each one after it.
        None, Start, Intro, GameOver, Left, Right, Jump, Duck, Hit, Boost, Fall, Subway, BoostPowerOff, BoostOutro,
        GameOverPrepare, GameOverForce, RaceGameOver, RaceFinishLine, FallLava, SummerSports, SnakeOff, Bicycle,
        Reaction, FallRelic, ObstacleArenaRunEnd, ObstacleArenaYardOutro,
    };
    /// The machine's parameters, by their names.
    enum class Parameter {
        // The position of a name here is its slot in `_parameterIndices`: `Action` reads slot 0,
        // `HitAction` slot 1, `InAir` slot 2. Reordering this list changes which slot a setter
        // reads, so list and table have to change together.
        Action, HitAction, InAir, BuildAction, SelectionAction, SelectionCurrent, JetPack, Wobble, CharacterIndex,
        BaseLayerAttributes, WorldLoaded, IntroAnimationIndex, Checkpoint, BallKick, BallJumpKick, BallGroundKick,
        YardUnlock, Bucket, GameOverRecord, PlayIdleActions, CustomizationIndex, TutorialAction, FightAction,
        FightIndex, BananaSlip, LookBack, LookBackSupported, IntroAnimationTime, PlaySelectionAction, RacePlace,
        RaceAction, MultiplayerIntro, MultiplayerSearch, BoardingAction, WingsuitAction, CartAction, CartEnabled,
        SwimAction, SpacesuitAction, SummerSportsAction, SnakeOffAction, BicycleAction, BicycleEnabled,
        HasSelectedTransport, SelectedTransport, IsBot, IsObstacleArenaCelebrate,
    };
    // Counts from 1, so `Skating` is sent as 3 and `Idle` as 9. There is no enumerator for 0,
    // unlike in the enums that begin with `None`.
    enum class SummerSportsAction {
        Running = 1, SlowRunning, Skating, Football, Javelin, Running2, SlowRunning2, Football2, Idle,
    };
    // clang-format on
    enum class HitAction { None, Crash, Feet, Left, Right, CrashSmall, CrashSide, CrashLarge, OutOfBreath };
    enum class BuildAction { None, SwipeLeft, SwipeRight, Upgraded };
    enum class SelectionAction { None, Start, Changed, Selected, StatsUpgraded, Switch };
    enum class TutorialAction { None, CharacterStart, CharacterEnd, CharacterUpgrade };
    enum class FightAction { None, FightStart, FightHit, FightEnd };
    // `Left` is 1 and `Right` 2; a value-initialised variable of this type would hold 0, which
    // names neither side.
    enum class BananaSlipType { Left = 1, Right };
    enum class BoardAction { BoardingStart = 1, BoardingEnd, SlideStart, SlideEnd };
    enum class WingsuitAction { StartWingsuit = 1, EndWingsuit };
    enum class CartAction { StartCart = 1, EndCart, SpecialJumpLeft, SpecialJumpRight };
    enum class SwimAction { StartSwim = 1, EndSwim, StartWaterStream, EndWaterStream };
    enum class SpacesuitAction { StartSpacesuit = 1, EndSpacesuit };
    enum class SnakeOffAction { WalkIn = 1, Idle };
    enum class BicycleAction { StartBicycle = 1, StopBicycle };
    // Numbered on its own, apart from `TransportType`: `Bicycle` is 1 and `Skate` 2. Do not cast
    // one enum to the other; `SetSelectedTransport` has an overload for each.
    enum class Transport { None, Bicycle, Skate };

    // The `Trigger` template uses this without a null check, so it must be set before the first
    // action is sent.
    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    // The field bears the name of its class, so within this class the bare name means the field
    // and the type has to be written with `Brisklane::`. The same holds for the props controller.
    Ref<Brisklane::CharacterAnimationEvents> CharacterAnimationEvents;
    /// None while no props are attached.
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;

    // `CharacterInstance` calls this once, before the first model is loaded, and keeps the same
    // machine when models are swapped.
    void Init(const Ref<Animation::AnimationStateMachineOld>& animationStateMachine,
              const Ref<Brisklane::CharacterAnimationEvents>& characterAnimationEvents);
    /// Advances the machine, then the props.
    void OnUpdate(float deltaTime);
    // `CharacterInstance::Reset` sends the character's index and the bucket flag again after this
    // call, so a caller that uses it directly should not count on those two being kept.
    void Reset();

    // Who it is
    void SetAnimationCharacter(int index, int customizationIndex);
    // `CharacterInstance` passes the `EarsHidden` flag of the character's data here after each
    // reset.
    void SetAnimationBucket(bool earsHidden) { SetBool(Parameter::Bucket, earsHidden); }
    void SetIsBot(bool isBot) { SetBool(Parameter::IsBot, isBot); }

    // Outside a run
    void SetAnimationBuildAction(BuildAction buildAction) { Trigger(Parameter::BuildAction, buildAction); }
    void SetAnimationSelectionAction(SelectionAction selectionAction) {
        Trigger(Parameter::SelectionAction, selectionAction);
    }
    void SetAnimationSelectionCurrent(bool isCurrent) { SetBool(Parameter::SelectionCurrent, isCurrent); }
    void SetAnimationPlaySelectionAction(bool play) { SetBool(Parameter::PlaySelectionAction, play); }
    void SetAnimationPlayIdleActions(bool play) { SetBool(Parameter::PlayIdleActions, play); }
    void SetAnimationTutorialAction(TutorialAction tutorialAction) {
        Trigger(Parameter::TutorialAction, tutorialAction);
    }
    // Uses the overload of `Trigger` that takes no value, as there is just one thing to announce.
    void SetAnimationYardUnlock() { Trigger(Parameter::YardUnlock); }
    void SetAnimationGameOverRecord(bool isRecord) { SetBool(Parameter::GameOverRecord, isRecord); }
    void SetAnimationMultiplayerSearch(bool isSearching) { SetBool(Parameter::MultiplayerSearch, isSearching); }
    void SetRacePlace(int racePlace) { SetInt(Parameter::RacePlace, racePlace); }
    void SetRandomRaceAction();
    void SetAnimationSummerSportsAction(SummerSportsAction action);
    void SetAnimationSnakeOffAction(SnakeOffAction action);
    /// These two look the name up at each call, and do nothing when the machine lacks it.
    void SetCustomTrigger(std::string_view name);
    void SetCustomTriggerIndex(std::string_view name, int index);

    // The intro
    void SetAnimationWorldLoaded(bool isLoaded) { SetBool(Parameter::WorldLoaded, isLoaded); }
    void SetAnimationIntroAnimationIndex(int index) { SetInt(Parameter::IntroAnimationIndex, index); }
    void SetAnimationMultiplayerIntro(bool isMultiplayer) { SetBool(Parameter::MultiplayerIntro, isMultiplayer); }
    /// Tells the machine at which share of its clip the intro has only one more frame to go.
    void SetIntroAnimationTime(float deltaTime);
    // Separate from the choice of transport below: this writes the flag alone, and
    // `SetSelectedTransport(Transport)` the value alone, so a caller that needs both must make
    // both calls.
    void SetHasSelectedTransport(bool hasTransport) { SetBool(Parameter::HasSelectedTransport, hasTransport); }
    void SetSelectedTransport(Transport transport) { Trigger(Parameter::SelectedTransport, transport); }
    void SetSelectedTransport(TransportType selectedTransportType);

    // Running
    void SetAnimationAction(Action action) { Trigger(Parameter::Action, action); }
    void SetAnimationHitAction(HitAction hitAction) { Trigger(Parameter::HitAction, hitAction); }
    void SetAnimationInAir(bool inAir) { SetBool(Parameter::InAir, inAir); }
    void SetAnimationJetPack(bool enable) { SetBool(Parameter::JetPack, enable); }
    void SetAnimationWobble(bool enable);
    void SetAnimationCheckpoint() { Trigger(Parameter::Checkpoint); }
    void SetAnimationBallKick() { Trigger(Parameter::BallKick); }
    void ResetAnimationBallKick();
    void SetAnimationBallJumpKick() { Trigger(Parameter::BallJumpKick); }
    void SetAnimationBallGroundKick() { Trigger(Parameter::BallGroundKick); }
    void SetSlippingAnimation(BananaSlipType slipType) { Trigger(Parameter::BananaSlip, slipType); }
    void SetAnimationLookBack() { Trigger(Parameter::LookBack); }
    void SetLookBackSupported(bool isSupported) { SetBool(Parameter::LookBackSupported, isSupported); }
    void TrigerFightAction(FightAction fightAction);
    void SetFightIndex(int index);
    void SetIsObstacleArenaCelebrate(bool celebrate) { SetBool(Parameter::IsObstacleArenaCelebrate, celebrate); }
    void Pause();
    void Resume();
    void EndRun(TransportType transportType);

    // For animation events: these act on the layer that is being updated
    void SetAnimationTime(float time);
    void SetAnimationIndex(int index);
    void SetAnimationIndexForLayer(int index, int layer);
    void InverseNormalizedTime();
    void ContinueNormalizedTime();

    // Boards
    void SetBoardAction(BoardAction action) { Trigger(Parameter::BoardingAction, action); }
    void StartBoarding(bool isSkateboarding, bool isSurfing);
    void StartSkateboardingImmediately();
    void EndBoarding();
    // Sends 3, and `EndSliding` sends 4, on the parameter that also carries the start (1) and end
    // (2) of boarding.
    void StartSliding() { SetBoardAction(BoardAction::SlideStart); }
    void EndSliding() { SetBoardAction(BoardAction::SlideEnd); }

    // The bicycle
    void SetAnimationBicycleAction(BicycleAction action) { Trigger(Parameter::BicycleAction, action); }
    void SetAnimationBicycleEnabled(bool enable) { SetBool(Parameter::BicycleEnabled, enable); }
    /// Also raises the action `Bicycle`.
    void SetBicycleAction(BicycleAction action);
    void AttachBicycle();
    void AttachBicycleImmediately();
    void DetachBicycle();

    // The cart
    void SetCartAction(CartAction action) { Trigger(Parameter::CartAction, action); }
    void SetAnimationCartEnabled(bool enable) { SetBool(Parameter::CartEnabled, enable); }
    void StartCart();
    void EndCart();
    // A jump to the left sends 3 and one to the right 4, on the same parameter as the start and
    // end of the cart.
    void CartRampLoop(bool left) { SetCartAction(left ? CartAction::SpecialJumpLeft : CartAction::SpecialJumpRight); }

    // Suits
    void SetWingsuitAction(WingsuitAction action) { Trigger(Parameter::WingsuitAction, action); }
    void StartWingsuit(bool helmetOn);
    void EndWingsuit();
    void SetSpacesuitAction(SpacesuitAction action) { Trigger(Parameter::SpacesuitAction, action); }
    void StartSpacesuit(bool helmetOn);
    void EndSpacesuit();
    void SetSwimAction(SwimAction action) { Trigger(Parameter::SwimAction, action); }
    void StartSwim(bool helmetOn);
    void EndSwim();
    // Shares its parameter with the start and end of swimming: the stream begins with 3 and ends
    // with 4.
    void StartWaterStream() { SetSwimAction(SwimAction::StartWaterStream); }
    void EndWaterStream() { SetSwimAction(SwimAction::EndWaterStream); }

    // The look
    void ToggleSkirtAddOn(bool visible);
    void ToggleShadow(bool visible);
    void SetShadowScaleAndColor(Vector3 scale, Color color);
    void ResetShadowScaleAndColor();

private:
    // Sizes the two arrays below, so layer indices 0 and 1 have a slot and a higher one would lie
    // outside them.
    static constexpr int LayerCount = 2;

    // `at` checks the bound, so a parameter without a slot throws instead of reading past the
    // table.
    int IndexOf(Parameter parameter) const { return _parameterIndices.at(static_cast<size_t>(parameter)); }
    void SetBool(Parameter parameter, bool value);
    void SetInt(Parameter parameter, int value);
    void Trigger(Parameter parameter);
    // Takes an enum or a number and casts it to `int`, which is why the enumerators' numeric
    // values matter. `Trigger(Parameter::HitAction, HitAction::Feet)`, for example, looks up slot
    // 1 and sends 2 to the index found there.
    template <class Value>
    void Trigger(Parameter parameter, Value value) {
        AnimationStateMachine->SetIntTriggerParameter(IndexOf(parameter), static_cast<int>(value));
    }

    void OnPostStateChangeEvent(int layerIndex, int previousStateIndex, int newStateIndex);
    Animation::MachineLayer& CurrentLayer() const;
    Character3DReference& Model() const;
    void DressForSuit();
    void UndressFromSuit();

    // One entry per `Parameter`, in the order of that enum; each entry is the index by which the
    // machine knows the parameter.
    std::vector<int> _parameterIndices;
    // One slot per layer, as in the array below; both start as zeros.
    std::array<int, LayerCount> _parameterAnimationTimeIndices{};
    std::array<int, LayerCount> _parameterAnimationIndexIndices{};
};

} // namespace Korvalen::Brisklane
