/*
 * Starts a run when the game enters the runner state. OnEnter checks the entry data, adds its
 * listeners and then calls DoGameReset, which works out the start pose, prepares the run's record
 * and hands both to the controller. Music, start consumables, hints and analytics follow, and they
 * read the record through Run(), so they can't move ahead of the reset. The mode given in the
 * entry data gets a say at several points on the way: on entry, in the record, in the HUD, in the
 * music and in the hints.
 */
#include "states/run/RunnerState.h"

#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/run/GameTime.h"
#include "dialogs/YardUnlockedDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "events/RunEvents.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/logging/KvLog.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "modes/RunnerAnalytics.h"
#include "player/TutorialManager.h"
#include "runner/RunMode.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamecenter/GameCenterActivitiesManager.h"
#include "ui/run/race/OverdriveUiController.h"

namespace Korvalen::Brisklane {

void RunnerState::OnEnter(BaseGameState* previousState, const Payload& data) {
    const auto entry = data.Shared<RunnerEntryData>();
    // Thrown before the base class is entered or a listener is added, so a wrong payload leaves
    // nothing to undo.
    if (!entry) throw Engine::ArgumentError("RunnerState must be entered with a RunnerEntryData");

    CommonGameState::OnEnter(previousState, data);
    // Has to precede the dialog listeners below: closing a dialog with them in place would run
    // OnDialogStateExit and resume the controller before the run is set up.
    CloseLeftOverDialog();

    const Ref<GameController> game = LogicController();
    DialogStateManager->OnStateEnter.Add(this, &RunnerState::OnDialogStateEnter);
    DialogStateManager->OnStateExit.Add(this, &RunnerState::OnDialogStateExit);
    game->OnVanSequenceEnd.Add(this, &RunnerState::OnVanSequenceEnd);

    // Still true from the run before, if there was one. Left so, TryToEndGame would return at once
    // and the new run would never be settled or saved.
    GameCompleted = false;
    // Finds the mode through the entry, not through Run(), because this run's record is only
    // prepared inside DoGameReset.
    RunMode::Of(entry->Mode).OnEnter(*this, *entry);
    DoGameReset(*entry);
    if (game->Paused)
        game->Resume(entry->StartTimeScale);
    else
        GameTime::Resume(entry->StartTimeScale);

    // Stores the address of the transform, not a copy of the position, so the character's data
    // must stay alive for as long as the audio manager uses it.
    GameAudioEventMng->AudioListenerPosition = &CharacterManager->SelectedCharacter->CharacterData->GetTransform();
    PlayMusic();
    ApplyStartConsumables(*entry);
    ShowOpeningHints();
    RunnerAnalytics->OnEnterAnalytics(Run());
    // Added last, so block changes raised while the run is being set up don't reach the handler.
    game->OnLevelBlockChanged.Add(this, &RunnerState::OnLevelBlockChanged);
}

// Two dialogs may stay open over the start of a run. With any other, a build with IsProdOrDevel
// refuses to start; elsewhere the error is reported, the dialog is closed, and only a failed close
// stops the run.
void RunnerState::CloseLeftOverDialog() {
    const BaseDialogState* dialog = DialogStateManager->CurrentState();
    if (!dialog || dialog == DialogStateManager->YardUnlockedDialogState.Get() ||
        dialog == DialogStateManager->RewardWatchVideoDialogState.Get())
        return;

    const std::string name = dialog->Name();
    const Engine::Error error("A dialog was open when starting a run: {}", name);
    if (BuildConfig::IsProdOrDevel) throw error;
    KvLog::Report.NotifyException(error);
    if (!DialogStateManager->CloseCurrentDialogIfPresent())
        throw Engine::Error("A dialog was open when starting a run and could not be closed: {}", name);
}

void RunnerState::DoGameReset(const RunnerEntryData& entry) {
    const Ref<GameController> game = LogicController();
    GameTime::Reset();
    const RunStart start = MakeRunStart(entry);
    PrepareRecord(entry);
    UiController()->UseParts(HudParts);

    game->StartRun(start, Run(), RunnerManager->Configuration(), Managers());
    GameAudioEventMng->RegisterDelegates(Player());
    CharacterManager->SelectedCharacter->CharacterData->CharacterRigController->SetRunnerScales(false);

    OnRunStarted.Raise(*this);
    SetUpHud();
}

// LanePosition is the yard's position when there is a current yard, otherwise the character's own.
// With the character at x = 4 and the yard position at x = 1, the run starts with 4 and 1; if the
// entry overrides the start, both become 1 and the entry's offset is passed separately.
RunStart RunnerState::MakeRunStart(const RunnerEntryData& entry) const {
    RunStart start;
    start.BlendCamera = entry.BuilderCamera;
    start.CharacterPosition = CharacterManager->SelectedCharacter->CharacterData->GetTransform().Position();
    start.LanePosition =
        YardManager->CurrentYardController ? YardManager->GetCharacterYardPosition() : start.CharacterPosition;
    if (entry.OverrideCharacterStartPosition) {
        start.CharacterPosition = start.LanePosition;
        start.CharacterOffset = entry.CharacterStartPositionOffset;
    }
    const Dep<TransportData> transport = TransportMetaCollectionManager->SelectedTransport;
    start.TransportType = transport ? transport->TransportType : TransportType::None;
    return start;
}

void RunnerState::PrepareRecord(const RunnerEntryData& entry) {
    std::string activityId;
    // Only an endless mode tries to start a pending activity. Its id is an argument of
    // PrepareDataForRun, so this comes first.
    if (RunMode::Of(entry.Mode).IsEndless())
        activityId = GameCenterActivitiesManager->TryStartPendingActivity().value_or("");

    RunnerStateData& run =
        RunnerManager->PrepareDataForRun(entry.Mode, static_cast<bool>(entry.BuilderCamera), activityId);
    run.Restart = entry.Restart;
    run.OverrideSelectedCharacterId = entry.OverrideSelectedCharacterId;

    // Runs after the restart flag and character override are in the record, so the mode can read
    // them, and before the custom world below, which therefore overrides the mode's choice of
    // start world and head start.
    run.RunMode->PrepareRecord(*this, run, entry);
    if (run.AreConsumablesAtStartSupported()) {
        if (entry.OverdrivePowerupSelected)
            run.RaceData.OverdrivePickupsCollected = OverdriveUiController::PickupsToFill;
        UiController()->ShowTutorialGoText(false);
    }
    if (entry.CustomStartWorld) {
        run.StartWorld = entry.CustomStartWorld;
        run.CanShowHeadStart = false;
        run.IsCustomStartWorld = true;
    }
}

RunManagers RunnerState::Managers() const {
    // Designated initialisers must keep the order in which RunManagers declares its fields, or
    // this no longer compiles.
    return {
        .Character3DManager = Character3DManager,
        .CharacterManager = CharacterManager,
        .CharacterSelectionManager = CharacterSelectionManager,
        .RunEvents = RunEvents,
        .RunnerManager = RunnerManager,
        .SaveMeManager = SaveMeManager,
    };
}

void RunnerState::SetUpHud() {
    RunnerUiController& hud = *UiController();
    hud.OnRunStart(Run());
    RunEvents->StartHud(hud);
    Run().RunMode->StartHud(*this, hud);
}

void RunnerState::PlayMusic() {
    GameAudioEventMng->SetWorldMusic(LogicController()->StartWorld);
    Run().RunMode->PlayMusic(*GameAudioEventMng);
}

// Notes both choices but hands out only the helmet. The overdrive was already granted in
// PrepareRecord, by setting its pickup count to PickupsToFill.
void RunnerState::ApplyStartConsumables(const RunnerEntryData& entry) {
    if (!Run().AreConsumablesAtStartSupported()) return;
    Run().RaceData.DidStartWithHelmet = entry.HelmetPowerupSelected;
    Run().RaceData.DidStartWithSprint = entry.OverdrivePowerupSelected;
    if (entry.HelmetPowerupSelected) LogicController()->CharacterBoostController->PickupBoost(PickupBoostType::Helmet);
}

void RunnerState::ShowOpeningHints() {
    if (NeedsTutorialHand()) TutorialHandHelper::UseRunnerHand(&UiController()->GetTransform());
    if (!Run().RunMode->IsEndless()) return;
    if (const auto doubleUp = RunEvents->DoubleUp()) UiController()->ShowDoubleUp(doubleUp->Token, doubleUp->EndTime);
}

// Other modes decide for themselves. An endless run shows the hand until the run tutorial is done,
// and after that only when the next rare event is the boss world and its own tutorial is still
// open. The null check has to stay ahead of the WorldName comparison.
bool RunnerState::NeedsTutorialHand() const {
    if (!Run().RunMode->IsEndless()) return Run().RunMode->NeedsTutorialHand(Run());
    if (!TutorialManager->IsRunTutorialDone()) return true;

    const Ref<GameController> game = LogicController();
    const WorldConfig* bossWorld = game->UniverseConfig->BossFightWorld;
    return bossWorld && !TutorialManager->IsBossFightTutorialDone() &&
           game->LevelBlockGeneratorFactory->RareEventSelector.GetNextRareEventWorldId() == bossWorld->WorldName;
}

} // namespace Korvalen::Brisklane
