/*
 * Swaps the material of images, renderers and texts for a private one while they are animated, and
 * puts the original back afterwards. AssignAnimatedMaterial records the present material, picks
 * the material to animate and passes it to the subclass through SetBindingMaterial; RevertMaterial
 * passes the original back the same way. The list components give one material to all their
 * targets, which is why their descriptions check that the targets share TargetMaterial.
 */
#include "media/timeline/tracks/TimelineShaderComponent.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Timeline {

using Engine::Material;

namespace {

const Material* MaterialOf(const Engine::Image& image) {
    return image.Material();
}

const Material* MaterialOf(const Engine::Renderer& renderer) {
    return renderer.SharedMaterial();
}

template <class List>
void CheckTargetsShareMaterial(List& list) {
    for (const auto& target : list.Targets) {
        // Compares addresses, so a target with an equal copy of the material is rejected too.
        // Empty entries are skipped.
        if (target && MaterialOf(*target) != list.TargetMaterial)
            throw Engine::ContentError("{} does not use the TargetMaterial", target->ObjectName());
    }
}

} // namespace

DESCRIBE(TimelineShaderComponent, Engine::Component) {}

DESCRIBE(TimelineImageShaderComponent, TimelineShaderComponent) {
    REQUIRED(TargetImage);
}

DESCRIBE(TimelineRendererShaderComponent, TimelineShaderComponent) {
    REQUIRED(TargetRenderer);
}

DESCRIBE(TimelineTextShaderComponent, TimelineShaderComponent) {
    REQUIRED(Text);
}

DESCRIBE(TimelineImageListShaderComponent, TimelineShaderComponent) {
    REQUIRED(TargetMaterial);
    FIELD(Targets);
    type.Check(&CheckTargetsShareMaterial<TimelineImageListShaderComponent>);
}

DESCRIBE(TimelineRendererListShaderComponent, TimelineShaderComponent) {
    REQUIRED(TargetMaterial);
    FIELD(Targets);
    type.Check(&CheckTargetsShareMaterial<TimelineRendererListShaderComponent>);
}

std::shared_ptr<Material> TimelineShaderComponent::CloneMaterial(const Material& reference) {
    auto clone = reference.Clone();
    clone->Name = "AnimatedMaterial";
    return clone;
}

Material& TimelineShaderComponent::OriginalMaterial() {
    if (!_originalMaterial) RememberOriginal();
    return *_originalMaterial;
}

void TimelineShaderComponent::RememberOriginal() {
    _originalMaterial = &GetBindingMaterial();
    // The lock comes back empty for a material that no shared_ptr owns, so this holds on to
    // instances alone.
    _originalInstance = _originalMaterial->weak_from_this().lock();
}

Material& TimelineShaderComponent::GetAnimatedMaterial() {
    // An instance is animated directly, without another clone.
    if (IsInstanceMaterial(OriginalMaterial())) return OriginalMaterial();
    if (!_animatedMaterial) _animatedMaterial = CloneMaterial(OriginalMaterial());
    return *_animatedMaterial;
}

void TimelineShaderComponent::AssignAnimatedMaterial() {
    // While animating, the object already wears the animated material, and recording again would
    // take that for the original.
    if (!_isAnimating) RememberOriginal();
    SetBindingMaterial(GetAnimatedMaterial());
    _isAnimating = true;
}

void TimelineShaderComponent::RevertMaterial() {
    // Before anything was recorded there is nothing to put back, yet the event is still raised.
    if (_originalMaterial) SetBindingMaterial(*_originalMaterial);
    _isAnimating = false;
    OnRevertMaterial.Raise();
}

void TimelineShaderComponent::RevertAndDispose() {
    // The original goes back first, so that the object no longer uses the clone when Dispose
    // releases it.
    RevertMaterial();
    Dispose();
}

void TimelineImageShaderComponent::SetBindingMaterial(Material& newMaterial) {
    if (TargetImage) TargetImage->SetMaterial(&newMaterial);
}

void TimelineRendererShaderComponent::SetBindingMaterial(Material& newMaterial) {
    if (TargetRenderer) TargetRenderer->SetSharedMaterial(&newMaterial);
}

void TimelineTextShaderComponent::SetBindingMaterial(Material& newMaterial) {
    if (Text) Text->SetMaterial(&newMaterial);
    OnUpdateMaterial();
}

void TimelineTextShaderComponent::OnUpdateMaterial() {
    if (Text) Text->SetVerticesDirty();
}

void TimelineImageListShaderComponent::SetBindingMaterial(Material& newMaterial) {
    for (const auto& image : CurrentTargets()) {
        if (image) image->SetMaterial(&newMaterial);
    }
}

void TimelineRendererListShaderComponent::SetBindingMaterial(Material& newMaterial) {
    for (const auto& renderer : CurrentTargets()) {
        if (renderer) renderer->SetSharedMaterial(&newMaterial);
    }
}

} // namespace Korvalen::Timeline
