// A track whose markers play and stop a pooled effect at the bound place.

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/AttachedVfxPools.h"

namespace Korvalen::Timeline {
namespace {

enum class AttachedVfxEventAction { Play, Stop };

class AttachedVfxEvent : public Engine::Marker {
public:
    AttachedVfxEventAction Action = AttachedVfxEventAction::Play;

    AttachedVfxEvent() { IsRetroactive = true; }
};

// Holds at most one effect at a time. It is taken from the pool at a Play marker and goes back at
// the next marker of the track, when it ends by itself, or when the mixer is destroyed.
class AttachedVfxMixerBehaviour : public MixerBehaviourBase, public Engine::INotificationReceiver {
public:
    void OnGraphStart(Playable& mixer) override {
        MixerBehaviourBase::OnGraphStart(mixer);
        Need(mixer.Graph().OutputOf(Track)).AddNotificationReceiver(this);
    }

    void ProcessFrame(Playable&, const FrameData&, Engine::Object* bound) override {
        // The pool is looked up once. After that, a changed binding or template is not noticed by
        // this mixer, while a parent without a template is looked at again in the next frame.
        if (_pool || !bound) return;
        _parent = ObjectAs<AttachedVfxParent>(bound);
        if (!_parent) throw Engine::InvalidCastError("The track {} must be bound to an AttachedVfxParent", Track->Name);
        if (_parent->Template) _pool = GetOrAddPool(*_parent->Template);
    }

    void OnNotify(Playable&, const Engine::Marker& marker) override {
        const auto* event = Engine::CastTo<const AttachedVfxEvent>(&marker);
        // Markers that arrive before ProcessFrame has found the pool are dropped, like those of
        // other types and tracks.
        if (!event || event->SourceTrack != Track || !_pool) return;
        // Stops for both actions, so a second Play marker returns the running effect first and can
        // get the same instance back from the pool.
        StopPlaying();
        if (event->Action == AttachedVfxEventAction::Play) StartPlaying();
    }

    // An effect outlasts a stop of the graph, but without its mixer nobody would return it to the pool.
    void OnPlayableDestroy(Playable&) override { StopPlaying(); }
    void RevertChanges() override {}

private:
    static std::shared_ptr<AttachedVfxPool> GetOrAddPool(Engine::SceneObject& effectTemplate) {
        const auto pool = AttachedVfxPools::Instance().TryGetPool(effectTemplate);
        // A pool that was added beforehand keeps its own size. One made here keeps a single idle
        // instance.
        return pool ? pool : AttachedVfxPools::Instance().AddPool(effectTemplate, 1, false);
    }

    void StartPlaying() {
        // The local reference is still valid for the event below if the effect ends during Play
        // and StopPlaying clears the field.
        const Ref<AttachedVfx> effect = _attachedVfx = _pool->Get();
        effect->ParentTo(_parent);
        // Subscribed before Play, so that an effect that ends at once is returned too.
        effect->OnStoppedPlaying.Add(this, &AttachedVfxMixerBehaviour::StopPlaying);
        effect->Play();
        AttachedVfxEventBus::Instance().OnAttachedVfxPlayed.Raise(effect.Get());
    }

    void StopPlaying() {
        // The field is emptied first, so a nested call, for example from a listener on the event
        // bus, finds nothing and returns.
        const Ref<AttachedVfx> effect = std::exchange(_attachedVfx, nullptr);
        if (!effect) return;
        // The instance will be reused, perhaps by another mixer, and its later end must not reach
        // this one.
        effect->OnStoppedPlaying.RemoveAll(this);
        effect->Stop();
        AttachedVfxEventBus::Instance().OnAttachedVfxStopped.Raise(effect.Get());
        _pool->Release(effect);
        effect->ParentTo(nullptr);
    }

    std::shared_ptr<AttachedVfxPool> _pool;
    Ref<AttachedVfxParent> _parent;
    Ref<AttachedVfx> _attachedVfx;
};

class AttachedVfxTrack : public TrackAssetBase {
public:
    BindingType Binds() const override { return BindingType::Of<AttachedVfxParent>(); }
    const std::type_info* DefaultMarkerType() const override { return &typeid(AttachedVfxEvent); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<AttachedVfxMixerBehaviour>(graph);
    }
};

DESCRIBE_ENUM(AttachedVfxEventAction, Play, Stop);

DESCRIBE(AttachedVfxEvent, Engine::Marker) {
    FIELD(Action);
}

DESCRIBE(AttachedVfxTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
