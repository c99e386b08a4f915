/*
 * Builds the ordered binding lists that poses are laid out by, and the index maps that lead from
 * one list to another. The constructor fixes joints before properties and hashes the ordered list
 * into the ID by which the rest of the code compares skeletons. Merging unites the distinct lists,
 * constructs a new skeleton from them, then maps each source whose ID differs from the result's.
 */
#include "animation/skeletal/OzzSkeleton.h"

#include "animation/skeletal/library/SoaTransform.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Ozz {

// Bindings match only when path, component type and property name are all equal. From [a, b] to
// [b, c] the mapping is [-1, 0].
OzzSkeletonMapping OzzSkeletonMapping::Create(SkeletonPtr from, SkeletonPtr to) {
    OzzSkeletonMapping mapping{from, to};
    for (const OzzSkeletonBinding& binding : from->Bindings) {
        const auto found = std::ranges::find(to->Bindings, binding);
        mapping.Mapping.push_back(found != to->Bindings.end() ? static_cast<int>(found - to->Bindings.begin()) : -1);
    }
    return mapping;
}

OzzSkeleton::OzzSkeleton(std::vector<OzzSkeletonBinding> bindings)
    : Bindings(std::move(bindings)), SkeletonID(ComputeSkeletonID(Bindings)),
      NumJoints(static_cast<int>(std::ranges::count_if(Bindings, &OzzSkeletonBinding::IsJoint))) {
    // Only with this order is NumJoints also the index of the first property.
    if (!std::ranges::is_partitioned(Bindings, &OzzSkeletonBinding::IsJoint))
        throw Engine::ArgumentError("A skeleton's joints must come before its properties");
}

int OzzSkeleton::NumSoaTransforms() const {
    return BlocksFor(NumBindings());
}

bool OzzSkeleton::MatchesRig(const Engine::Transform& root) const {
    return std::ranges::all_of(
        Bindings, [&root](const OzzSkeletonBinding& binding) { return static_cast<bool>(root.Find(binding.Path)); });
}

// The order of the bindings counts: the same set in another order gets another ID.
Engine::Hash128 OzzSkeleton::ComputeSkeletonID(std::span<const OzzSkeletonBinding> bindings) {
    std::string text;
    for (const OzzSkeletonBinding& binding : bindings) text += (text.empty() ? "" : ";") + binding.ToCompareString();
    return Engine::Hash128::Compute(text);
}

SkeletonPtr OzzSkeleton::MergeSkeletons(std::span<const SkeletonPtr> skeletons, SkeletonMappings& mappings) {
    mappings.clear();
    // Iterating by ID makes the merged order independent of the order of the input.
    std::map<Engine::Hash128, SkeletonPtr> distinct;
    for (const SkeletonPtr& skeleton : skeletons) distinct.emplace(skeleton->SkeletonID, skeleton);
    // Here the mappings stay empty, and an empty input gives null.
    if (distinct.size() <= 1) return skeletons.empty() ? nullptr : skeletons.front();

    std::vector<OzzSkeletonBinding> bindings;
    // Two passes over all skeletons put every joint before the first property; appending whole
    // skeletons in turn would make the constructor throw.
    for (const bool isJoint : {true, false}) {
        for (const auto& [id, skeleton] : distinct) {
            for (const OzzSkeletonBinding& binding : skeleton->Bindings) {
                if (binding.IsJoint() == isJoint && std::ranges::count(bindings, binding) == 0)
                    bindings.push_back(binding);
            }
        }
    }
    const auto merged = std::make_shared<const OzzSkeleton>(std::move(bindings));
    for (const auto& [id, skeleton] : distinct) {
        // A source without an entry already has the merged layout, so its indices need no
        // translation.
        if (id != merged->SkeletonID) mappings.emplace(id, OzzSkeletonMapping::Create(skeleton, merged));
    }
    return merged;
}

} // namespace Korvalen::Ozz
