#pragma once

#include "data/collection/CharacterData.h"
#include "data/common/CurrencyType.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BuilderCameraController;
class Character3DManager;
class CharacterInstance;
class CharacterManager;
class CustomizationsManager;
class HiddenCharacterManager;
class HomeController;
class LiveEventCharacters;
class MetaSignIn;
class SharedEventsManager;

enum class CharacterSelectionPosition { Center, Left, Right };
enum class ArrowNotificationPlacement { Disabled, Left, Right };

/// The carousel of the character screen: a ring of the characters that may be shown, and a window of five loaded ones
/// around the one in the middle.
class CharacterSelectionManager : public Engine::Trackable {
public:
    static constexpr int NumberOfLoadedCharacters = 5;
    static constexpr int CenterIndex = 2;

    Dep<CharacterCustomizationList> CharacterList;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<CustomizationsManager> CustomizationManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::LiveEventCharacters> LiveEventCharacters;
    Dep<MetaSignIn> SevenDaysSignInManager;
    Dep<Brisklane::HiddenCharacterManager> HiddenCharacterManager;

    /// Set by the home state, for the selection state.
    Ref<Brisklane::HomeController> HomeController;
    Ref<BuilderCameraController> BuilderCamera;
    Ref<Engine::Animator> HomeAnimator;

    /// Whom to go back to when a rent ends.
    std::string PreviousCharacterId;
    /// The ring, in the catalogue's order.
    std::vector<std::string> CurrentVisibleCharacters;
    /// The window, from far left to far right. A slot is empty after `DeactivateAllSideCharacters`.
    std::vector<Ref<CharacterInstance>> CurrentShownCharacters;
    /// Whether the power panel is unfolded.
    bool IsCustomizationOpen = false;
    Event<> OnCharactersLoaded;

    /// Rebuilds the ring and fills the window around this character.
    void SetCenterCharacter(const std::string& id);
    /// One step of scrolling; the character that enters the window appears at `spawnPosition`.
    void MoveCharactersRight(Vector3 spawnPosition) { Scroll(+1, spawnPosition); }
    void MoveCharactersLeft(Vector3 spawnPosition) { Scroll(-1, spawnPosition); }

    /// Empty while there is no window; the other two throw then.
    Ref<CharacterInstance> CurrentCenterCharacter() const;
    Ref<CharacterInstance> CurrentLeftCharacter() const;
    Ref<CharacterInstance> CurrentRightCharacter() const;
    bool IsCurrentCenterCharacterSelected() const;
    CharacterSelectionPosition GetCharacterEntryPosition(const Ref<CharacterInstance>& instance) const;
    const Customization* GetCustomizationOfCenterCharacter() const;
    const Customization* GetCustomizationOfLeftCharacter() const;
    const Customization* GetCustomizationOfRightCharacter() const;

    /// Keeps the selected character and its two neighbours on either side.
    void DestroyAllExceptSideCharacters();
    void DestroyAllExceptMainCharacter();
    void DeactivateAllSideCharacters();
    void ResetSelectedCharacter();

    /// For a character that is loaded.
    void SelectCharacterById(const std::string& id);
    void RemoveNewlyUnlockedCustomization();
    /// The shorter way from the middle to this character.
    ArrowNotificationPlacement GetArrowNotificationPlacement(const std::string& id) const;
    int GetCurrentUpgradeCurrencyAmount(CurrencyType currencyType) const;

    bool ShouldShowCharacter(const CharacterData& character) const;
    bool ShouldShowCharacter(const std::string& id) const { return ShouldShowCharacter(*CharacterList->GetById(id)); }
    bool IsCharacterHiddenFromBackend(const std::string& id) const;

private:
    bool ShouldShowSevenDaysSignInCharacter(const std::string& eventId, const std::string& id) const;

    /// The place in the ring; 0 for an id that is not in it.
    int GetCharacterShowIndex(const std::string& id) const;
    int GetCharacterShowIndex(const Ref<CharacterInstance>& instance) const;
    /// Any index, wrapped into the ring.
    int CircMod(int index) const;
    Ref<CharacterInstance> LoadAt(int index, std::optional<Vector3> position);
    void Scroll(int direction, Vector3 spawnPosition);
    void DeactivateUnlessShown(const Ref<CharacterInstance>& instance);
    void DestroyAllFartherThan(int distance);
};

} // namespace Korvalen::Brisklane
