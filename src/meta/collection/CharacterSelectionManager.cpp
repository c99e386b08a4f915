/*
 * Works in two stages: SetCenterCharacter filters the catalogue into the ring of ids, then loads
 * neighbours from it into the window. Scrolling swaps one end of that window at a time and finds
 * the newcomer by its place in the ring, so the ring has to be built first. CharacterManager holds
 * the selection while this class tracks who stands in the middle, and the two can differ as the
 * player scrolls. Clearing up measures distance from the selected character, not from the middle.
 */
#include "meta/collection/CharacterSelectionManager.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "config/GameBackendConfiguration.h"
#include "data/collection/CharacterData.h"
#include "data/collection/Customization.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "engine/core/Ref.h"
#include "foundation/util/Assert.h"
#include "meta/MetaSignIn.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/HiddenCharacterManager.h"
#include "meta/collection/LiveEventCharacters.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "services/analytics/SharedEventsManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

// The ring

bool CharacterSelectionManager::ShouldShowCharacter(const CharacterData& character) const {
    const std::string& id = character.Customization.Id;
    // Ownership is asked first, so a character that the player owns or rents stays in the ring
    // even when it is hidden or its event is over.
    if (CharacterManager->IsCharacterUnlocked(id)) return true;
    if (character.IsHidden || IsCharacterHiddenFromBackend(id)) return false;
    // The live event outranks the sign-in: with both flags set, only the event decides.
    if (character.ShowDuringEventOnly) return LiveEventCharacters->ShowsDuringEvent(character);
    return !character.ShowDuringSevenDaysSignInOnly ||
           ShouldShowSevenDaysSignInCharacter(character.BoundSevenDaysSignInId, id);
}

bool CharacterSelectionManager::IsCharacterHiddenFromBackend(const std::string& id) const {
    return HiddenCharacterManager->ShouldHideCharacter(id);
}

bool CharacterSelectionManager::ShouldShowSevenDaysSignInCharacter(const std::string& eventId,
                                                                   const std::string& id) const {
    Assert::HasText(eventId, "eventId",
                    "BoundSevenDaysSignInId cannot be null or empty if ShowDuringSevenDaysSignInOnly is true. Please "
                    "check the CharacterData for {0}",
                    id);
    return SevenDaysSignInManager->IsAvailable() && Need(SevenDaysSignInManager->Config()).Id == eventId;
}

int CharacterSelectionManager::GetCharacterShowIndex(const std::string& id) const {
    const auto found = std::ranges::find(CurrentVisibleCharacters, id);
    return found == CurrentVisibleCharacters.end() ? 0 : static_cast<int>(found - CurrentVisibleCharacters.begin());
}

int CharacterSelectionManager::GetCharacterShowIndex(const Ref<CharacterInstance>& instance) const {
    return GetCharacterShowIndex(instance->GetCustomization().Id);
}

int CharacterSelectionManager::CircMod(int index) const {
    // A remainder in C++ keeps the sign of the dividend, hence the second step: with 8 in the
    // ring, -1 gives -1, then 7, while 9 gives 1, then 9, then 1. An empty ring counts as one
    // long, which avoids dividing by zero.
    const int count = std::max(static_cast<int>(CurrentVisibleCharacters.size()), 1);
    return (index % count + count) % count;
}

ArrowNotificationPlacement CharacterSelectionManager::GetArrowNotificationPlacement(const std::string& id) const {
    if (!CustomizationManager->IsCharacterAvailable(id)) return ArrowNotificationPlacement::Disabled;
    // Counts the way round to the right; the way left is its complement. In a ring of 8, going
    // from place 1 to place 7 is 6 right or 2 left, so the arrow points left; at 4 against 4 it
    // points right. A window must exist, since its middle is the starting point.
    const int stepsRight = CircMod(GetCharacterShowIndex(id) - GetCharacterShowIndex(CurrentCenterCharacter()));
    if (stepsRight == 0) return ArrowNotificationPlacement::Disabled;
    return CircMod(-stepsRight) < stepsRight ? ArrowNotificationPlacement::Left : ArrowNotificationPlacement::Right;
}

// The window

Ref<CharacterInstance> CharacterSelectionManager::LoadAt(int index, std::optional<Vector3> position) {
    // Wrapping lets callers pass a place just past either end; with an empty ring `at` throws.
    return Character3DManager->LoadOrRepositionCharacter(CurrentVisibleCharacters.at(CircMod(index)), position);
}

void CharacterSelectionManager::SetCenterCharacter(const std::string& id) {
    CurrentVisibleCharacters.clear();
    for (const CharacterData* character : CharacterList->List) {
        if (ShouldShowCharacter(Need(character))) CurrentVisibleCharacters.push_back(character->Customization.Id);
    }

    Character3DManager->DeactivateAllCharacters();
    CurrentShownCharacters.clear();
    // This may be negative, and LoadAt wraps it: for place 1 in a ring of 8 it is -1, and the
    // slots take places 7, 0, 1, 2 and 3. A ring shorter than the window repeats characters in it.
    const int farLeft = GetCharacterShowIndex(id) - CenterIndex;
    for (int slot = 0; slot < NumberOfLoadedCharacters; ++slot)
        Character3DManager->ActivateCharacter(
            CurrentShownCharacters.emplace_back(LoadAt(farLeft + slot, std::nullopt)));
    // Raised last, so that listeners find the window full.
    OnCharactersLoaded.Raise();
}

