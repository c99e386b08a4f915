#pragma once

#include "engine/core/Task.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace Korvalen::Animation {
class AnimationStateMachineOld;
}

namespace Korvalen::Timeline {
class TimelineDirector;
}

namespace Korvalen::Brisklane {

class Character3DManager;
class CharacterInstance;
class CharacterManager;
class ObstacleArenaManager;
class YardController;

/// The arena yard's lobby: six rivals in distinct outfits on six spawn points. When a tournament starts, a
/// helicopter comes, ropes hook onto the rivals one after another and onto the player's character, and they all
/// play the arena's outro.
class ObstacleArenaYardBotSceneController : public Engine::Component {
public:
    static constexpr int NumberOfBots = 6;
    static constexpr float BotRotationY = 0;
    static constexpr float SmallWaitSeconds = 0.011f;
    static constexpr float BigWaitSeconds = 0.051f;

    /// The lobby on `yard`, which only the arena's yard carries; none without a yard.
    static ObstacleArenaYardBotSceneController* Of(const Ref<YardController>& yard);
    static const std::array<const char*, 7>& PremiumPromoCharacterIds();
    static const std::array<const char*, 12>& BasicCharacterIds();

    std::vector<Ref<Engine::Transform>> BotSpawnPoints;
    std::vector<Ref<Engine::Transform>> RopeRoots;
    std::vector<Ref<Animation::AnimationStateMachineOld>> RopeAnimationStateMachines;
    Ref<Animation::AnimationStateMachineOld> PlayerRopeStateMachine;
    Ref<Engine::Transform> PlayerRopeRoot;
    std::string RopeAnimationTrigger = "StartRope";
    std::string RopeIsInLobbyParameter = "IsInLobby";

    void Init(CharacterManager& characters, Character3DManager& models, ObstacleArenaManager& arena,
              YardController& yard);
    void Show();
    void Hide();
    void PlayBotAnimation();
    void PlayPlayerAnimation();

    /// The six outfits of a new lobby: a basic one first and last, and between them, shuffled, a premium one, two
    /// of the arena's own and one more basic one. All differ.
    std::vector<std::string> ChooseBotCharacterIds() const;
    const std::vector<std::string>& BotCharacterIds() const { return _botCharacterIds; }

protected:
    void OnCreated() override;

private:
    struct RopePose {
        Ref<Engine::Transform> Parent;
        Vector3 Position{0};
        Quaternion Rotation{1, 0, 0, 0};
        Vector3 Scale{1};
    };

    bool HasSpawnPoints() const;
    Vector3 BotPosition(const Engine::Transform& spawnPoint) const;
    void PlaceBot(CharacterInstance& bot, const Engine::Transform& spawnPoint) const;
    void StartRope(Animation::AnimationStateMachineOld* machine, int trigger, int isInLobby) const;
    Engine::Task<> BotOutro();
    Timeline::TimelineDirector* Chopper() const;

    CharacterManager* _characters = nullptr;
    Character3DManager* _models = nullptr;
    ObstacleArenaManager* _arena = nullptr;
    YardController* _yard = nullptr;
    std::vector<Ref<CharacterInstance>> _botInstances;
    std::vector<std::string> _botCharacterIds;
    std::vector<RopePose> _initialRopes;
    RopePose _initialPlayerRope;
    std::vector<int> _ropeTriggerIndices;
    std::vector<int> _ropeIsInLobbyIndices;
    int _playerRopeTriggerIndex = -1;
    int _playerRopeIsInLobbyIndex = -1;
    Engine::Task<> _outro;
};

} // namespace Korvalen::Brisklane
