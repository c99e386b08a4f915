/*
 * Answers whether a token event may be shown at this moment, and releases its pictures and meshes
 * at the end. Enabled joins the time check with three picture checks, which are not equally
 * strict: some pictures must be there and ready, others only must not be pending. The checks keep
 * no result, so an answer can change from one call to the next.
 */
#include "data/events/TokenEventConfig.h"

#include "data/common/Pictures.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "engine/core/Enum.h"
#include "foundation/cache/CachedMesh.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TokenDealType, Currency, Free, Video);
DESCRIBE_ENUM(RungCellStatus, InProgress, Completed, NotCompleted);

namespace {

template <class Item>
Pictures IconsOf(const std::vector<std::shared_ptr<Item>>& items) {
    Pictures icons;
    for (const auto& item : items) icons.push_back(item->Icon);
    return icons;
}

/// Asked every frame by home and the run: looks at the icons where they are.
template <class Item>
bool NoIconIsPending(const std::vector<std::shared_ptr<Item>>& items) {
    return std::ranges::none_of(items, [](const auto& item) { return IsPending(item->Icon); });
}

} // namespace

bool TokenEventConfig::TimeEnabled() const {
    // An event without a start is off; the test also keeps the empty optional from being
    // dereferenced.
    return StartTime && IsNowBetween(*StartTime, EndTime);
}

bool TokenEventConfig::WindowEnabled() const {
    return IsNowBetween(StartWindowTime, EndWindowTime);
}

bool TokenEventConfig::DoubleUpEnabled() const {
    if (!DoubleUpStartTime || !DoubleUpEndTime) return false;
    const TimeSpan now = Engine::Clock::Now().TimeOfDay();
    // Hours that end earlier in the day than they begin run across midnight, from the evening into the morning.
    if (*DoubleUpEndTime < *DoubleUpStartTime) return *DoubleUpStartTime <= now || now < *DoubleUpEndTime;
    // The start counts and the end does not: 18:00 to 20:00 holds at 18:00 but not at 20:00. Equal
    // hours land here too and give no time at all.
    return *DoubleUpStartTime <= now && now < *DoubleUpEndTime;
}

bool TokenEventConfig::CreativesReady() const {
    const auto isReady = [](const auto& mesh) { return mesh && mesh->Ready; };
    return AllAreReady({TokenCreative, TokenIconCreative, BackgroundCreative}) && isReady(PlaceableMesh) &&
           isReady(ChestPlaceableMesh) && DealsCreativesReady() && NoneIsPending({HeaderTitleBackgroundCreative});
}

bool TokenEventConfig::DealsCreativesReady() const {
    // An empty list passes, since no icon is left to wait for; a missing list does not.
    return Deals && NoIconIsPending(*Deals);
}

bool TokenEventConfig::ProgressionCreativesReady() const {
    const std::initializer_list<std::shared_ptr<CachedSprite>> pictures{MainScreenIcon, PartnershipIcon, TokenFillImage,
                                                                        TokenGradientTexture};
    // One absent picture settles the group as ready at once, and the other three are not waited
    // for.
    const bool anyIsMissing = std::ranges::count(pictures, nullptr) > 0;
    return anyIsMissing || AllAreReady(pictures);
}

bool TokenEventConfig::RungCreativesReady() const {
    return NoIconIsPending(Rungs);
}

bool TokenEventConfig::Enabled() const {
    return TimeEnabled() && CreativesReady() && ProgressionCreativesReady() && RungCreativesReady();
}

void TokenEventConfig::Dispose() {
    // The flag is set before the work, so a second call returns here and releases nothing twice.
    if (std::exchange(_disposed, true)) return;
    DisposePictures({TokenCreative, TokenIconCreative, BackgroundCreative, GachaCardBackCreative, MainScreenIcon,
                     TokenFillImage, TokenGradientTexture, PartnershipIcon, HeaderTitleBackgroundCreative});
    if (ChestPlaceableMesh) ChestPlaceableMesh->Dispose();
    if (PlaceableMesh) PlaceableMesh->Dispose();
    if (Deals) DisposePictures(IconsOf(*Deals));
    DisposePictures(IconsOf(Rungs));
}

} // namespace Korvalen::Brisklane