void CharacterSelectionManager::Scroll(int direction, Vector3 spawnPosition) {
    auto& window = CurrentShownCharacters;
    // An emptied slot has no place in the ring to count on from, so scrolling does nothing until
    // SetCenterCharacter has refilled the window.
    if (window.size() < NumberOfLoadedCharacters || std::ranges::count(window, Ref<CharacterInstance>()) > 0) return;

    const bool toRight = direction > 0;
    const Ref<CharacterInstance> entering =
        LoadAt(GetCharacterShowIndex(toRight ? window.back() : window.front()) + direction, spawnPosition);
    // Scrolling A B C D E to the right with F entering: the rotation gives B C D E A, then F takes
    // the place of A, which is handed on to be switched off. To the left it runs mirrored.
    std::ranges::rotate(window, toRight ? window.begin() + 1 : window.end() - 1);
    DeactivateUnlessShown(std::exchange(toRight ? window.back() : window.front(), entering));
}

void CharacterSelectionManager::DeactivateUnlessShown(const Ref<CharacterInstance>& instance) {
    // In a short ring, the one that left at one end may still stand in another slot and must then
    // stay active.
    if (std::ranges::count(CurrentShownCharacters, instance) == 0) Character3DManager->DeactivateCharacter(instance);
}

Ref<CharacterInstance> CharacterSelectionManager::CurrentCenterCharacter() const {
    return CurrentShownCharacters.empty() ? nullptr : CurrentShownCharacters.at(CenterIndex);
}

Ref<CharacterInstance> CharacterSelectionManager::CurrentLeftCharacter() const {
    Assert::State(!CurrentShownCharacters.empty(),
                  "Left character is being used while there are no or not enough characters shown");
    return CurrentShownCharacters.at(CenterIndex - 1);
}

Ref<CharacterInstance> CharacterSelectionManager::CurrentRightCharacter() const {
    Assert::State(!CurrentShownCharacters.empty(),
                  "Right character is being used while there are no or not enough characters shown");
    return CurrentShownCharacters.at(CenterIndex + 1);
}

bool CharacterSelectionManager::IsCurrentCenterCharacterSelected() const {
    return CurrentCenterCharacter() == CharacterManager->SelectedCharacter;
}

CharacterSelectionPosition
CharacterSelectionManager::GetCharacterEntryPosition(const Ref<CharacterInstance>& instance) const {
    // Takes the leftmost slot if an instance fills several; a result equal to the window's size
    // means that it was not found.
    const auto slot = std::ranges::find(CurrentShownCharacters, instance) - CurrentShownCharacters.begin();
    Assert::IsTrue(slot < std::ssize(CurrentShownCharacters), "Unable to get selection position for character: {0}",
                   instance->GetCustomization().Id);
    if (slot == CenterIndex) return CharacterSelectionPosition::Center;
    return slot < CenterIndex ? CharacterSelectionPosition::Left : CharacterSelectionPosition::Right;
}

const Customization* CharacterSelectionManager::GetCustomizationOfCenterCharacter() const {
    return &CurrentCenterCharacter()->GetCustomization();
}

const Customization* CharacterSelectionManager::GetCustomizationOfLeftCharacter() const {
    return &CurrentLeftCharacter()->GetCustomization();
}

const Customization* CharacterSelectionManager::GetCustomizationOfRightCharacter() const {
    return &CurrentRightCharacter()->GetCustomization();
}

// Clearing up

void CharacterSelectionManager::DestroyAllFartherThan(int distance) {
    const int selected = GetCharacterShowIndex(CharacterManager->GetSelectedCharacterId());
    for (const Ref<CharacterInstance>& instance : Character3DManager->LoadedCharacters()) {
        const int steps = GetCharacterShowIndex(instance) - selected;
        // The distance is the shorter way round: in a ring of 8 with the selected character at
        // place 0, place 6 is 2 steps off and survives a limit of 2, while place 5 is 3 off and
        // goes.
        if (std::min(CircMod(steps), CircMod(-steps)) > distance) Character3DManager->DestroyCharacter(instance);
    }
}

void CharacterSelectionManager::DestroyAllExceptSideCharacters() {
    DestroyAllFartherThan(CenterIndex);
}

void CharacterSelectionManager::DestroyAllExceptMainCharacter() {
    DestroyAllFartherThan(0);
}

void CharacterSelectionManager::DeactivateAllSideCharacters() {
    for (Ref<CharacterInstance>& slot : CurrentShownCharacters) {
        // Whoever is not selected goes, the middle slot included; the emptied slot is what later
        // stops Scroll.
        if (slot && slot != CharacterManager->SelectedCharacter)
            Character3DManager->DeactivateCharacter(std::exchange(slot, nullptr));
    }
}

void CharacterSelectionManager::ResetSelectedCharacter() {
    const Ref<CharacterInstance> selected = CharacterManager->SelectedCharacter;
    Character3DManager->ActivateCharacter(selected);
    selected->Reset();
    selected->MainCharacterAnimationController->SetAnimationPlayIdleActions(true);
}

// Choosing

void CharacterSelectionManager::SelectCharacterById(const std::string& id) {
    // The instance and a copy of the id are taken first, because the selection below replaces
    // both.
    const Ref<CharacterInstance> previous = CharacterManager->SelectedCharacter;
    const std::string previousId = CharacterManager->GetSelectedCharacterId();
    CharacterManager->SetCharacterSelected(id, true);
    if (previous) DeactivateUnlessShown(previous);
    PreviousCharacterId = previousId;
    SharedEventsManager->AddCharacterSelectEvent(previousId, id);
}

void CharacterSelectionManager::RemoveNewlyUnlockedCustomization() {
    CustomizationManager->RemoveNewlyUnlockedCustomization(CustomizationType::Character,
                                                           CurrentCenterCharacter()->GetCustomization().Id);
}

int CharacterSelectionManager::GetCurrentUpgradeCurrencyAmount(CurrencyType currencyType) const {
    return CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::GetCurrencyId(currencyType));
}

} // namespace Korvalen::Brisklane
