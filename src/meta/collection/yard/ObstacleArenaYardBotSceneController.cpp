/*
 * Fills the arena yard with rival characters and plays their departure by rope. OnCreated records
 * the ropes' resting poses and parameter indices, and Init must then supply the managers before
 * Show can load anything. Bots, spawn points, ropes and rope machines are matched by index, so a
 * gap in one list must keep its slot. The outro hooks the ropes onto the characters, and Hide
 * undoes this, destroys the bots and forgets the line-up, so the next Show draws a new one.
 */
#include "meta/collection/yard/ObstacleArenaYardBotSceneController.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "media/timeline/TimelineDirector.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/yard/YardController.h"

#include <set>

namespace Korvalen::Brisklane {

namespace {

// Joining the scene and looking it up in Of both go through this key.
constexpr const char* YardKey = "ObstacleArenaYardBotScene";

// The arena yard carries its lobby under this key; the other yards have none.
[[maybe_unused]] const bool SceneJoined =
    Engine::JoinOptionalPart<ObstacleArenaYardBotSceneController>(&YardController::Joined, YardKey);

using Action = MainCharacterAnimationController::Action;

// A missing machine gives -1, and StartRope treats negative indices as absent.
int ParameterIndex(const Ref<Animation::AnimationStateMachineOld>& machine, const std::string& name) {
    return machine ? machine->FindParameterIndex(name) : -1;
}

} // namespace

ObstacleArenaYardBotSceneController* ObstacleArenaYardBotSceneController::Of(const Ref<YardController>& yard) {
    return yard ? yard->Joined.Find<ObstacleArenaYardBotSceneController>(YardKey) : nullptr;
}

// An id that CharacterManager does not report is passed over in ChooseBotCharacterIds, so an entry
// here does not guarantee that the outfit can appear.
const std::array<const char*, 7>& ObstacleArenaYardBotSceneController::PremiumPromoCharacterIds() {
    static constexpr std::array<const char*, 7> ids{"phoenix_lumi", "storm_nell", "magma_ferro", "aqua_bodo",
                                                    "king_orrin",   "cyber_lumi", "hyper_orrin"};
    return ids;
}

const std::array<const char*, 12>& ObstacleArenaYardBotSceneController::BasicCharacterIds() {
    static constexpr std::array<const char*, 12> ids{
        "orrin2",         "hawaiian_bodo",   "recycling_lumi", "carnival_lumi", "mummy_orrin", "super_pip",
        "football_orrin", "astronaut_orrin", "kungfu_bodo",    "zombie_ferro",  "super_orrin", "goalkeeper_pip"};
    return ids;
}

DESCRIBE(ObstacleArenaYardBotSceneController, Engine::Component) {
    FIELD(BotSpawnPoints);
    FIELD(RopeRoots);
    FIELD(RopeAnimationStateMachines);
    FIELD(PlayerRopeStateMachine);
    FIELD(PlayerRopeRoot);
    FIELD(RopeAnimationTrigger);
    FIELD(RopeIsInLobbyParameter);
}

// The poses have to be read before an outro moves the ropes under the characters, because Hide
// restores from them. At most NumberOfBots are kept: four rope roots give four poses, eight give
// six. Hide loops over the poses and so never reads past RopeRoots, provided that list does not
// shrink.
void ObstacleArenaYardBotSceneController::OnCreated() {
    const int ropes = std::min<int>(std::ssize(RopeRoots), NumberOfBots);
    _initialRopes.assign(ropes, {});
    for (int i = 0; i < ropes; ++i) {
        const Ref<Engine::Transform>& rope = RopeRoots[i];
        // A missing rope leaves a default pose in its slot, which keeps the later indices aligned;
        // Hide skips the same slot.
        if (!rope) continue;
        _initialRopes[i] = {rope->Parent(), rope->LocalPosition(), rope->LocalRotation(), rope->LocalScale()};
    }
    // Parent and position are enough here, since PlayPlayerAnimation sets no rotation or scale on
    // the player's rope.
    if (PlayerRopeRoot) _initialPlayerRope = {PlayerRopeRoot->Parent(), PlayerRopeRoot->LocalPosition()};
    // Both lists have six entries however few machines there are, so BotOutro can index them by
    // bot, and a slot without a machine stays at -1.
    _ropeTriggerIndices.assign(NumberOfBots, -1);
    _ropeIsInLobbyIndices.assign(NumberOfBots, -1);
    for (int i = 0; i < std::min<int>(std::ssize(RopeAnimationStateMachines), NumberOfBots); ++i) {
        _ropeTriggerIndices[i] = ParameterIndex(RopeAnimationStateMachines[i], RopeAnimationTrigger);
        _ropeIsInLobbyIndices[i] = ParameterIndex(RopeAnimationStateMachines[i], RopeIsInLobbyParameter);
    }
    _playerRopeTriggerIndex = ParameterIndex(PlayerRopeStateMachine, RopeAnimationTrigger);
    _playerRopeIsInLobbyIndex = ParameterIndex(PlayerRopeStateMachine, RopeIsInLobbyParameter);
}

// Keeps plain pointers, so the four objects must outlive their use here. Until this has run,
// _models is null and both Show and Hide return at once. The ropes stay hidden from here until an
// outro needs them.
void ObstacleArenaYardBotSceneController::Init(CharacterManager& characters, Character3DManager& models,
                                               ObstacleArenaManager& arena, YardController& yard) {
    _characters = &characters;
    _models = &models;
    _arena = &arena;
    _yard = &yard;
    for (const auto& rope : RopeRoots)
        if (rope) rope->Owner().SetActive(false);
    if (PlayerRopeRoot) PlayerRopeRoot->Owner().SetActive(false);
}

// Draws without repeats from the outfits that CharacterManager lists, so Init must come first. A
// full draw is 1 + (1 + 2 + 1) + 1 = 6 ids. If no premium outfit is available, the result has
// five, and Show then leaves the last spawn point empty.
std::vector<std::string> ObstacleArenaYardBotSceneController::ChooseBotCharacterIds() const {
    const std::vector<std::string> all = _characters->GetAllCharactersIds();
    const std::set<std::string, std::less<>> available(all.begin(), all.end());
    std::set<std::string, std::less<>> selected;
    // The candidates are rebuilt on each call, leaving out what earlier calls selected. This
    // matters because the basic list is drawn from three times.
    const auto pick = [&](const auto& source, int count, std::vector<std::string>& into) {
        std::vector<std::string> candidates;
        for (const auto& id : source)
            if (available.contains(id) && !selected.contains(id)) candidates.emplace_back(id);
        // A source without candidates gives fewer ids.
        for (int i = 0; i < count && !candidates.empty(); ++i) {
            // The index is used directly, so Range must exclude its upper bound; the shuffle below
            // relies on the same.
            const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
            into.push_back(candidates[index]);
            selected.insert(candidates[index]);
            candidates.erase(candidates.begin() + index);
        }
    };
    std::vector<std::string> ids;
    pick(BasicCharacterIds(), 1, ids);
    std::vector<std::string> middle;
    pick(PremiumPromoCharacterIds(), 1, middle);
    pick(ObstacleArenaRewardableSkins(), 2, middle);
    pick(BasicCharacterIds(), 1, middle);
    // Shuffles from the back: with four ids, k runs 4, 3, 2, and slot k - 1 swaps with one of the
    // slots 0 to k - 1. The first and last outfits are not in this list and keep their places.
    for (int k = static_cast<int>(middle.size()); k >= 2; --k)
        std::swap(middle[k - 1], middle[Engine::Random::Range(0, k)]);
    ids.insert(ids.end(), middle.begin(), middle.end());
    pick(BasicCharacterIds(), 1, ids);
    return ids;
}

// It is all or nothing: with five points, seven points or one empty reference, Show does nothing.
// Thanks to this check Show can dereference the points without testing them.
bool ObstacleArenaYardBotSceneController::HasSpawnPoints() const {
    return std::ssize(BotSpawnPoints) == NumberOfBots &&
           std::ranges::all_of(BotSpawnPoints, [](const Ref<Engine::Transform>& point) { return bool(point); });
}

// Moves the spawn point along z by half the yard's width, so a WorldWidth of 20 adds 10.
Vector3 ObstacleArenaYardBotSceneController::BotPosition(const Engine::Transform& spawnPoint) const {
    return spawnPoint.Position() + Vector3(0, 0, _yard->WorldWidth * 0.5f);
}

// Takes tilt and scale from the spawn point but replaces its turn about y with BotRotationY, so
// turning a spawn point about y in the scene has no effect on the bot.
void ObstacleArenaYardBotSceneController::PlaceBot(CharacterInstance& bot, const Engine::Transform& spawnPoint) const {
    if (!bot.CharacterData) return;
    Engine::Transform& root = bot.CharacterData->GetTransform();
    root.SetPosition(BotPosition(spawnPoint));
    const Vector3 angles = spawnPoint.EulerAngles();
    root.SetEulerAngles({angles.x, BotRotationY, angles.z});
    root.SetLocalScale(spawnPoint.LocalScale());
}

void ObstacleArenaYardBotSceneController::Show() {
    if (!HasSpawnPoints() || !_models) return;
    // Bots left from an earlier Show are switched on again and put back in place, with the same
    // outfits. Only Hide clears them, so calling Show twice does not load a second set.
    if (!_botInstances.empty()) {
        for (size_t i = 0; i < _botInstances.size(); ++i) {
            if (!_botInstances[i]) continue;
            _models->SetCharacterActive(_botInstances[i], true);
            PlaceBot(*_botInstances[i], *BotSpawnPoints[i]);
        }
        return;
    }
    _botCharacterIds = ChooseBotCharacterIds();
    for (size_t i = 0; i < _botCharacterIds.size() && i < BotSpawnPoints.size(); ++i) {
        const Ref<CharacterInstance> bot = _models->LoadOrRepositionCharacter(
            _botCharacterIds[i], BotPosition(*BotSpawnPoints[i]), BotType::ObstacleArena);
        // A failed load is stored as well; dropping it would shift the later bots onto the wrong
        // spawn points and ropes.
        _botInstances.push_back(bot);
        if (!bot) continue;
        PlaceBot(*bot, *BotSpawnPoints[i]);
        if (const auto animation = bot->MainCharacterAnimationController) {
            animation->Reset();
            animation->SetAnimationPlayIdleActions(false);
        }
    }
}

void ObstacleArenaYardBotSceneController::Hide() {
    if (!_models) return;
    // The routine stops first, since it could otherwise resume after its bots have been cleared.
    _outro.Stop();
    for (size_t i = 0; i < _initialRopes.size(); ++i) {
        const Ref<Engine::Transform>& rope = RopeRoots[i];
        if (!rope) continue;
        const RopePose& pose = _initialRopes[i];
        // The ropes return to their own parents before the bots are destroyed below, so that none
        // is still attached to a character at that point.
        rope->SetParent(pose.Parent, Engine::Keep::Local);
        rope->SetLocalPosition(pose.Position);
        rope->SetLocalRotation(pose.Rotation);
        rope->SetLocalScale(pose.Scale);
        rope->Owner().SetActive(false);
    }
    if (PlayerRopeRoot) {
        PlayerRopeRoot->SetParent(_initialPlayerRope.Parent, Engine::Keep::Local);
        PlayerRopeRoot->SetLocalPosition(_initialPlayerRope.Position);
        PlayerRopeRoot->Owner().SetActive(false);
    }
    for (const auto& bot : _botInstances)
        if (bot) _models->DestroyCharacter(bot);
    _botInstances.clear();
    _botCharacterIds.clear();
    // Back where it comes from, out of sight, rather than hovering over the next lobby.
    if (Timeline::TimelineDirector* chopper = Chopper()) {
        chopper->Player().Stop();
        // The time is reset before Evaluate, so that the pose evaluated is that of the start.
        chopper->Player().SetTime(0);
        chopper->Player().Evaluate();
    }
}

// Without a machine or a trigger nothing happens, while a missing lobby parameter is merely left
// out. Reset comes before the parameters are set, so it cannot discard them.
void ObstacleArenaYardBotSceneController::StartRope(Animation::AnimationStateMachineOld* machine, int trigger,
                                                    int isInLobby) const {
    if (!machine || trigger < 0) return;
    machine->Reset();
    if (isInLobby >= 0) machine->SetBoolParameter(isInLobby, true);
    machine->SetBoolTriggerParameter(trigger);
    // A step of zero length lets the machine react to the trigger now without moving time forward.
    machine->CustomUpdate(0);
}

// Stops an outro still in progress, so that two routines never drive the same ropes and bots.
void ObstacleArenaYardBotSceneController::PlayBotAnimation() {
    _outro.Stop();
    _outro = StartRoutine(BotOutro());
}

// Hooks up all the ropes before the first wait, then starts the bots in turn.
Engine::Task<> ObstacleArenaYardBotSceneController::BotOutro() {
    for (size_t i = 0; i < RopeRoots.size() && i < size_t(NumberOfBots); ++i) {
        const Ref<Engine::Transform>& rope = RopeRoots[i];
        if (!rope) continue;
        rope->Owner().SetActive(true);
        const Ref<CharacterInstance> bot = i < _botInstances.size() ? _botInstances[i] : nullptr;
        // A rope without a bot to hold keeps its own parent and pose.
        if (!bot || !bot->CharacterData || !bot->CharacterData->RootJoint) continue;
        rope->SetParent(&bot->CharacterData->GetTransform(), Engine::Keep::Local);
        rope->SetLocalPosition(Vector3(0));
        rope->SetLocalRotation(Quaternion(1, 0, 0, 0));
        rope->SetLocalScale(Vector3(1));
    }
    // Only the bots that exist go up, and each rope with its own bot.
    for (size_t i = 0; i < _botInstances.size(); ++i) {
        // The waits add up: bot 0 starts at once, and bots 1 to 5 nominally after 0.051, 0.062,
        // 0.113, 0.124 and 0.175 seconds. An empty slot still takes its wait, which keeps the
        // rhythm for the others.
        if (i == 1 || i == 3 || i == 5) co_await Engine::Seconds(BigWaitSeconds);
        if (i == 2 || i == 4) co_await Engine::Seconds(SmallWaitSeconds);
        const Ref<CharacterInstance>& bot = _botInstances[i];
        if (bot && bot->MainCharacterAnimationController) {
            bot->MainCharacterAnimationController->Reset();
            bot->MainCharacterAnimationController->SetAnimationAction(Action::ObstacleArenaYardOutro);
        }
        if (i < RopeAnimationStateMachines.size())
            StartRope(RopeAnimationStateMachines[i].Get(), _ropeTriggerIndices.at(i), _ropeIsInLobbyIndices.at(i));
    }
    _outro = {};
}

// Gives null without a yard, or when the yard's director is unset or of another type, so callers
// must test the result.
Timeline::TimelineDirector* ObstacleArenaYardBotSceneController::Chopper() const {
    return _yard ? Engine::CastTo<Timeline::TimelineDirector>(_yard->ChopperTimelineDirector.Get()) : nullptr;
}

// Helicopter, rope and character are handled independently: with no character selected, the first
// two still play and the rope stays under its own parent.
void ObstacleArenaYardBotSceneController::PlayPlayerAnimation() {
    if (Timeline::TimelineDirector* chopper = Chopper()) chopper->Player().PlayFromStart();
    const Ref<CharacterInstance> player = _characters ? _characters->SelectedCharacter : nullptr;
    if (PlayerRopeRoot) {
        PlayerRopeRoot->Owner().SetActive(true);
        if (player && player->CharacterData && player->CharacterData->RootJoint) {
            PlayerRopeRoot->SetParent(&player->CharacterData->GetTransform(), Engine::Keep::Local);
            PlayerRopeRoot->SetLocalPosition(Vector3(0));
        }
    }
    StartRope(PlayerRopeStateMachine.Get(), _playerRopeTriggerIndex, _playerRopeIsInLobbyIndex);
    if (player && player->MainCharacterAnimationController) {
        player->MainCharacterAnimationController->SetAnimationPlayIdleActions(false);
        player->MainCharacterAnimationController->SetAnimationAction(Action::ObstacleArenaYardOutro);
    }
}

} // namespace Korvalen::Brisklane
