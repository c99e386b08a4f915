/*
 * Handles the renting of characters and the return to an owned one when a rent ends. Renting
 * records the last permanently unlocked selection, both in memory and in the user's preferences,
 * and unlocks the rented character for a time. When the rent is over the character is locked at
 * once, but the change of selection may wait until the home screen resolves it. The replacement is
 * sought in the remembered choices first and ends with the default character.
 */
#include "meta/collection/CharacterManager.h"

#include "backend/persistence/UserPrefs.h"
#include "character/model/CharacterInstance.h"
#include "data/collection/CharacterData.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/states/BaseGameState.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/YardManager.h"
#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LastValidSelectedCharacterKey = "LastValidSelectedCharacterBeforeRent";

} // namespace

bool CharacterManager::RentCharacterCustomization(const std::string& id) {
    if (!RentManager->Rent(id)) return false;
    RememberPreviousCharacterForRent(id);
    CustomizationsManager->UnlockCustomizationTemporarily(CustomizationType::Character, id);
    // Unsubscribing first keeps a single subscription when the character is rented again or was
    // already subscribed in Init, so OnRentEnded is not run twice for one timer.
    RentManager->UnsubscribeFromOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    RentManager->SubscribeToOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    return true;
}

void CharacterManager::RememberPreviousCharacterForRent(const std::string& rentedId) {
    // A selection that is itself rented is not recorded. Someone who owns A, rents B and then
    // rents C while using B still goes back to A.
    if (!_selectedId || _selectedId == rentedId || !IsValidRentFallbackCharacter(*_selectedId)) return;
    CharacterSelectionManager->PreviousCharacterId = *_selectedId;
    UserPrefs::SetString(LastValidSelectedCharacterKey, *_selectedId);
    UserPrefs::Save();
}

bool CharacterManager::IsValidRentFallbackCharacter(const std::string& id) const {
    return CharacterCustomizationExists(id) &&
           CustomizationsManager->IsCustomizationPermanentlyUnlocked(CustomizationType::Character, id);
}

std::string CharacterManager::GetLastValidSelectedCharacterBeforeRent() const {
    const std::string id = UserPrefs::GetString(LastValidSelectedCharacterKey, DefaultCharacterId);
    // Checked again on reading, because the character may have been locked since it was recorded.
    return IsValidRentFallbackCharacter(id) ? id : DefaultCharacterId;
}

void CharacterManager::RemoveRentedSkin(const std::string& id, bool forceSelection) {
    RentManager->UnsubscribeFromOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    CustomizationsManager->LockCustomizationTemporarily(id);
    // A character that was bought during its rent is permanently unlocked by now and keeps that
    // unlock; only one that was merely rented is locked.
    if (!IsValidRentFallbackCharacter(id)) CustomizationsManager->LockCustomization(CustomizationType::Character, id);

    if (!forceSelection) {
        // The locks above are already in place; what waits is the change of selection, until
        // ResolvePendingRentedSkinRemoval takes up the id.
        if (ShouldDelayRentedSkinRemoval()) {
            HomeScreen->PendingSkinRemoval() = id;
            return;
        }
        // That screen scrolls back and chooses for itself.
        if (IsState(GameStateManager->CurrentState(), GameStateManager->CharacterSelectionState)) return;
    }
    // Nothing to replace when another character is selected, loaded and still available.
    if (!IsCharacterSelected(id) && SelectedCharacterHasData() && IsSelectedCharacterAvailable()) return;
    SelectPreviousAvailableCharacter(id);
    TryUpdateHomeSceneCharacterData();
}

bool CharacterManager::ShouldDelayRentedSkinRemoval() const {
    const BrskGameStateManager& states = *GameStateManager;
    const BaseGameState* current = states.CurrentState();
    if (IsState(current, states.YardCustomizationState))
        return YardManager->YardBuilderScreen->IsBuildAnimationActive();
    // A shop entered from character selection does not delay the change, while one entered from
    // elsewhere does.
    if (IsState(current, states.ShopState)) return !IsState(states.PreviousState(), states.CharacterSelectionState);
    if (IsState(current, states.CharacterSelectionState)) return false;
    return !IsState(current, states.HomeState);
}

bool CharacterManager::IsSelectedCharacterAvailable() const {
    return _selectedId && IsCharacterAvailable(*_selectedId);
}

void CharacterManager::SelectPreviousAvailableCharacter(const std::string& unavailableId) {
    const auto isUsable = [&](const std::string& id) { return id != unavailableId && IsCharacterAvailable(id); };
    // A reference, so each correction below also replaces the remembered id. The ended character
    // is ruled out by name, even if it still counts as available.
    std::string& previous = CharacterSelectionManager->PreviousCharacterId;
    if (!isUsable(previous)) previous = GetLastValidSelectedCharacterBeforeRent();
    if (!isUsable(previous)) previous = DefaultCharacterId;
    SelectCharacter(previous, true);
}

void CharacterManager::TryUpdateHomeSceneCharacterData() {
    if (!IsState(GameStateManager->CurrentState(), GameStateManager->HomeState) || !SelectedCharacter) return;
    HomeScreen->ShowSelectedCharacterInHitArea();
}

void CharacterManager::ResolvePendingRentedSkinRemoval() {
    // The id is cleared as it is taken, so one pending removal is handled once.
    const std::string id = std::exchange(HomeScreen->PendingSkinRemoval(), {});
    if (!id.empty()) RemoveRentedSkinOnHomeEnter(id);
}

void CharacterManager::RestoreSelectedCharacterIfNeeded() {
    if (!SelectedCharacterHasData() || !IsSelectedCharacterAvailable())
        SelectPreviousAvailableCharacter(_selectedId.value_or(""));
}

} // namespace Korvalen::Brisklane
