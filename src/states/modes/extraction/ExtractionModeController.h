#pragma once

#include "flow/states/StateControllerBehaviour.h"

#include <map>
#include <vector>

namespace Korvalen::Engine {
class Animator;
class Camera;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class KvAspectRatioFitter;

/// The 3-D showcase of the extraction screen: the characters of the reward tracks in a line over the yard, one in the
/// middle with its plane and helmet on show and a light above it. Slots run left to right.
class ExtractionModeController : public StateControllerBehaviour {
public:
    using Characters = std::vector<Ref<CharacterInstance>>;

    static constexpr float CenterOffset = 0.3f;
    static constexpr Vector3 AirplaneShowcasePosition{-0.3f, 0.37f, 0.58f};
    static constexpr Vector3 AirplaneShowcaseScale{0.3f, 0.3f, 0.3f};
    static constexpr Vector3 HelmetShowcasePosition{0.2f, 0.39f, 0.65f};
    static constexpr Vector3 HelmetShowcaseScale{0.3f, 0.3f, 0.3f};
    static constexpr Vector3 ShowcaseRotationSpeed{0, 20, 0};

    Ref<Engine::Camera> Camera;
    /// Their position, uniform scale (x) and yaw place the characters.
    std::vector<Ref<Engine::Transform>> CharacterPositionOffsetTransforms;
    std::vector<Ref<KvAspectRatioFitter>> CharacterPositionAspectRatioFitters;
    Ref<Engine::Animator> Light;
    Vector3 LightOffset{0, 0.8f, 0};
    Vector3 ScreenCenter{0};

    int CharactersPositionsCount() const { return static_cast<int>(CharacterPositionOffsetTransforms.size()); }
    int CentralCharacterPositionIndex() const { return CharactersPositionsCount() / 2; }

    void Init(Vector3 cameraPosition, float yardCenterZ);
    void TrySetCharacterPosition(const Ref<CharacterInstance>& character, int slot);
    /// One step towards the slots; false when every character is in its slot already.
    bool TryUpdateAllCharacterPositions(const Characters& characters, bool animated);
    bool AreAllCharactersInPlace(const Characters& characters) const;
    void MoveSideCharactersOffScreen(const Characters& characters);
    void TrySetAirplaneAndHelmetVisible(const Ref<CharacterInstance>& character, bool visible);
    void TryRotateAirplaneAndHelmet(const Ref<CharacterInstance>& character);
    void SetLightPosition(const Ref<CharacterInstance>& character);
    void TrySetLightActive(bool active);
    void ResolutionChanged();
    void OnExit();

private:
    struct LocalTransformData {
        Ref<Engine::Transform> Parent;
        Vector3 LocalPosition{0};
        Quaternion LocalRotation;
        Vector3 LocalScale{1};
    };
    struct Placement {
        Vector3 Position{0};
        float Scale = 1;
        float Yaw = 0;
    };

    Placement SlotPlacement(int slot) const;
    bool IsInPlace(const CharacterInstance& character, const Placement& target) const;
    void TryUpdateCharacterPosition(const Ref<CharacterInstance>& character, int slot, bool animated);
    void Place(const Ref<CharacterInstance>& character, Placement target);
    void Remember(Engine::Transform& gear);
    void Restore(Engine::Transform& gear);

    std::map<Engine::Transform*, LocalTransformData> _originalShowcaseTransforms;
};

} // namespace Korvalen::Brisklane
