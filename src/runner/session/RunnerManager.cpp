/*
 * Prepares the reusable run record before each run and serves the run's configuration, banner
 * rule, head start purchase and tutorial analytics. Init has to come first: it creates the record
 * and the configuration manager and subscribes to backend changes and state exits.
 * PrepareDataForRun then picks the mode, resets the record from a setup built out of the user's
 * stored progress, and fills in what depends on the mode, events and currency. The banner rule
 * takes a separate path: backend updates land in a cache, which is copied to the live rule only at
 * home or before there is a state.
 */
#include "runner/session/RunnerManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/model/CharacterInstance.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/DefaultGridConfig.h"
#include "data/run/GameTime.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/math/Hash.h"
#include "engine/core/time/Time.h"
#include "events/RunEvents.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/BannerAdManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/RunModeState.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/session/RunnerConfigurationManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"
#include "services/device/PerformanceManager.h"

namespace Korvalen::Brisklane {

namespace {

/// The Go tutorial ends after this many runs.
constexpr int LastGoTutorialStep = 2;

// The hash is taken over the section's JSON text, so it stands for the rule as a whole and not
// just for the two flags beside it.
RunnerBannerConfig ParseRunnerBannerConfig(const Config::RunnerBannerBackendConfig& section) {
    return {section.AllowOnAllDevices, section.ShowBannerOnBottom, Engine::StableHash(Json::Serialize(section))};
}

// Cuts off fractions of a millisecond: 1.2345 seconds becomes 1234.
int64_t ToMilliseconds(float seconds) {
    return static_cast<int64_t>(seconds * 1000);
}

Engine::SceneObject* TemplateOf(const Ref<PlaceableObject>& pickup) {
    return pickup ? &pickup->Owner() : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// RunnerConfigurationManager, and the unique_ptr to it needs the complete type to destroy it.
RunnerManager::RunnerManager() = default;
RunnerManager::~RunnerManager() = default;

RunnerManager::DeveloperSwitches& RunnerManager::Switches() {
    return Engine::Static<DeveloperSwitches>();
}

void RunnerManager::Init() {
    _configurationManager = std::make_unique<RunnerConfigurationManager>(*DefaultGridConfig, *UniverseConfig);
    // The one record that later runs reset and reuse, so pointers to it stay valid from run to run
    // as long as Init is not called again.
    RunnerStateData = std::make_shared<Brisklane::RunnerStateData>();
    RunnerStateData->Init();
    // Handed over before the configuration manager's own Init below, so that the backend source is
    // in place when that runs.
    _configurationManager->BackendConfigurationManager = BackendConfigurationManager;
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &RunnerManager::OnGridUpdate);
    _configurationManager->Init();
    GameStateManager->OnStateExit.Add(this, &RunnerManager::StateExit);
}

// Hands out a reference into the configuration manager, so it works only after Init.
RunnerConfiguration& RunnerManager::Configuration() const {
    return _configurationManager->Configuration;
}

void RunnerManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // Cleared first, so an update without a banner section removes the earlier rule, and
    // IsBannerAllowedInRun falls back to the device check.
    _cachedBannerConfig.reset();
    if (configuration.ConfigKv && configuration.ConfigKv->RunnerBannerBackendConfig)
        _cachedBannerConfig = ParseRunnerBannerConfig(*configuration.ConfigKv->RunnerBannerBackendConfig);
    TrySetRunnerBannerConfig(GameStateManager->CurrentState());
}

// Replaces the cached backend rule with the developer switches, through the same parser. The next
// backend update overwrites it, and outside the home screen it waits like any other rule.
void RunnerManager::ApplyDebugBannerConfig() {
    _cachedBannerConfig =
        ParseRunnerBannerConfig({Switches().AllowBannerOnAllDevicesDebug, Switches().ShowBannerOnBottomDebug});
    TrySetRunnerBannerConfig(GameStateManager->CurrentState());
}

// Called with the current state on an update and with the new state on a state exit. A rule that
// arrives during a run therefore stays cached until the game heads home, and the banner does not
// change in mid-run.
void RunnerManager::TrySetRunnerBannerConfig(const BaseGameState* state) {
    if (!state || state->IsHome()) BannerConfig = _cachedBannerConfig;
}

// Needs a live game controller; there is no fallback out of a run.
ServiceWorld& RunnerManager::CurrentRunWorld() const {
    return GameController::Instance()->CurrentWorld();
}

bool RunnerManager::IsBannerAllowedInRun() const {
    // A backend rule, when present, decides alone: if it does not allow all devices, even a fast
    // device gets no banner. Only without a rule does the low-end check count.
    const bool deviceAllows = BannerConfig ? BannerConfig->AllowedOnAllDevices : !PerformanceManager->IsLowEndDevice();
    if (!deviceAllows || !TutorialManager->IsRunTutorialDone()) return false;

    // The boss fight is checked through the run screen's own game, so in any other state this test
    // is passed over.
    if (const auto* screen = Engine::CastTo<const RunScreen>(GameStateManager->CurrentState())) {
        const Ref<GameController> game = screen->Game();
        if (game && game->IsInBossFight()) return false;
    }
    if (RunnerStateData && !RunnerStateData->RunMode->AllowsBanner()) return false;
    // Asked last: the ad manager can still refuse, but it cannot override a refusal above.
    return BannerAdManager->IsBannerAllowedInState("RunnerState");
}

// Compares addresses, so only the very instance that runs as the active character qualifies, not
// another instance of the same character.
bool RunnerManager::PlaysThroughCrashFreeze(const CharacterInstance& character) const {
    const auto game = GameController::Instance();
    return game && game->ModeState().IsCrashFreezeActive() &&
           game->RunnerStateData->ActiveCharacter.Get() == &character;
}

// Makes the record ready and returns a reference to it, not a copy. The order matters: mode first,
// then reset, then the values that are written on top of the reset record.
RunnerStateData& RunnerManager::PrepareDataForRun(RunnerMode mode, bool useIntro,
                                                  const std::string& startedActivityId) {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    // The mode is still the previous run's.
    if (run.RunMode->IsEndless()) RunnerPersonalizationManager->UpdateCurrentSpeedPersonalizationGroup();

    run.MainWorld = UniverseConfig->MainWorld;
    run.SideWorlds = UniverseConfig->SideWorlds;
    run.SpecialSideWorlds = UniverseConfig->SpecialWorlds;
    run.Mode = mode;
    // Set before the setup and the flags below, which ask the new mode what to do.
    run.RunMode = &RunMode::Of(mode);

    RunSetup setup = MakeRunSetup(mode, useIntro);
    setup.GameCenterActivityId = startedActivityId;
    // Follows the mode change, because the elimination setup comes from the new mode. Whatever
    // belongs to this run alone is filled in after it.
    run.Reset(setup, run.RunMode->EliminationSetup(*this));

    run.ActiveCharacter = CharacterManager->SelectedCharacter;
    run.RunMode->Prepare(*this, run);
    CopyTutorialFlags();
    // A plain pointer without ownership: the currency state must outlive its use by the run.
    run.CurrencyState = CurrencyManager->CurrencyState().get();
    run.WasPersonalized = RunnerPersonalizationManager->IsRunnerPersonalizationActive();
    CopyPowerLevels();
    // Raised only after the setup was built, so with 4 counted runs the setup holds 4 and the user
    // ends up with 5. Modes that do not count leave the number alone.
    if (run.RunMode->CountsAsRun()) ++PersistenceManager->UserEntity()->NumberOfAllRuns;
    PrepareTokens();

    // Emptied first because the record is reused: worlds from the previous run would otherwise
    // pile up or stay although their yard no longer qualifies.
    run.AvailableSideWorldsForTransition.Clear();
    for (WorldConfig* world : run.SideWorlds) {
        if (YardManager->IsYardUnlockedAndDownloaded(world)) run.AvailableSideWorldsForTransition.Add(world);
    }

    if (!TutorialManager->IsRunTutorialDone()) {
        // Both events of step 1 carry the time home was last entered, not the present time. They
        // go into the run record, so they have to be added after its reset.
        const int64_t elapsedTime = ToMilliseconds(TutorialManager->LastHomeEnterTime);
        AddEventRunTutorialStep(elapsedTime, TutorialState::Show, 1);
        AddEventRunTutorialStep(elapsedTime, TutorialState::Complete, 1);
    }
    return run;
}

// Gathers the inputs of a run without changing anything, so it can be read as a snapshot of the
// user, character, transport and personalization at the start.
RunSetup RunnerManager::MakeRunSetup(RunnerMode mode, bool useIntro) const {
    const auto user = PersistenceManager->UserEntity();
    RunSetup setup;
    setup.Multiplier = user->Multiplier;
    setup.HighScore = user->HighScore;
    setup.NumberOfAllRuns = user->NumberOfAllRuns;
    setup.ExtraLives = CharacterManager->SelectedCharacter->CharacterCustomizationData->ExtraLives;
    setup.CanShowHeadStart = CanShowHeadStart(mode);
    setup.HeadStartPrice = PurchaseHelper->FastStartPrice();
    setup.StartWorld = GetStartWorld(mode);
    setup.IntroType = useIntro ? GetIntroType(mode) : IntroType::None;

    const Dep<TransportData> transport = TransportMetaCollectionManager->SelectedTransport;
    // Stays None, with no id set, until the initial tutorials are done, even if a transport is
    // already selected.
    setup.SelectedTransportType = TransportType::None;
    if (TutorialManager->AreInitialTutorialsDone() && transport && transport->TransportType != TransportType::None) {
        setup.SelectedTransportId = transport->Customization.Id;
        setup.SelectedTransportType = transport->TransportType;
    }

    auto& personalization = *RunnerPersonalizationManager;
    setup.CalculateSkillBasedOnMaxAverage = personalization.CurrentCalculateSkillBasedOnMaxAverage;
    // Uses the flag just stored, so the skill and the basis recorded beside it agree.
    setup.RunSkill = personalization.GetSkillValue(setup.CalculateSkillBasedOnMaxAverage);
    setup.IncludeExitedRunsInAverageBehavior = personalization.CurrentIncludeExitedRunsInAverageBehavior;
    setup.SkillLevelMaxValueForOptionalLevelBlocks = personalization.CurrentSkillLevelMaxValueForOptionalLevelBlocks;
    setup.ArtificialOptionalLevelBlocksFailRate = personalization.CurrentArtificialOptionalLevelBlockFailRate;
    setup.PersonalizationWeightPower = personalization.CurrentWeightPower;
    return setup;
}

// An unattended run treats the run, raccoon chase and boss fight tutorials as done, so they do not
// get in its way. The other flags still show the player's real progress. It reads the mode, which
// must already be set.
void RunnerManager::CopyTutorialFlags() {
    Brisklane::RunnerStateData& run = *RunnerStateData;
    const bool isTraining = run.RunMode->IsUnattended();
    run.IsGameTutorialDone = isTraining || TutorialManager->IsRunTutorialDone();
    run.IsRaccoonChaseTutorialDone = isTraining || TutorialManager->IsRaccoonChaseTutorialDone();
    run.IsBossFightTutorialDone = isTraining || TutorialManager->IsBossFightTutorialDone();
    run.IsTutorialVaultPickedUp = TutorialManager->IsTutorialVaultPickedUp();
    run.IsVaultTutorialDone = TutorialManager->IsVaultTutorialDone();
    run.IsBuilderTutorialDone = TutorialManager->IsBuilderTutorialDone();
    run.IsMainTutorialDone = TutorialManager->IsMainTutorialDone();
}

void RunnerManager::CopyPowerLevels() {
    RunnerStateData->MagnetPowerLevel = CharacterManager->GetSelectedCharacterPowerLevel(CurrencyType::Magnet);
    RunnerStateData->HelmetPowerLevel = CharacterManager->GetSelectedCharacterPowerLevel(CurrencyType::Helmet);
    RunnerStateData->AirplanePowerLevel = CharacterManager->GetSelectedCharacterPowerLevel(CurrencyType::Plane);
    RunnerStateData->DoubleGoldbarsPowerLevel = CharacterManager->GetSelectedCharacterPowerLevel(CurrencyType::Doubler);
}

// Sets up token spawning for the running event, if it has a token.
void RunnerManager::PrepareTokens() {
    TokenSpawnController& tokens = RunnerStateData->TokenSpawnController;
    const std::optional<RunToken> token = RunEvents->Token();
    tokens.Enabled = token.has_value();
    // Without a token the previous template stays in place, and Enabled is what tells that it does
    // not apply.
    if (token) tokens.Pickup = TemplateOf(token->Pickup);
    RunEvents->PrepareRun(*RunnerStateData, RunnerStateData->RunMode->IsEndless());
    // Asked after PrepareRun, so the probability reflects the events as prepared for this run.
    tokens.SpawnProbability = GetSpawnProbability();
}

float RunnerManager::GetSpawnProbability() const {
    return RunEvents->TokenSpawnProbability();
}

int RunnerManager::GoldBarBalance() const {
    return CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId);
}

