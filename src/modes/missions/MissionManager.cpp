#include "modes/missions/MissionManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/Static.h"
#include "engine/core/time/SavedClock.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "modes/missions/CountingMissionControllers.h"
#include "modes/missions/ItemFetchMissionController.h"
#include "modes/missions/MysteryMissionReveal.h"
#include "modes/missions/TimerMissionControllers.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/TutorialManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/TutorialState.h"
#include "services/gamecenter/AchievementManager.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::Clock;
using MissionType = MissionConfig::MissionType;

constexpr const char* EndTimeKey = "MissionManager.NewMissionEndTimeKey";
constexpr const char* DayKey = "MissionManager.Day";
constexpr const char* CompletedCountKey = "MissionManager.SuccessfullyCompletedMissionCountKey";
constexpr const char* AutoOpenKey = "MissionManager.AutoOpenMissionsPanelKey";
constexpr const char* NotificationKey = "MissionManager.ShouldShowMissionNotificationKey";
/// Only older versions wrote it.
constexpr const char* FreshEasyMissionKey = "MissionManager.FreshEasyMissionReadyKey";

constexpr DateTime Unset = DateTime::MaxValue();

struct NullMission {
    NullMissionConfig Config;
    std::shared_ptr<BaseMissionController> Controller = std::make_shared<NullMissionController>();

    NullMission() { Controller->SetMissionConfig(&Config); }
};

/// The day of the missions kept. It is kept twice, as the day and as the moment at which it ended where it was dealt
/// (`EndTimeKey`, all that an older save kept, which is read in the zone of this launch). Written together, the two
/// agree; where one alone is damaged they do not, and the later of them that the game's clock could have counted
/// holds, so that damage to either neither deals the day's missions afresh before their day is over, taking a mission
/// done and unclaimed, nor keeps them past it. A day stored further ahead than any day lasts is none that was dealt.
/// What does not hold is told, and the day that does is written to both, so that it is told once.
Engine::CountedDay ReadMissionsDay(Enterprise::IPreferences& preferences) {
    const std::string text = preferences.GetString(DayKey);
    const DateTime end = preferences.GetDateTime(EndTimeKey, Unset);
    const bool hasEnd = end != Unset;
    if (text.empty()) return hasEnd ? Engine::CountedDay::EndingAt(end) : Engine::CountedDay();
    const auto written = Engine::CountedDay::FromTextAsWritten(text);
    // Agreeing, both stand as they were written; a day that a far clock since put right counted comes back to today,
    // its end read back with the clock's other stamps.
    if (written && hasEnd &&
        Engine::SavedClock::BroughtBack(written->Ends()).ToUniversalTime() == end.ToUniversalTime())
        return Engine::CountedDay::FromText(text).value_or(Engine::CountedDay::Today());

    std::optional<Engine::CountedDay> day;
    if (written && !written->IsAhead()) day = *written;
    std::optional<Engine::CountedDay> ending;
    if (hasEnd && !Engine::CountedDay::EndsAhead(end))
        if (const auto endingDay = Engine::CountedDay::EndingAt(end); endingDay.IsCounted()) ending = endingDay;
    const bool endHolds = ending && (!day || ending->Ends().ToUniversalTime() > day->Ends().ToUniversalTime());
    const Engine::CountedDay held = endHolds ? *ending : day.value_or(Engine::CountedDay::Today());
    if (!endHolds)
        Enterprise::SavedDataDamage::Report(
            EndTimeKey, hasEnd
                            ? fmt::format("{} is not the end of the missions' day {}", end.ToString("o"), held.ToText())
                            : "the missions' day has no end");
    // A day ahead is the far clock's where the clock was put right since: its end came back with the clock, and the
    // day with it.
    const bool farClocks = written && written->IsAhead() && Engine::SavedClock::LastReturn();
    if (!day && !farClocks) {
        Enterprise::SavedDataDamage::Report(DayKey,
                                            fmt::format("\"{}\" is no day that the missions were dealt on", text));
    } else if (day && endHolds) {
        Enterprise::SavedDataDamage::Report(DayKey,
                                            fmt::format("{} is not the day that ended at {}", text, end.ToString("o")));
    }
    preferences.Set(DayKey, held.ToText());
    preferences.Set(EndTimeKey, held.Ends());
    preferences.Save();
    return held;
}

