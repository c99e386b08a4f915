/*
 * Gives a bare prop its look by loading a skin under the root joint, and takes the old skin apart
 * when another replaces it. TrySetSkin chooses the item, LoadSkin builds the new skin and removes
 * the old one, and ApplySkin lets a derived class spread the parts over its joints. The joints'
 * placement is recorded in OnCreated, before a skin is there, and restored whenever a skin goes.
 * The skin also brings two sets of effects, one for the run and one for the preview, of which one
 * at a time is the prop's.
 */
#include "character/props/SkinnableCharacterPropAnimationController.h"

#include "data/collection/TransportData.h"
#include "engine/assets/Describe.h"
#include "foundation/util/ResourcesHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(SkinnableCharacterPropAnimationController, CharacterPropAnimationController) {
    FIELD(TransportType);
    FIELD(DefaultSkin);
    FIELD(RootJointTransform);
    FIELD(PropShadow);
    FIELD(PreviewShadow);
}

std::string SkinnableCharacterPropAnimationController::Tag() const {
    return fmt::format("SkinnableCharacterPropAnimationController ({})", ObjectName());
}

void SkinnableCharacterPropAnimationController::OnCreated() {
    // The joints come from the virtual GetJointTransforms. Where nothing has been recorded,
    // ResetJointTransforms has nothing to move.
    if (TransportType != Brisklane::TransportType::None) TrySetDefaultJointsTransforms();
}

bool SkinnableCharacterPropAnimationController::Play(std::string_view name) {
    // A name that this prop does not know must not cost the loading of a skin, so it is turned
    // away first.
    if (!Knows(name)) return false;
    TrySetDefaultSkinIfNeeded();
    return CharacterPropAnimationController::Play(name);
}

void SkinnableCharacterPropAnimationController::Appear() {
    TrySetPropEffects(false);
    ShowPropShadow();
    // This comes after TrySetPropEffects because it stops whatever PropEffects holds, which by now
    // is the run's set.
    StopVfx();
}

void SkinnableCharacterPropAnimationController::CollapseRootJoint() {
    RootJointTransform->SetLocalScale(Math::Zero);
}

bool SkinnableCharacterPropAnimationController::IsRootJointScaleCollapsed() const {
    // The squared length saves a root, so the limit of 1e-6 stands for a length of 0.001. A
    // uniform scale of 0.0005 gives 7.5e-7 and counts as collapsed, while 0.001 gives 3e-6 and
    // does not. Without a root joint the answer is false.
    return RootJointTransform &&
           Math::SquaredLength(RootJointTransform->LocalScale()) <= CollapsedRootJointScaleMagnitudeSqr;
}

void SkinnableCharacterPropAnimationController::TrySetDefaultJointsTransforms() {
    // With a skin on, the animation may have moved the joints, and recording them now would make
    // that pose the one that resets return to.
    if (_currentSkinData) return;
    _defaultJoints.clear();
    for (const auto& joint : GetJointTransforms())
        _defaultJoints.push_back({joint, joint->LocalPosition(), joint->LocalRotation(), joint->LocalScale()});
}

void SkinnableCharacterPropAnimationController::ResetJointTransforms() {
    for (const auto& [joint, position, rotation, scale] : _defaultJoints) {
        joint->SetLocalPosition(position);
        joint->SetLocalRotation(rotation);
        joint->SetLocalScale(scale);
    }
}

void SkinnableCharacterPropAnimationController::TrySetDefaultSkinIfNeeded() {
    if (!_currentSkinData && DefaultSkin) TrySetSkin(DefaultSkin);
}

void SkinnableCharacterPropAnimationController::TrySetSkin(const TransportData* transportData) {
    if (TransportType == Brisklane::TransportType::None) return;

    const bool fits = transportData && transportData->TransportType == TransportType;
    // Null data also ends up here with the default skin.
    const TransportData& skin = fits ? *transportData : Engine::Need(DefaultSkin);
    // The ids are compared, not the addresses, so another data object for the same item does not
    // load the skin again.
    if (_currentSkinData && _currentSkinData->Customization.Id == skin.Customization.Id) return;

    // Only a skin that has loaded counts as this prop's, so that asking for one that failed tries it again.
    LoadSkin(skin);
    _currentSkinData = &skin;
}

