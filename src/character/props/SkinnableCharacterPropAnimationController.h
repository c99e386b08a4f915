#pragma once

#include "character/props/CharacterPropAnimationController.h"
#include "character/props/transports/TransportSkinController.h"
#include "data/collection/TransportType.h"

namespace Korvalen::Brisklane {

struct TransportData;

/// A prop that is only a skeleton, and gets its look and effects from an item of the transport collection.
class SkinnableCharacterPropAnimationController : public CharacterPropAnimationController {
public:
    static constexpr float CollapsedRootJointScaleMagnitudeSqr = 1e-6f;

    /// `None` for a prop without skins.
    Brisklane::TransportType TransportType{};
    TransportData* DefaultSkin = nullptr;
    Ref<Engine::Transform> RootJointTransform;
    Ref<Engine::Renderer> PropShadow;
    Ref<Engine::SceneObject> PreviewShadow;
    /// Set by `PlayVfx` and `StopVfx`.
    bool ShouldPlayVfx = false;

    /// Names it in the log.
    virtual std::string Tag() const;

    bool Play(std::string_view name) override;
    /// Shows it in the home scene.
    virtual void Appear();
    /// True until the animation has begun to grow it.
    bool IsRootJointScaleCollapsed() const;

    /// An item of another type of transport stands for the default skin.
    void TrySetSkin(const TransportData* transportData);
    void TrySetDefaultSkinIfNeeded();
    /// Records the joints' placement, unless a skin is loaded.
    void TrySetDefaultJointsTransforms();
    void ResetJointTransforms();

    /// The preview's effects play at once; the run's wait for `PlayVfx`.
    void TrySetPropEffects(bool isPreview);
    void PlayVfx();
    void StopVfx();
    void ShowPreviewShadow() { ShowShadows(false, true); }
    void ShowPropShadow() { ShowShadows(true, false); }
    void HideShadows() { ShowShadows(false, false); }

protected:
    void OnCreated() override;

    virtual std::vector<Ref<Engine::Transform>> GetJointTransforms() const { return {}; }
    virtual void ApplySkin(TransportSkinController& skinController) {}
    virtual void UnapplySkin() {}
    /// Moves a part of the skin onto a joint; it is destroyed when the skin goes.
    void TryApplySkinPart(const Ref<Engine::Transform>& joint, const Ref<Engine::Transform>& skinPart);
    /// Shrinks it to nothing, so that it does not flash up before its animation's first step.
    void CollapseRootJoint();

private:
    struct JointPlacement {
        Ref<Engine::Transform> Joint;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };

    void TryUnloadPreviousSkin();
    void LoadSkin(const TransportData& transportData);
    void ShowShadows(bool prop, bool preview);

    std::vector<JointPlacement> _defaultJoints;
    std::vector<Ref<Engine::Transform>> _appliedSkinPartsTransforms;
    const TransportData* _currentSkinData = nullptr;
    Ref<TransportSkinController> _currentSkin;
};

} // namespace Korvalen::Brisklane
