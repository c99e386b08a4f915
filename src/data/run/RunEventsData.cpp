/*
 * Lists the outcomes of a segment and the chase's star steps for the engine's enum description, in
 * declaration order.
 */
#include "data/run/RunEventsData.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(DetailedSegmentsData::SegmentStatus, Run, Fly, SavedByVideo, SavedFree, SavedByDynamites, SavedByPack,
              SavedByHelmet, SavedByInfiniteSave, Clipped, Crashed, GiveUp);
DESCRIBE_ENUM(StarReward, None, OneStar, TwoStar, ThreeStar);

} // namespace Korvalen::Brisklane
