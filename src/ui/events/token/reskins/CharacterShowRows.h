#pragma once

#include "character/animation/MainCharacterAnimationController.h"
#include "foundation/util/timers/SimpleTimer.h"
#include "ui/events/token/ProgressionRows.h"

#include <array>

namespace Korvalen::Engine {
class ParticleSystem;
class ClipPlayer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterInstance;
class GameAudioEventManager;

/// The snake-off row: its show has one guest, who stands beside the scene. A player who plays as the guest sees a
/// copy of their own; anyone else sees the guest loaded for the row, and the row removes whichever it made.
class SnakeOffProgressionRowView : public TokenEventProgression3DRowView {
public:
    static constexpr const char* CharacterIdToDisplay = "qendrix_orrin";

    Ref<GameActionButtonPlus> ShareButton;
    /// From the scene's root.
    Vector3 CharacterSpawnOffset{0};

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void ShowPaidRung(const std::shared_ptr<Reward>& reward) override;
    void SpawnCharacterCopy();
    void SetSharingButton();
    /// The shown character is the row's own, not the player's.
    bool ShouldDestroy() const;
    Ref<CharacterInstance> ShownCharacter() const { return _characterCopy; }

protected:
    void OnDestroyed() override;

private:
    Brisklane::Character3DManager* _character3DManager = nullptr;
    Brisklane::SharedEventsManager* _sharedEventsManager = nullptr;
    Ref<CharacterInstance> _characterCopy;
    bool _characterDuplicated = false;
    /// The layer that the shown character had before it joined the scene's.
    int _characterLayer = 0;
    bool _isShareBtnEnabled = false;
};

/// The summer-sports row: two of the cast play sports on the field beside a copy of the player's character, who
/// cheers at each claim and, when the prize is a character, turns into it in a poof.
class SummerSportsProgressionRowView : public TokenEventProgression3DRowView {
public:
    using SportsAction = MainCharacterAnimationController::SummerSportsAction;
    static constexpr std::array<const char*, 6> AllCharacters{"orrin", "lumi", "bodo", "pip", "ferro", "nell"};
    static constexpr float CheerDelay = 0.75f;

    /// From the scene's root.
    Vector3 CharacterSpawnOffset{0};
    Vector3 SelectedCharacterSpawnOffset{0};
    Vector3 CharacterPoofVfxPosition{0};
    float BackgroundAnimationDelay = 1;
    float BackgroundAnimationCooldown = 6;
    float CharacterSwitchDelay = 0.4f;
    Ref<Engine::SceneObject> FootballProp;
    Ref<Engine::ClipPlayer> FootballPropAnimation;
    Ref<Engine::ParticleSystem> CharacterPoofParticleSystem;
    Audio::AudioEventObject BackgroundMusic;

    /// A background partner for a player whose character has the id `selectedId`, never `excludedId`.
    static std::string DrawBackgroundCharacter(std::string_view selectedId, std::string_view excludedId);
    /// The pictures of the background sports, in order, each the index of the one before plus one.
    static int NextBackgroundAnimationIndex(int index);

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached, bool finalStateActive,
                                 int materialSet, const std::shared_ptr<Reward>& reward) override;
    void ShowPaidRung(const std::shared_ptr<Reward>& reward) override;
    Ref<CharacterInstance> SelectedCharacterCopy() const { return _selectedCharacterCopy; }
    const std::vector<Ref<CharacterInstance>>& BackgroundCharacters() const { return _backgroundCharacters; }
    int BackgroundAnimationIndex() const { return _backgroundAnimationIndex; }
    void PlayNextBackgroundAnimation();

protected:
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    Brisklane::Character3DManager* _character3DManager = nullptr;
    Brisklane::GameAudioEventManager* _gameAudioEventManager = nullptr;
    Ref<CharacterInstance> _selectedCharacterCopy;
    Ref<CharacterInstance> _backgroundCharacter1;
    Ref<CharacterInstance> _backgroundCharacter2;
    std::vector<Ref<CharacterInstance>> _backgroundCharacters;
    Enterprise::SimpleTimer _backgroundAnimationTimer;
    Enterprise::SimpleTimer _characterSwitchTimer;
    int _backgroundAnimationIndex = -1;
    Engine::Task<> _cheer;

    void OnFrame() override;
    void SpawnAndSetCharacters();
    Ref<CharacterInstance> SpawnSelectedCopy();
    void SwitchToRewardedCharacter();
    void SetSelectedCharacterSounds(bool enabled) const;
    Engine::Task<> Cheer();
};

} // namespace Korvalen::Brisklane
