#include "engine/anim/PoseBlender.h"

#include "engine/core/Scratch.h"
#include "engine/core/math/Sort.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

using Kind = TrackTarget::Kind;

bool IsAdditive(const PoseBlender::Input& input) {
    return input.BlendMode == AnimationBlendMode::Additive;
}

bool IsInMask(const Transform& node, std::span<const MixingNode> mask) {
    return mask.empty() || std::ranges::any_of(mask, [&node](const MixingNode& part) {
               return part.Node && (part.Recursive ? node.IsChildOf(*part.Node) : part.Node == &node);
           });
}

/// A bit for each number that the track holds. A rotation is held whole or not at all.
uint8_t HeldBy(const ClipTrack& track) {
    if (track.Target.What == Kind::Rotation || !track.Settings.empty()) return 0b1111;
    uint8_t held = 0;
    for (int index = 0; index < 4; ++index) held |= track.Curves[index] ? 1 << index : 0;
    return held;
}

/// A bit for each number that the target has: a field's channels, or those of a node's value.
uint8_t WidthOf(const BoundTarget& target) {
    if (target.Field()) return static_cast<uint8_t>((1 << std::clamp(target.Field().Channels(), 0, 4)) - 1);
    return target.What() == Kind::Rotation ? 0b1111 : target.What() == Kind::Active ? 0b0001 : 0b0111;
}

/// 1 for each number that the bits name.
Vector4 Numbers(uint8_t bits) {
    return {bits & 1, (bits >> 1) & 1, (bits >> 2) & 1, (bits >> 3) & 1};
}

/// A bit for each number that has some weight.
uint8_t HeldBits(Vector4 weight) {
    const glm::bvec4 held = glm::greaterThan(weight, Vector4(0));
    return static_cast<uint8_t>(held.x | held.y << 1 | held.z << 2 | held.w << 3);
}

/// A curve with a single key holds its value at every time.
bool IsConstant(const ClipTrack& track) {
    return track.Settings.empty() &&
           std::ranges::all_of(track.Curves, [](const ClipCurve& curve) { return curve.Keys.size() <= 1; });
}

Vector4 WithChange(Kind kind, Vector4 value, Vector4 from, Vector4 to, float weight) {
    if (kind == Kind::Rotation) {
        const Quaternion change = glm::conjugate(ToQuaternion(from)) * ToQuaternion(to);
        return ToVector(ToQuaternion(value) * Math::Lerp(Math::Identity, change, weight));
    }
    if (kind != Kind::Scale) return value + (to - from) * weight;
    for (int index = 0; index < 3; ++index)
        value[index] *= from[index] != 0 ? Math::Lerp(1, to[index] / from[index], weight) : 1;
    return value;
}

} // namespace

const PoseBlender::Binding& PoseBlender::Bind(const AnimationClip& clip, Transform& root) {
    Binding& binding = _bindings[clip.InstanceId()];
    std::vector<BoundTrack>& tracks = binding.Tracks;
    tracks.resize(clip.Tracks.size());
    binding.Constants.resize(clip.Tracks.size());
    binding.Curves = &clip.Packed();
    // A clip is bound again each time that it is played: only a track that reaches another target than before can
    // change whether two of them share one, and asking costs nothing otherwise.
    bool rebound = false;
    for (size_t index = 0; index < tracks.size(); ++index) {
        const ClipTrack& track = clip.Tracks[index];
        BoundTrack& bound = tracks[index];
        if (bound.Slot < 0 || !_targets[bound.Slot]) {
            const int slot = SlotOf(BoundTarget::Bind(track.Target, root));
            rebound = rebound || slot != bound.Slot;
            bound.Slot = slot;
        }
        if (bound.Slot >= 0) _slots[bound.Slot].IsAlive = static_cast<bool>(_targets[bound.Slot]);
        bound.Held = HeldBy(track);
        bound.IsSetting = !track.Settings.empty();
        bound.IsConstant = IsConstant(track);
        if (bound.Slot < 0) continue;
        Vector4& animated = _rests[bound.Slot].Animated;
        animated = glm::max(animated, Numbers(bound.Held));
        // The slot's rest values fill what the track leaves out, and they stay as they were when it was made.
        if (bound.IsConstant) binding.Constants[index] = Evaluate(track, 0, _slots[bound.Slot]);
    }
    if (rebound) binding.HasSharedSlots = SharesATarget(tracks);
    return binding;
}

