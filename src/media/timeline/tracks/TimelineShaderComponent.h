#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Renderer.h"

namespace Korvalen::Timeline {

/// Is told whenever a track has changed its material.
class IMaterialUpdated {
public:
    virtual ~IMaterialUpdated() = default;
    virtual void OnUpdateMaterial() = 0;
};

/// What a shader-property track is bound to. It puts a private material on its object while the track plays, so that
/// the shared one stays as it is, and puts the original back afterwards.
class TimelineShaderComponent : public Engine::Component {
public:
    Event<> OnRevertMaterial;

    static std::shared_ptr<Engine::Material> CloneMaterial(const Engine::Material& reference);
    /// Whether the material is a copy that was made while the game runs.
    static bool IsInstanceMaterial(const Engine::Material& material) { return !material.weak_from_this().expired(); }

    bool IsAnimating() const { return _isAnimating; }
    Engine::Material& OriginalMaterial();
    Engine::Material& GetAnimatedMaterial();

    void AssignAnimatedMaterial();
    void RevertMaterial();
    void Dispose() { _animatedMaterial.reset(); }
    void RevertAndDispose();

protected:
    /// The material that the object uses now; throws when it has none of its own to animate.
    virtual Engine::Material& GetBindingMaterial() = 0;
    virtual void SetBindingMaterial(Engine::Material& newMaterial) = 0;
    void OnDestroyed() override { RevertAndDispose(); }

private:
    void RememberOriginal();

    Ref<Engine::Material> _originalMaterial;
    /// Set when the original is a copy, which its object lets go of as soon as it gets another.
    std::shared_ptr<Engine::Material> _originalInstance;
    std::shared_ptr<Engine::Material> _animatedMaterial;
    bool _isAnimating = false;
};

class TimelineImageShaderComponent : public TimelineShaderComponent {
public:
    Ref<Engine::Image> TargetImage;

protected:
    Engine::Material& GetBindingMaterial() override { return Need(TargetImage->Material()); }
    void SetBindingMaterial(Engine::Material& newMaterial) override;
};

class TimelineRendererShaderComponent : public TimelineShaderComponent {
public:
    Ref<Engine::Renderer> TargetRenderer;

protected:
    Engine::Material& GetBindingMaterial() override { return *TargetRenderer->SharedMaterial(); }
    void SetBindingMaterial(Engine::Material& newMaterial) override;
};

class TimelineTextShaderComponent : public TimelineShaderComponent, public IMaterialUpdated {
public:
    Ref<Engine::Text> Text;

    void OnUpdateMaterial() override;

protected:
    Engine::Material& GetBindingMaterial() override { return Need(Text->Material()); }
    void SetBindingMaterial(Engine::Material& newMaterial) override;
};

/// Animates one material that several images or renderers share.
template <class Target>
class TimelineListShaderComponent : public TimelineShaderComponent {
public:
    Engine::Material* TargetMaterial = nullptr;
    std::vector<Ref<Target>> Targets;

    const std::vector<Ref<Target>>& CurrentTargets() const { return _overrideTargets ? *_overrideTargets : Targets; }

    /// Gives the present targets their material back first.
    void SetOverrideTargets(std::vector<Ref<Target>> targets) {
        RevertMaterial();
        _overrideTargets = std::move(targets);
    }

protected:
    Engine::Material& GetBindingMaterial() override { return Need(TargetMaterial); }

private:
    std::optional<std::vector<Ref<Target>>> _overrideTargets;
};

class TimelineImageListShaderComponent : public TimelineListShaderComponent<Engine::Image> {
protected:
    void SetBindingMaterial(Engine::Material& newMaterial) override;
};

class TimelineRendererListShaderComponent : public TimelineListShaderComponent<Engine::Renderer> {
protected:
    void SetBindingMaterial(Engine::Material& newMaterial) override;
};

} // namespace Korvalen::Timeline
