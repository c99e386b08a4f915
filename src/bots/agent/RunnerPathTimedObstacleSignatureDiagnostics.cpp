/*
 * Appends one text record per call to a single growing string, so the finished line shows the
 * records in the order in which they were made. The records for context, window, objects, samples,
 * result and failure all begin with the same separator helper. Objects and samples are capped, and
 * each cap leaves a mark in the text and sets a flag, so a shortened line can be told from a
 * complete one.
 */
#include "bots/agent/RunnerPathTimedObstacleSignatureDiagnostics.h"

#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "runner/placeables/CollidableObject.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Puts one space between records. The first record finds the string empty and gets none, so the
// line has no leading blank.
void RunnerPathTimedObstacleSignatureDiagnostics::Begin() {
    if (!_builder.empty()) _builder += ' ';
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordContext(int progressBucket, int progressBucketCount,
                                                                int laneCount,
                                                                const RunnerPathObstacleSampleContext& context,
                                                                bool canApplyDeterministicPose, int poseObjectCount,
                                                                int timedCollidableCount) {
    Begin();
    // Doubled braces are how fmt writes a literal brace; the single pairs are the placeholders,
    // filled in argument order. A new field must therefore be added at the same place in the text
    // and in the arguments.
    _builder += fmt::format("context={{progressBucket={}/{} laneCount={} mode={} canApplyPose={} triggerEnabled={} "
                            "blockAge={:.3f} worldZ={:.3f} speed={:.3f} poseObjects={} timedCollidables={}}}",
                            progressBucket, progressBucketCount, laneCount, Engine::EnumName(context.Mode),
                            Bool(canApplyDeterministicPose), Bool(context.TriggerObstaclesEnabled), context.BlockAge,
                            context.WorldZ, context.Speed, poseObjectCount, timedCollidableCount);
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordProbeWindow(float startZ, float endZ,
                                                                    float nextBoundaryWorldZ) {
    Begin();
    _builder +=
        fmt::format("probeWindow={{startZ={:.3f} endZ={:.3f} nextBoundaryZ={:.3f}}}", startZ, endZ, nextBoundaryWorldZ);
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordRelevantObjects(std::span<CollidableObject* const> objects) {
    // The full number is stored before the cap applies, because the "more" figure below is the
    // difference between it and the logged number.
    _relevantObjectCount = static_cast<int>(objects.size());
    Begin();
    if (objects.empty()) {
        _builder += "relevantObjects=<none>";
        return;
    }
    _builder += "relevantObjects=[";
    for (const CollidableObject* object : objects) {
        // The check comes before the append, so exactly 12 objects are listed without a truncation
        // mark. With 15 objects the 13th stops the loop and the text ends in "... 3 more".
        if (_relevantObjectLoggedCount == MaxRelevantObjects) {
            _relevantObjectsTruncated = true;
            break;
        }
        if (_relevantObjectLoggedCount > 0) _builder += ", ";
        _builder += FormatObject(object);
        ++_relevantObjectLoggedCount;
    }
    if (_relevantObjectsTruncated)
        _builder += fmt::format(", ... {} more", _relevantObjectCount - _relevantObjectLoggedCount);
    _builder += "]";
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordSupportSample(int lane, float sampleZ,
                                                                      const CollidableObject* collidable, bool hit,
                                                                      bool isTimed) {
    // A support sample has no normal, and the null pointer makes the shared method leave out both
    // the blocking flag and the normal. The last argument is then never printed.
    RecordSample("support", lane, sampleZ, collidable, nullptr, hit, isTimed, false);
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordFrontSample(int lane, float sampleZ,
                                                                    const CollidableObject* collidable, Vector3 normal,
                                                                    bool hit, bool isTimed,
                                                                    bool isBlockingFrontEffect) {
    // The address is that of this call's own copy of the normal. It is only read during the call
    // and must not be kept.
    RecordSample("front", lane, sampleZ, collidable, &normal, hit, isTimed, isBlockingFrontEffect);
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordSample(std::string_view kind, int lane, float sampleZ,
                                                               const CollidableObject* collidable,
                                                               const Vector3* normal, bool hit, bool isTimed,
                                                               bool isBlockingFrontEffect) {
    // Samples of both kinds share one budget of 32. The 33rd call writes the truncation note
    // instead of a sample.
    if (_sampleCount >= MaxSamples) {
        // The exchange sets the flag and returns its old value, so the note is written once and
        // further samples add nothing. Other records, such as the result, are still appended
        // afterwards.
        if (std::exchange(_samplesTruncated, true)) return;
        Begin();
        _builder += "samplesTruncated=true";
        return;
    }
    Begin();
    _builder +=
        fmt::format("{}Sample={{lane={} z={:.3f} hit={} timed={}", kind, lane, sampleZ, Bool(hit), Bool(isTimed));
    if (normal)
        _builder += fmt::format(" blocking={} normal=({:.3f},{:.3f},{:.3f})", Bool(isBlockingFrontEffect), normal->x,
                                normal->y, normal->z);
    _builder += " object=" + FormatObject(collidable) + "}";
    ++_sampleCount;
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordResult(const RunnerPathTimedObstacleSignature& signature) {
    Begin();
    _builder += "result=" + signature.Text();
}

void RunnerPathTimedObstacleSignatureDiagnostics::RecordFailure(std::string_view reason) {
    Begin();
    _builder += fmt::format("failure='{}'", reason);
}

std::string RunnerPathTimedObstacleSignatureDiagnostics::FormatObject(const CollidableObject* collidable) {
    // Null is a normal input here, for instance a ray that hit nothing, and has to be caught
    // before the pointer is dereferenced below.
    if (!collidable) return "<none>";
    const Vector3 position = collidable->Position();
    const Vector3 size = collidable->ObstacleSize;
    return fmt::format("'{}'/{}@({:.3f},{:.3f},{:.3f}) size=({:.3f},{:.3f},{:.3f})", collidable->Name(),
                       Engine::ClassName(typeid(*collidable)), position.x, position.y, position.z, size.x, size.y,
                       size.z);
}

} // namespace Korvalen::Brisklane
