// The content form of timelines.

#include "engine/anim/timeline/TimelineAsset.h"

#include "engine/assets/Codec.h"
#include "engine/core/ClassName.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// The IsA test must come before the static_cast, which checks nothing itself and would turn an
// object of an unrelated class into a T. The caller owns the new object.
template <class T>
std::unique_ptr<T> Create(const TypeInfo& type, const Node& node) {
    if (!type.CreateObject || !type.IsA(typeid(T)))
        node.Fail(fmt::format("{} is no {}", type.Name, ClassName(typeid(T))));
    return std::unique_ptr<T>(static_cast<T*>(type.CreateObject().release()));
}

template <class T>
void ReadFields(T& object, const Node& node, LoadContext& context) {
    // Both typeid and the cast to void* look at the object's real class, so the fields of a
    // derived clip, marker or track are read even when T is only its base.
    TypeInfo::Of(typeid(object)).Read(dynamic_cast<void*>(&object), node, context);
}

/// The class that the node's `type` names, or else the track's usual one.
const TypeInfo& TypeOf(const Node& node, const std::type_info& base, const std::type_info* usual) {
    return node.Has("type") || !usual ? Detail::TypeOfNode(node, base) : TypeInfo::Of(*usual);
}

// A map counts as a list of one, so a lone clip, marker or track needs no list around it.
std::span<const Node> OneOrMany(const Node& node) {
    return node.IsMap() ? std::span(&node, 1) : node.Items();
}

template <class T>
void ReadCapability(T& value, const Node& node, ClipCaps caps, ClipCaps needed) {
    // Only a key that is written can fail. When it is absent, the value keeps what OnCreateClip
    // gave it.
    if (node && !HasFlag(caps, needed)) node.Fail("this kind of clip does not support that");
    value = ReadOr(node, value);
}

TimelineClip ReadClip(const TrackAsset& track, const Node& node, LoadContext& context) {
    TimelineClip clip;
    clip.Asset = Create<PlayableAsset>(TypeOf(node, typeid(PlayableAsset), track.DefaultClipType()), node);
    if (!track.Accepts(*clip.Asset)) node.Fail(fmt::format("a {} cannot play this clip", ClassNameOf(track)));
    // The track's defaults go in before any reading, so that what the author wrote replaces them.
    track.OnCreateClip(clip);
    // The keys left out here describe the clip's place on the track and are read below; the
    // asset's own fields do not include them.
    ReadFields(*clip.Asset,
               node.Without({"type", "At", "For", "EaseIn", "EaseOut", "ClipIn", "Speed", "Before", "After"}), context);

    const ClipCaps caps = clip.Asset->Caps();
    ReadCapability(clip.EaseIn, node["EaseIn"], caps, ClipCaps::Blending);
    ReadCapability(clip.EaseOut, node["EaseOut"], caps, ClipCaps::Blending);
    ReadCapability(clip.ClipIn, node["ClipIn"], caps, ClipCaps::ClipIn);
    ReadCapability(clip.TimeScale, node["Speed"], caps, ClipCaps::SpeedMultiplier);
    ReadCapability(clip.Before, node["Before"], caps, ClipCaps::Extrapolation);
    ReadCapability(clip.After, node["After"], caps, ClipCaps::Extrapolation);
    // The clips are sorted by start, so the last one is the latest to start, not the one written
    // just before. After clips at 5 for 2 seconds and at 0 for 1, the next starts at 7.
    clip.Start = ReadOr(node["At"], track.Clips.empty() ? 0 : track.Clips.back().End());
    // Needs ClipIn and TimeScale to be read already. An asset of 6 seconds with a ClipIn of 1 and
    // a Speed of 2 lasts (6 - 1) / 2 = 2.5 seconds.
    clip.Duration = ReadOr(node["For"], (clip.Asset->DefaultDuration() - clip.ClipIn) / clip.TimeScale);
    // Put as a negation so that NaN is refused too.
    if (!(clip.Duration > 0)) node.Fail("a clip must last longer than 0 seconds");
    return clip;
}

