/*
 * Declares a recorder that gathers text and counters while a signature is computed. Record calls
 * append to one shared string, and the accessors report how much was left out. Nothing resets the
 * string, the counters or the flags, so each signature needs a fresh instance.
 */
#pragma once

#include "engine/core/math/Math.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/kinematics/route/RunnerPathState.h"

#include <span>
#include <string>

namespace Korvalen::Brisklane {

class CollidableObject;

/// One line that tells how one timed-obstacle signature was worked out: the moment sampled, the stretch probed, the
/// obstacles in it, each ray and the result. Filled once by the sampler, read once by whoever asked for it.
class RunnerPathTimedObstacleSignatureDiagnostics {
public:
    // Upper limit on the objects written out; the total is still counted beyond it.
    static constexpr int MaxRelevantObjects = 12;
    // Upper limit on support and front samples together, not on each kind.
    static constexpr int MaxSamples = 32;

    void RecordContext(int progressBucket, int progressBucketCount, int laneCount,
                       const RunnerPathObstacleSampleContext& context, bool canApplyDeterministicPose,
                       int poseObjectCount, int timedCollidableCount);
    void RecordProbeWindow(float startZ, float endZ, float nextBoundaryWorldZ);
    void RecordRelevantObjects(std::span<CollidableObject* const> objects);
    void RecordSupportSample(int lane, float sampleZ, const CollidableObject* collidable, bool hit, bool isTimed);
    void RecordFrontSample(int lane, float sampleZ, const CollidableObject* collidable, Vector3 normal, bool hit,
                           bool isTimed, bool isBlockingFrontEffect);
    void RecordResult(const RunnerPathTimedObstacleSignature& signature);
    void RecordFailure(std::string_view reason);
    // Returns a reference to the internal string: it lasts only as long as this object, and later
    // records change what it shows. Copy it to keep it longer.
    const std::string& ToString() const { return _builder; }

    int RelevantObjectCount() const { return _relevantObjectCount; }
    int RelevantObjectLoggedCount() const { return _relevantObjectLoggedCount; }
    bool RelevantObjectsTruncated() const { return _relevantObjectsTruncated; }
    bool SamplesTruncated() const { return _samplesTruncated; }

private:
    void Begin();
    void RecordSample(std::string_view kind, int lane, float sampleZ, const CollidableObject* collidable,
                      const Vector3* normal, bool hit, bool isTimed, bool isBlockingFrontEffect);
    static std::string FormatObject(const CollidableObject* collidable);

    std::string _builder;
    int _relevantObjectCount = 0;
    // Also decides whether a comma goes before the next object, so it must rise only after an
    // object has been written.
    int _relevantObjectLoggedCount = 0;
    // Counts samples that were written, not those that were dropped, so it stops at the limit.
    int _sampleCount = 0;
    bool _relevantObjectsTruncated = false;
    bool _samplesTruncated = false;
};

} // namespace Korvalen::Brisklane
