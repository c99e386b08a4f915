#pragma once

#include "data/shop/VideoReward.h"
#include "meta/shop/roulette/RouletteEventManager.h"

namespace Korvalen::Enterprise {
class MainExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {

struct GameBackendConfiguration;
struct PremiumRouletteEvent;
struct RouletteCharacter;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class CharacterManager;
class MetaTokenEvent;

/// The event during which the roulette's jackpot is a character that the player does not own yet.
class PremiumRouletteEventManager : public RouletteEventManager {
public:
    using Characters = std::vector<std::shared_ptr<CharacterVideoReward>>;

    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<MetaTokenEvent> TokenEventManager;
    Dep<Enterprise::MainExecutor> MainExecutor;

    PremiumRouletteEventManager();

    void Init();
    static std::string CachePath();

    /// The roulette is the premium one.
    bool IsEnabled() { return IsBetweenEventTime() && IsAnyCharacterUnlockable(); }
    /// The event is also promoted, which it is not during a token event.
    bool IsActive() override;
    bool FreeSpin() const;
    void SetFreeSpin(bool available);

    const Characters& EventUnlockableCharacters();
    bool CharacterCreativesReady();
    bool IsAnyCharacterUnlockable() { return !EventUnlockableCharacters().empty() && CharacterCreativesReady(); }
    bool IsEventCharacter(std::string_view characterId);
    /// Both give null when there is none left to win.
    std::shared_ptr<CharacterVideoReward> GetIntroEventCharacter();
    std::shared_ptr<CharacterVideoReward> GetRandomEventUnlockableCharacter();
    /// At most three, of those whose pictures have arrived.
    std::vector<Engine::Sprite*> GetPreviewCharacterSprites() const;

    /// Also selects it.
    void UnlockCharacter(const std::string& characterId);
    static void AddCharacterUnlockedEvent(const std::string& characterId);
    static void AddIntroDialogShowEvent();

    // For the developer menu.
    bool DbgForceFreeSpin = false;
    /// A test event from now to a day later, with three characters, as if the backend had sent it.
    void ForceEnableTestEvent();
    /// The reward dialog with the first event character's picture.
    void OpenCharacterRewardDialog();
    void EndEvent() { DbgEndIn(TimeSpan()); }
    void EndEventIn10() { DbgEndIn(TimeSpan::FromSeconds(10)); }

private:
    using ConfiguredCharacters = std::vector<Config::RouletteCharacter>;

    void ParseEventData(const Config::GameBackendConfiguration& configuration);
    void StartEvent(const Config::PremiumRouletteEvent& event);
    bool CheckCharactersMatch(const ConfiguredCharacters& characters) const;
    /// Empty when any of them is faulty.
    /// The characters that the wheel can show, each refused alone, and reported, where it cannot.
    ConfiguredCharacters UsableCharacters(const ConfiguredCharacters& characters) const;
    Characters ParseCharacters(const ConfiguredCharacters& characters) const;
    const char* FaultOf(const Config::RouletteCharacter& character) const;

    Characters _eventCharacters;
    Characters _eventUnlockableCharacters;
};

} // namespace Korvalen::Brisklane