bool PoseBlender::SharesATarget(std::span<const BoundTrack> tracks) {
    for (size_t index = 0; index < tracks.size(); ++index) {
        const int slot = tracks[index].Slot;
        if (slot >= 0 &&
            std::ranges::any_of(tracks.subspan(index + 1), [&](const BoundTrack& other) { return other.Slot == slot; }))
            return true;
    }
    return false;
}

int PoseBlender::SlotOf(const BoundTarget& target) {
    if (!target) return -1;
    const auto found = std::ranges::find(_targets, target);
    if (found != _targets.end()) return static_cast<int>(found - _targets.begin());

    const Vector4 rest = target.Read();
    _rests.push_back({rest});
    const Vector4 restCurves =
        target.What() == Kind::Rotation ? Vector4(Math::EulerAngles(ToQuaternion(rest)), 0) : rest;
    _slots.push_back({restCurves, target.OwnNode(), target.What(), WidthOf(target)});
    _targets.push_back(target);
    return static_cast<int>(_slots.size()) - 1;
}

const PoseBlender::Binding& PoseBlender::BindingOf(const Input& input, Transform& root) {
    if (input.Bound) return *input.Bound;
    const auto found = _bindings.find(input.Clip->InstanceId());
    return found != _bindings.end() ? found->second : Bind(*input.Clip, root);
}

template <class Visitor>
void PoseBlender::ForEachTrack(const Input& input, const Binding& binding, std::span<Mix> mixes, Visitor visit) {
    if (input.Weight <= 0) return;
    const std::vector<BoundTrack>& tracks = binding.Tracks;
    for (size_t index = 0; index < tracks.size(); ++index) {
        const BoundTrack& bound = tracks[index];
        if (bound.Slot < 0) continue;
        Slot& slot = _slots[bound.Slot];
        // The mask is asked last: finding the node of a target is a walk through memory that an unmasked clip spares.
        if (slot.IsAlive && (input.Mask.empty() || IsInMask(TransformOf(bound.Slot), input.Mask)))
            visit(bound, index, slot, mixes[bound.Slot]);
    }
}

void PoseBlender::RefreshLiving() {
    const uint64_t deaths = SceneGraph::Deaths();
    if (deaths == _deathsSeen) return;
    _deathsSeen = deaths;
    for (size_t index = 0; index < _slots.size(); ++index) _slots[index].IsAlive = static_cast<bool>(_targets[index]);
}

void PoseBlender::Apply(std::span<Input> inputs, Transform& root, Remainder remainder) {
    InsertionSort(inputs, [](const Input& input) { return std::pair(IsAdditive(input), -input.Layer); });
    // Looked up once for all the passes below; binding may add slots, so before anything refers to one.
    Scratch<const Binding*> bindings;
    for (const Input& input : inputs) bindings.push_back(&BindingOf(input, root));
    RefreshLiving();
    Scratch<Mix> mixes;
    mixes.resize(_slots.size());

    const auto firstAdditive = std::ranges::find_if(inputs, IsAdditive);
    for (auto layer = inputs.begin(); layer != firstAdditive;) {
        const auto end =
            std::find_if(layer, firstAdditive, [layer](const Input& input) { return input.Layer != layer->Layer; });
        BlendLayer({layer, end}, std::span(bindings).subspan(layer - inputs.begin(), end - layer), mixes);
        layer = end;
    }
    for (size_t index = 0; index < _slots.size(); ++index) {
        const Slot& slot = _slots[index];
        Mix& mix = mixes[index];
        if (slot.IsAlive && (remainder == Remainder::Rest || mix.Weight != Vector4(0))) Resolve(index, mix, remainder);
    }
    for (auto input = firstAdditive; input != inputs.end(); ++input)
        AddInput(*input, *bindings[input - inputs.begin()], mixes);
    WriteSlots(mixes);
}

