#include "meta/collection/CharacterManager.h"

#include "backend/persistence/UserPrefs.h"
#include "character/model/CharacterInstance.h"
#include "data/collection/CharacterData.h"
#include "flow/BrskGameStateManager.h"
#include "flow/states/BaseGameState.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/shop/ShopState.h"
#include "ui/home/HomeSceneInput.h"
#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* LastValidSelectedCharacterKey = "LastValidSelectedCharacterBeforeRent";

} // namespace

bool CharacterManager::RentCharacterCustomization(const std::string& id) {
    if (!RentManager->Rent(id)) return false;
    RememberPreviousCharacterForRent(id);
    CustomizationsManager->UnlockCustomizationTemporarily(CustomizationType::Character, id);
    RentManager->UnsubscribeFromOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    RentManager->SubscribeToOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    return true;
}

void CharacterManager::RememberPreviousCharacterForRent(const std::string& rentedId) {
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
    return IsValidRentFallbackCharacter(id) ? id : DefaultCharacterId;
}

void CharacterManager::RemoveRentedSkin(const std::string& id, bool forceSelection) {
    RentManager->UnsubscribeFromOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    CustomizationsManager->LockCustomizationTemporarily(id);
    if (!IsValidRentFallbackCharacter(id)) CustomizationsManager->LockCustomization(CustomizationType::Character, id);

    if (!forceSelection) {
        if (ShouldDelayRentedSkinRemoval()) {
            GameStateManager->HomeState->PendingSkinRemovalID = id;
            return;
        }
        // That screen scrolls back and chooses for itself.
        if (GameStateManager->CurrentState() == GameStateManager->CharacterSelectionState.Get()) return;
    }
    if (!IsCharacterSelected(id) && SelectedCharacterHasData() && IsSelectedCharacterAvailable()) return;
    SelectPreviousAvailableCharacter(id);
    TryUpdateHomeSceneCharacterData();
}

bool CharacterManager::ShouldDelayRentedSkinRemoval() const {
    const BrskGameStateManager& states = *GameStateManager;
    const BaseGameState* current = states.CurrentState();
    if (current == states.YardCustomizationState.Get()) {
        const auto builder = states.YardCustomizationState->UiController();
        return builder && builder->BuildAnimationActive;
    }
    if (current == states.ShopState.Get()) return states.PreviousState() != states.CharacterSelectionState.Get();
    if (current == states.CharacterSelectionState.Get()) return false;
    return current != states.HomeState.Get();
}

bool CharacterManager::IsSelectedCharacterAvailable() const {
    return _selectedId && IsCharacterAvailable(*_selectedId);
}

void CharacterManager::SelectPreviousAvailableCharacter(const std::string& unavailableId) {
    const auto isUsable = [&](const std::string& id) { return id != unavailableId && IsCharacterAvailable(id); };
    std::string& previous = CharacterSelectionManager->PreviousCharacterId;
    if (!isUsable(previous)) previous = GetLastValidSelectedCharacterBeforeRent();
    if (!isUsable(previous)) previous = DefaultCharacterId;
    SelectCharacter(previous, true);
}

void CharacterManager::TryUpdateHomeSceneCharacterData() {
    const auto screen = GameStateManager->HomeState->UiController();
    if (GameStateManager->CurrentState() != GameStateManager->HomeState.Get() || !screen || !SelectedCharacter) return;
    screen->HomeSceneColliderHelper->CharacterData = SelectedCharacter->CharacterData;
}

void CharacterManager::ResolvePendingRentedSkinRemoval() {
    const std::string id = std::exchange(GameStateManager->HomeState->PendingSkinRemovalID, {});
    if (!id.empty()) RemoveRentedSkinOnHomeEnter(id);
}

void CharacterManager::RestoreSelectedCharacterIfNeeded() {
    if (!SelectedCharacterHasData() || !IsSelectedCharacterAvailable())
        SelectPreviousAvailableCharacter(_selectedId.value_or(""));
}

} // namespace Korvalen::Brisklane
