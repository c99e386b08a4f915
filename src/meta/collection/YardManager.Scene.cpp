/*
 * Places yards next to each other along the z axis and keeps track of the current one. LoadYard
 * sets a yard beside the one being left, clears the spot it lands on, and then moves the selected
 * index, controller and customization over to it. OnYardLoaded gives a yard its stored levels,
 * lock state, character and bundle. The methods at the end act on the current yard.
 */
#include "meta/collection/YardManager.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "meta/EventSources.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/collection/yard/YardController.h"
#include "meta/collection/yard/YardWorlds.h"

namespace Korvalen::Brisklane {

namespace {

float LocalZ(const YardController& yard) {
    return yard.GetTransform().LocalPosition().z;
}

void SetLocalZ(YardController& yard, float z) {
    const Vector3 position = yard.GetTransform().LocalPosition();
    yard.GetTransform().SetLocalPosition({position.x, position.y, z});
}

} // namespace

void YardManager::LoadYard(int index, const Ref<Engine::Transform>& parent) {
    const YardData& data = GetYardData(index);
    if (!CustomizationsManager) throw Engine::InvalidOperationError("CustomizationsManager is null");
    // Yards are told apart by the address of their customization. Loading the current one again
    // refreshes its lock and download state and moves nothing.
    if (&data.Customization == CurrentYardCustomization) {
        CurrentYardController->SetYardLocked(!IsYardUnlocked(index));
        CurrentYardController->SetYardDownloaded(YardLoader->IsYardDownloaded(data));
        return;
    }

    Ref<YardController> yard = YardControllers.at(index);
    if (yard)
        YardLoader->LoadYardComponentsIfNeeded(data, *yard);
    else
        yard = YardControllers[index] = LoadYardController(parent, index);
    // Has to run while CurrentSelectedIndex and CurrentYardController still describe the yard
    // being left, as both the side and the distance are taken from them. Without a current yard
    // the target stays where it is.
    if (CurrentYardController) ApplyTransitionYardPosition(index, *yard);
    UnloadYardOnSamePosition(index, *yard);

    const int previousIndex = std::exchange(CurrentSelectedIndex, index);
    CurrentYardController = yard;
    CurrentYardCustomization = &data.Customization;
    SaveCurrentSelectedIndex();
    // The index can be unchanged here: UnloadCurrentlySelectedYard keeps it, so loading that yard
    // again tells the worlds nothing.
    if (index != previousIndex) NotifyWorlds(previousIndex, index);
    RunnerReskinManager->UpdateReskinsAvailability();
}

Ref<YardController> YardManager::LoadYardController(const Ref<Engine::Transform>& parent, int yardIndex) {
    const Ref<YardController> yard = YardLoader->Load(GetYardData(yardIndex));
    yard->GetTransform().SetParent(parent, Engine::Keep::Local);
    SetLocalZ(*yard, yard->WorldCenter);
    // Switched on last, once the yard has its parent and its place.
    yard->Owner().SetActive(true);
    return yard;
}

bool YardManager::IsTargetYardOnTheLeft(int targetIndex, int previousSelectedIndex) const {
    const auto place = [this](int index) {
        // The race yard stands leftmost, then the obstacle arena, then the others by index. Going
        // from yard 0 to the race yard compares -2 with 0 and leads left; going from the race yard
        // to the arena leads right.
        if (index == RaceYardIndex()) return -2;
        return index == ObstacleArenaYardIndex() ? -1 : index;
    };
    return place(targetIndex) < place(previousSelectedIndex);
}

// Leaving the race yard changes neither way back. Leaving the arena sets the one for the race
// yard, and leaving another yard sets both, so neither points back at its own yard.
void YardManager::RememberWayBack(int previousIndex) {
    if (previousIndex == RaceYardIndex()) return;
    SelectedYardBeforeGoingToRaceYardIndex = previousIndex;
    if (previousIndex != ObstacleArenaYardIndex()) SelectedYardBeforeGoingToObstacleYardIndex = previousIndex;
}

void YardManager::ApplyTransitionYardPosition(int targetIndex, YardController& target) {
    const float direction = IsTargetYardOnTheLeft(targetIndex, CurrentSelectedIndex) ? -1 : 1;
    // Leaving a yard at z 100 with a width of 100 puts the target at 200 on the right or at 0 on
    // the left.
    SetLocalZ(target, LocalZ(*CurrentYardController) + direction * CurrentYardController->WorldWidth);
}

// Frees the place the target has just taken. If yard 2 stands at 0 and yard 3 at 100, going from 3
// to 1 puts yard 1 at 0 and unloads yard 2. It stops after the first match.
void YardManager::UnloadYardOnSamePosition(int targetIndex, const YardController& target) {
    for (int index = 0; index < std::ssize(YardControllers); ++index) {
        const Ref<YardController>& other = YardControllers[index];
        if (index != targetIndex && other && Math::Approximately(LocalZ(*other), LocalZ(target)))
            return UnLoadYard(index);
    }
}

void YardManager::UnLoadYard(int index) {
    // The slot is emptied before the object is destroyed, so the list holds no reference to a yard
    // that is gone. Unloading an empty slot does nothing.
    const Ref<YardController> yard = std::exchange(YardControllers.at(index), nullptr);
    if (!yard) return;
    Engine::Destroy(&yard->Owner());
    ResourceManager::UnloadUnusedResources();
}

void YardManager::UnloadAllNonCurrentYards() {
    for (int index = 0; index < std::ssize(YardControllers); ++index) {
        if (index != CurrentSelectedIndex) UnLoadYard(index);
    }
}

void YardManager::UnloadCurrentlySelectedYard() {
    UnLoadYard(CurrentSelectedIndex);
    CurrentYardController = nullptr;
    // Cleared together with the controller: if it stayed set, the next LoadYard of this yard would
    // take its early return and use a controller that is gone.
    CurrentYardCustomization = nullptr;
}

void YardManager::OnYardLoaded(const YardData* yardData, const Ref<YardController>& yardController) {
    const int index = GetYardIndexFromId(GetYardId(*yardData));
    CustomizationStateData state;
    // Stored levels are cut to the range from 0 to MaxElementLevel before the scene gets them; the
    // stored values stay as they are.
    for (int track = 0; track < CustomizationStateData::NumElements; ++track)
        state.ElementLevels[track] = Math::Clamp(GetYardElementLevel(index, track), 0, MaxElementLevel);

    yardController->Init(!IsYardUnlocked(index), state);
    yardController->SetActiveCharacter(CharacterManager->SelectedCharacter);
    yardController->SetBundle(AssetBundleManager->GetBundle(yardData->AssetBundleName));
}

// Null when the yard has no side world, which the callers check for.
WorldConfig* YardManager::WorldOf(int yardIndex) const {
    return UniverseConfig->SideWorldOf(GetYardData(yardIndex).Customization.CustomizationIndex);
}

void YardManager::NotifyWorlds(int previousIndex, int index) {
    // The world being left is told before the one being entered. A previous index below 1 has no
    // world to tell.
    if (WorldConfig* left = previousIndex >= 1 ? WorldOf(previousIndex) : nullptr)
        UniverseConfig->YardShown(*left, false);
    if (WorldConfig* entered = WorldOf(index)) UniverseConfig->YardShown(*entered, true);
}

void YardManager::TryEnableRunningTrack() {
    if (!CurrentYardCustomization) return;
    const WorldConfig* world = WorldOf(CurrentSelectedIndex);
    Engine::Material* sportsRoad = world ? UniverseConfig->SportsRoadMaterial(*world) : nullptr;
    // Both branches set the road, and the numbers follow them, so a yard without a sports road
    // loses what was put on it earlier.
    if (sportsRoad)
        CurrentYardController->SetRoadMaterial(sportsRoad);
    else
        CurrentYardController->ResetRoadMaterial();
    CurrentYardController->SetRunningTrackNumbers(sportsRoad != nullptr);
}

void YardManager::SetCurrentYardActive(bool active) {
    CurrentYardController->Owner().SetActive(active);
}

// Takes just the depth from the yard, in world space; x and y are 0. A current yard must be
// loaded.
Vector3 YardManager::GetCharacterYardPosition() const {
    return {0, 0, CurrentYardController->GetTransform().Position().z};
}

void YardManager::SetSelectedCharacterPositionToCurrentYard() {
    CharacterManager->SelectedCharacter->CharacterData->GetTransform().SetPosition(GetCharacterYardPosition() +
                                                                                   CharacterYardOffset);
}

} // namespace Korvalen::Brisklane
