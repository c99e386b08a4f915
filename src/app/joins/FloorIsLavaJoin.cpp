#include "app/MainBreakdownHelper.h"
#include "app/joins/ModeJoin.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "data/popups/MasterPopups.h"
#include "data/run/RunnerStateData.h"
#include "dialogs/modes/BuyOfferLavaPassDialogState.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "engine/assets/Describe.h"
#include "engine/assets/JoinedFields.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "modes/RunKindAnalytics.h"
#include "modes/RunnerAnalytics.h"
#include "services/DeepLinkManager.h"
#include "states/events/FloorIsLavaCharacterSelectionState.h"
#include "states/events/FloorIsLavaPassState.h"
#include "states/events/FloorIsLavaProgressionState.h"
#include "states/home/HomeState.h"
#include "ui/events/lava/FloorIsLavaHomeButtonController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeUiController.h"

#if BRISKLANE_DEVELOPMENT
#include "devmenu/registry/BrskDeveloperMenuSections.h"
#endif

namespace Korvalen::Brisklane {

#if BRISKLANE_DEVELOPMENT
BrskDeveloperMenuSection FloorIsLavaMenuSection();
#endif

namespace {

// The pop-ups' list names its entry as its own.
[[maybe_unused]] const bool PopupJoined =
    Engine::JoinRequired<Enterprise::MasterPopup>(&MasterPopupStateConfig::Joined, "FloorIsLavaPopup");

// The configuration's template names the settings as its own.
[[maybe_unused]] const bool SettingsJoined =
    Engine::JoinRequired<GlobalFloorIsLavaConfig>(&MainBreakdownHelper1::Joined, "GlobalFloorIsLavaConfig");

/// A lava run reports its continue offers at a pause, and the rung that it reached at the end.
class RunAnalytics : public RunKindAnalytics {
public:
    explicit RunAnalytics(const FloorIsLavaManager& lava) : _lava(lava) {}

    void OnEnter(RunnerAnalytics& analytics, const RunnerStateData& run) const override {
        FloorIsLavaRunStartedAnalytics(analytics, run);
    }
    void OnPause(RunnerAnalytics&, RunnerStateData& run) const override { FloorIsLavaRunPausedAnalytics(run); }
    void OnExit(RunnerAnalytics& analytics, RunnerStateData& run) const override {
        FloorIsLavaRunFinishedAnalytics(analytics, run);
    }

    void FloorIsLavaRunStartedAnalytics(RunnerAnalytics& analytics, const RunnerStateData& run) const {
        FloorIsLavaBqEvents::AddBqEventRunStarted(_lava, run, analytics.CharacterId());
    }

    static void FloorIsLavaRunPausedAnalytics(const RunnerStateData& run) {
        RunnerAnalytics::DoContinueRunAnalytics(run, "continue-run-lava");
    }

    void FloorIsLavaRunFinishedAnalytics(RunnerAnalytics& analytics, RunnerStateData& run) const {
        FloorIsLavaRunPausedAnalytics(run);
        FloorIsLavaBqEvents::AddBqEventRunFinish(_lava, run, analytics.CharacterId(), analytics.GetRunDataJson(run));
        analytics.SharedRunFinishAnalytics(run);
        run.PassedSegments.clear();
    }

private:
    const FloorIsLavaManager& _lava;
};

bool HandleOnOpenLavaProgression(HomeState& home, const Payload&) {
    FloorIsLavaManager& lava = *home.FloorIsLavaManager;
    if (!lava.EnoughRunsCompleted()) {
        FloorIsLavaOfferButtonOf(*home.UiController()).ShowPopupLocked();
        return true;
    }
    lava.SetShouldShowNewEventPopup(false);
    const auto data = std::make_shared<FloorIsLavaStateData>();
    data->OpenedManually = true;
    home.ChangeState(lava.GetFirstFloorIsLavaState(), data);
    return true;
}

class Join : public ModeJoin {
public:
    void CreateManagers(ManagerMaker& maker) const override {
        maker.Offer<MetaLavaPass>(maker.Make<FloorIsLavaManager>());
    }

    void ProvideSettings(Services& services, const MainBreakdownHelper& settings) const override {
        services.Provide(Need(Need(settings.Features).Joined.Find<GlobalFloorIsLavaConfig>("GlobalFloorIsLavaConfig")));
    }

    void InitManagers(JoinPhase phase, const Services& services) const override {
        if (phase == JoinPhase::LateModes) Find<FloorIsLavaManager>(services).Init(nullptr);
    }

    void CreateStates(BrskGameStateManager& machine) const override {
        MakeState<FloorIsLavaPassState>(machine, GameAction::OpenLavaPass);
        // A link opens the ladder, or the character choice before the first rung.
        MakeState<FloorIsLavaProgressionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
        MakeState<FloorIsLavaCharacterSelectionState>(machine, GameAction::None, DeepLinkType::FloorIsLava);
    }

    // The manager leads to whichever of the two comes first.
    void InitStates(const GameStates& states) const override {
        auto& ladder = *FindState<FloorIsLavaProgressionState>(states);
        ladder.FloorIsLavaManager->ProgressionState = &ladder;
        ladder.FloorIsLavaManager->CharacterSelectionState = FindState<FloorIsLavaCharacterSelectionState>(states);
    }

    void CreateDialogs(BrskDialogStateManager& machine) const override {
        MakeDialog<BuyOfferLavaPassDialogState>(machine);
        MakeDialog<FloorIsLavaPassUnlockedDialogState>(machine);
        MakeDialog<FloorIsLavaEventFinishedDialogState>(machine);
    }

    void AddRunAnalytics(RunnerAnalytics& analytics, const Services& services) const override {
        analytics.AddKind(RunnerMode::FloorIsLava, std::make_unique<RunAnalytics>(Find<FloorIsLavaManager>(services)));
    }

    void AddHomeActions(HomeActions& actions) const override {
        actions.Add(GameAction::OpenLavaProgression, HandleOnOpenLavaProgression);
    }

#if BRISKLANE_DEVELOPMENT
    void AddDeveloperMenuSections(BrskDeveloperMenuSections& sections) const override {
        sections.Add(FloorIsLavaMenuSection());
    }
#endif
};

} // namespace

const ModeJoin& FloorIsLavaJoin() {
    static const Join join;
    return join;
}

/// Opens the screen when the pop-up schedule reaches this entry.
struct FloorIsLavaMasterPopup : GameStateMasterPopup {
    BaseGameState* GameState() const override;
};

DESCRIBE(FloorIsLavaMasterPopup, GameStateMasterPopup) {}

BaseGameState* FloorIsLavaMasterPopup::GameState() const {
    Dep<FloorIsLavaManager> lava;
    BrskGameStateManager::Instance()->Services->Fill(lava);
    return lava->Enabled() ? lava->GetFirstFloorIsLavaState() : nullptr;
}

BaseDialogState* BuyOfferLavaPassMasterPopup::DialogState() const {
    return BrskDialogStateManager::Instance()->Joined<BuyOfferLavaPassDialogState>();
}

} // namespace Korvalen::Brisklane