void PoseBlender::BlendLayer(std::span<const Input> inputs, std::span<const Binding* const> bindings,
                             std::span<Mix> mixes) {
    if (inputs.size() == 1 && !bindings.front()->HasSharedSlots)
        return BlendAlone(inputs.front(), *bindings.front(), mixes);
    for (size_t index = 0; index < inputs.size(); ++index) {
        const Input& input = inputs[index];
        ForEachTrack(input, *bindings[index], mixes, [&](const BoundTrack& bound, size_t, Slot&, Mix& mix) {
            mix.LayerWeight += Numbers(bound.Held) * input.Weight;
        });
    }
    for (size_t index = 0; index < inputs.size(); ++index) {
        const Input& input = inputs[index];
        const Binding& binding = *bindings[index];
        ForEachTrack(input, binding, mixes, [&](const BoundTrack& bound, size_t track, Slot& slot, Mix& mix) {
            AddWeighted(input, binding, bound, track, slot, mix);
        });
    }
    for (Mix& mix : mixes) CloseLayer(mix);
}

// Most layers hold one clip, as a machine gives each of its clips a layer of its own. Where each of its tracks reaches
// a target of its own, a target's layer weight is that track's alone, so one pass gives every target the very numbers
// that the three passes above give it; and a target that the clip does not reach, whose layer weight is 0, keeps its
// remaining weight as it is.
void PoseBlender::BlendAlone(const Input& input, const Binding& binding, std::span<Mix> mixes) {
    ForEachTrack(input, binding, mixes, [&](const BoundTrack& bound, size_t track, Slot& slot, Mix& mix) {
        mix.LayerWeight += Numbers(bound.Held) * input.Weight;
        AddWeighted(input, binding, bound, track, slot, mix);
        CloseLayer(mix);
    });
}

void PoseBlender::AddWeighted(const Input& input, const Binding& binding, const BoundTrack& bound, size_t track,
                              const Slot& slot, Mix& mix) {
    const Vector4 weight = Numbers(bound.Held) * input.Weight * mix.Remaining / glm::max(mix.LayerWeight, 1.0f);
    if (!bound.IsSetting) {
        const Vector4 value = bound.IsConstant ? binding.Constants[track] : Evaluate(binding, track, input.Time, slot);
        Accumulate(slot, mix, value, weight);
    } else if (weight.x > mix.SettingWeight) {
        mix.Setting = input.Clip->Tracks[track].SettingAt(input.Time);
        mix.SettingWeight = weight.x;
    }
}

void PoseBlender::CloseLayer(Mix& mix) {
    mix.Remaining *= glm::max(1.0f - mix.LayerWeight, 0.0f);
    mix.LayerWeight = Vector4(0);
}

void PoseBlender::AddInput(const Input& input, const Binding& binding, std::span<Mix> mixes) {
    ForEachTrack(input, binding, mixes, [&](const BoundTrack& bound, size_t index, Slot& slot, Mix& mix) {
        const Vector4 rest = _rests[bound.Slot].Rest;
        // Where no other clip holds the target the change goes on its rest value, or it would pile up frame by frame.
        const Vector4 onRest = Numbers(bound.Held) * Vector4(glm::equal(mix.Weight, Vector4(0)));
        mix.Sum =
            glm::mix(mix.IsResolved ? mix.Sum : ReadLiving(bound.Slot), rest, glm::greaterThan(onRest, Vector4(0)));
        mix.Weight += onRest;
        mix.IsResolved = true;
        const Vector4 from = bound.IsConstant ? binding.Constants[index] : Evaluate(binding, index, 0, slot);
        const Vector4 to = bound.IsConstant ? binding.Constants[index] : Evaluate(binding, index, input.Time, slot);
        mix.Sum = WithChange(slot.What, mix.Sum, from, to, std::min(input.Weight, 1.0f));
    });
}

