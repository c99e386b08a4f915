/*
 * Runs the race mode around the race itself: whether its button shows, how far its tutorial has
 * got, who the opponents appear to be, what a place earns, and the recording and upload of the
 * player's run. Configuration arrives through OnGridUpdate and sets the flags that the button and
 * the recording consult. StartRun, SaveMove and EndRun must come in that order for a recording to
 * be complete. EndRun then hands it to SendMoves, which builds the request on the calling thread
 * and leaves the network call to a worker.
 */
#include "modes/race/MultiplayerManager.h"
#include "engine/core/Enum.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/net/RestCall.h"
#include "config/GameBackendConfiguration.h"
#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/math/Random.h"
#include "engine/io/Http.h"
#include "foundation/localization/L10n.h"
#include "foundation/threading/ThreadExecutor.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/race/WeeklyRacingManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "runner/kinematics/MoveActions.h"
#include "runner/session/RunnerManager.h"
#include "services/BrskBackendHelper.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(MultiplayerTutorialState, NotAvailable, MultiplayerUnlocked, MultiplayerYardButton, RaceButton,
              OverdriveSelectButton, OverdriveButton, Completed);
namespace {

constexpr int SleepBetweenPassesMs = 500;
constexpr const char* SigningSetting = "signing.race-run";

// The points are 64-bit totals while the analytics events are given an int: 3000000000 is sent as
// 2147483647 instead of wrapping to a negative number.
int Capped(int64_t points) {
    return static_cast<int>(std::min<int64_t>(points, std::numeric_limits<int>::max()));
}

} // namespace

// The start time becomes the zero point for the moves saved afterwards. The end time is left alone
// until EndRun sets it.
void MultiplayerMovesRecording::Reset(float startTime) {
    RecordedMoves.clear();
    StartTime = startTime;
}

void MultiplayerMovesRecording::SaveMove(MoveActions move, int startLane, float speed, float zPos, float now) {
    // Times are stored relative to the start: a move at 14 in a run begun at 12.5 is kept as 1.5.
    RecordedMoves.push_back({.Time = now - StartTime,
                             .Move = static_cast<int>(move),
                             .StartLane = startLane,
                             .Speed = speed,
                             .ZPos = zPos});
}

MultiplayerManager::MultiplayerManager() {
    LoadedRandomPLayers.reserve(2);
}

// Defaulted here, where the executor's full type is included, since a unique_ptr needs the
// complete type to delete it.
MultiplayerManager::~MultiplayerManager() = default;

void MultiplayerManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &MultiplayerManager::OnGridUpdate);
    // Until a configuration has been parsed the mode counts as enabled; a later update can still
    // switch it off.
    if (!IsMultiplayerParsed) IsMultiplayerEnabled = true;
    // A recording or pool that is already set is kept, while the executor below is created anew on
    // each call.
    if (!MovesRecording) MovesRecording = std::make_unique<MultiplayerMovesRecording>();
    if (!Pool) Pool = &Engine::Assets::Require<PlayersPool>(PlayersPoolPath);
    _executor = std::make_unique<Enterprise::ThreadExecutor>(ExecutorName);
    _executor->SetSleepMillis(SleepBetweenPassesMs);
    // Comes after the configuration step, because the tutorial state depends on the button's
    // status and so on the enabled flag.
    RefreshTutorialState();
}

// Configuration

void MultiplayerManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // Set even when the configuration has no Ext, in which case the flags keep their earlier
    // values.
    IsMultiplayerParsed = true;
    if (!configuration.Ext) return;
    ParseRacingEnabledFlag(*configuration.Ext);
    ParseCanRecordFlag(*configuration.Ext);
}

void MultiplayerManager::ParseRacingEnabledFlag(const Config::Ext& ext) {
    if (!ext.GameConfig) return;
    IsMultiplayerEnabled = ext.GameConfig->RacingModeEnabled;
    NumberOfRunsSinceVaultTutorialToShowMultiplayer = ext.GameConfig->NumberOfRunsUntilMultiplayer;
}

void MultiplayerManager::ParseCanRecordFlag(const Config::Ext& ext) {
    // Overwrites whatever StartRun made of the flag; the debug switch is merged in again at the
    // next run.
    CanRecord = ext.UploadGhostRuns;
}

// The race button

