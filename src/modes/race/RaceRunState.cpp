/*
 * Drives a race's bots from the scene's components, and feeds the race's result back into the
 * choice of the next bots. The constructor collects and prepares the bots; BotStartRunning draws a
 * recorded run for each and enables it, UpdateBots moves the enabled ones and EndBotRuns stops
 * them. Path and animation parts are matched by index throughout. GetBotRun draws by the average
 * ranking and the streaks in UserPrefs, which SaveMultiplayerRankings updates after a finished
 * race. That step ranks the player against LoadedBotRuns, so it must come before UnloadBotRuns
 * empties the list.
 */
#include "modes/race/RaceRunState.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "bots/race/BotAnimationController.h"
#include "bots/race/MultiplayerBotPathKinematics.h"
#include "character/model/CharacterInstance.h"
#include "data/run/RunnerConfiguration.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Random.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/Character3DManager.h"
#include "modes/race/BotRunSelection.h"
#include "modes/race/MultiplayerManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

namespace Korvalen::Brisklane {
namespace {

// Saved values are found by these keys, so a renamed key leaves what players already have unread.
constexpr const char* AverageRunRankListKey = "GameController.AverageRunRankList";
constexpr const char* WinStreakKey = "GameController.WinStreakKey";
constexpr const char* LooseStreakKey = "GameController.LooseStreakKey";
/// What a bot without a recorded run is said to have taken, in milliseconds.
constexpr double PlaceholderBotTime = 76054;

} // namespace

namespace {

// Gives one entry for each bot, in the same order, so that an index means the same bot in both
// lists.
std::vector<Ref<BotAnimationController>> AnimationsOf(std::span<const Ref<MultiplayerBotPathKinematics>> bots) {
    std::vector<Ref<BotAnimationController>> animations;
    for (const auto& bot : bots) animations.push_back(bot->GetComponent<BotAnimationController>());
    return animations;
}

} // namespace

// Members are initialised in the order in which the header declares them, whatever the order here.
// The path list must stay declared before the animation list, which is built from it.
RaceRunState::RaceRunState(GameController& game)
    : MultiplayerBotPathKinematics(
          game.GetComponentsInChildren<Brisklane::MultiplayerBotPathKinematics>(Engine::Search::IncludeInactive)),
      MultiplayerBotAnimationControllers(AnimationsOf(MultiplayerBotPathKinematics)),
      MultiplayerManager(game.RunnerManager->MultiplayerManager), _game(game) {
    // Runs in the body because it uses `_game`, the last member to be set.
    InitRaceBots();
}

RaceRunState::~RaceRunState() {
    // A run of another kind leaves the bots standing; the scene may be going down with the controller.
    for (const auto& bot : MultiplayerBotPathKinematics)
        if (bot) bot->SetEnabled(false);
}

RaceRunState* RaceRunState::Find(const GameController& game) {
    return Engine::CastTo<RaceRunState>(&game.ModeState());
}

RaceRunState& RaceRunState::Of(const GameController& game) {
    RaceRunState* race = Find(game);
    if (!race) throw Engine::InvalidOperationError("The run is not a race");
    return *race;
}

float RaceRunState::GetAverageRanking() {
    return BotRunSelection::AverageRanking(UserPrefs::GetCollectionOrNull(AverageRunRankListKey));
}

void RaceRunState::InitRaceBots() {
    for (const auto& animation : MultiplayerBotAnimationControllers) animation->Init(&_game, _game.IntroController);
    for (const auto& bot : MultiplayerBotPathKinematics) bot->Init();
}

void RaceRunState::BotStartRunning(Vector3 characterStartPosition) {
    if (!_game.RunMode().HasOpponents()) return;
    RaceData& race = _game.RunnerStateData->RaceData;
    // A restarted run would otherwise add its opponents to those of the run before.
    race.BotRuns.Clear();
    const std::vector<Ref<CharacterInstance>> bots = _game.Character3DManager->GetLoadedBotInstances();
    // The position only decides where the bots start and is never used as a start itself. One of
    // (0, 0, 0) puts them at zero; one of (0, 0, 3) has a squared length of 9, and each bot starts
    // at its character's own local position.
    const bool fromStartPosition = glm::dot(characterStartPosition, characterStartPosition) >= 1e-10f;
    int previousBotIndex = -1;
    // The shortest list decides: with two loaded characters and three bots in the scene, two bots
    // start and the third is not enabled here.
    const int count = static_cast<int>(
        std::min({bots.size(), MultiplayerBotPathKinematics.size(), MultiplayerBotAnimationControllers.size()}));
    for (int i = 0; i < count; ++i) {
        const Ref<CharacterInstance>& character = bots[static_cast<size_t>(i)];
        const Vector3 start = fromStartPosition ? character->CharacterData->GetTransform().LocalPosition() : Math::Zero;
        // UpdateBots and EndBotRuns skip bots that are not enabled, so this is what brings a bot
        // into the race.
        MultiplayerBotPathKinematics[static_cast<size_t>(i)]->SetEnabled(true);
        MultiplayerBotAnimationControllers[static_cast<size_t>(i)]->StartRun(
            character, start, _game.RunnerStateData->IntroType, _game.StartWorld->IntroIndex);
        // Null for a stage without recorded runs: the bot still starts, and its result takes the
        // placeholder time.
        const BotRun* run = GetBotRun(_game.WorldStreamingController->CurrentStageIndex, i, previousBotIndex);
        const RaceOpponent* player = MultiplayerManager->GetRandomLoadedPlayer(i);
        // A bot's result is entered at the start, since its recorded run already holds the time it
        // will take.
        race.BotRuns.Add(std::make_shared<RaceRunData>(RaceRunData{
            .PlayerName = player ? player->Name : Nickname::Read(MultiplayerManager::GetRandomName()),
            .CountryCode = player ? player->CountryCode : "",
            .Time = TimeSpan::FromMilliseconds(run ? static_cast<double>(run->Time) : PlaceholderBotTime),
            .CharacterId = character->GetCustomization().Id,
        }));
        MultiplayerBotPathKinematics[static_cast<size_t>(i)]->StartRun(character, start,
                                                                       _game.RunnerStateData->IntroType, run);
    }
}

void RaceRunState::UpdateBots(float deltaTime) {
    if (!_game.RunMode().HasOpponents()) return;
    for (size_t i = 0; i < MultiplayerBotPathKinematics.size(); ++i) {
        if (!MultiplayerBotPathKinematics[i]->IsEnabled()) continue;
        if (i < MultiplayerBotAnimationControllers.size())
            MultiplayerBotAnimationControllers[i]->OnUpdate(_game.CameraFollowPlayer);
        MultiplayerBotPathKinematics[i]->OnUpdate(deltaTime);
    }
}

void RaceRunState::BotSetInitialPathMesh() {
    const LevelBlockBehaviour& block = *_game.ActiveLevelBlockBehaviour;
    // The lane choice below depends on an empty map: entries left from an earlier start would put
    // the first bot in lane 2 as well.
    BotLevelBlockBehaviours.clear();
    for (const auto& bot : MultiplayerBotPathKinematics) {
        // The map is empty only for the first bot, which gets lane 0; later ones get lane 2. This
        // must be read before the bot's own entry is added.
        const int startLane = BotLevelBlockBehaviours.empty() ? 0 : 2;
        BotLevelBlockBehaviours[bot.Get()] = _game.ActiveLevelBlockBehaviour;
        bot->SetInitialPathMesh(block.LaneMeshes.Count(), block.WorldStage->PlayerSpeed,
                                _game.CharacterPathKinematics->LaneWidth, startLane);
    }
}

void RaceRunState::EndBotRuns() {
    // Only a race started its bots.
    if (!_game.RunMode().HasOpponents()) return;
    for (size_t i = 0; i < MultiplayerBotPathKinematics.size(); ++i) {
        if (!MultiplayerBotPathKinematics[i]->IsEnabled()) continue;
        MultiplayerBotPathKinematics[i]->EndRun();
        if (i < MultiplayerBotAnimationControllers.size() && MultiplayerBotAnimationControllers[i]->CharacterData)
            MultiplayerBotAnimationControllers[i]->EndRun();
    }
}

BotRun* RaceRunState::GetBotRun(int stageIndex, int botIndex, int& previousBotIndex) {
    const std::vector<AssetReference>& references = _game.StartWorld->BotRuns;
    if (stageIndex < 0 || stageIndex >= std::ssize(references) || !references[stageIndex].IsValid()) return nullptr;
    const float ranking = GetAverageRanking();
    // Grows the list just far enough: stage 3 with an empty list makes four entries, the first
    // three null until their stages are raced.
    if (std::ssize(LoadedBotRuns) <= stageIndex) LoadedBotRuns.resize(static_cast<size_t>(stageIndex) + 1, nullptr);
    // A reference into the list, so the load below is kept for the next bot and for GetRunRanking.
    // The list must not be resized while it is in use.
    BotRuns*& loaded = LoadedBotRuns[static_cast<size_t>(stageIndex)];
    if (!loaded) loaded = references[stageIndex].Load<BotRuns>();
    if (!loaded || loaded->Runs.empty()) return nullptr;

    const std::vector<BotRun*>& runs = loaded->Runs;
    const int count = static_cast<int>(runs.size());
    const auto& config = _game.RunnerConfiguration->BotDifficultyConfig;
    static const std::vector<BotDifficulty> NoDifficulties;
    auto range = BotRunSelection::ChooseRange(runs, ranking, config ? config->BotDifficulties : NoDifficulties,
                                              Engine::Random::Value());
    // The streaks and the bot's index shift the range after the difficulty has chosen it, so the
    // two bots of one race can draw from different parts of the list.
    range = BotRunSelection::AdjustBotSelection(count, ranking, botIndex, range, GetWinStreak(), GetLooseStreak());
    const auto [first, second] = range;

    int chosen = Engine::Random::Range(first, second);
    if (chosen == previousBotIndex) {
        // Two bots never replay the same run where the range leaves a choice.
        if (second - first >= 2) {
            while (chosen == previousBotIndex) chosen = Engine::Random::Range(first, second + 1);
        } else {
            // A narrow range is left altogether: with a range of 4 to 5 and run 4 already taken,
            // the draw becomes Range(0, 4), over the front of the list.
            chosen = Engine::Random::Range(0, chosen);
        }
    }
    // The redraw's upper end is second + 1, which can pass the list: a draw of 10 among 10 runs
    // becomes 9. The count is at least 1 here, as an empty list returned earlier, so the bounds
    // are in order.
    chosen = std::clamp(chosen, 0, count - 1);
    previousBotIndex = chosen;
    return runs[static_cast<size_t>(chosen)];
}

float RaceRunState::GetRunRanking(TimeSpan time, int stageIndex) const {
    // Nothing is loaded here: a stage whose runs GetBotRun did not load ranks the player last, at
    // 1.
    if (stageIndex < 0 || stageIndex >= std::ssize(LoadedBotRuns) || !LoadedBotRuns[stageIndex]) return 1;
    return BotRunSelection::GetRunRanking(LoadedBotRuns[stageIndex]->Runs,
                                          static_cast<std::int64_t>(time.TotalMilliseconds()));
}

void RaceRunState::ForEachOpponent(const std::function<void(Vector3 position, Quaternion rotation)>& visit) const {
    for (const auto& bot : MultiplayerBotPathKinematics) visit(bot->WorldSpacePosition, bot->WorldspaceRotation);
}

void RaceRunState::SaveMultiplayerRankings() {
    const RaceData& race = _game.RunnerStateData->RaceData;
    // A race left before its finish changes neither the average nor a streak.
    if (_game.Mode() != RunnerMode::Race || race.GameTimeAtFinish <= 0) return;
    const TimeSpan time = TimeSpan::FromSeconds(race.TimeAtFinish());
    UserPrefs::SetCollection(
        AverageRunRankListKey,
        BotRunSelection::AppendRanking(UserPrefs::GetCollectionAsList(AverageRunRankListKey),
                                       GetRunRanking(time, _game.WorldStreamingController->CurrentStageIndex)));
    // Only first place continues a win streak; any other place, or a missing player, counts as a
    // loss.
    if (race.CurrentPlayer && race.CurrentPlayer->Place == 1)
        IncreaseWinStreak();
    else
        IncreaseLooseStreak();
}

int RaceRunState::GetWinStreak() {
    return Enterprise::SavedDataDamage::ReadInt(UserPrefs::Preferences(), WinStreakKey, 0, 0, Enterprise::Outside::Cap);
}

int RaceRunState::GetLooseStreak() {
    return Enterprise::SavedDataDamage::ReadInt(UserPrefs::Preferences(), LooseStreakKey, 0, 0,
                                                Enterprise::Outside::Cap);
}

// At most one streak stays above zero: after three wins, a loss leaves 0 wins and 1 loss in a row.
// Both values are set before the save, so they are stored together.
void RaceRunState::IncreaseWinStreak() {
    UserPrefs::SetInt(WinStreakKey, GetWinStreak() + 1);
    UserPrefs::SetInt(LooseStreakKey, 0);
    UserPrefs::Save();
}

void RaceRunState::IncreaseLooseStreak() {
    UserPrefs::SetInt(LooseStreakKey, GetLooseStreak() + 1);
    UserPrefs::SetInt(WinStreakKey, 0);
    UserPrefs::Save();
}

void RaceRunState::UnloadBotRuns() {
    // The asset store keeps what it loaded; forgetting the runs lets the next race load its own track's.
    LoadedBotRuns.clear();
}

} // namespace Korvalen::Brisklane
