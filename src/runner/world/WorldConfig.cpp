/*
 * Reads one world from content and resolves how its stages look, sound and are built under a given
 * reskin. `Assemble` ties the stages to the world and checks the stage indices that content gives;
 * `BuildBlocks` later makes the blocks from the kit and turns those indices into block pointers.
 * The lookups by stage block rely on that second step. Most look questions go first to the
 * reskin's entry and fall back to the world's own value.
 */
#include "runner/world/WorldConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "events/RunnerReskinManager.h"
#include "runner/camera/CameraConfig.h"
#include "runner/world/TrackCheck.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/kit/TrackKit.h"
#include "services/audio/WorldMusicData.h"

namespace Korvalen::Brisklane {

namespace {

// A free function in the shape that `AfterRead` takes below; it passes the node on so that
// `Assemble` can report a bad index against it.
void Assemble(WorldConfig& world, const Engine::Node& node, Engine::LoadContext&) {
    world.Assemble(node);
}

} // namespace

DESCRIBE_ENUM(BoardingWorldType, None, Skate, Surf);

DESCRIBE(WorldStageReskinConfig) {
    FIELD(LevelBlock);
    FIELD(Stage);
    FIELD(StageRoadMaterial);
}

DESCRIBE(WorldReskinConfig) {
    REQUIRED(ReskinId);
    FIELD(Music);
    FIELD(WorldRoadMaterial);
    FIELD(ShouldOverrideEnvironmentConfig);
    FIELD(EnvironmentConfig);
    FIELD(StageConfigs);
}

DESCRIBE(WorldConfig, Engine::Asset) {
    // The kit comes first: a controller's entries may be built from it while the world is still being read.
    FIELD(Kit);
    REQUIRED(WorldName);
    REQUIRED(Stages);
    REQUIRED(ExtrudeMeshData);
    REQUIRED(CameraFollowPlayerConfig);
    FIELD(Music);
    FIELD(PlayMusicOnEnter);
    FIELD(PreloadAnimationsForSpecifiedPropType);
    FIELD(DefaultWorldController);
    FIELD(StartWorldStages);
    FIELD(CheckpointStages);
    FIELD(BigTransitionStages);
    FIELD(JetPackStages);
    FIELD(ContinueStages);
    FIELD(SmallTransitionStage);
    FIELD(TutorialStages);
    FIELD(VanStage);
    FIELD(SpecialLevelBlockGroups);
    FIELD(FastStageTresholdSpeed);
    FIELD(StartWorldLevelSkips);
    FIELD(NumberOfLanes);
    FIELD(MaxViewDistance);
    FIELD(DespawnDistance);
    FIELD(WorldTemplatePoolsConfigRef);
    FIELD(CanClearSubways);
    FIELD(EnvironmentConfig);
    FIELD(BlendingConfig);
    FIELD(WorldRoadMaterial);
    FIELD(SummerSportsRoadMaterial);
    FIELD(RoadIsHidden);
    FIELD(WorldSignRendererIndex);
    FIELD(SpecialEntranceMesh);
    FIELD(ReskinConfigs);
    FIELD(BoardingWorldType);
    FIELD(CanUseSelectedTransport);
    FIELD(CanUseCrashCameraAnimations);
    FIELD(SupportLookBackAnimation);
    FIELD(RobberActive);
    FIELD(IntroIndex);
    FIELD(CharacterIntroZOffset);
    FIELD(LargeCrashOffset);
    FIELD(AllowedSaveMeBoosters);
    FIELD(OverrideDoubleBoostOfferBoosters);
    FIELD(BotRuns);
    type.AfterRead(&Assemble);
    type.Check(&TrackCheck::World);
}

bool ContainsStage(std::span<const WorldStage> stages, const WorldStage* stage) {
    // Compares addresses, not contents: a copy of a stage is not found, so the span has to view
    // the world's own list.
    return std::ranges::any_of(stages, [&](const WorldStage& candidate) { return &candidate == stage; });
}

const WorldStageReskinConfig* WorldReskinConfig::TryGetStageReskinConfig(const WorldStage& stage) const {
    // `LevelBlock()` is asked before the search starts. If that is what builds the blocks, the
    // reskin entries that name their stage by index have their pointers filled in by the time they
    // are compared.
    const auto config = std::ranges::find(StageConfigs, stage.LevelBlock(), &WorldStageReskinConfig::LevelBlock);
    return config == StageConfigs.end() ? nullptr : &*config;
}

const WorldReskinConfig* WorldConfig::TryGetReskinConfig(RunnerReskins reskin) const {
    // The first entry with this id wins. The answer points into `ReskinConfigs`, so it lasts as
    // long as that list is not changed.
    const auto config = std::ranges::find(ReskinConfigs, reskin, &WorldReskinConfig::ReskinId);
    return config == ReskinConfigs.end() ? nullptr : &*config;
}

const EnvironmentConfig& WorldConfig::GetEnvironmentConfig(RunnerReskins reskin) const {
    const WorldReskinConfig* config = TryGetReskinConfig(reskin);
    // An environment in the reskin's entry has no effect unless its flag is set.
    return config && config->ShouldOverrideEnvironmentConfig ? config->EnvironmentConfig : EnvironmentConfig;
}

const EnvironmentConfig& WorldConfig::GetEnvironmentConfig(RunnerReskins reskin, int stageIndex) const {
    const StageEnvironmentOverrideConfig* stageOverride = TryGetStageEnvironmentOverride(stageIndex);
    if (!stageOverride) return GetEnvironmentConfig(reskin);
    // The camera asks every frame of a tunnel between worlds, and the copy carries the horizon's list with it.
    const Brisklane::EnvironmentConfig& source = GetEnvironmentConfig(reskin);
    // The key is the two addresses. Reskins without an environment of their own share the world's,
    // so switching between two of them on the same stage reuses the copy. There is one slot:
    // another stage with an override replaces its contents.
    if (_stageEnvironmentSource == &source && _stageEnvironmentOverride == stageOverride) return _stageEnvironmentCache;
    stageOverride->ApplyTo(source, _stageEnvironmentCache);
    _stageEnvironmentSource = &source;
    _stageEnvironmentOverride = stageOverride;
    return _stageEnvironmentCache;
}

// A stage's override keeps the far plane of the environment that it starts from.
std::optional<float> WorldConfig::CameraFarClipPlaneOfEveryReskin() const {
    const float plane = EnvironmentConfig.CameraFarClipPlane;
    // Reskins that do not override the environment are left out, as their plane is not used. With
    // a world plane of 300, an override of 300 still gives 300, while one of 250 gives no value.
    const bool isMoved = std::ranges::any_of(ReskinConfigs, [plane](const WorldReskinConfig& reskin) {
        return reskin.ShouldOverrideEnvironmentConfig && reskin.EnvironmentConfig.CameraFarClipPlane != plane;
    });
    return isMoved ? std::nullopt : std::optional(plane);
}

const StageEnvironmentOverrideConfig* WorldConfig::TryGetStageEnvironmentOverride(int stageIndex) const {
    // An index outside the stages counts as having no override, so `GetEnvironmentConfig` with -1
    // gives the reskin's plain environment.
    if (stageIndex < 0 || stageIndex >= std::ssize(Stages)) return nullptr;
    const StageEnvironmentOverrideConfig& config = Stages[stageIndex].EnvironmentConfigOverride;
    return config.OverrideEnvironmentConfig ? &config : nullptr;
}

std::string WorldConfig::GetEnvironmentConfigKey(RunnerReskins reskin, int stageIndex) const {
    if (!TryGetStageEnvironmentOverride(stageIndex)) return WorldName;
    // Stage 2 of a world named Harbor, with an override and under the reskin None, gives
    // Harbor_None_2; without the override the key is Harbor.
    return fmt::format("{}_{}_{}", WorldName, Engine::EnumName(reskin), stageIndex);
}

WorldMusicData* WorldConfig::GetMusicData(RunnerReskins reskin) const {
    const WorldReskinConfig* config = TryGetReskinConfig(reskin);
    return config && config->Music ? config->Music : Music;
}

WorldMusicData* WorldConfig::MusicOfActiveReskin() const {
    // Asks for the world's own music even if the reskin brings some. As `GetMusicData` falls back
    // to it, the answer is then not null.
    if (!Music) throw Engine::ContentError("The world {} has no music", WorldName);
    return GetMusicData(RunnerReskinManager::GetCurrentActiveReskin());
}

Engine::Material* WorldConfig::GetWorldRoadMaterial(RunnerReskins reskin) const {
    const WorldReskinConfig* config = TryGetReskinConfig(reskin);
    return config && config->WorldRoadMaterial ? config->WorldRoadMaterial : WorldRoadMaterial;
}

Engine::Material* WorldConfig::TryGetStageRoadMaterial(int stageIndex, RunnerReskins reskin) const {
    // Past the last stage there is no material, but a negative index throws from `at`.
    if (stageIndex >= std::ssize(Stages)) return nullptr;
    const WorldStage& stage = Stages.at(stageIndex);
    const WorldReskinConfig* config = TryGetReskinConfig(reskin);
    const WorldStageReskinConfig* stageConfig = config ? config->TryGetStageReskinConfig(stage) : nullptr;
    // A reskin entry for the stage decides alone: if its material is unset the answer is null, not
    // the stage's own. `GetWorldRoadMaterial` differs, falling back to the world's.
    return stageConfig ? stageConfig->StageRoadMaterial : stage.StageRoadMaterial;
}

ContinueWorldStage* WorldConfig::GetContinueStage(const LevelBlockEntry* entry) {
    for (ContinueWorldStage& stage : ContinueStages) {
        // The block lists gain the stages named by index in `BuildBlocks`, so those are found once
        // the blocks are built.
        if (std::ranges::count(stage.AppearInLevelBlocks, entry)) return &stage;
    }
    return nullptr;
}

void WorldConfig::Assemble(const Engine::Node& node) {
    // A world whose content names no controller gets a new default one.
    if (!DefaultWorldController) DefaultWorldController = &Engine::Assets::Create<Brisklane::DefaultWorldController>();
    // The stages keep a plain pointer to this world, so it has to stay at its address from here
    // on.
    for (WorldStage* stage : AllStages()) stage->_world = this;
    // `BuildBlocks` indexes `Stages` without a check of its own, so a wrong index has to fail
    // here, while the node is at hand to report it. With four stages, 0 to 3 pass and 4 fails.
    const auto checkStage = [&](int stage) {
        if (stage < 0 || stage >= std::ssize(Stages)) node.Fail(fmt::format("there is no stage {}", stage));
    };
    for (const ContinueWorldStage& stage : ContinueStages) std::ranges::for_each(stage.AppearInStages, checkStage);
    for (const WorldReskinConfig& reskin : ReskinConfigs) {
        for (const WorldStageReskinConfig& stage : reskin.StageConfigs) {
            if (stage.Stage) checkStage(*stage.Stage);
        }
    }
    // The content check meets every block at once, as it always has.
    if (Engine::AssetStore::Instance().Checks) BuildBlocks();
}

void WorldConfig::BuildBlocks() {
    if (_hasBlocks) return;
    // Set before the work, so that a call made while the blocks are being built returns at once. A
    // second pass would also append every entry of `AppearInLevelBlocks` again.
    _hasBlocks = true;
    for (WorldStage* stage : AllStages()) {
        // A stage without `Blocks` keeps the entry that it has, so the kit is needed just by a
        // world with a stage to build.
        if (stage->Blocks) stage->_levelBlock = &Need(Kit).MakeEntry(stage->Blocks, stage->PlayerSpeed);
    }
    // What content says by stage index, as references.
    for (ContinueWorldStage& stage : ContinueStages) {
        // Has to follow the loop above, which sets the pointers copied here. Indices 0 and 2
        // append the blocks of the first and third stages, behind whatever the list already holds.
        for (const int index : stage.AppearInStages) stage.AppearInLevelBlocks.push_back(Stages[index]._levelBlock);
    }
    for (WorldReskinConfig& reskin : ReskinConfigs) {
        for (WorldStageReskinConfig& stage : reskin.StageConfigs) {
            // An index replaces a `LevelBlock` that was set directly; without one the pointer
            // stays.
            if (stage.Stage) stage.LevelBlock = Stages[*stage.Stage]._levelBlock;
        }
    }
}

std::vector<WorldStage*> WorldConfig::AllStages() {
    // The three single stages are listed even when content leaves them out, which is why
    // `BuildBlocks` tests each for `Blocks`. The pointers lead into the world's own members and
    // lists, so adding to or removing from one of those lists can leave them dangling.
    std::vector<WorldStage*> all{&VanStage, &TutorialStages, &SmallTransitionStage};
    for (auto* stages : {&StartWorldStages, &Stages, &CheckpointStages, &BigTransitionStages, &JetPackStages}) {
        for (WorldStage& stage : *stages) all.push_back(&stage);
    }
    // Apart from the loop above because these are of another type, which converts to `WorldStage*`
    // one element at a time.
    for (WorldStage& stage : ContinueStages) all.push_back(&stage);
    return all;
}

} // namespace Korvalen::Brisklane
