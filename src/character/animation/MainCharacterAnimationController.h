#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "data/collection/TransportType.h"

#include <array>

namespace Korvalen::Brisklane {

class Character3DReference;
class CharacterAnimationEvents;
class CharacterPropsController;

/// The one way in which the game tells a character's state machine what to do. The operations for transports, suits
/// and fights also drive the props, and so need a props controller to be attached.
class MainCharacterAnimationController : public Engine::Trackable {
public:
    // clang-format off
    enum class Action {
        None, Start, Intro, GameOver, Left, Right, Jump, Duck, Hit, Boost, Fall, Subway, BoostPowerOff, BoostOutro,
        GameOverPrepare, GameOverForce, RaceGameOver, RaceFinishLine, FallLava, SummerSports, SnakeOff, Bicycle,
        Reaction, FallRelic, ObstacleArenaRunEnd, ObstacleArenaYardOutro,
    };
    enum class SummerSportsAction {
        Running = 1, SlowRunning, Skating, Football, Javelin, Running2, SlowRunning2, Football2, Idle,
    };
    // clang-format on
    enum class HitAction { None, Crash, Feet, Left, Right, CrashSmall, CrashSide, CrashLarge, OutOfBreath };
    enum class BuildAction { None, SwipeLeft, SwipeRight, Upgraded };
    enum class SelectionAction { None, Start, Changed, Selected, StatsUpgraded, Switch };
    enum class TutorialAction { None, CharacterStart, CharacterEnd, CharacterUpgrade };
    enum class FightAction { None, FightStart, FightHit, FightEnd };
    enum class BananaSlipType { Left = 1, Right };
    enum class BoardAction { BoardingStart = 1, BoardingEnd, SlideStart, SlideEnd };
    enum class WingsuitAction { StartWingsuit = 1, EndWingsuit };
    enum class CartAction { StartCart = 1, EndCart, SpecialJumpLeft, SpecialJumpRight };
    enum class SwimAction { StartSwim = 1, EndSwim, StartWaterStream, EndWaterStream };
    enum class SpacesuitAction { StartSpacesuit = 1, EndSpacesuit };
    enum class SnakeOffAction { WalkIn = 1, Idle };
    enum class BicycleAction { StartBicycle = 1, StopBicycle };
    enum class Transport { None, Bicycle, Skate };

    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    Ref<Brisklane::CharacterAnimationEvents> CharacterAnimationEvents;
    /// None while no props are attached.
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;

    void Init(const Ref<Animation::AnimationStateMachineOld>& animationStateMachine,
              const Ref<Brisklane::CharacterAnimationEvents>& characterAnimationEvents);
    /// Advances the machine, then the props.
    void OnUpdate(float deltaTime);
    void Reset();

    // Who it is
    void SetAnimationCharacter(int index, int customizationIndex);
    void SetAnimationBucket(bool earsHidden);
    void SetIsBot(bool isBot);

    // Outside a run
    void SetAnimationBuildAction(BuildAction buildAction);
    void SetAnimationSelectionAction(SelectionAction selectionAction);
    void SetAnimationSelectionCurrent(bool isCurrent);
    void SetAnimationPlaySelectionAction(bool play);
    void SetAnimationPlayIdleActions(bool play);
    void SetAnimationTutorialAction(TutorialAction tutorialAction);
    void SetAnimationYardUnlock();
    void SetAnimationGameOverRecord(bool isRecord);
    void SetAnimationMultiplayerSearch(bool isSearching);
    void SetRacePlace(int racePlace);
    void SetRandomRaceAction();
    void SetAnimationSummerSportsAction(SummerSportsAction action);
    void SetAnimationSnakeOffAction(SnakeOffAction action);
    /// These two look the name up at each call, and do nothing when the machine lacks it.
    void SetCustomTrigger(std::string_view name);
    void SetCustomTriggerIndex(std::string_view name, int index);

