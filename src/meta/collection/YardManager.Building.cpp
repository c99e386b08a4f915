/*
 * Works out how far each yard has been built and moves it on one level at a time. The levels come
 * from CustomizationsManager and the steps on sale from the current upgrade tables; what is left
 * to build is the difference, computed afresh on each call. A purchase goes through UpgradeYard,
 * which looks up the step, raises the stored level, and brings the element in the scene along if
 * the yard is loaded.
 */
#include "meta/collection/YardManager.h"

#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/yard/YardController.h"
#include "meta/collection/yard/YardElementController.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AppsflyerPlugin.h"
#include "services/gamecenter/AchievementManager.h"

namespace Korvalen::Brisklane {

// A yard without tracks gives an empty list, so callers can loop over it without a check. The
// reference points into the current table, so don't hold it across UpdateItemConfig, which
// replaces that table.
const std::vector<YardUpgradeTrack>& YardManager::TracksOf(int yardIndex) const {
    static const std::vector<YardUpgradeTrack> None;
    const YardUpgradeConfig& tables = Need(CurrentYardUpgradeConfig);
    const std::string& id = GetYardIdFromIndex(yardIndex);
    return tables.ContainsId(id) ? tables.GetUpgradeTracksById(id) : None;
}

int YardManager::GetYardElementLevel(int yardIndex, int trackIndex) const {
    return CustomizationsManager->GetCustomizationElementLevel(CustomizationType::Yard, yardIndex, trackIndex);
}

int YardManager::GetAllYardUpgradesCount() const {
    int count = 0;
    for (int yard = 0; yard < YardListCount(); ++yard) {
        for (int track = 0; track < CustomizationStateData::NumElements; ++track)
            count += GetYardElementLevel(yard, track);
    }
    return count;
}

// With a track cut from 5 steps to 3 and an element at level 4, the difference is -1 and the
// result 0. The track must exist, as at() throws otherwise.
int YardManager::StepsLeft(int yardIndex, int trackIndex) const {
    // A track that has been shortened since the player built it is simply complete.
    const int steps = static_cast<int>(TracksOf(yardIndex).at(trackIndex).UpgradeConfig.size());
    return std::max(std::min(steps, MaxElementLevel) - GetYardElementLevel(yardIndex, trackIndex), 0);
}

int YardManager::GetNumberOfUpgradesLeftOnYard(int yardIndex) const {
    int left = 0;
    for (int track = 0; track < std::ssize(TracksOf(yardIndex)); ++track) left += StepsLeft(yardIndex, track);
    return left;
}

// A yard without tracks also has no steps left, so the first test keeps it from counting as done.
bool YardManager::IsYardDone(int yardIndex) const {
    return !TracksOf(yardIndex).empty() && GetNumberOfUpgradesLeftOnYard(yardIndex) == 0;
}

void YardManager::UpgradeYard(int yardIndex, int trackIndex, bool forceInstant) {
    // The step is found by the element's present level, so it has to be fetched before the level
    // goes up; afterwards the lookup would give the step that follows. It is empty for a track
    // that is complete or doesn't exist, and then nothing changes.
    const auto step = GetYardUpgradeConfig(trackIndex, yardIndex);
    if (!step) return;

    IncreaseYardElementLevel(trackIndex, yardIndex, forceInstant);
    PersistenceManager->UserEntity()->Multiplier += step->Multiplier;
    PersistenceManager->Save(PersistenceType::Disk);
    AchievementManager->CheckYardUpgradeAchievements();
    DownloadNextYardIfNeeded(yardIndex);
}

void YardManager::IncreaseYardElementLevel(int trackIndex, int yardIndex, bool forceInstant) {
    if (trackIndex >= std::ssize(TracksOf(yardIndex))) return;
    const int level = Math::Clamp(GetYardElementLevel(yardIndex, trackIndex) + 1, 0, MaxElementLevel);
    CustomizationsManager->SetCustomizationElementLevel(CustomizationType::Yard, yardIndex, trackIndex, level);

    // The level is stored by now, so a yard that is not in the scene, or whose elements are not
    // attached yet, needs nothing more: OnYardLoaded passes the stored levels on when they arrive.
    const Ref<YardController> yard = YardControllers.at(yardIndex);
    if (!yard || trackIndex >= std::ssize(yard->YardElements)) return;
    const bool isWatched = !forceInstant && yardIndex == CurrentSelectedIndex &&
                           IsState(GameStateManager->CurrentState(), GameStateManager->YardCustomizationState);
    if (isWatched)
        AnimateUpgrade(trackIndex);
    else
        yard->YardElements[trackIndex]->InstantUpgrade();
}

// Plays on the current yard's controller, so the caller must have made sure that the upgraded yard
// is the selected one.
void YardManager::AnimateUpgrade(int trackIndex) {
    NotifyDelegateAboutUpgradeStart();
    YardBuilderScreen->AnimateElementUpgrade(CurrentYardController->YardElements.at(trackIndex));
}

// Needs a current yard in the scene. The clamp keeps an element at level 0 where it is.
void YardManager::DecreaseCurrentYardElementLevel(int trackIndex) {
    if (trackIndex >= std::ssize(CurrentYardController->YardElements)) return;
    const int level = Math::Clamp(GetCurrentYardElementLevel(trackIndex) - 1, 0, MaxElementLevel);
    CustomizationsManager->SetCustomizationElementLevel(CustomizationType::Yard, CurrentSelectedIndex, trackIndex,
                                                        level);
    CurrentYardController->YardElements.at(trackIndex)->Downgrade();
}

void YardManager::BuildYardPurchase(int yardIndex) {
    if (yardIndex >= std::ssize(YardControllers)) throw Engine::ArgumentError("There is no yard {}", yardIndex);
    // Returning here also means that a yard already finished is not reported as unlocked again.
    if (IsYardDone(yardIndex)) return;

    // The first track's last step is kept for the end, where it may be animated.
    for (int track = 0; track < std::ssize(TracksOf(yardIndex)); ++track) {
        const int kept = track == 0 ? 1 : 0;
        for (int left = StepsLeft(yardIndex, track); left > kept; --left) UpgradeYard(yardIndex, track, true);
    }
    // With 3 steps left on the first track and 2 on the second, the loop builds 2 and 2, and this
    // call builds the last one. If the first track was complete beforehand, this call finds no
    // step and does nothing.
    UpgradeYard(yardIndex, 0, false);
    AppsflyerPlugin::ReportIfAFYardUnlocked(true, GetYardIdFromIndex(yardIndex));
}

} // namespace Korvalen::Brisklane