MultiplayerButtonStatus MultiplayerManager::StatusOfMultiplayerButton() const {
    // The order decides: a disabled mode or unfinished first tutorials hide the button whatever
    // else holds, and a finished unlock tutorial enables it without looking at the run count.
    if (!IsMultiplayerEnabled || !TutorialManager->AreInitialTutorialsDone()) return MultiplayerButtonStatus::Hidden;
    if (TutorialManager->IsMultiplayerUnlockedTutorialDone()) return MultiplayerButtonStatus::Enabled;
    return NumberOfRunsLeftToShowMultiplayer() > 0 ? MultiplayerButtonStatus::Disabled
                                                   : MultiplayerButtonStatus::Enabled;
}

MultiplayerButtonStatus MultiplayerManager::StatusOfMultiplayerButtonOnCurrentYard() const {
    if (!CanShowMultiplayerButtonOnCurrentYard()) return MultiplayerButtonStatus::Hidden;
    return StatusOfMultiplayerButton();
}

bool MultiplayerManager::CanShowSingleplayerButtonOnCurrentYard() const {
    return YardManager->IsOnSpecialModeYard();
}

bool MultiplayerManager::CanShowMultiplayerButtonOnCurrentYard() const {
    return YardManager->IsCurrentYardUnlockedAndDownloaded() && !YardManager->IsOnRaceYard();
}

int MultiplayerManager::NumberOfRunsLeftToShowMultiplayer() const {
    // With 5 runs required and 3 done, 2 are left. The result goes below 0 as more runs follow, so
    // test it with > 0.
    return NumberOfRunsSinceVaultTutorialToShowMultiplayer - TutorialManager->NumberOfRunsSinceVaultTutorialCompleted();
}

// The race tutorial

Brisklane::MultiplayerTutorialState MultiplayerManager::GetTutorialState() const {
    // Asks for the latest stage first, because a finished run tutorial outranks the earlier flags.
    // RaceButton and the two overdrive steps have no flag of their own, so they are reached
    // through SetTutorialState and never worked out here.
    if (TutorialManager->IsMultiplayerRunTutorialDone()) return MultiplayerTutorialState::Completed;
    if (TutorialManager->IsMultiplayerUnlockedTutorialDone()) return MultiplayerTutorialState::MultiplayerYardButton;
    if (StatusOfMultiplayerButton() == MultiplayerButtonStatus::Enabled)
        return MultiplayerTutorialState::MultiplayerUnlocked;
    return MultiplayerTutorialState::NotAvailable;
}

void MultiplayerManager::RefreshTutorialState() {
    // Works the state out only while nothing is available yet; otherwise a step already reached
    // could fall back to an earlier one.
    if (_tutorialState == MultiplayerTutorialState::NotAvailable) _tutorialState = GetTutorialState();
}

void MultiplayerManager::SetTutorialState(Brisklane::MultiplayerTutorialState newState) {
    // Setting the same state again is allowed and sends no step event, except that Completed
    // reports Finished each time.
    if (newState < _tutorialState)
        throw Engine::ArgumentError("New tutorial state should be higher or equal than previous one");
    // Sent before the state changes, because the event carries the current state: it names the
    // step being left. A jump over several steps reports no completion.
    if (static_cast<int>(newState) == static_cast<int>(_tutorialState) + 1)
        AddEventRaceTutorialStep(TutorialState::Complete);
    switch (newState) {
    case MultiplayerTutorialState::Completed:
        // Both flags are set, as the tutorial may be completed without passing through the yard
        // button step.
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::MultiplayerUnlockedTutorial);
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::MultiplayerRunTutorial);
        _tutorialState = newState;
        // Here the state has already changed, so the event carries Completed.
        AddEventRaceTutorialStep(TutorialState::Finished);
        return;
    case MultiplayerTutorialState::MultiplayerYardButton:
        // This flag also keeps the race button enabled from now on, whatever the number of runs.
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::MultiplayerUnlockedTutorial);
        break;
    default: break;
    }
    _tutorialState = newState;
}

void MultiplayerManager::DoTutorialShowAnalytics() {
    AddEventRaceTutorialStep(TutorialState::Show);
}

