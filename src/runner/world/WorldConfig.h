#pragma once

#include "data/run/PickupBoostType.h"
#include "events/RunnerReskins.h"
#include "runner/world/PropType.h"
#include "runner/world/WorldStage.h"
#include "services/ServiceSources.h"
#include <optional>
#include <span>

namespace Korvalen::Engine {
class Mesh;
}

namespace Korvalen::Brisklane {

class DefaultWorldController;
class ExtrudeMeshData;
class SpecialLevelBlockGroup;
class TrackKit;
class WorldMusicData;

struct CameraFollowPlayerConfig;

enum class BoardingWorldType { None, Skate, Surf };

struct WorldStageReskinConfig {
    LevelBlockEntry* LevelBlock = nullptr;
    Engine::Material* StageRoadMaterial = nullptr;
    /// Names `LevelBlock` by its index into the world's `Stages`, for content.
    std::optional<int> Stage;
};

/// How a world looks and sounds under one seasonal reskin.
struct WorldReskinConfig {
    RunnerReskins ReskinId = RunnerReskins::None;
    WorldMusicData* Music = nullptr;
    Engine::Material* WorldRoadMaterial = nullptr;
    bool ShouldOverrideEnvironmentConfig = false;
    Brisklane::EnvironmentConfig EnvironmentConfig;
    std::vector<WorldStageReskinConfig> StageConfigs;

    const WorldStageReskinConfig* TryGetStageReskinConfig(const WorldStage& stage) const;
};

/// One world: its stages, its look and the rules of running in it. See docs/content/worlds.md.
class WorldConfig : public Engine::Asset, public ServiceWorld {
public:
    std::string WorldName;
    WorldMusicData* Music = nullptr;
    bool PlayMusicOnEnter = true;
    PropType PreloadAnimationsForSpecifiedPropType = PropType::None;
    Brisklane::DefaultWorldController* DefaultWorldController = nullptr;

    // The track
    TrackKit* Kit = nullptr;
    /// Played before `Stages` by a run that starts in this world.
    std::vector<WorldStage> StartWorldStages;
    std::vector<WorldStage> Stages;
    /// One for each start stage, then one for each stage.
    std::vector<WorldStage> CheckpointStages;
    /// The ways back to the main world, in the same order.
    std::vector<WorldStage> BigTransitionStages;
    std::vector<WorldStage> JetPackStages;
    std::vector<ContinueWorldStage> ContinueStages;
    /// The way in from a subway.
    WorldStage SmallTransitionStage;
    WorldStage TutorialStages;
    WorldStage VanStage;
    std::vector<SpecialLevelBlockGroup*> SpecialLevelBlockGroups;
    /// A runner who enters at least this fast starts in the second stage; 0 for never.
    float FastStageTresholdSpeed = 0;
    /// Stages of the main world that a run which started here skips.
    int StartWorldLevelSkips = 0;
    int NumberOfLanes = 3;
    float MaxViewDistance = 100;
    float DespawnDistance = 7;
    AssetReference WorldTemplatePoolsConfigRef;
    bool CanClearSubways = false;

    // The look
    Brisklane::EnvironmentConfig EnvironmentConfig;
    Brisklane::BlendingConfig BlendingConfig;
    Brisklane::ExtrudeMeshData* ExtrudeMeshData = nullptr;
    Engine::Material* WorldRoadMaterial = nullptr;
    Engine::Material* SummerSportsRoadMaterial = nullptr;
    bool RoadIsHidden = false;
    int WorldSignRendererIndex = 0;
    Engine::Mesh* SpecialEntranceMesh = nullptr;
    std::vector<WorldReskinConfig> ReskinConfigs;

    // The runner
    std::shared_ptr<Brisklane::CameraFollowPlayerConfig> CameraFollowPlayerConfig;
    Brisklane::BoardingWorldType BoardingWorldType = Brisklane::BoardingWorldType::None;
    bool CanUseSelectedTransport = false;
    bool CanUseCrashCameraAnimations = true;
    bool SupportLookBackAnimation = true;
    bool RobberActive = true;
    int IntroIndex = 0;
    float CharacterIntroZOffset = 30;
    Vector3 LargeCrashOffset{0};
    std::vector<PickupBoostType> AllowedSaveMeBoosters;
    std::vector<PickupBoostType> OverrideDoubleBoostOfferBoosters;
    /// By stage.
    std::vector<AssetReference> BotRuns;

    const WorldReskinConfig* TryGetReskinConfig(RunnerReskins reskin) const;
    const Brisklane::EnvironmentConfig& GetEnvironmentConfig(RunnerReskins reskin) const;
    /// For a stage with an override, the answer holds only until the next call. Asked again for the same environment
    /// and override, it is not worked out afresh, so an environment is not to be changed in place between the two.
    const Brisklane::EnvironmentConfig& GetEnvironmentConfig(RunnerReskins reskin, int stageIndex) const;
    const StageEnvironmentOverrideConfig* TryGetStageEnvironmentOverride(int stageIndex) const;
    /// The camera's far plane in every reskin and stage, unless a reskin's environment moves it.
    std::optional<float> CameraFarClipPlaneOfEveryReskin() const;
    /// Tells this world's environments apart.
    std::string GetEnvironmentConfigKey(RunnerReskins reskin, int stageIndex) const;
    WorldMusicData* GetMusicData(RunnerReskins reskin) const;
    WorldMusicData* MusicOfActiveReskin() const override;
    bool PlaysMusicOnEnter() const override { return PlayMusicOnEnter; }
    Engine::Material* GetWorldRoadMaterial(RunnerReskins reskin) const;
    Engine::Material* TryGetStageRoadMaterial(int stageIndex, RunnerReskins reskin) const;
    ContinueWorldStage* GetContinueStage(const LevelBlockEntry* entry);
    WorldStage* JetPackStage() { return JetPackStages.empty() ? nullptr : &JetPackStages.front(); }
    bool ShouldLoadTemplatePoolsOnDemand() const { return WorldTemplatePoolsConfigRef.IsValid(); }
    /// The stages of every kind.
    std::vector<WorldStage*> AllStages();
    /// Builds every stage's blocks from the kit, once. A stage's `LevelBlock` does it when first asked, so that a
    /// launch holds only the blocks of the worlds that it runs in; a run calls it for those it may go on to.
    void BuildBlocks();
    /// Once the world is read: ties its stages to it, and checks what content gives by stage index.
    void Assemble(const Engine::Node& node);

private:
    mutable Brisklane::EnvironmentConfig _stageEnvironmentCache;
    /// What `_stageEnvironmentCache` was made from.
    mutable const Brisklane::EnvironmentConfig* _stageEnvironmentSource = nullptr;
    mutable const StageEnvironmentOverrideConfig* _stageEnvironmentOverride = nullptr;
    bool _hasBlocks = false;
};

/// Whether this very stage is one of `stages`.
bool ContainsStage(std::span<const WorldStage> stages, const WorldStage* stage);

} // namespace Korvalen::Brisklane
