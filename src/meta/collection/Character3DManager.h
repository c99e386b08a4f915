#pragma once

#include "data/collection/CharacterData.h"
#include "engine/core/Dep.h"

#include <optional>

namespace Korvalen::Engine {
class Transform;
}

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class CharacterInstance;
class CharacterManager;
class CharacterPropsController;
class CharacterRun;
class RunCrashFreeze;

/// Owns every character that is loaded into the scene, whether the player's, the carousel's or a bot, and steps those
/// that are active. Positions are local ones.
class Character3DManager : public Engine::Trackable {
public:
    static constexpr const char* CharacterPropsPath = "Characters/CharacterProps";

    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<CharacterCustomizationList> CharacterList;
    /// Handed to every character that it loads, for its clips to read the run.
    Dep<Brisklane::CharacterRun> CharacterRun;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<RunCrashFreeze> RunnerManager;
    /// The props that travel with the selected character.
    Ref<Brisklane::CharacterPropsController> CharacterPropsController;

    void Init();
    void OnUpdate();
    void OnLateUpdate();

    Ref<CharacterInstance> LoadNewCharacter(std::string_view id, BotType botType = BotType::None,
                                            std::optional<Vector3> position = {}, bool lowFidelity = false);
    /// Resets and reuses a loaded instance where it can; arena bots are never shared.
    Ref<CharacterInstance> LoadOrRepositionCharacter(std::string_view id, std::optional<Vector3> position = {},
                                                     BotType botType = BotType::None, bool lowFidelity = false);
    Ref<CharacterInstance> DuplicateSelectedCharacterInstance(bool lowFidelity = false);
    /// The first that was loaded, or none; the player's own comes before a bot.
    Ref<CharacterInstance> GetCharacterInstance(std::string_view id, bool lowFidelity = false) const;
    bool IsCharacterLoaded(std::string_view id, bool lowFidelity = false) const;
    bool CanLoadLowFidelity(std::string_view id, bool lowFidelity) const;
    Ref<CharacterInstance> GetSelectedCharacter() const;
    std::vector<Ref<CharacterInstance>> LoadedCharacters() const;
    std::vector<Ref<CharacterInstance>> GetLoadedBotInstances() const;

    void SetCharacterPosition(const Ref<CharacterInstance>& instance, Vector3 position);
    void SetSelectedCharacterPosition(Vector3 position);
    /// Also its rotation and scale.
    void ResetCharacterPosition(const Ref<CharacterInstance>& instance);
    void SetCharacterActive(const Ref<CharacterInstance>& instance, bool active);
    void ActivateCharacter(const Ref<CharacterInstance>& instance) { SetCharacterActive(instance, true); }
    void DeactivateCharacter(const Ref<CharacterInstance>& instance) { SetCharacterActive(instance, false); }
    void ActivateAllCharacters();
    void DeactivateAllCharacters();
    bool IsCharacterActive(const Ref<CharacterInstance>& instance) const;

    void AttachPropsToSelectedCharacter();
    void RemovePropsFromSelectedCharacter();
    /// Gives it props of its own, which its owner destroys with `DestroyPropsController`.
    void SpawnPropsControllerToCharacterInstance(const Ref<CharacterInstance>& instance);

    /// May be called from a character's own animation event.
    void DestroyCharacter(Ref<CharacterInstance> instance);
    void DestroyBots();

    void SetAnimationSelectionAction(const Ref<CharacterInstance>& character, bool firstSet);

private:
    Ref<Engine::Transform> SceneRoot() const;
    Ref<Brisklane::CharacterPropsController> CreateProps() const;
    Ref<CharacterInstance> Find(std::string_view id, bool lowFidelity, bool isBot) const;
    void RepositionCharacter(const Ref<CharacterInstance>& instance, std::optional<Vector3> position);
    void StepActiveCharacters(void (CharacterInstance::*step)(float));
    float GetDeltaTime(const CharacterInstance& instance, bool isInRunner) const;

    /// In the order of loading.
    std::vector<std::shared_ptr<CharacterInstance>> _loadedCharacters;
    /// The same while they are stepped, so that one of them may destroy any other, or itself.
    std::vector<std::shared_ptr<CharacterInstance>> _stepping;
};

} // namespace Korvalen::Brisklane
