// A track that animates properties and keywords of the material of a `TimelineShaderComponent`.

#include "engine/anim/timeline/TweenCurve.h"
#include "engine/assets/Describe.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/TimelineShaderComponent.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Material;

// Animates one material property per clip, and switches that clip's keywords on while it has
// weight. The mixer first has the clips' behaviours save their original values, then makes sure
// the component has an animated material, and on each frame applies the inputs in order up to the
// first one with weight. With no weight at all it writes the saved values back, as it does on
// revert. Values of all kinds travel as a Vector4, so one path serves floats, colours, vectors and
// texture scale and offset.
enum class SupportedTypes { Color, Float, Texture, Vector, Range };

/// Where a clip starts: the material's saved value, its value in the frame before, or the clip's own `From`.
enum class ShaderDefaultValue { Original, Current, None };

class ShaderPropertyClip : public TimelineClipBase {
public:
    std::string Property;
    SupportedTypes Kind = SupportedTypes::Float;
    ShaderDefaultValue DefaultValueType = ShaderDefaultValue::Original;
    /// As materials keep them: a float in x; a texture's scale in x and y and its offset in z and w.
    Vector4 From{0}, To{0};
    // Not described as a field: it is turned on when either end gives a Scale.
    bool UseTextureScale = false;
    Engine::TweenCurve Ease;
    std::vector<std::string> Keywords;

    // A texture's scale and offset live in a vector beside it: "_MainTex" becomes "_MainTex_ST".
    std::string StoredName() const { return Kind == SupportedTypes::Texture ? Property + "_ST" : Property; }

    // Kind decides how the node is read, so it must be set before this runs. A float fills x and
    // leaves the other parts alone.
    void ReadEnd(Vector4& end, const Engine::Node& node, Engine::LoadContext& context) {
        switch (Kind) {
        case SupportedTypes::Color: end = Engine::Read<Color>(node, context).ToVector(); return;
        case SupportedTypes::Float:
        case SupportedTypes::Range: end.x = node.AsFloat(); return;
        case SupportedTypes::Vector: end = Engine::Read<Vector4>(node, context); return;
        case SupportedTypes::Texture:
            node.AllowKeys({"Offset", "Scale"});
            UseTextureScale = UseTextureScale || node.Has("Scale");
            // A missing part gets a neutral value: a Scale of (2, 2) alone gives (2, 2, 0, 0).
            // With an Offset alone the scale of 1 is a filler that Write replaces.
            end = {Engine::ReadOr(node["Scale"], Vector2(1)), Engine::ReadOr(node["Offset"], Vector2(0))};
        }
    }

protected:
    Playable& CreateScriptPlayable(PlayableGraph& graph) override;
};

class ShaderPropertyBehaviour : public PlayableBehaviourBase {
public:
    // The clip is held by reference and must outlive the behaviour.
    explicit ShaderPropertyBehaviour(const ShaderPropertyClip& clip) : _clip(clip), _propertyId(clip.StoredName()) {}

    void SaveOriginalValue(const Material& original) { _originalValue = original.GetVector(_propertyId); }

    // The keywords are switched off as well, so they don't outlast the clip.
    void SetOriginalValue(Material& material) {
        Write(material, _originalValue);
        SetKeywords(material, false);
    }

    void Apply(const Playable& input, Material& material) {
        // Keywords are touched just when the weight crosses zero, not on each frame.
        if ((input.Weight > 0) != _areKeywordsOn) SetKeywords(material, input.Weight > 0);
        // The weight doesn't scale the value. Clips before the active one are written too, at zero
        // weight, so a later clip that starts from the current value builds on theirs.
        Write(material, Math::LerpUnclamped(StartValue(material), _clip.To, _clip.Ease.Evaluate(input.Progress())));
    }

    // Forgets the state so that the next run switches the keywords on again.
    void OnGraphStop(Playable&) override { _areKeywordsOn = false; }

private:
    Vector4 StartValue(const Material& material) const {
        // This reads back what the clip itself wrote in the frame before, so the value closes in
        // on To: from 0 towards 1 with an eased 0.5 it goes to 0.5, then 0.75.
        if (_clip.DefaultValueType == ShaderDefaultValue::Current) return material.GetVector(_propertyId);
        return _clip.DefaultValueType == ShaderDefaultValue::Original ? _originalValue : _clip.From;
    }