void MultiplayerManager::AddEventRaceTutorialStep(TutorialState tutorialState) {
    const std::string step = AnalyticsHelper::GetConvertedEnum(tutorialState);
    const int state = static_cast<int>(_tutorialState);
    RunnerStateData* run = RunnerManager ? RunnerManager->RunnerStateData.get() : nullptr;
    // During a run the event joins the run's own list; otherwise it is added directly. The manager
    // may be null, which counts as no run.
    if (run && run->IsRunning) {
        run->AnalyticsEvents.Add(AnalyticsEvent("tutorials", "tutorial-race", true).SetP1(step).SetP3(state));
        return;
    }
    Enterprise::BigQueryEventBuilder::Create("tutorials", "tutorial-race", true).SetP1(step).SetP3(state).Add();
}

void MultiplayerManager::AddEventMultiplayerUnlocked() {
    JSONClass data;
    data["runSeqNum"] = PersistenceManager->UserEntity()->NumberOfAllRuns;
    Enterprise::BigQueryEventBuilder::Create("race", "race-unlocked", true).SetCustomData(data.ToString()).Add();
}

// Opponents

void MultiplayerManager::LoadRandomBotPlayers() {
    // Pointers handed out by GetRandomLoadedPlayer point into this list and are invalid from here
    // on.
    LoadedRandomPLayers.clear();
    LoadedRandomPLayers.push_back(GetRandomPlayer());
    LoadedRandomPLayers.push_back(GetRandomPlayer());
}

const RaceOpponent* MultiplayerManager::GetRandomLoadedPlayer(int index) const {
    // Null for an index out of range, which includes any index before the opponents are loaded.
    if (index < 0 || index >= static_cast<int>(LoadedRandomPLayers.size())) return nullptr;
    return &LoadedRandomPLayers[static_cast<size_t>(index)];
}

RaceOpponent MultiplayerManager::GetRandomPlayer() {
    const std::vector<Player>& players = Need(Pool).Players;
    // The draw starts at index 1, so two entries are the fewest that leave one to draw.
    if (players.size() < 2) throw Engine::ContentError("{} needs two players or more", PlayersPoolPath);
    // The first entry stands for nobody in particular and is never drawn.
    const Player& player = players[static_cast<size_t>(Engine::Random::Range(1, static_cast<int>(players.size())))];
    // In Chinese the name is made up, but the country is still that of the drawn player.
    return {.Name = Nickname::Read(L10n::IsLanguage("zh") ? GetRandomChineseName() : player.Name),
            .CountryCode = player.CountryCode};
}

std::string MultiplayerManager::GetRandomName() {
    // The upper bound is excluded, so the highest number is 49999.
    return fmt::format("Player{}", Engine::Random::Range(1, 50000));
}

std::string MultiplayerManager::GetRandomChineseName() {
    return fmt::format("玩家{}", Engine::Random::Range(1, 50000));
}

Nickname MultiplayerManager::RandomNickname(bool chinese) const {
    // A generated name that Read refused would throw here, so the two name patterns have to stay
    // within what a nickname allows.
    return Nickname::Read(chinese ? GetRandomChineseName() : GetRandomName()).value();
}

// Recording

void MultiplayerManager::StartRun(int stageIndex) {
    // Permission to send is renewed for each run, even one that is not recorded, so a refusal
    // during one run does not carry over to the next.
    CanSend = true;
    CanRecord = CanRecord || CanRecordDebug;
    if (!IsRecording()) return;
    // Kept for the upload, which happens at the end of the run and takes the stage from here.
    CurrentStage = stageIndex;
    MovesRecording->Reset(GameTime::Time());
}

void MultiplayerManager::SaveMove(MoveActions move, int startLane, float speed, float z) {
    // The recording exists only after Init, so moves that come earlier are dropped.
    if (IsRecording() && MovesRecording) MovesRecording->SaveMove(move, startLane, speed, z, GameTime::Time());
}

void MultiplayerManager::EndRun() {
    if (!IsRecording()) return;
    const RaceData& race = RunnerManager->RunnerStateData->RaceData;
    // A skipped race has no finish worth keeping, so neither the end time nor the upload follows.
    if (race.SkippedRace) return;
    // Must be set before SendMoves, which puts it into the body.
    MovesRecording->EndTime = race.TimeAtFinish();
    if (CanSend) SendMoves();
}

// The prizes

void MultiplayerManager::GiveRaceEarnedReward(std::string_view currencyId, int amount, int place) {
    CurrencyManager->GotFreeCurrency(currencyId, amount, "race", std::to_string(place), true, true);
}