bool RunnerManager::CanShowHeadStart(RunnerMode mode) const {
    // A balance equal to the price is enough: 10 bars cover a price of 10. Modes that are not
    // endless never offer the head start.
    return RunMode::Of(mode).IsEndless() && TutorialManager->IsVaultTutorialDone() &&
           TutorialManager->IsHeadStartEnabled() && GoldBarBalance() >= PurchaseHelper->FastStartPrice();
}

WorldConfig* RunnerManager::GetStartWorld(RunnerMode mode) const {
    return RunMode::Of(mode).StartWorld(*this);
}

IntroType RunnerManager::GetIntroType(RunnerMode mode) {
    return RunMode::Of(mode).Intro();
}

bool RunnerManager::BuyHeadStart(int amount) {
    // Taken at the tap, where it was taken as the run was settled: a run killed before its end had the head start for
    // nothing.
    if (!CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::GoldBarCurrencyId)->CanDebit(amount))
        return false;
    CurrencyManager->TakeCurrencyWithoutAnalytics(BrskCurrencyManager::GoldBarCurrencyId, amount);
    RunnerStateData->HeadStartUsed = true;
    // Read after the debit, so it is what remains: 50 bars less a price of 15 records 35.
    RunnerStateData->HeadStartEndBalance = GoldBarBalance();
    RunnerStateData->HeadStartTriggeredTimestampMs = RunnerStateData->RunDurationMs();
    return true;
}

