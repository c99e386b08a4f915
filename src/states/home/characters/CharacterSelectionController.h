/*
 * Drives the 3D side of the character carousel: the screen's state starts a switch as a routine,
 * and placements come from one of two transform lists, depending on whether the power panel is
 * open. `Init` hands over the managers, the camera and a callback, which are kept in members, so
 * it has to run before the placing and switching methods. `OnExit` stops the running routines, so
 * a switch does not outlive the visit.
 */
#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "flow/states/StateControllerBehaviour.h"

#include <functional>

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class BuilderCameraController;
class CharacterInstance;
class CharacterManager;
class CharacterSelectionManager;

/// Places and animates the characters that the carousel shows, and the plane and helmet beside the middle one.
class CharacterSelectionController : public StateControllerBehaviour {
public:
    using Character = Ref<CharacterInstance>;
    using Slots = std::vector<Ref<Engine::Transform>>;

    /// Five places from left to right, with the power panel open and closed.
    Slots CharacterPositionOffsetTransformsOpened;
    Slots CharacterPositionOffsetTransformsClosed;
    /// The plane's place, then the helmet's.
    Slots PlaneHelmetPosittionOffsetOpened;
    Slots PlaneHelmetPosittionOffsetClosed;
    Ref<Engine::ParticleSystem> PSCharUpgradeEffect;
    Ref<Engine::SceneObject> CharUpgradeEffectParent;
    /// Degrees per second.
    Vector3 RotationSpeed{0, 20, 0};

    Event<> OnCharacterSwitchStart;
    // While this is true the state refuses to select or buy, because the middle character is still
    // changing.
    bool IsCharacterBrowseAnimationActive = false;

    /// `updateCharacterData` runs after every completed switch.
    void Init(Dep<CharacterManager> characters, Dep<CharacterSelectionManager> carousel, float yardCenterZ,
              const Ref<BuilderCameraController>& camera, std::function<void()> updateCharacterData);
    void OnUpdate() override;
    // A switch cut short here does not reach its end, so its data callback is not run either.
    void OnExit() { StopAllRoutines(); }

    void RememberSelectedCharacterTransform(const Character& selected);
    // Returns without waiting for the switch to end. Callers that need a settled carousel check
    // `IsCharacterBrowseAnimationActive` first.
    void SwitchCharacters(bool moveRight) { StartRoutine(Switch(moveRight)); }
    void ToggleCharacterSelectionCamera(bool show, bool instant);
    void TryToggleAirPlaneAndHelmet(const Character& character, bool show);
    void MoveCenterCharacterToScreenCenter();
    void MoveSideCharactersOffScreen();
    void SelectCurrentCenterCharacter();
    void PowerUpgrade();
    // Not animated, since the state calls this just before it changes to another one.
    void ResetCharactersForExit() { UpdateCharacterPositions(true, false); }

private:
    // The target of a move. The defaults put a character at the origin, at full scale and
    // unrotated.
    struct Placement {
        Vector3 Position{0};
        float Scale = 1;
        float Rotation = 0;
    };

    Engine::Task<> Switch(bool moveRight);
    void CameraStopedMoving();
    void SetAnimationCharacterChanged();
    bool AreAllCharactersShown() const;

    const Slots& CharacterPositions() const;
    const Slots& PlaneAndHelmetPositions() const;
    Placement SlotPlacement(int index) const;
    Placement ResetPlacement(const Character& character, int index) const;
    Vector3 GetNewCharacterSpawnPosition(bool moveRight) const;
    Vector3 GetCharacterEntryPosition(int index) const;
    Vector3 GetOuterPreloadedCharacterOffset(int index) const;
    void UpdateCharacterPositions(bool reset, bool animated);
    void UpdateCharacterPosition(const Character& character, bool reset, bool animated);
    static void Move(const Character& character, Placement target, bool animated);
    void UpdateAirplaneAndHelmet();

    Dep<CharacterManager> _characters;
    Dep<CharacterSelectionManager> _carousel;
    Ref<BuilderCameraController> _camera;
    std::function<void()> _updateCharacterData;
    Vector3 _screenCenter{0};
    /// Where the selected character stood at home.
    Vector3 _originalPosition{0};
    float _originalRotation = 0;
    bool _isSceneOpening = false;
    bool _isSceneClosing = false;
};

} // namespace Korvalen::Brisklane
