#pragma once

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/RunnerMode.h"

namespace Korvalen::Brisklane {

enum class CollideType;
class AbstractCharacterPathKinematics;
class AirplaneAnimationController;
class CameraFollowPlayer;
class CharacterHitStarsController;
class CharacterInstance;
class GameController;
class IntroController;

/// Turns what happens to a bot (a race opponent or an arena rival) into its character's animation: its moves, hits,
/// wobbles and power-ups, the pace of its lane changes, its intro, and the arena bot's rope at the end of a stage.
class BotAnimationController : public Engine::Component {
public:
    using Action = Brisklane::MainCharacterAnimationController::Action;

    static constexpr const char* RopeStartParameter = "StartRope";
    static constexpr const char* RopeIsBotParameter = "IsBot";

    Ref<Brisklane::CharacterHitStarsController> CharacterHitStarsController;
    Ref<AbstractCharacterPathKinematics> BotPathKinematics;
    Ref<Brisklane::IntroController> IntroController;
    Ref<Brisklane::GameController> GameController;
    /// How fast a lane change plays at the lowest and at the highest running speed.
    float MinAnimationChangeLaneSpeed = 0.8f;
    float MaxAnimationChangeLaneSpeed = 1.1f;
    /// While set, it gets the character's actions too.
    Ref<AirplaneAnimationController> ActivePowerUpAnimationController;
    // Of the bot's character, from `StartRun` on
    Ref<Brisklane::MainCharacterAnimationController> MainCharacterAnimationController;
    Ref<Character3DReference> CharacterData;
    Ref<Engine::SceneObject> RopeObject;
    Ref<Animation::AnimationStateMachineOld> RopeASM;
    int RopeStartParameterIndex = -1;
    int IsBotParameterIndex = -1;
    bool IsRopeOutroActive = false;
    bool IsInIntroAnimation = false;
    Brisklane::IntroType IntroType{};
    int IntroIndex = 0;

    void Init(const Ref<Brisklane::GameController>& game, const Ref<Brisklane::IntroController>& intro);
    /// Binds the bot to its character for a run; a second start subscribes nothing twice.
    void StartRun(const Ref<CharacterInstance>& character, Vector3 startPosition, Brisklane::IntroType introType,
                  int introIndex);
    void Reset(Vector3 startPosition, Brisklane::IntroType introType, int introIndex);
    void PayToContinue(Vector3 startPosition, Brisklane::IntroType introType, int introIndex) {
        Reset(startPosition, introType, introIndex);
    }
    void EndRun();
    void OnUpdate(const Ref<CameraFollowPlayer>& camera);

    /// Ignored while no character is bound.
    void SetAnimationAction(Action action);
    void SetActivePowerUpAnimationController(const Ref<AirplaneAnimationController>& controller);
    void SetObstacleArenaParameters();
    void HideAllProps();
    void SetAnimationBucket(bool earsHidden);

    void OnFeetHit() { Hit(HitAction::Feet); }
    void OnSideHitLeft() { Hit(HitAction::Left); }
    void OnSideHitRight() { Hit(HitAction::Right); }
    void OnNearMissStart(CollideType collideType);
    void OnJetPackStart();
    void OnJetPackFadeStart() { SetAnimationAction(Action::BoostPowerOff); }
    void OnJetPackOutroStart() { SetAnimationAction(Action::BoostOutro); }
    void OnJetPackEnd();
    void OnFightStart();
    void OnFightHit(int fightIndex);
    void OnFightEnd(bool perfectEnd);
    void OnSubwayStart();
    void OnSubwayAscendEnd();
    void OnWobbleStart(bool sideHit);
    void OnWobbleEnd();
    /// As `OnWobbleEnd`, for a bot that may have lost its character or its stars.
    void ForceStopWobble();

private:
    using HitAction = Brisklane::MainCharacterAnimationController::HitAction;

    void Hit(HitAction hitAction);
    void SetUpRope();
    void StartRopeOutro();
    void StopRopeOutro();

    void OnPostStateChangeEvent(int layerIndex, int previousStateIndex, int newStateIndex);
    void OnIntroPreStart();
    void OnIntroStart() { IsInIntroAnimation = true; }
    void OnIntroEnd();
    void OnObstacleArenaBotOutroAnimationEnd();

    Animation::AnimationClipInfoMap _ropeClips;
};

} // namespace Korvalen::Brisklane