MissionStatus FirstStatus(const MissionWrapper& slot) {
    return slot.MissionDifficulty == MissionDifficulty::Mystery ? MissionStatus::Locked : MissionStatus::Unlocked;
}

bool HoldsCompleteMission(const MissionWrapper* slot) {
    return slot->IsValid() && slot->MissionController->CheckIfMissionProgressIsCompleted();
}

} // namespace

const std::shared_ptr<BaseMissionController>& MissionManager::CachedNullMissionController() {
    return Engine::Static<NullMission>().Controller;
}

void MissionManager::Init(const MissionListConfig& missionListConfig) {
    _missionListConfig = &missionListConfig;
    _missionControllers = {
        {MissionType::BoosterFetch, std::make_shared<BoosterFetchMissionController>()},
        {MissionType::ItemFetch, std::make_shared<ItemFetchMissionController>()},
        {MissionType::StayAlive, std::make_shared<StayAliveMissionController>()},
        {MissionType::Action, std::make_shared<ActionMissionController>()},
        {MissionType::DontDoStuff, std::make_shared<DontMissionController>()},
        {MissionType::Score, std::make_shared<ScoreMissionController>()},
        {MissionType::OpenVault, std::make_shared<OpenVaultsMissionController>()},
        {MissionType::GoldBars, std::make_shared<GoldBarsMissionController>()},
    };
    const auto makeSlot = [&](MissionDifficulty difficulty) {
        return std::make_unique<MissionWrapper>(difficulty, Preferences, _missionControllers, missionListConfig,
                                                PersistenceManager);
    };
    EasyMissionWrapper = makeSlot(MissionDifficulty::Easy);
    HardMissionWrapper = makeSlot(MissionDifficulty::Hard);
    MysteryMissionWrapper = makeSlot(MissionDifficulty::Mystery);

    RefreshProperties();
    TryCreateNewOrLoadExistingMissions();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &MissionManager::OnGridUpdate);
}

void MissionManager::OnUpdate() {
    // The day's end as the zone of now has it: after a move west with the game open, the day counted runs on to the new
    // zone's midnight, and its missions with it.
    if (_missionsDay.IsCounted()) MissionEndTime = _missionsDay.NextDay();
    if (MissionEndTime > Clock::UtcNow() || !CanRenewMissionsNow()) return;
    CreateNewMissions();
    SetShouldShowMissionNotification(true);
}

void MissionManager::OnAppPause() {
    if (AreAllMissionsValid()) SaveMissions();
}

std::array<MissionWrapper*, 3> MissionManager::Slots() const {
    return {&Need(EasyMissionWrapper), &Need(HardMissionWrapper), &Need(MysteryMissionWrapper)};
}

std::array<std::shared_ptr<BaseMissionController>, 3> MissionManager::CurrentMissions() const {
    const auto [easy, hard, mystery] = Slots();
    return {easy->MissionController, hard->MissionController, mystery->MissionController};
}

void MissionManager::OpenedVault() {
    for (const auto& mission : CurrentMissions()) mission->OpenedVault();
}

MissionWrapper& MissionManager::Slot(MissionDifficulty difficulty) const {
    for (MissionWrapper* slot : Slots()) {
        if (slot->MissionDifficulty == difficulty) return *slot;
    }
    throw Engine::OutOfRangeError("difficulty");
}

bool MissionManager::AreAllMissionsValid() const {
    return EasyMissionWrapper && std::ranges::all_of(Slots(), &MissionWrapper::IsValid);
}

bool MissionManager::TryCreateNewOrLoadExistingMissions() {
    const bool areDue = MissionEndTime <= Clock::UtcNow() || MissionEndTime == Unset;
    if (areDue) {
        CreateNewMissions();
    } else {
        TryLoadMissions();
    }
    return areDue;
}