void SkinnableCharacterPropAnimationController::TryUnloadPreviousSkin() {
    if (!_currentSkin) return;

    // The derived class lets go of the skin while its parts still exist.
    UnapplySkin();
    // The copy keeps the effects at hand for OnDetach after the prop's own list has been emptied.
    const auto detached = PropEffects;
    SetPropEffects({});
    for (const auto& effect : detached) effect->OnDetach(AttachTransform);
    // TryApplySkinPart has moved these onto the prop's joints, out of the skin's own hierarchy, so
    // they are destroyed one by one. The exchange leaves the list empty for the next skin.
    for (const auto& part : std::exchange(_appliedSkinPartsTransforms, {})) Engine::Destroy(&part->Owner());
    Engine::Destroy(&_currentSkin->Owner());
    _currentSkin = nullptr;
    ResetJointTransforms();
}

void SkinnableCharacterPropAnimationController::LoadSkin(const TransportData& transportData) {
    // Thrown before anything is changed, this leaves the present skin in place.
    if (!transportData.Template.IsValid())
        throw Engine::Error("No valid template configured for transport {}", transportData.Customization.Id);

    // The old skin stays on until the new one is whole.
    const auto loaded = ResourcesHelper::LoadInstance<TransportSkinController>(transportData.Template);
    TryUnloadPreviousSkin();
    _currentSkin = loaded;
    _currentSkin->GetTransform().SetParent(RootJointTransform, Engine::Keep::Local);
    ApplySkin(*_currentSkin);
}

void SkinnableCharacterPropAnimationController::TryApplySkinPart(const Ref<Engine::Transform>& joint,
                                                                 const Ref<Engine::Transform>& skinPart) {
    if (!skinPart) return;
    // The world's pose cannot be kept under a joint that is collapsed, as it is while the prop is put away.
    skinPart->SetParent(joint, Engine::Keep::Local);
    _appliedSkinPartsTransforms.push_back(skinPart);
}

void SkinnableCharacterPropAnimationController::TrySetPropEffects(bool isPreview) {
    if (!_currentSkin) return;

    const auto& chosen = isPreview ? _currentSkin->PreviewPropEffects : _currentSkin->RunPropEffects;
    const auto& others = isPreview ? _currentSkin->RunPropEffects : _currentSkin->PreviewPropEffects;
    SetPropEffects({chosen.begin(), chosen.end()});
    for (const auto& effect : chosen) {
        effect->OnAttach(AttachTransform, CharacterData);
        if (isPreview) effect->Play();
    }
    // Both sets belong to the same skin, so the one that played before has to be silenced when the
    // other takes over.
    for (const auto& effect : others) effect->Stop();
}

void SkinnableCharacterPropAnimationController::PlayVfx() {
    ShouldPlayVfx = true;
    RestMayHaveChanged();
    for (const auto& effect : PropEffects) {
        // PropEffects may hold other kinds of effect as well. Those are passed over here and in
        // StopVfx.
        if (const auto ofSkin = effect.As<TransportPropEffectController>()) ofSkin->Play();
    }
}

void SkinnableCharacterPropAnimationController::StopVfx() {
    ShouldPlayVfx = false;
    RestMayHaveChanged();
    for (const auto& effect : PropEffects) {
        if (const auto ofSkin = effect.As<TransportPropEffectController>()) ofSkin->Stop();
    }
}

void SkinnableCharacterPropAnimationController::ShowShadows(bool prop, bool preview) {
    PropShadow->Owner().SetActive(prop);
    PreviewShadow->SetActive(preview);
}

} // namespace Korvalen::Brisklane
