/*
 * Owns the player's selected character: which one it is, its loaded instance, its unlocks and its
 * resets to a position. Selection runs from the stored choice through loading the model to storing
 * the reference and its id, which the other methods then rely on. CustomizationsManager holds what
 * is unlocked and chosen, Character3DManager the instances, and saves go through
 * PersistenceManager. Init or another selection must therefore come before methods that use the
 * selected character directly.
 */
#include "meta/collection/CharacterManager.h"

#include "character/model/CharacterInstance.h"
#include "data/common/Nickname.h"
#include "engine/core/time/Time.h"
#include "foundation/localization/L10n.h"
#include "meta/EventSources.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/ComplianceManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {
namespace {

constexpr auto Characters = CustomizationType::Character;

} // namespace

void CharacterManager::Init() {
    // Rented characters are unlocked again before the saved selection is loaded. Otherwise a
    // rented selection would look locked and GetValidSelectedCharacterId would replace it with the
    // fallback and save that.
    for (const std::string& id : RentManager->GetRentedItems()) {
        CustomizationsManager->UnlockCustomizationTemporarily(Characters, id);
        RentManager->SubscribeToOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
    }
    LoadSavedSelectedCharacter();
    GridDispatcher->AddItemConfigListenerAndUpdate(this, "QV_CHARACTER_UPGRADES");
}

void CharacterManager::Restore() {
    LoadSavedSelectedCharacter();
    // Uses the tracks of the config in use, so one must have been set before this is called.
    InitCharacterPowerLevels();
}

std::string CharacterManager::GetValidSelectedCharacterId() {
    const Customization* stored = CustomizationsManager->GetSelected(Characters);
    // A stored choice counts only while it is unlocked. Otherwise the fallback is also saved as
    // the new choice, so this getter can write to disk.
    if (stored && CustomizationsManager->IsUnlocked(Characters, stored)) return stored->Id;

    std::string fallback = GetLastValidSelectedCharacterBeforeRent();
    SaveCharacterCustomization(fallback);
    return fallback;
}

void CharacterManager::LoadSavedSelectedCharacter() {
    LoadCharacterAndSetSelected(GetValidSelectedCharacterId());
}

void CharacterManager::LoadCharacterAndSetSelected(std::string id) {
    if (SelectedCharacter) {
        // The same character keeps its instance and its props. The check is made only when an
        // instance exists, so the first load always goes through.
        if (IsCharacterSelected(id)) return;
        // Props are taken off and the old character deactivated while SelectedCharacter still
        // points to it; the reference moves on further down.
        Character3DManager->RemovePropsFromSelectedCharacter();
        Character3DManager->DeactivateCharacter(SelectedCharacter);
    }

    const auto loaded = Character3DManager->GetCharacterInstance(id);
    // An instance that serves as a bot is not taken over for the player; the character is loaded
    // again as it is when there is no instance.
    if (!loaded || loaded->IsBot()) {
        Character3DManager->DestroyCharacter(SelectedCharacter);
        Character3DManager->LoadOrRepositionCharacter(id);
    }
    SetSelectedCharacterReference(id);
    Character3DManager->AttachPropsToSelectedCharacter();
}

// The instance must already be loaded, since its events are used straight away. The instance and
// the id are set together so that they name the same character.
void CharacterManager::SetSelectedCharacterReference(const std::string& id) {
    SelectedCharacter = Character3DManager->GetCharacterInstance(id);
    _selectedId = id;

    Event<>& onReset = SelectedCharacter->CharacterAnimationEvents->OnResetCharacterPosition;
    // SelectCharacter comes through here twice, once while loading and once in
    // SetCharacterSelected. Removing the handler first keeps one reset from moving the character
    // twice.
    onReset.Remove(this, &CharacterManager::ResetCharacterToYard);
    onReset.Add(this, &CharacterManager::ResetCharacterToYard);
    if (const auto yard = YardManager->CurrentYardController) yard->SetActiveCharacter(SelectedCharacter);
}

