/*
 * Blends poses one block of four joints at a time. For each block the normal layers go into a
 * weighted sum, the rest pose fills up missing weight, the sum is averaged, and the additive
 * layers are then applied in their given order. All buffer sizes are checked before the first
 * block, so a run that returns 1 has written nothing.
 */
#include "animation/skeletal/library/Library.h"
#include "animation/skeletal/library/SoaMath.h"

#include <algorithm>
#include <memory>
#include <span>

using namespace Korvalen::Ozz;

/// Blending keeps nothing between runs.
struct ozz_blending_job {};

namespace {

using Layers = std::span<const BlendingJobLayerUnsafe>;

/// The weighted sum of several poses of one block.
struct WeightedSum {
    // The sums start at zero, the rotation included, which is not the identity. The first pose
    // then has a dot product of 0, for which Sign gives 1, and is added unflipped.
    SoaFloat3 Translation, Scale;
    SoaQuaternion Rotation;
    SimdFloat4 Weight;

    void Add(const SoaTransform& pose, const SimdFloat4& weight) {
        Translation = Translation + pose.translation * weight;
        // q and -q are the same rotation but would cancel out in a sum. Flipping a pose that
        // points away from the sum so far prevents this: q and -q at weight 0.5 each give q, not
        // zero.
        Rotation = Rotation + pose.rotation * (weight * Sign(Dot(Rotation, pose.rotation)));
        Scale = Scale + pose.scale * weight;
        Weight = Weight + weight;
    }

    SoaTransform Average() const {
        // The rotation needs no share, as normalising removes the total weight anyway.
        const SimdFloat4 share = Reciprocal(Weight);
        return {Translation * share, Normalize(Rotation), Scale * share};
    }
};

bool Covers(Layers layers, std::size_t blocks) {
    // Lengths count blocks, not joints, and buffers may be longer than needed.
    return std::ranges::all_of(layers, [blocks](const BlendingJobLayerUnsafe& layer) {
        return layer.transforms && layer.transformsLength >= blocks &&
               (!layer.jointWeights || layer.jointWeightsLength >= blocks);
    });
}

SimdFloat4 JointWeights(const BlendingJobLayerUnsafe& layer, std::size_t block) {
    // Negative joint weights count as 0; a layer without joint weights affects all joints fully.
    return layer.jointWeights ? Positive(layer.jointWeights[block]) : Splat(1);
}

// Weights are relative once they reach the threshold: 2 and 1 give shares of 2/3 and 1/3. Below it
// the rest pose takes the gap: a weight of 0.2 with a threshold of 0.5 adds the rest pose at 0.3,
// which is 60% of the result.
SoaTransform BlendBlock(const SoaTransform& rest, Layers layers, std::size_t block, float threshold) {
    WeightedSum sum;
    for (const BlendingJobLayerUnsafe& layer : layers) {
        if (layer.weight > 0) sum.Add(layer.transforms[block], JointWeights(layer, block) * Splat(layer.weight));
    }
    // Even with a threshold of 0, a joint that no layer covers rests.
    sum.Add(rest, EachLane(sum.Weight, [threshold](float w) { return w > 0 ? std::max(threshold - w, 0.0f) : 1.0f; }));
    return sum.Average();
}

void AddLayer(SoaTransform& pose, const BlendingJobLayerUnsafe& layer, std::size_t block) {
    const SoaTransform identity;
    const SoaTransform& offset = layer.transforms[block];
    // The sign is split off, so the offset is first scaled from the identity and then added or
    // undone as a whole. A scale of 2 at weight 0.5 multiplies by 1.5, and at -0.5 by 1 / 1.5.
    const SimdFloat4 amount = JointWeights(layer, block) * Splat(std::abs(layer.weight));
    const SoaQuaternion rotation = Lerp(identity.rotation, offset.rotation, amount);
    const SoaFloat3 scale = Lerp(identity.scale, offset.scale, amount);
    const bool subtract = layer.weight < 0;

    pose.translation = pose.translation + offset.translation * (amount * Splat(subtract ? -1 : 1));
    // Order matters: the offset on the right turns the joint within its blended orientation. The
    // conjugate undoes it because Lerp returns unit quaternions.
    pose.rotation = pose.rotation * (subtract ? Conjugate(rotation) : rotation);
    pose.scale = pose.scale * (subtract ? Reciprocal(scale) : scale);
}

} // namespace

ozz_blending_job* ozz_blending_job_new() {
    return std::make_unique<ozz_blending_job>().release();
}

void ozz_blending_job_free(ozz_blending_job* job) {
    std::unique_ptr<ozz_blending_job> owned(job);
}

std::int32_t ozz_blending_job_run(ozz_blending_job*, const SoaTransform* rest_pose, std::size_t rest_pose_size,
                                  const BlendingJobLayerUnsafe* layers, std::size_t layers_size,
                                  const BlendingJobLayerUnsafe* additive_layers, std::size_t additive_layers_size,
                                  float threshold, SoaTransform* output, std::size_t output_size) {
    const Layers normal(layers, layers_size);
    const Layers additive(additive_layers, additive_layers_size);
    if (output_size < rest_pose_size || !Covers(normal, rest_pose_size) || !Covers(additive, rest_pose_size)) return 1;
    for (std::size_t block = 0; block < rest_pose_size; ++block) {
        SoaTransform pose = BlendBlock(rest_pose[block], normal, block, threshold);
        for (const BlendingJobLayerUnsafe& layer : additive) AddLayer(pose, layer, block);
        // Written only once all inputs of this block are read, so the output may be the very
        // buffer of the rest pose or of a layer.
        output[block] = pose;
    }
    return 0;
}