/// Clips that overlap and can blend do so over the overlap.
void BlendOverlaps(std::vector<TimelineClip>& clips) {
    for (size_t i = 1; i < clips.size(); ++i) {
        constexpr double Negligible = 1e-6;
        // Relies on the order by start. Clips over 0 to 3 and 2 to 5 overlap by 1 second, which
        // becomes the ease out of the first and the ease in of the second, in place of any written
        // ones. A clip that ends before its predecessor does is left alone.
        const double overlap = std::min(clips[i - 1].End(), clips[i].End()) - clips[i].Start;
        if (overlap > Negligible && clips[i].End() >= clips[i - 1].End() &&
            HasFlag(clips[i].Asset->Caps(), ClipCaps::Blending))
            clips[i - 1].EaseOut = clips[i].EaseIn = overlap;
    }
}

/// A key such as `Call` or `Bookmark` says what kind of marker it is, when there is a class of that name.
const std::type_info* MarkerTypeOf(const TrackAsset& track, const Node& node) {
    for (const auto& [key, value] : node.Entries()) {
        // For `Call` this tries CallMarker, then TimelineCall. The first key with a match wins,
        // though a written `type` still takes precedence in TypeOf.
        for (const std::string& name : {key + "Marker", "Timeline" + key}) {
            if (const TypeInfo* type = TypeInfo::Find(name); type && type->IsA(typeid(Marker))) return type->Type;
        }
    }
    return track.DefaultMarkerType();
}

void ReadMarkers(TrackAsset& track, const Node& markers, LoadContext& context) {
    for (const Node& node : OneOrMany(markers)) {
        auto marker = Create<Marker>(TypeOf(node, typeid(Marker), MarkerTypeOf(track, node)), node);
        // Deliver uses this to find the output whose receivers it notifies.
        marker->SourceTrack = &track;
        ReadFields(*marker, node.Without({"type"}), context);
        // Time is known only once the fields are read. Markers at the same time keep the order in
        // which they were written.
        const auto place = std::ranges::upper_bound(track.Markers, marker->Time, {}, &Marker::Time);
        track.Markers.insert(place, std::move(marker));
    }
}

/// The first key is the track's class without "Track", and its value the target.
std::unique_ptr<TrackAsset> ReadTrack(const Node& node, LoadContext& context) {
    if (node.Entries().empty()) node.Fail("expected a track");
    const auto& [kind, target] = node.Entries().front();
    const TypeInfo* type = TypeInfo::Find(kind + "Track");
    if (!type) node.Fail(fmt::format("unknown kind of track \"{}\"", kind));

    auto track = Create<TrackAsset>(*type, node);
    track->Target = target;
    // A written `Name` replaces this, as the fields are read afterwards.
    track->Name = target ? target.Text() : kind;
    ReadFields(*track, node.Without({kind, "Clips", "Markers"}), context);
    for (const Node& written : OneOrMany(node["Clips"])) {
        TimelineClip clip = ReadClip(*track, written, context);
        const auto place = std::ranges::upper_bound(track->Clips, clip.Start, {}, &TimelineClip::Start);
        track->Clips.insert(place, std::move(clip));
    }
    // Waits until every clip is in, since a clip written later may land between two others.
    BlendOverlaps(track->Clips);
    ReadMarkers(*track, node["Markers"], context);
    return track;
}

} // namespace

void TimelineAsset::Read(const Node& node, LoadContext& context) {
    node.AllowKeys({"type", "Duration", "Tracks", "Markers"});
    // The constructor has already made the marker track at the front.
    ReadMarkers(*Tracks.front(), node["Markers"], context);
    for (const Node& track : OneOrMany(node["Tracks"])) Tracks.push_back(ReadTrack(track, context));

    for (const auto& track : Tracks) {
        for (const TimelineClip& clip : track->Clips) Duration = std::max(Duration, clip.End());
        for (const auto& marker : track->Markers) Duration = std::max(Duration, marker->Time);
    }
    // A written Duration wins even when it is shorter than the content. Without one, a last clip
    // ending at 4 and a marker at 5.5 give 5.5.
    Duration = ReadOr(node["Duration"], Duration);
}

} // namespace Korvalen::Engine