void RunnerManager::TriggerOverdrive() {
    RunnerStateData->RunMode->OnOverdrive(*this);
}

// Collected in the run record instead of being sent from here, unlike the Go tutorial events,
// which go straight to the event builder.
void RunnerManager::AddEventRunTutorialStep(int64_t elapsedTime, TutorialState tutorialState, int stepId) {
    AnalyticsEvent event("tutorials", "tutorial-run", true);
    event.SetElapsedTime(elapsedTime).SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState)).SetP3(stepId);
    RunnerStateData->AnalyticsEvents.Add(std::move(event));
}

// The step is the user's run count, which PrepareDataForRun raises, so the first counted run
// reports step 1. Before any counted run nothing is reported.
void RunnerManager::TryAddGoTutorialEventStep(TutorialState tutorialState) {
    const int stepId = PersistenceManager->UserEntity()->NumberOfAllRuns;
    if (stepId == 0) return;

    if (tutorialState != TutorialState::Complete) {
        if (tutorialState == TutorialState::Show) _goTutorialShown = true;
        AddEventGoTutorialStep(tutorialState, stepId);
        return;
    }
    // Completing without an earlier Show is reported as Precompleted. The flag is then cleared, so
    // the next step needs its own Show.
    AddEventGoTutorialStep(_goTutorialShown ? TutorialState::Complete : TutorialState::Precompleted, stepId);
    _goTutorialShown = false;
    // The last step sends a second event: on run 2, Show followed by Complete gives Show, Complete
    // and Finished, all with step 2.
    if (stepId == LastGoTutorialStep) AddEventGoTutorialStep(TutorialState::Finished, stepId);
}

void RunnerManager::AddEventGoTutorialStep(TutorialState tutorialState, int stepId) {
    Engine::Log::Info(fmt::format("### Go event - {} step {}", Engine::EnumName(tutorialState), stepId));
    Enterprise::BigQueryEventBuilder::Create("tutorials", "tutorial-go", true)
        .SetElapsedTime(ToMilliseconds(Engine::Time::Now()))
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .Add();
}

} // namespace Korvalen::Brisklane
