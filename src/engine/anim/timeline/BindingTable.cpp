/*
 * Holds two lists for one director, the object bound to a track and the object that a hashed
 * reference name stands for, and fills them while the director loads. `Read` works in a fixed
 * order: the timeline, the director's own references, a check of its binding names, then what the
 * tracks, clips and markers name themselves. Because lookups go through the resolver interface, a
 * table can stand in for a director when markers are checked. `CreateGraph` builds the playables
 * first and then copies the bound objects to their outputs.
 */
#include "engine/anim/timeline/BindingTable.h"

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Hash.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// An asset gives its own name, a component that of its scene object; what is neither gives an
// empty string.
std::string NameOf(const Ref<Object>& object) {
    if (const auto asset = object.As<Asset>()) return asset->Name;
    const auto owner = ObjectAs<SceneObject>(object);
    return owner ? owner->Name : "";
}

// The pointers are borrowed from the track, so the list must not outlive it.
std::vector<TimelinePart*> PartsOf(const TrackAsset& track) {
    std::vector<TimelinePart*> parts;
    for (const TimelineClip& clip : track.Clips) parts.push_back(clip.Asset.get());
    for (const auto& marker : track.Markers) parts.push_back(marker.get());
    return parts;
}

} // namespace

DESCRIBE_ENUM(DirectorWrapMode, Hold, Loop, None);

DESCRIBE(TimelineBind) {
    FIELD(bindKey);
    FIELD(bindObject);
}

DESCRIBE(TimelineExposedReference) {
    FIELD(propertyName);
    FIELD(propertyValue);
}

DESCRIBE(BindingTable) {
    FIELD(timelineAsset);
    FIELD(bindings);
    FIELD(exposedReferences);
}

std::string TimelineBind::ToString() const {
    return fmt::format("bindKey: {}, bindObject: {}", NameOf(bindKey), NameOf(bindObject));
}

std::string TimelineExposedReference::ToString() const {
    return fmt::format("propertyName: {}, propertyValue: {}", propertyName, NameOf(propertyValue));
}

Ref<Object> BindingTable::GetReferenceValue(int id, bool& idValid) const {
    // `idValid` tells an entry that holds no object from a missing entry, as the returned
    // reference is null for both.
    const auto found = std::ranges::find(exposedReferences, id, &TimelineExposedReference::propertyName);
    idValid = found != exposedReferences.end();
    return idValid ? found->propertyValue : nullptr;
}

void BindingTable::SetReferenceValue(std::string_view name, const Ref<Object>& value) {
    const int id = StableHash(name);
    // Erasing before adding keeps one entry per id. Names are compared by hash, so two names with
    // the same hash would share an entry.
    std::erase_if(exposedReferences, [&](const TimelineExposedReference& entry) { return entry.propertyName == id; });
    exposedReferences.push_back({id, value});
}

Ref<Object> BindingTable::GetGenericBinding(const TrackAsset* key) const {
    const auto found = std::ranges::find(bindings, key, &TimelineBind::bindKey);
    return found != bindings.end() ? found->bindObject : nullptr;
}

void BindingTable::SetGenericBinding(TrackAsset* track, const Ref<Object>& object) {
    const auto found = std::ranges::find(bindings, track, &TimelineBind::bindKey);
    // An existing entry is changed in place, which keeps one entry per track.
    if (found != bindings.end())
        found->bindObject = object;
    else
        bindings.push_back({track, object});
}

void BindingTable::Read(const Node& director, LoadContext& context) {
    context.Key = "Timeline";
    Codec<TimelineAsset*>::Read(timelineAsset, director["Timeline"], context);
    if (!timelineAsset) return;

    // These go in before the tracks are walked: `BindReference` skips a name that is already
    // listed, so the path a clip or marker gives for it is not read.
    for (const auto& [name, path] : director["References"].Entries())
        SetReferenceValue(name, Engine::Read<Ref<Object>>(path, context));
    // A binding is matched to its track by name alone. A name without a track fails here, as
    // `BindTrack` would not notice it; two tracks of the same name both take the same entry.
    for (const auto& [name, path] : director["Bindings"].Entries()) {
        if (!std::ranges::count(timelineAsset->Tracks, name, &Asset::Name))
            path.Fail("there is no track called " + name);
    }
    for (const auto& track : timelineAsset->Tracks) {
        BindTrack(*track, director["Bindings"], context);
        for (TimelinePart* part : PartsOf(*track)) {
            for (const ExposedReference& reference : part->ExposedReferences()) BindReference(reference, context);
        }
    }
}

void BindingTable::BindTrack(TrackAsset& track, const Node& overrides, LoadContext& context) {
    const BindingType wanted = track.Binds();
    // The director's entry replaces the track's own target as soon as the key is there. If that
    // entry is empty, there is no fallback to the target and the track stays unbound.
    const Node& path = overrides.Has(track.Name) ? overrides[track.Name] : track.Target;
    if (wanted.Type && path) SetGenericBinding(&track, &context.ResolveReference(path, *wanted.Type, wanted.Matches));
}

void BindingTable::BindReference(const ExposedReference& reference, LoadContext& context) {
    bool isListed = false;
    GetReferenceValue(StableHash(reference.ExposedName), isListed);
    // When two parts expose the same name, the first one reached supplies the object. With "Door"
    // on a clip and on a marker of one track, the clip's path is read, since `PartsOf` puts clips
    // first.
    if (isListed || reference.ExposedName.empty()) return;
    // "." means the holder from the load context. It needs no path, so a reference made in code
    // with just that name works although its `Source` is unset.
    const bool isHolder = reference.ExposedName == ".";
    SetReferenceValue(reference.ExposedName,
                      isHolder ? context.Holder : Engine::Read<Ref<Object>>(reference.Source, context));
}

void BindingTable::Check() {
    if (!timelineAsset) return;
    // The table passes itself as the resolver, so references resolve without a graph. Clips are
    // not visited.
    for (const auto& track : timelineAsset->Tracks) {
        for (const auto& marker : track->Markers) marker->Check(this);
    }
}

std::string BindingTable::ToString() const {
    std::string text = NameOf(timelineAsset) + "\n";
    for (const TimelineBind& bind : bindings) text += bind.ToString() + "\n";
    for (const TimelineExposedReference& reference : exposedReferences) text += reference.ToString() + "\n";
    return text;
}

std::shared_ptr<PlayableGraph> BindingTable::CreateGraph(const TimelineAsset& timeline,
                                                         const Ref<IExposedResolver>& resolver, SceneObject* owner) {
    const auto graph = PlayableGraph::Create(timeline.Name);
    // Set before any playable exists, because `Add` calls `OnPlayableCreate` at once and that
    // callback can reach the graph.
    graph->Resolver = resolver;
    timeline.CreatePlayable(*graph, owner);
    if (resolver) UpdateBindings(*graph, *resolver);
    return graph;
}

void BindingTable::UpdateBindings(PlayableGraph& graph, const IExposedResolver& resolver) {
    for (PlayableOutput& output : graph.Outputs()) {
        const Ref<Object> bound = resolver.GetGenericBinding(output.SourceTrack);
        // An output whose track has no bound object keeps the `UserData` it had.
        if (!bound) continue;
        output.UserData = bound;
        if (const auto receiver = bound.As<INotificationReceiver>()) output.AddNotificationReceiver(receiver);
    }
}

} // namespace Korvalen::Engine
