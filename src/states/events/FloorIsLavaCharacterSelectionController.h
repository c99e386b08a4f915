#pragma once

#include "flow/states/StateControllerBehaviour.h"

#include <vector>

namespace Korvalen::Engine {
class Animator;
class Camera;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class KvAspectRatioFitter;
struct FloorIsLavaThemeConfig;

/// The 3-D half of floor is lava's choice of character: the slots of its small carousel in front of the yard, the spot
/// light that follows the centred character, and the themed backdrop. The centre slot is the middle one.
class FloorIsLavaCharacterSelectionController : public StateControllerBehaviour {
public:
    static int InstantOn();
    static int InstantOff();

    Vector3 CenterOffset{0};
    Vector3 LightOffset{0, 0.8f, 0};
    /// Optional: a camera of its own that takes the builder camera's place.
    Ref<Engine::Camera> Camera;
    /// In carousel order, from the left.
    std::vector<Ref<Engine::Transform>> CharacterPositionOffsetTransforms;
    std::vector<Ref<KvAspectRatioFitter>> CharacterPositionAspectRatioFitters;
    Ref<Engine::Animator> Light;
    /// Shows the theme's backdrop material, which it shares with the theme.
    Ref<Engine::Renderer> BackgroundMeshRenderer;

    int CharactersPositionsCount() const { return static_cast<int>(CharacterPositionOffsetTransforms.size()); }
    int CentralCharacterPositionIndex() const { return CharactersPositionsCount() / 2; }
    Vector3 ScreenCenter() const { return _screenCenter; }

    void Init(Vector3 cameraPosition, float yardCenterZ);
    void TrySetCharacterPosition(const Ref<CharacterInstance>& character, int slot);
    /// True while any character still had to move.
    bool TryUpdateAllCharacterPositions(const std::vector<Ref<CharacterInstance>>& characters, bool animated);
    bool AreAllCharactersInPlace(const std::vector<Ref<CharacterInstance>>& characters) const;
    void MoveSideCharactersOffScreen(const std::vector<Ref<CharacterInstance>>& characters);
    void SetLightPosition(const Ref<CharacterInstance>& character);
    void TrySetLightActive(bool on);
    void ResolutionChanged();
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void OnExit() { StopAllRoutines(); }

    struct Placement {
        Vector3 Position{0};
        float Scale = 1;
        float Rotation = 0;
    };
    Placement SlotTarget(int slot) const;

private:
    static bool IsCharacterTransformCorrect(const CharacterInstance& character, const Placement& target);
    void TryUpdateCharacterPosition(const Ref<CharacterInstance>& character, Placement target, bool animated);

    Vector3 _screenCenter{0};
};

} // namespace Korvalen::Brisklane