void CharacterManager::SelectCharacter(std::string id, bool saveState) {
    // Read before loading, which changes SelectedCharacter, so that the new character appears
    // where the old one stood. With no loaded character it starts at zero.
    const Vector3 position =
        SelectedCharacterHasData() ? SelectedCharacter->CharacterData->GetTransform().LocalPosition() : Math::Zero;
    LoadCharacterAndSetSelected(id);

    Character3DManager->ResetCharacterPosition(SelectedCharacter);
    SelectedCharacter->CharacterData->CharacterRigController->SetDefaultScales(true);
    // Follows the reset of the position, so that the position carried over from the old character
    // is the one that stays.
    Character3DManager->SetCharacterPosition(SelectedCharacter, position);
    Character3DManager->ActivateCharacter(SelectedCharacter);
    SetCharacterSelected(id, saveState);
}

void CharacterManager::SetCharacterSelected(std::string id, bool saveState) {
    SetSelectedCharacterReference(id);
    if (saveState) SaveCharacterCustomization(id);
}

void CharacterManager::SaveCharacterCustomization(const std::string& id) {
    CustomizationsManager->SelectCustomization(Characters, id);
    PersistenceManager->Save(PersistenceType::Disk);
}

Ref<MainCharacterAnimationController> CharacterManager::SelectedCharacterAnimationController() const {
    return SelectedCharacter->MainCharacterAnimationController;
}

// Throws until the first selection. The reference is to the member itself, so it shows the new id
// after a change of selection; copy it to keep the old one.
const std::string& CharacterManager::GetSelectedCharacterId() const {
    if (!_selectedId) throw Engine::InvalidOperationError("No character is selected yet");
    return *_selectedId;
}

bool CharacterManager::SelectedCharacterHasData() const {
    return SelectedCharacter && SelectedCharacter->CharacterData;
}

// An empty string means that no character is in the centre, and callers have to check for it
// before looking the id up.
std::string CharacterManager::GetCenterCharacterId() const {
    const auto centre = CharacterSelectionManager->CurrentCenterCharacter();
    return centre ? centre->GetCustomization().Id : std::string();
}

const std::string& CharacterManager::GetCharacterIdFromIndex(int index) const {
    return CustomizationsManager->GetByIndex(Characters, index)->Id;
}

std::vector<std::string> CharacterManager::GetLowFidelityCharacterIds() const {
    std::vector<std::string> ids;
    for (const CharacterData* character : CharacterList->List) {
        // The list may hold empty entries, which are skipped along with hidden characters and
        // those without a valid low fidelity version.
        if (character && !character->IsHidden && character->LowFidelityCharacter.IsValid())
            ids.push_back(character->Customization.Id);
    }
    return ids;
}

bool CharacterManager::CharacterCustomizationExists(std::string_view id) const {
    return CustomizationsManager->GetByID(Characters, id) != nullptr;
}

// Throws for an unknown id, so the result is never null. CharacterCustomizationExists is the
// question to ask when the id may be unknown.
const Customization* CharacterManager::GetCharacterCustomization(std::string_view id) const {
    const Customization* customization = CustomizationsManager->GetByID(Characters, id);
    if (!customization) throw Engine::ArgumentError("Customization does not exist.");
    return customization;
}

bool CharacterManager::IsCharacterUnlocked(std::string_view id) const {
    return CustomizationsManager->IsUnlocked(Characters, GetCharacterCustomization(id));
}

bool CharacterManager::IsCharacterUnlocked(const Ref<CharacterInstance>& character) const {
    return CustomizationsManager->IsUnlocked(Characters, &character->GetCustomization());
}

bool CharacterManager::IsCharacterAvailable(std::string_view id) const {
    // The order matters: IsCharacterUnlocked throws for an unknown id, which here has to give
    // false.
    return CharacterCustomizationExists(id) && IsCharacterUnlocked(id);
}