    // The intro
    void SetAnimationWorldLoaded(bool isLoaded);
    void SetAnimationIntroAnimationIndex(int index);
    void SetAnimationMultiplayerIntro(bool isMultiplayer);
    /// Tells the machine at which share of its clip the intro has only one more frame to go.
    void SetIntroAnimationTime(float deltaTime);
    void SetHasSelectedTransport(bool hasTransport);
    void SetSelectedTransport(Transport transport);
    void SetSelectedTransport(TransportType selectedTransportType);

    // Running
    void SetAnimationAction(Action action);
    void SetAnimationHitAction(HitAction hitAction);
    void SetAnimationInAir(bool inAir);
    void SetAnimationJetPack(bool enable);
    void SetAnimationWobble(bool enable);
    void SetAnimationCheckpoint();
    void SetAnimationBallKick();
    void ResetAnimationBallKick();
    void SetAnimationBallJumpKick();
    void SetAnimationBallGroundKick();
    void SetSlippingAnimation(BananaSlipType slipType);
    void SetAnimationLookBack();
    void SetLookBackSupported(bool isSupported);
    void TrigerFightAction(FightAction fightAction);
    void SetFightIndex(int index);
    void SetIsObstacleArenaCelebrate(bool celebrate);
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
    void SetBoardAction(BoardAction action);
    void StartBoarding(bool isSkateboarding, bool isSurfing);
    void StartSkateboardingImmediately();
    void EndBoarding();
    void StartSliding() { SetBoardAction(BoardAction::SlideStart); }
    void EndSliding() { SetBoardAction(BoardAction::SlideEnd); }

    // The bicycle
    void SetAnimationBicycleAction(BicycleAction action);
    void SetAnimationBicycleEnabled(bool enable);
    /// Also raises the action `Bicycle`.
    void SetBicycleAction(BicycleAction action);
    void AttachBicycle();
    void AttachBicycleImmediately();
    void DetachBicycle();

    // The cart
    void SetCartAction(CartAction action);
    void SetAnimationCartEnabled(bool enable);
    void StartCart();
    void EndCart();
    void CartRampLoop(bool left) { SetCartAction(left ? CartAction::SpecialJumpLeft : CartAction::SpecialJumpRight); }

    // Suits
    void SetWingsuitAction(WingsuitAction action);
    void StartWingsuit(bool helmetOn);
    void EndWingsuit();
    void SetSpacesuitAction(SpacesuitAction action);
    void StartSpacesuit(bool helmetOn);
    void EndSpacesuit();
    void SetSwimAction(SwimAction action);
    void StartSwim(bool helmetOn);
    void EndSwim();
    void StartWaterStream() { SetSwimAction(SwimAction::StartWaterStream); }
    void EndWaterStream() { SetSwimAction(SwimAction::EndWaterStream); }

    // The look
    void ToggleSkirtAddOn(bool visible);
    void ToggleShadow(bool visible);
    void SetShadowScaleAndColor(Vector3 scale, Color color);
    void ResetShadowScaleAndColor();

private:
    /// The machine's parameters, by their names.
    enum class Parameter;
    static constexpr int LayerCount = 2;

    int IndexOf(Parameter parameter) const { return _parameterIndices.at(static_cast<size_t>(parameter)); }
    void SetBool(Parameter parameter, bool value);
    void SetInt(Parameter parameter, int value);
    void Trigger(Parameter parameter);
    template <class Value>
    void Trigger(Parameter parameter, Value value);

    void OnPostStateChangeEvent(int layerIndex, int previousStateIndex, int newStateIndex);
    Animation::MachineLayer& CurrentLayer() const;
    Character3DReference& Model() const;
    void DressForSuit();
    void UndressFromSuit();

    std::vector<int> _parameterIndices;
    std::array<int, LayerCount> _parameterAnimationTimeIndices{};
    std::array<int, LayerCount> _parameterAnimationIndexIndices{};
};

} // namespace Korvalen::Brisklane
