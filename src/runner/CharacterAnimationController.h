#pragma once

#include "character/animation/MainCharacterAnimationController.h"
#include "data/run/RunnerMode.h"

namespace Korvalen::Brisklane {

enum class CollideType;
class AirplaneAnimationController;
class CameraFollowPlayer;
class CharacterHitStarsController;
class CharacterInstance;
class CharacterPathKinematics;
class GameController;
class IntroController;

/// Turns what happens to the player in a run into the character's animation, and has the intro's camera follow the
/// intro's clip.
class CharacterAnimationController : public Engine::Component {
public:
    using Action = Brisklane::MainCharacterAnimationController::Action;

    Ref<Brisklane::CharacterHitStarsController> CharacterHitStarsController;
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    Ref<Brisklane::IntroController> IntroController;
    Ref<Brisklane::GameController> GameController;
    /// How fast a lane change plays at the lowest and at the highest running speed.
    float MinAnimationChangeLaneSpeed = 0.8f;
    float MaxAnimationChangeLaneSpeed = 1.1f;

    /// While set, it gets the character's actions too.
    Ref<AirplaneAnimationController> ActivePowerUpAnimationController;
    // Of the run's character, from `StartRun` on
    Ref<Brisklane::MainCharacterAnimationController> MainCharacterAnimationController;
    Ref<Character3DReference> CharacterData;
    bool IsInIntroAnimation = false;
    Brisklane::IntroType IntroType{};
    int IntroIndex = 0;

    void StartRun(const Ref<CharacterInstance>& character, Brisklane::IntroType introType, int introIndex,
                  TransportType usedTransport);
    void Reset(Brisklane::IntroType introType, int introIndex, TransportType usedTransport);
    void PayToContinue(bool inJetPack);
    void OnUpdate(const Ref<CameraFollowPlayer>& camera);
    void OnRunEnd();
    void EndRun(TransportType transport);
    /// All but the given transport.
    void HideAllProps(TransportType transport);

    void SetAnimationAction(Action action);
    void SetActivePowerUpAnimationController(const Ref<AirplaneAnimationController>& controller);
    void SetSearchingAnimation(bool isSearching);
    void SetAnimationBucket(bool earsHidden);
    /// Only on foot, and in a world that allows it.
    void SetAnimationLookBack();

    void OnCrash(RunnerMode mode, TransportType usedTransport);
    void OnFeetHit() { Hit(HitAction::Feet); }
    void OnSideHitLeft() { Hit(HitAction::Left); }
    void OnSideHitRight() { Hit(HitAction::Right); }
    void OnNearMissStart(CollideType collideType);
    void OnWobbleStart(bool shakeCamera);
    void OnWobbleEnd();
    void OnJetPackStart();
    void OnJetPackFadeStart() { SetAnimationAction(Action::BoostPowerOff); }
    void OnJetPackOutroStart() { SetAnimationAction(Action::BoostOutro); }
    void OnJetPackEnd(bool isRunEnding);
    void OnFightStart();
    void OnFightHit(int fightIndex);
    void OnFightEnd(bool perfectEnd);
    void OnSubwayStart();
    void OnSubwayAscendEnd();

private:
    using HitAction = Brisklane::MainCharacterAnimationController::HitAction;

    void Hit(HitAction hitAction);
    void ShakeCamera();
    void SetUsedTransport(TransportType transport);

    void OnPostStateChangeEvent(int layerIndex, int previousStateIndex, int newStateIndex);
    void OnIntroPreStart();
    void OnIntroStart() { IsInIntroAnimation = true; }
    void OnIntroEnd();
};

} // namespace Korvalen::Brisklane
