/*
 * Builds up a run in one fixed sequence, from binding its data to recording its first segment.
 * StartRun calls the steps, and the later ones lean on the earlier: the binding supplies the
 * managers and the mode, the start world must be prepared before the player and streaming start,
 * and the first level block must be loaded before the opening and the recording. At many points
 * the run's mode or its state gets a turn to add its own part. Most of what is switched on here is
 * undone by EndRun.
 */
#include "runner/GameController.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/run/RunnerConfiguration.h"
#include "engine/core/math/Random.h"
#include "engine/render/Camera.h"
#include "events/RunnerReskinManager.h"
#include "meta/collection/Character3DManager.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/CharacterAnimationController.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/effects/VfxController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/FinishSequences.h"
#include "runner/sequences/IntroController.h"
#include "runner/tutorial/RunTutorials.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/MeshInstancing.h"
#include "runner/world/SideWorldSpawnConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/environment/HorizonController.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "services/ads/GoogleAdsManager.h"

namespace Korvalen::Brisklane {

void GameController::StartRun(const RunStart& start, Brisklane::RunnerStateData& run,
                              Brisklane::RunnerConfiguration& configuration, const RunManagers& managers) {
    GoogleAdsManager::Instance()->OnRunStart(CameraFollowPlayer->Camera);
    VanSequenceEnded = false;

    // Comes before the other steps because they read the run, its configuration, the managers and
    // the mode's state.
    BindRun(run, configuration, managers);
    PlanSideWorldTurns();
    PrepareStartWorld(start.TransportType);
    StartPlayer(start);
    ResetRunCounters();
    RemoveAllLevelBlocks();
    StartTutorials();
    _modeState->StartRun();
    StartStreaming();
    _modeState->StartBots(start.CharacterPosition);
    StartEnvironment(start.CharacterPosition);

    LoadInitialWorldLevelBlock();
    // An offset counts from where the runner stands after the first block has loaded, while
    // CharacterPosition is taken as it is. With the runner at z 10, an offset of 5 in z starts at
    // 15.
    CharacterPathKinematics->SetStartPosition(start.CharacterOffset
                                                  ? CharacterPathKinematics->WorldSpacePosition + *start.CharacterOffset
                                                  : start.CharacterPosition);
    _modeState->StartPlayers();
    StartOpening(start);
    StartRecording();

    // A crash left over from the last run would otherwise keep both transports from being
    // activated.
    InSaveMe = _hasCrashed = false;
    if (run.IsCustomStartWorld || RunMode().AttachesStartWorldTransport()) TryAttachStartWorldTransport();
}

void GameController::BindRun(Brisklane::RunnerStateData& run, Brisklane::RunnerConfiguration& configuration,
                             const RunManagers& managers) {
    // Assigns just the RunManagers base of this object, which replaces all the managers in one go
    // and leaves the other members alone.
    static_cast<RunManagers&>(*this) = managers;
    RunnerStateData = &run;
    RunnerConfiguration = &configuration;
    // The state is created after the run and its configuration are in place, and before Bind, so
    // the mode can rely on all three there.
    _modeState = RunMode().CreateState(*this);
    RunMode().Bind(*this);

    // Without an override the run keeps the active character it came with.
    if (run.OverrideSelectedCharacterId.empty()) return;
    // Has to be asked before the load, after which the answer would be yes in any case. The flag
    // tells CleanupScene to destroy the character.
    if (!Character3DManager->IsCharacterLoaded(run.OverrideSelectedCharacterId)) _destroyTempSelectedCharacter = true;
    run.ActiveCharacter = Character3DManager->LoadOrRepositionCharacter(run.OverrideSelectedCharacterId);
    Character3DManager->SpawnPropsControllerToCharacterInstance(run.ActiveCharacter);
}

void GameController::PlanSideWorldTurns() {
    const auto& plans = UniverseConfig->TurnsConfig;
    // The upper bound is exclusive: three plans give 0, 1 or 2. Without a single plan, at()
    // throws.
    CurrentTurnConfig = plans.at(Engine::Random::Range(0, static_cast<int>(plans.size())));
    TransitionSpawnPoints.clear();
    for (const SideWorldSpawnPointWithRange& range : CurrentTurnConfig->SideWorldsSpawnPoints) {
        // Adding 1 makes EndSpawn a possible result: a range from 4 to 6 draws 4, 5 or 6. After
        // the loop LastSpawnPointIndex holds the draw of the last range.
        LastSpawnPointIndex = Engine::Random::Range(range.StartSpawn, range.EndSpawn + 1);
        // Keeps a pointer into the turn plan and no copy, so the plan's list must not change while
        // the run uses these points.
        TransitionSpawnPoints.emplace(LastSpawnPointIndex, &range);
    }
}

namespace {

/// Builds the blocks of the worlds that a run may turn into while it starts, so that no turn waits for them. A mode's
/// run stays where it starts; the street and the yards' worlds lead into the others.
void BuildReachableWorlds(WorldConfig& start, const UniverseConfig& universe, const RunnerStateData& run) {
    start.BuildBlocks();
    // A start world that is neither the main world nor a side world leads nowhere else, so its own
    // blocks are enough.
    if (&start != universe.MainWorld && !std::ranges::count(universe.SideWorlds, &start)) return;
    Need(universe.MainWorld).BuildBlocks();
    for (WorldConfig* world : run.AvailableSideWorldsForTransition) Need(world).BuildBlocks();
    for (WorldConfig* world : universe.SpecialWorlds) Need(world).BuildBlocks();
    // A universe may lack either of these worlds, so they are tested for null, while those above
    // are required.
    for (WorldConfig* world : {universe.BossFightWorld, universe.RacoonChaseWorld}) {
        if (world) world->BuildBlocks();
    }
}

} // namespace

void GameController::PrepareStartWorld(TransportType transportType) {
    WorldConfig& world = Need(RunnerStateData->StartWorld);
    AnimationPreloadConfig::Instance().TryPreloadAnimationsForPropType(world.PreloadAnimationsForSpecifiedPropType);
    AnimationPreloadConfig::Instance().TryPreloadAnimationsForPropType(transportType);
    // The colliders are collected again after the pools have loaded, so that the field includes
    // what the new pools brought. CleanupScene unloads the pools under the same condition.
    if (world.ShouldLoadTemplatePoolsOnDemand()) {
        TemplatePoolManager->LoadWorldTemplatePools(world);
        CollisionController->CleanStaticColliderField();
        CollisionController->AddToStaticColliderField();
    }

    BuildReachableWorlds(world, Need(UniverseConfig), Need(RunnerStateData));

    // Set before the generator factory gets this controller, which can then be asked for the start
    // world.
    StartWorld = &world;
    CameraFollowPlayer->ApplyCameraFollowPlayerConfig(*world.CameraFollowPlayerConfig, {0, 0});
    // Both selectors get this run's probabilities and priorities before the factory itself is
    // initialized.
    LevelBlockGeneratorFactory->SpecialSideWorldSelector.Initialize(UniverseConfig->SpecialWorlds,
                                                                    RunnerConfiguration->ProbabilityForWorld);
    LevelBlockGeneratorFactory->RareEventSelector.Initialize(*UniverseConfig, RunnerConfiguration->RareEventPriority);
    LevelBlockGeneratorFactory->Initialize(this);

    HorizonController->Reset();
    if (world.DefaultWorldController) world.DefaultWorldController->OnRunStart();
}

void GameController::StartPlayer(const RunStart& start) {
    const Brisklane::RunnerStateData& run = *RunnerStateData;
    // The mode picks the player's intro, which may differ from the run's own IntroType.
    // StartOpening and PlayIntro use the latter for the robber and the intro sequence.
    const IntroType introType = RunMode().PlayerIntro(run);
    PositionOffset = start.LanePosition;

    CharacterPathKinematics->ResetInput();
    CharacterAnimationController->StartRun(run.ActiveCharacter, introType, StartWorld->IntroIndex,
                                           run.SelectedTransportType);
    CharacterPathKinematics->StartRun(run.ActiveCharacter, start.CharacterPosition, introType);
}

// The last run may have ended in the middle of a flight. The jetpack flags, the segment's end and
// the list of far objects therefore go back to the values for a runner on the ground.
void GameController::ResetRunCounters() {
    LastLoadedLevelBlockIndex = LastTransitionLevelBlockIndex = LastCheckpointLevelBlockIndex = 0;
    InJetpack = DidDespawnJetPackLevels = false;
    EndOfJetpackSegment = std::numeric_limits<float>::lowest();
    ActiveFarAwayObjects = &LowFarAwayObjects;
    _accumulatedDistance = 0;
}

void GameController::StartTutorials() {
    // Both controllers are initialized in an unattended run too, because Pause, Resume and EndRun
    // call them whatever the mode. Just the start of the tutorial is left out.
    RunnerTutorialController->Init(UiController, CharacterPathKinematics, this);
    if (!RunMode().IsUnattended()) RunnerTutorialController->StartTutorial();
    BossFightTutorialController->Init(UiController, CharacterPathKinematics, this);
}

void GameController::StartStreaming() {
    WorldStreamingController->StartRun(StartWorld);
    VfxController->Initialize(*Character().CharacterData, *RunEvents);
    // The mode adds its part once the streaming runs and the effects know the character.
    RunMode().StartStreaming(*this);
}

void GameController::StartEnvironment(Vector3 startPosition) {
    Character().CharacterData->CharacterRigController->SetRunningMode(true);

    // Reskin and stage are read once, so that the configuration and its key below belong to the
    // same pair.
    const RunnerReskins reskin = Brisklane::RunnerReskinManager::GetCurrentActiveReskin();
    const int stage = WorldStreamingController->CurrentStageIndex;
    const EnvironmentConfig& environment = StartWorld->GetEnvironmentConfig(reskin, stage);
    EnvironmentShaderController->StartRun(environment, CharacterTransform().Forward(), startPosition, StartWorld);
    HorizonController->SetEnvironmentConfig(environment, *StartWorld);

    // Assigned in every run, so a null result also drops the generator of the last one.
    // PayToContinue tests the same pointer.
    _specialModeWorldGenerator = _specialModeGeneratorController->TryMatch(Mode(), &CurrentWorld());
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->OnStartRun();
    HorizonController->SetEnvironmentConfig(environment, *StartWorld,
                                            StartWorld->GetEnvironmentConfigKey(reskin, stage));
}

void GameController::StartOpening(const RunStart& start) {
    const Brisklane::RunnerStateData& run = *RunnerStateData;
    // An unattended run has no chase to set up, so the robber isn't started.
    if (!RunMode().IsUnattended())
        RobberController->StartRun(run.ActiveCharacter, start.CharacterPosition, run.IntroType,
                                   StartWorld->CharacterIntroZOffset);
    SideWorld = nullptr;
    // The last id lives outside this controller and would otherwise carry over from the run
    // before.
    SpawnPoint::SpawnPointLastHashId() = 0;

    RunMode().StartOpening(*this);
    // Decided after the robber's start and the mode's opening, so this has the last word on
    // whether the robber shows: in an endless run, and in a start world that has him active.
    RobberController->Owner().SetActive(RunMode().IsEndless() && StartWorld->RobberActive);
    RunMode().StartCamera(*this, start);
}

void GameController::StartIntro() {
    // The listener is added before the first frame is shown. When the animation raises the event,
    // OnIntroStart plays the rest; EndRun removes the listener.
    Character().CharacterAnimationEvents->OnIntroStart.Add(this, &GameController::OnIntroStart);
    PlayIntro(true);
}

void GameController::PlayIntro(bool firstFrameOnly) {
    IntroController->Play(CharacterTransform().Position(), RunnerStateData->IntroType, StartWorld->IntroIndex,
                          firstFrameOnly, RunMode().IsEndless(), RunnerStateData->SelectedTransportType);
}

void GameController::StartRecording() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    CharacterBoostController->StartRun(run);
    // The missions start before anyone listens for their completion below, so one that completes
    // right at the start sends no analytics event.
    ForEachMission([this](BaseMissionController& mission) { mission.StartRun(this); });

    run.AnalyticsStartWorldName = StartWorld->WorldName;
    // Needs the first level block, which StartRun has loaded by now.
    run.CurrentSegmentId = ActiveLevelBlockBehaviour->LevelBlock->Name;
    run.RaceData.TrackLength = GetTrackLength(Mode());
    run.PassedSegmentsToLastSaveMe.clear();
    run.DetailedPassedSegments.clear();
    // Only the endless run's and the lava's finish send and empty them; after any other run they would pile up and go
    // out with the next endless run's.
    run.PassedSegments.clear();

    // EndRun sets this back to null, so the instancing doesn't hold on to the camera between runs.
    MeshInstancing::Instance()->TargetCamera = CameraFollowPlayer->Camera;
    RunMode().StartRecording(*this);

    FinishLineSequenceController->StartRun();
    _modeState->StartSequences();
    ForEachMission([this](BaseMissionController& mission) {
        // The handler gets just the difficulty and finds the mission in the run's list by it.
        mission.OnMissionComplete.Add(this, &GameController::SendBqEventCompleteMission);
    });
}

} // namespace Korvalen::Brisklane
