/*
 * Reads an animation clip from its text form. KeyReader gathers the written poses and channels
 * into tracks of keys; Read then settles length and wrap mode, copies the base clip's tracks
 * fitted to that length, and lays the clip's own curves over them. The order matters: fitting
 * needs the final length, and closing a loop needs both length and wrap mode. Own events come last
 * and replace the inherited ones.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipChannel.h"
#include "engine/anim/MachineText.h"
#include "engine/assets/Codec.h"
#include "engine/core/math/Sort.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Korvalen::Engine {
namespace {

// The reference points into the vector, so it holds only until the next track is added. Source
// stays that of the entry that created the track.
ClipTrack& TrackOf(std::vector<ClipTrack>& tracks, const TrackTarget& target, const Node& source) {
    const auto found = std::ranges::find(tracks, target, &ClipTrack::Target);
    return found != tracks.end() ? *found : tracks.emplace_back(ClipTrack{.Target = target, .Source = source});
}

/// Collects the poses and curves that are written in one clip.
class KeyReader {
public:
    explicit KeyReader(Ease defaultEase) : _defaultEase(defaultEase) {}

    std::vector<ClipTrack> Tracks;
    // Latest moment read so far, which becomes the least length that the clip may have.
    float LastTime = 0;

    void ReadEntry(const std::string& key, const Node& value) {
        // The first character decides: "0.3 OutBack" is a moment holding a pose, while anything
        // else names a channel, with a map of moments or one value at the start. The cast matters
        // because isdigit is undefined for negative characters.
        if (!key.empty() && std::isdigit(static_cast<unsigned char>(key.front()))) {
            const ClipKey moment = ReadMoment(key, value);
            ReadPose(value, moment, false);
            // Stored after it has been read, so a pose can't refer to itself. "0.3" and "0.30" are
            // the same time and clash.
            if (!_poses.emplace(moment.Time, value).second) value.Fail("there is a pose at this time already");
        } else if (value.IsMap()) {
            for (const auto& [moment, keyValue] : value.Entries())
                AddKey(key, keyValue, ReadMoment(moment, keyValue), false);
        } else {
            AddKey(key, value, {}, false);
        }
    }

private:
    /// "0.3" or "0.3 OutBack".
    ClipKey ReadMoment(const std::string& text, const Node& source) {
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty() || words.size() > 2) source.Fail("expected a time and perhaps an easing");
        const float time = source.MakeScalar(words.front()).AsFloat();
        LastTime = std::max(LastTime, time);
        // "0.3 OutBack" gives time 0.3 with OutBack; "0.3" alone takes the clip's default easing.
        return {.Time = time,
                .Arrival = words.size() == 2 ? ReadOr(source.MakeScalar(words.back()), _defaultEase) : _defaultEase};
    }

    void ReadPose(const Node& pose, ClipKey moment, bool isMirrored) {
        if (pose.IsScalar()) return RepeatPose(pose, moment, isMirrored);
        // A "Pose" entry lets a moment repeat an earlier pose and name further channels beside it.
        for (const auto& [channel, value] : pose.Entries()) {
            if (channel == "Pose")
                RepeatPose(value, moment, isMirrored);
            else
                AddKey(channel, value, moment, isMirrored);
        }
    }

    /// "same 0" or "mirror 0".
    void RepeatPose(const Node& reference, ClipKey moment, bool isMirrored) {
        const std::vector<std::string> words = SplitWords(reference.Text());
        if (words.size() != 2 || (words[0] != "same" && words[0] != "mirror"))
            reference.Fail("expected a pose, \"same <time>\" or \"mirror <time>\"");
        // Looks for exactly the same float among the poses already read. What counts is being
        // higher up in the text, not being earlier in time, and this also keeps references from
        // running in a circle.
        const auto earlier = _poses.find(reference.MakeScalar(words[1]).AsFloat());
        if (earlier == _poses.end()) reference.Fail("no pose above has the time " + words[1]);
        // Two mirrorings cancel out. With "mirror 0" at 0.5 and "mirror 0.5" at 1, the flag turns
        // true and then false again, so time 1 gets the pose of 0 as written. The new moment is
        // passed down, so the old time and easing aren't used.
        ReadPose(earlier->second, moment, isMirrored != (words[0] == "mirror"));
    }

    void AddKey(const std::string& channelName, const Node& value, ClipKey key, bool isMirrored) {
        const ClipChannel channel = ClipChannel::Parse(channelName, value);
        ClipTrack& track = TrackOf(Tracks, isMirrored ? Mirrored(channel.Target) : channel.Target, value);
        if (!channel.IsNumeric()) {
            // Keeps the settings sorted by time, as SettingAt needs. Of two at the same time the
            // later written goes last, and that is the one SettingAt finds.
            const auto place = std::ranges::upper_bound(track.Settings, key.Time, {}, &ClipTrack::Setting::Time);
            track.Settings.insert(place, {key.Time, value});
            return;
        }
        // A stepped channel overrides any easing written with the moment.
        if (channel.IsStepped()) key.Arrival = Ease::Step;
        const auto numbers = channel.ReadNumbers(value);
        for (int index = 0; index < 4; ++index) {
            if (!numbers[index]) continue;
            // Checked for each number separately, and only once it has keys: x may be relative
            // while y is absolute, but x can't be both.
            if (track.Curves[index] && track.IsRelative[index] != channel.IsRelative)
                value.Fail(channelName + " has both relative and absolute keys");
            key.Value = *numbers[index] * (isMirrored ? MirrorSign(channel.Target.What, index) : 1);
            track.IsRelative[index] = channel.IsRelative;
            track.Curves[index].SetKey(key);
        }
    }

    Ease _defaultEase;
    std::map<float, Node> _poses;
};

void Mirror(ClipTrack& track) {
    track.Target = Mirrored(track.Target);
    for (int index = 0; index < 4; ++index) {
        for (ClipKey& key : track.Curves[index].Keys) {
            key.Value *= MirrorSign(track.Target.What, index);
            // Slopes change sign together with values; otherwise the curve would bend the wrong
            // way between its keys.
            key.Slope *= MirrorSign(track.Target.What, index);
        }
    }
}

/// Fits the tracks and events of `base` to the clip's length.
void Inherit(AnimationClip& clip, const AnimationClip& base, bool isMirrored, bool isReversed) {
    // A base of 2 seconds in a clip of 3 gives 1.5, which moves a setting from 1 to 1.5. When
    // either length is 0, times are left as they are.
    const float stretch = clip.Length > 0 && base.Length > 0 ? clip.Length / base.Length : 1;
    const auto moved = [&](float time) { return isReversed ? clip.Length - time * stretch : time * stretch; };

    clip.Tracks = base.Tracks;
    for (ClipTrack& track : clip.Tracks) {
        for (ClipCurve& curve : track.Curves) {
            // The keys stay put; what changes is the mapping from clip time to key time. Reversing
            // a base of 2 seconds into 4 turns offset 0 and scale 1 into 2 and -0.5, so time 0
            // reads key time 2 and time 4 reads 0. The offset needs the old scale, so it is set
            // first.
            curve.TimeOffset += isReversed ? curve.TimeScale * base.Length : 0;
            curve.TimeScale /= isReversed ? -stretch : stretch;
        }
        for (ClipTrack::Setting& setting : track.Settings) setting.Time = moved(setting.Time);
        // Reversing turns the order of the settings round, and SettingAt searches them as sorted.
        InsertionSort(track.Settings, &ClipTrack::Setting::Time);
        if (isMirrored) Mirror(track);
    }
    // Played backwards, the events of the base would say the wrong thing.
    if (!isReversed) {
        clip.Events = base.Events;
        // The limit matters when lengths don't stretch: in a clip of length 0, a base event at 2
        // lands on 0.
        for (ClipEvent& event : clip.Events) event.Time = std::min(moved(event.Time), clip.Length);
    }
}

/// Puts the clip's own curves in place of the inherited ones.
void AddOwnTrack(AnimationClip& clip, ClipTrack own) {
    ClipTrack& track = TrackOf(clip.Tracks, own.Target, own.Source);
    track.Settings = std::move(own.Settings);
    // Curves are replaced number by number, so an own x leaves an inherited y in place.
    for (int index = 0; index < 4; ++index) {
        ClipCurve& curve = own.Curves[index];
        if (!curve) continue;
        // Closing comes before the slopes, so that they are computed from the keys as they will be
        // played.
        if (clip.Wrap == WrapMode::Loop) curve.CloseLoop(clip.Length);
        curve.ComputeSlopes();
        track.Curves[index] = std::move(curve);
        track.IsRelative[index] = own.IsRelative[index];
    }
}

} // namespace

void AnimationClip::Read(const Node& node, LoadContext& context) {
    // Packed rebuilds by itself only when the number of tracks changes, so the old copy must be
    // dropped here.
    _packed.reset();
    KeyReader keys(ReadOr(node["Ease"], Ease::Smooth));
    // Whatever isn't listed here is read as a pose or a channel, so a new clip option has to be
    // added to the list.
    const Node entries = node.Without({"type", "Length", "Loop", "Wrap", "Ease", "Base", "Mirror", "Reverse",
                                       "Optional", "Legacy", "Events", "StartEvents", "StopEvents"});
    for (const auto& [key, value] : entries.Entries()) keys.ReadEntry(key, value);

    std::vector<ClipEvent> events = ReadTimedEvents(node["Events"], context);
    float ownLength = keys.LastTime;
    // An infinite time stands for the clip's end and mustn't lengthen it. With keys up to 0.5 and
    // events at 0.8 and infinity, the length is 0.8, and the clamp below puts the last event
    // there.
    for (const ClipEvent& event : events) ownLength = std::max(ownLength, std::isinf(event.Time) ? 0 : event.Time);

    const auto* base = Engine::Read<AnimationClip*>(node["Base"], context);
    Length = ReadOr(node["Length"], std::max(ownLength, base ? base->Length : 0));
    if (Length < ownLength) node["Length"].Fail("a key or an event lies after the end");
    Wrap = ReadOr(node["Wrap"], base ? base->Wrap : WrapMode::Default);
    // "Loop" wins over "Wrap" and over the base: a written false gives Default even if the base
    // loops.
    if (node["Loop"]) Wrap = node["Loop"].AsBool() ? WrapMode::Loop : WrapMode::Default;
    Legacy = ReadOr(node["Legacy"], true);
    HasOptionalTargets = ReadOr(node["Optional"], base && base->HasOptionalTargets);

    if (base) Inherit(*this, *base, ReadOr(node["Mirror"], false), ReadOr(node["Reverse"], false));
    for (ClipTrack& track : keys.Tracks) AddOwnTrack(*this, std::move(track));

    for (ClipEvent& event : events) event.Time = Math::Clamp(event.Time, 0, Length);
    // Tests for the entry, not for its content, so an empty list removes the inherited events.
    // StartEvents and StopEvents aren't inherited.
    if (node.Has("Events")) Events = std::move(events);
    StartEvents = Engine::Read<std::vector<ClipEvent>>(node["StartEvents"], context);
    StopEvents = Engine::Read<std::vector<ClipEvent>>(node["StopEvents"], context);
}

} // namespace Korvalen::Engine
