/*
 * Reads and writes single tracks of a pose whose tracks lie four to a block. The accessors let
 * BlockOf check the track and pick its block, then take the remainder as the lane within it.
 * Joints and properties share one array, with the properties starting at the offset the caller
 * passes.
 */
#include "animation/skeletal/SoaTransforms.h"

#include "engine/core/Error.h"

namespace Korvalen::Ozz::SoaTransforms {
namespace {

template <class Block>
Block& BlockOf(std::span<Block> transforms, int track) {
    // Integer division rounds towards zero, so -1 / 4 would pass as block 0 without the first
    // test. The limit is whole blocks: a pose of 2 blocks accepts tracks 0 to 7, including unused
    // lanes at the end.
    if (track < 0 || track / LaneCount >= std::ssize(transforms))
        throw Engine::InvalidOperationError("The pose has no track {}", track);
    return transforms[track / LaneCount];
}

} // namespace

JointValues GetJointValuesAtIndex(std::span<const SoaTransform> transforms, int index) {
    const SoaTransform& block = BlockOf(transforms, index);
    const int lane = index % LaneCount;
    return {ToVector3(block.translation.Transposed(lane)), ToQuaternion(block.rotation.Transposed(lane)),
            ToVector3(block.scale.Transposed(lane))};
}

// Writes one lane only; the other three joints of the block keep their values.
void SetJointValuesAtIndex(std::span<SoaTransform> transforms, int index, const JointValues& values) {
    SoaTransform& block = BlockOf(transforms, index);
    const int lane = index % LaneCount;
    const auto& [position, rotation, scale] = values;
    block.translation.SetTransposed(lane, {position.x, position.y, position.z});
    block.rotation.SetTransposed(lane, {rotation.x, rotation.y, rotation.z, rotation.w});
    block.scale.SetTransposed(lane, {scale.x, scale.y, scale.z});
}

float GetPropertyValueAtIndex(std::span<const SoaTransform> transforms, int propertiesOffset, int propertyIndex) {
    // With an offset of 5, property 2 is track 7, which is lane 3 of block 1.
    const int track = propertiesOffset + propertyIndex;
    return BlockOf(transforms, track).translation.x[track % LaneCount];
}

void SetPropertyValueAtIndex(std::span<SoaTransform> transforms, int propertiesOffset, int propertyIndex, float value) {
    const int track = propertiesOffset + propertyIndex;
    BlockOf(transforms, track).translation.x[track % LaneCount] = value;
}

// Property tracks read 0 afterwards, as the identity has no translation.
void SetIdentity(std::span<SoaTransform> transforms) {
    std::ranges::fill(transforms, SoaTransform{});
}

} // namespace Korvalen::Ozz::SoaTransforms
