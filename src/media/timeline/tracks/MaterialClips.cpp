// Clips for the plain playable track that change a renderer's materials while they are active.

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/assets/Describe.h"
#include "engine/render/Renderer.h"

namespace Korvalen::Timeline {
namespace {

using Engine::ExposedReference;
using Engine::Material;
using Engine::Playable;
using Engine::PlayableGraph;
using Engine::Renderer;

/// Makes its change when the clip starts playing, and takes it back when it stops.
class MaterialBehaviour : public Engine::PlayableBehaviour {
public:
    MaterialBehaviour(const Ref<Renderer>& renderer, const Ref<Material>& material)
        : _renderer(renderer), _material(material) {}

    void OnBehaviourPlay(Playable&) override {
        // The flag pairs the calls: play, play, pause applies the change once and reverts it once.
        // The renderer is tested first, so without one the flag stays as it is.
        if (_renderer && !std::exchange(_isApplied, true)) Apply(*_renderer, _material);
    }

    void OnBehaviourPause(Playable&) override {
        // A pause without a play before it finds the flag unset and changes nothing.
        if (_renderer && std::exchange(_isApplied, false)) RevertChanges(*_renderer);
    }

private:
    // Called in turn with RevertChanges, starting with Apply, so a subclass can store here what it
    // needs for the way back.
    virtual void Apply(Renderer& renderer, const Ref<Material>& material) = 0;
    virtual void RevertChanges(Renderer& renderer) = 0;

    Ref<Renderer> _renderer;
    Ref<Material> _material;
    bool _isApplied = false;
};

class MaterialAppendBehaviour : public MaterialBehaviour {
public:
    using MaterialBehaviour::MaterialBehaviour;

private:
    void Apply(Renderer& renderer, const Ref<Material>& material) override {
        renderer.ExtraMaterials.push_back(material);
    }

    void RevertChanges(Renderer& renderer) override {
        // Takes off the last entry without comparing it, so it relies on whatever was appended
        // later having been removed already. The check covers a list that something else has
        // emptied meanwhile.
        if (!renderer.ExtraMaterials.empty()) renderer.ExtraMaterials.pop_back();
    }
};

// Replaces the renderer's shared material for the time of the clip, and holds on to the previous
// one until then.
class ChangeMaterialBehaviour : public MaterialBehaviour {
public:
    using MaterialBehaviour::MaterialBehaviour;

private:
    void Apply(Renderer& renderer, const Ref<Material>& material) override {
        // Has to be read before the new material is set, as the renderer is the only place it can
        // be learned from.
        _originalMaterial = renderer.SharedMaterial();
        // The lock gives null for a material that no shared pointer owns. Then the plain reference
        // is all that is kept.
        _originalInstance = _originalMaterial->weak_from_this().lock();
        renderer.SetSharedMaterial(material.Get());
    }

    // Puts back the material found by Apply, even if another one was set while the clip was
    // active.
    void RevertChanges(Renderer& renderer) override { renderer.SetSharedMaterial(_originalMaterial.Get()); }

    Ref<Material> _originalMaterial;
    /// Keeps a renderer's own copy alive while the renderer does not.
    std::shared_ptr<Material> _originalInstance;
};

class MaterialAppendAsset : public Engine::PlayableAsset {
public:
    ExposedReference Target, MaterialToAppend;

    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject*) override {
        // Whoever plays the timeline can supply the two objects under these default names, so
        // renaming one breaks the players that bind to it.
        return graph.Add<MaterialAppendBehaviour>(
            Target.OrNamed("renderer").Resolve<Renderer>(graph.Resolver),
            MaterialToAppend.OrNamed("material").Resolve<Material>(graph.Resolver));
    }
};

class ChangeMaterialAsset : public Engine::PlayableAsset {
public:
    ExposedReference Target, NewMaterial;

    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject*) override {
        // The default names differ from those of MaterialAppendAsset: here the renderer is found
        // under "target", there under "renderer".
        return graph.Add<ChangeMaterialBehaviour>(Target.OrNamed("target").Resolve<Renderer>(graph.Resolver),
                                                  NewMaterial.OrNamed("newMaterial").Resolve<Material>(graph.Resolver));
    }
};

DESCRIBE(MaterialAppendAsset, Engine::PlayableAsset) {
    FIELD(Target);
    FIELD(MaterialToAppend);
}

DESCRIBE(ChangeMaterialAsset, Engine::PlayableAsset) {
    FIELD(Target);
    FIELD(NewMaterial);
}

} // namespace
} // namespace Korvalen::Timeline