void MissionManager::CreateNewMissions() {
    StopListeningToCompletions();
    if (!TutorialManager->CanShowMissionButton()) {
        std::ranges::for_each(Slots(), &MissionWrapper::Clear);
        _missionsDay = {};
        Preferences->Remove(DayKey);
        SetAndSaveMissionEndTime(Unset);
        return;
    }

    FillSlots(Slots());
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::FTUEMissionsShown);
    // New missions come with the next day, which no move of the device's zone brings sooner.
    _missionsDay = Engine::CountedDay::Today();
    Preferences->Set(DayKey, _missionsDay.ToText());
    SetAndSaveMissionEndTime(_missionsDay.NextDay());
    if (AreAllMissionsValid()) AutoOpenMissionsPanel = true;
    CheckAndSetIfFreshMissionsReady();
    ListenToCompletions();
    SetShouldShowMissionNotification(true);
    SaveMissions();
}

bool MissionManager::TryLoadMissions() {
    std::vector<MissionWrapper*> unread;
    for (MissionWrapper* slot : Slots())
        if (!slot->TryLoad()) unread.push_back(slot);
    // A slot whose saved mission is none that the list holds draws today's again, and the player is told; the others
    // keep theirs, and their progress.
    if (!unread.empty()) {
        for (const MissionWrapper* slot : unread)
            Enterprise::SavedDataDamage::Report(slot->MissionControllerConfigIdKey,
                                                fmt::format("no mission is {}", slot->MissionControllerConfigId));
        // The slot keeps its state, read from either copy: a mission claimed today is not drawn to be paid again, nor
        // an unlock bought lost.
        std::vector<std::optional<MissionStatus>> states;
        for (const MissionWrapper* slot : unread) states.push_back(slot->StoredStatus());
        FillSlots(unread);
        for (std::size_t i = 0; i < unread.size(); ++i) {
            if (states[i] && unread[i]->IsValid()) unread[i]->MissionController->MissionStatus = *states[i];
            unread[i]->Save();
        }
    }
    StopListeningToCompletions();
    ListenToCompletions();
    return true;
}

void MissionManager::CheckAndSetIfFreshMissionsReady() {
    if (!ShouldShowMissionNotification || !std::ranges::all_of(Slots(), HoldsCompleteMission)) return;
    SetShouldShowMissionNotification(false);
    SaveMissions();
}

void MissionManager::SaveMissions() {
    std::ranges::for_each(Slots(), &MissionWrapper::Save);
}

void MissionManager::RefreshMissionsData() {
    std::ranges::for_each(Slots(), &MissionWrapper::RefreshData);
}

void MissionManager::RestartMissions() {
    for (const auto& mission : CurrentMissions()) mission->ResetProgress();
    SaveMissions();
}

void MissionManager::UnlockMysteryMission() {
    Slot(MissionDifficulty::Mystery).MissionController->MissionStatus = MissionStatus::Unlocked;
    SaveMissions();
}

bool MissionManager::TryClaimMissionByDifficulty(MissionDifficulty difficulty) {
    if (difficulty < MissionDifficulty::Easy || difficulty > MissionDifficulty::Mystery) return false;
    Slot(difficulty).SetClaimed();
    return true;
}

void MissionManager::SetShouldShowMissionNotification(bool show) {
    ShouldShowMissionNotification = show;
    Preferences->Set(NotificationKey, show);
    Preferences->Save();
}

void MissionManager::SetAndSaveAutoOpenMissionsPanel(bool autoOpen) {
    AutoOpenMissionsPanel = autoOpen;
    Preferences->Set(AutoOpenKey, autoOpen);
    Preferences->Save();
}

void MissionManager::SetAndSaveMissionEndTime(DateTime endTime) {
    MissionEndTime = endTime;
    Preferences->Set(EndTimeKey, endTime);
    Preferences->Save();
}

void MissionManager::ForgetMissionsDay() {
    _missionsDay = {};
    Preferences->Remove(DayKey);
}

void MissionManager::SaveMissionCompletedCount(int count) {
    SuccessfullyCompletedMissionCount = count;
    Preferences->Set(CompletedCountKey, count);
    Preferences->Save();
}

void MissionManager::ClearPrefs() {
    for (const char* key : {AutoOpenKey, EndTimeKey, DayKey, FreshEasyMissionKey, NotificationKey})
        Preferences->Remove(key);
    for (MissionWrapper* slot : Slots()) {
        Preferences->Remove(slot->MissionControllerConfigIdKey);
        slot->MissionController->ClearPrefs();
    }
}