void MultiplayerManager::GiveRaceEarnedPoints(int points, int place) {
    const auto user = PersistenceManager->UserEntity();
    // Added before the event, which reports the new total along with the gain.
    user->RacePoints += points;
    SharedEventsManager->AddCurrencyEvent("race", std::to_string(place), BrskCurrencyManager::MedalCurrencyId, points,
                                          Capped(user->RacePoints));
    // The overall points above are credited even when weekly racing is off.
    if (!WeeklyRacingManager->IsEnabled()) return;
    WeeklyRacingManager->AddWeeklyRacePoints(user->WeeklyRacePoints, points);
    WeeklyRacingManager->AddWeeklyRacePointsEvent(std::to_string(place), points, Capped(user->WeeklyRacePoints));
}

void MultiplayerManager::GiveTokenRaceReward(int amount, int place) {
    CurrencyManager->GotFreeCurrency(BrskCurrencyManager::TokenCurrencyId, amount, "race", std::to_string(place),
                                     PurchaseHelper->TokenRewardEventData());
}

// The upload

std::string MultiplayerManager::PrepareUrl() const {
    const std::string uid = AppPlugin::Uid();
    const std::string timestamp = std::to_string(Enterprise::TimeUtils::CurrentTimeMillis());
    const std::string signature =
        Enterprise::CryptoUtils::Sha1(uid + timestamp + AppPlugin::BuildSetting(SigningSetting));
    const auto Escape = [](const std::string& value) { return Engine::Http::Escape(value); };
    // The path is a pattern in its own right and takes the uid, hence the inner format at run
    // time. Values are escaped so that a character such as & cannot split a parameter.
    return fmt::format("{}{}?s={}&ts={}&v={}&libraryVersion={}&languageCode={}&platform={}&appId={}",
                       BackendHelper->ServerBaseUrl(), fmt::format(fmt::runtime(RestPath), Escape(uid)), signature,
                       timestamp, Escape(AppPlugin::AppVersion()), Escape(AppPlugin::LibraryVersion()),
                       Escape(AppPlugin::AppLanguage()), Escape(AppPlugin::Platform()), Escape(AppPlugin::AppId()));
}

std::string MultiplayerManager::MovesText(const std::vector<RecordedMoveData>& moves) {
    JSONArray list;
    for (const RecordedMoveData& move : moves) {
        JSONClass item;
        // These short keys are part of the uploaded format, so they cannot be renamed on this side
        // alone.
        item["t"] = move.Time;
        item["m"] = move.Move;
        item["sl"] = move.StartLane;
        item["sp"] = move.Speed;
        item["zp"] = move.ZPos;
        list.Add(item);
    }
    return list.ToString();
}

JSONNode MultiplayerManager::PrepareBody(const Nickname& nickname, int stage,
                                         const std::vector<RecordedMoveData>& moves, float endTime) {
    JSONClass body;
    body["n"] = nickname.Letters();
    body["tId"] = std::to_string(stage);
    // Seconds become whole milliseconds, as text: 61.25 is sent as "61250", and any fraction of a
    // millisecond is cut off.
    body["tT"] = std::to_string(static_cast<int64_t>(endTime * 1000.f));
    // The moves travel as one Base64 string holding their JSON text, not as a nested list.
    body["r"] = Enterprise::CryptoUtils::Base64(MovesText(moves));
    return body;
}

void MultiplayerManager::SendMoves() {
    // Without a server the run is dropped: nobody would receive it.
    if (BackendHelper->ServerBaseUrl().empty()) return;
    const std::string url = PrepareUrl();
    // The server hands the name to other players, as every screen draws it.
    const std::optional<Nickname> name = PersistenceManager->UserEntity()->MultiplayerNickname;
    // A player without a nickname uploads nothing.
    if (!name) return;
    const JSONNode body = PrepareBody(*name, CurrentStage, MovesRecording->RecordedMoves, MovesRecording->EndTime);
    const std::string userAgent = AppPlugin::UserAgentName();
    const TimeSpan timeout = SendTimeout;
    // The worker gets copies of everything it needs and does not touch the manager, so the next
    // run may reset the recording while this upload is still waiting. The timeout is copied to a
    // local for the same reason.
    _executor->Post([url, body, userAgent, timeout] {
        // Whatever goes wrong is dropped: a failed upload must neither end the worker nor touch the race's result.
        try {
            Enterprise::ThreadedRestCall call(url, userAgent, timeout, body);
            call.StartWaitCheckResponse();
        } catch (...) {
        }
    });
}

} // namespace Korvalen::Brisklane