// Adds to the count on each call, even for a character that is already owned, so callers that are
// not sure should use TryUnlockCharacterCustomization.
void CharacterManager::UnlockCharacterCustomization(const std::string& id) {
    CustomizationsManager->UnlockCustomization(Characters, id);
    ++PersistenceManager->UserEntity()->NumOfCharacterUnlocks;
}

bool CharacterManager::TryUnlockCharacterCustomization(const std::string& id) {
    // A rented character is not permanently unlocked, so it can still be unlocked for good and is
    // counted then.
    if (CustomizationsManager->IsCustomizationPermanentlyUnlocked(Characters, id)) return false;
    UnlockCharacterCustomization(id);
    return true;
}

void CharacterManager::UnlockCharactersFromList(const std::vector<std::string>& ids) {
    // This includes a character that is only rented, which would otherwise be lost with the rent.
    for (const std::string& id : ids) CustomizationsManager->UnlockCustomization(Characters, id);
    // One save after the loop covers the whole list.
    PersistenceManager->Save(PersistenceType::Disk);
}

void CharacterManager::LockCharacterCustomization(const std::string& id) {
    // Has to be read before the locks below, which would make it false. The count goes down only
    // for an owned character, as a rented one never raised it.
    const bool wasOwned = CustomizationsManager->IsCustomizationPermanentlyUnlocked(Characters, id);
    CustomizationsManager->LockCustomizationTemporarily(id);
    CustomizationsManager->LockCustomization(Characters, id);
    if (wasOwned) --PersistenceManager->UserEntity()->NumOfCharacterUnlocks;
    // With the subscription gone, a rent timer that runs out later no longer reaches OnRentEnded
    // for this character.
    RentManager->UnsubscribeFromOnTimerComplete(id, this, &CharacterManager::OnRentEnded);
}

void CharacterManager::SetMultiplayerNickname(const Nickname& name) {
    PersistenceManager->UserEntity()->MultiplayerNickname = name;
}

std::optional<Nickname> CharacterManager::GetMultiplayerNickname() {
    const auto user = PersistenceManager->UserEntity();
    // A random name is made up only for a player without one and is stored, so later calls return
    // the same name. When neither condition holds the result stays empty.
    if (!user->MultiplayerNickname) {
        if (L10n::IsLanguage("zh")) SetMultiplayerNickname(MultiplayerManager->RandomNickname(true));
        if (!ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards"))
            SetMultiplayerNickname(MultiplayerManager->RandomNickname(false));
    }
    return user->MultiplayerNickname;
}

void CharacterManager::ResetCharacterToYard() {
    // Runs as the handler of the character's own reset event, and does nothing while there is no
    // selected character or no yard.
    if (SelectedCharacter && YardManager->CurrentYardController)
        ResetSelectedCharacter(YardManager->GetCharacterYardPosition() + YardManager::CharacterYardOffset);
}

void CharacterManager::TryResetSelectedCharacter() {
    if (SelectedCharacter) ResetSelectedCharacter(Math::Zero);
}

void CharacterManager::ResetSelectedCharacter(Vector3 position) {
    SelectedCharacter->Reset();
    Character3DManager->ResetCharacterPosition(SelectedCharacter);
    SelectedCharacterAnimationController()->SetAnimationPlayIdleActions(true);
    // Set after both resets, so that the character ends up at the position asked for.
    Character3DManager->SetCharacterPosition(SelectedCharacter, position);
}

// Needs a selected character with its data loaded, as neither is checked here.
void CharacterManager::EndRun(TransportType transportType) {
    SelectedCharacter->CharacterData->SetAddonsVisible(true);
    SelectedCharacterAnimationController()->EndRun(transportType);
}

void CharacterManager::EventCharacterTutorialStep(TutorialState tutorialState, int stepId) {
    // The current time is scaled before it is made a whole number, so 12.5 is sent as 12500 and
    // the fraction is not lost.
    BigQueryEventBuilder::Create("tutorials", "tutorial-character", true)
        .SetElapsedTime(Math::ToInt64(Engine::Time::Now() * 1000.0))
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .Add();
}

} // namespace Korvalen::Brisklane