void MissionManager::Restore() {
    ClearPrefs();
    RefreshProperties();
    TryCreateNewOrLoadExistingMissions();
}

void MissionManager::SendBqEventMissionsTutorialStep(TutorialState tutorialState, int stepId) {
    BigQueryEventBuilder::Create("tutorials", "tutorial-missions")
        .SetElapsedTime(Math::ToInt(Engine::Time::Now() * 1000))
        .SetP1(AnalyticsHelper::GetConvertedEnum(tutorialState))
        .SetP3(stepId)
        .Add();
}

void MissionManager::RefreshProperties() {
    _missionsDay = ReadMissionsDay(*Preferences);
    // The next day as the zone of this launch has it; an end set by hand, with no day, stands as it was set.
    MissionEndTime = _missionsDay.IsCounted() ? _missionsDay.NextDay() : Preferences->GetDateTime(EndTimeKey, Unset);
    SuccessfullyCompletedMissionCount =
        Enterprise::SavedDataDamage::ReadInt(*Preferences, CompletedCountKey, 0, 0, Enterprise::Outside::Cap);
    AutoOpenMissionsPanel = Preferences->GetBool(AutoOpenKey);
    ShouldShowMissionNotification = Preferences->GetBool(NotificationKey);
}

void MissionManager::FillSlots(std::span<MissionWrapper* const> slots) {
    if (TutorialManager->FTUEMissionsShown()) {
        auto candidates = MissionListConfig::GetUniqueRandomConfigs(_missionListConfig->RandomMissionsPool);
        // A slot drawn alone draws none that another slot holds today.
        for (const MissionWrapper* other : Slots())
            if (std::ranges::find(slots, other) == slots.end())
                std::erase(candidates, _missionListConfig->GetConfigWithId(other->MissionControllerConfigId));
        for (MissionWrapper* slot : slots) slot->CreateNormalMissionController(FirstStatus(*slot), candidates);
        return;
    }
    for (MissionWrapper* slot : slots) {
        MissionConfig* config = _missionListConfig->FTUEMissionList.at(static_cast<size_t>(slot->MissionDifficulty));
        slot->CreateFTUEMissionController(FirstStatus(*slot), Need(config));
    }
}

bool MissionManager::CanRenewMissionsNow() const {
    return IsState(GameStateManager->CurrentState(), GameStateManager->HomeState) &&
           !DialogStateManager->CurrentState() && !MysteryMissionReveal->IsMysteryMissionRevealPending();
}

void MissionManager::ListenToCompletions() {
    for (const MissionWrapper* slot : Slots()) {
        if (slot->IsValid()) slot->MissionController->OnMissionComplete.Add(this, &MissionManager::OnMissionCompleted);
    }
}

void MissionManager::StopListeningToCompletions() {
    for (const auto& [type, controller] : _missionControllers) controller->OnMissionComplete.RemoveAll(this);
}

void MissionManager::OnMissionCompleted(MissionDifficulty) {
    RefreshCompletedTimerMissions();
    const bool areAllDone = std::ranges::all_of(CurrentMissions(), [](const auto& mission) {
        return mission->CheckIfMissionProgressIsCompleted() || mission->IsCompletedOrClaimed();
    });
    if (areAllDone && !TutorialManager->FTUEMissionsShown()) {
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::FTUEMissionsShown);
    }
    SaveMissionCompletedCount(SuccessfullyCompletedMissionCount + 1);
    AchievementManager->OnCompletedMission();
    SetShouldShowMissionNotification(true);
    SaveMissions();
}

// A timer starts over when the run ends, so its completion must be noted before that.
void MissionManager::RefreshCompletedTimerMissions() {
    for (MissionWrapper* slot : Slots()) {
        const BaseMissionController& mission = *slot->MissionController;
        if (mission.IsTimerMission() && mission.Progress && mission.Progress->IsCompleted()) slot->RefreshData();
    }
}

void MissionManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const bool hasSection = configuration.Ext && configuration.Ext->GameConfig;
    const int runs = hasSection ? configuration.Ext->GameConfig->NumberOfRunsToShowMissions : 0;
    _numberOfRunsToShowMissions = runs > 0 ? runs : DefaultNumberOfRunsToShowMissions;
}

} // namespace Korvalen::Brisklane