    void Write(Material& material, Vector4 value) const {
        // Without a given scale the material keeps its own: (2, 2, 0, 0) written with (1, 1, 0.5,
        // 0) becomes (2, 2, 0.5, 0).
        if (_clip.Kind == SupportedTypes::Texture && !_clip.UseTextureScale)
            value = {Vector2(material.GetVector(_propertyId)), value.z, value.w};
        material.SetVector(_propertyId, value);
    }

    void SetKeywords(Material& material, bool areOn) {
        _areKeywordsOn = areOn;
        for (const std::string& keyword : _clip.Keywords) {
            if (areOn)
                material.Keywords.Enable(keyword);
            else
                material.Keywords.Disable(keyword);
        }
    }

    const ShaderPropertyClip& _clip;
    Engine::PropertyId _propertyId;
    Vector4 _originalValue{0};
    bool _areKeywordsOn = false;
};

Playable& ShaderPropertyClip::CreateScriptPlayable(PlayableGraph& graph) {
    return graph.Add<ShaderPropertyBehaviour>(*this);
}

class ShaderPropertyMixerBehaviour : public MixerBehaviourBase {
public:
    // Kept because RevertChanges gets no playable but must reach the inputs.
    void OnPlayableCreate(Playable& mixer) override { _mixer = &mixer; }

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        _trackBinding = ObjectAs<TimelineShaderComponent>(bound);
        if (!_trackBinding) return;
        // The values are saved once, before anything is applied, and come from the original
        // material.
        if (!std::exchange(_isInitialized, true)) SaveOriginalValues();
        if (!_trackBinding->IsAnimating()) _trackBinding->AssignAnimatedMaterial();

        Material& material = _trackBinding->GetAnimatedMaterial();
        if (mixer.TotalInputWeight() > 0) {
            for (const Playable* input : mixer.Inputs()) {
                input->Behaviour<ShaderPropertyBehaviour>().Apply(*input, material);
                // Inputs after the first one with weight are not applied, so they can't overwrite
                // its value.
                if (input->Weight > 0) break;
            }
        } else {
            SetOriginalValues(material);
        }
        // Not all components listen; those that do are told after the material has its values for
        // this frame.
        if (const auto listener = _trackBinding.As<IMaterialUpdated>()) listener->OnUpdateMaterial();
    }

    void RevertChanges() override {
        // Nothing was saved before the first bound frame, so there would be nothing to write back.
        if (!_trackBinding || !_isInitialized) return;
        // Only a material that was animated in place is the original itself; a shared one was never touched.
        SetOriginalValues(_trackBinding->GetAnimatedMaterial());
        if (_trackBinding->IsAnimating()) _trackBinding->RevertMaterial();
    }

private:
    void SaveOriginalValues() {
        for (const Playable* input : _mixer->Inputs())
            input->Behaviour<ShaderPropertyBehaviour>().SaveOriginalValue(_trackBinding->OriginalMaterial());
    }

    void SetOriginalValues(Material& material) {
        for (const Playable* input : _mixer->Inputs())
            input->Behaviour<ShaderPropertyBehaviour>().SetOriginalValue(material);
    }

    Playable* _mixer = nullptr;
    Ref<TimelineShaderComponent> _trackBinding;
    bool _isInitialized = false;
};

class ShaderPropertyTrack : public TrackOf<TimelineShaderComponent, ShaderPropertyClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<ShaderPropertyMixerBehaviour>(graph);
    }
};

DESCRIBE_ENUM(SupportedTypes, Color, Float, Texture, Vector, Range);
DESCRIBE_ENUM(ShaderDefaultValue, Original, Current, None);

DESCRIBE(ShaderPropertyClip, TimelineClipBase) {
    REQUIRED(Property);
    FIELD(Kind);
    FIELD(DefaultValueType);
    FIELD(Ease);
    FIELD(Keywords);
    type.Key("From", [](ShaderPropertyClip& clip, const Engine::Node& node, Engine::LoadContext& context) {
        // Giving a From is enough to start from it. This replaces the kind of start held so far,
        // and without the key From isn't used unless DefaultValueType is None.
        clip.DefaultValueType = ShaderDefaultValue::None;
        clip.ReadEnd(clip.From, node, context);
    });
    type.Key("To", [](ShaderPropertyClip& clip, const Engine::Node& node, Engine::LoadContext& context) {
        clip.ReadEnd(clip.To, node, context);
    });
}

DESCRIBE(ShaderPropertyTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