Vector4 PoseBlender::Evaluate(const ClipTrack& track, float time, const Slot& slot) {
    const Vector4 value = track.Evaluate(time, slot.RestCurves);
    return track.Target.What == Kind::Rotation ? ToVector(Math::Euler(Vector3(value))) : value;
}

Vector4 PoseBlender::Evaluate(const Binding& binding, size_t track, float time, const Slot& slot) {
    const Kind what = slot.What;
    const Vector4 value = binding.Curves->Evaluate(track, what, time, slot.RestCurves);
    return what == Kind::Rotation ? ToVector(Math::Euler(Vector3(value))) : value;
}

void PoseBlender::Accumulate(const Slot& slot, Mix& mix, Vector4 value, Vector4 weight) {
    if (slot.What == Kind::Rotation && glm::dot(mix.Sum, value) < 0) value = -value;
    mix.Sum += value * weight;
    mix.Weight += weight;
}

void PoseBlender::Resolve(size_t slot, Mix& mix, Remainder remainder) const {
    if (remainder == Remainder::Rest)
        Accumulate(_slots[slot], mix, _rests[slot].Rest, mix.Remaining * _rests[slot].Animated);
    // The value there now fills only the numbers that no clip holds; it is not read where the clips hold all that the
    // target has, since it reads 0 beyond those.
    const uint8_t width = _slots[slot].Width;
    const bool isWhole = (HeldBits(mix.Weight) & width) == width;
    const Vector4 present = isWhole ? Vector4(0) : ReadLiving(slot);
    for (int index = 0; index < 4; ++index)
        mix.Sum[index] = mix.Weight[index] > 0 ? mix.Sum[index] / mix.Weight[index] : present[index];
    if (_slots[slot].What == Kind::Rotation) mix.Sum = glm::normalize(mix.Sum);
    mix.IsResolved = true;
}

Vector4 PoseBlender::ReadLiving(size_t slot) const {
    const Transform* node = _slots[slot].Node;
    return node ? BoundTarget::ReadNode(_slots[slot].What, *node) : _targets[slot].ReadLiving();
}

void PoseBlender::WriteLiving(size_t slot, Vector4 value) const {
    if (Transform* node = _slots[slot].Node)
        BoundTarget::WriteNode(_slots[slot].What, *node, value);
    else
        _targets[slot].WriteLiving(value);
}

Transform& PoseBlender::TransformOf(size_t slot) const {
    Transform* node = _slots[slot].Node;
    return node ? *node : _targets[slot].GetTransform();
}

void PoseBlender::WriteSlots(std::span<const Mix> mixes) {
    std::vector<std::pair<BoundTarget, Vector4>> switches;
    for (size_t index = 0; index < _slots.size(); ++index) {
        Slot& slot = _slots[index];
        const Mix& mix = mixes[index];
        // A field's hook may destroy something.
        RefreshLiving();
        if (!slot.IsAlive) continue;
        if (mix.Setting) {
            if (std::exchange(_rests[index].WrittenSetting, mix.Setting) != mix.Setting)
                _targets[index].Write(mix.Setting->Value);
        } else if (mix.IsResolved && slot.What != Kind::Active) {
            WriteLiving(index, mix.Sum);
        } else if (mix.IsResolved && mix.Sum != ReadLiving(index)) {
            switches.emplace_back(_targets[index], mix.Sum);
        }
    }
    for (const auto& [target, value] : switches) {
        if (target) target.Write(value);
    }
}

} // namespace Korvalen::Engine
