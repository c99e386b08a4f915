/*
 * Stages the lobby before a race: two bot characters are drawn and parked out of view, then moved
 * beside the player as their timers run out, after which the screen's countdown starts. From there
 * the animator leads: its events, bound in Bind, step the label, play sounds, set CanStartRun and
 * call the two delegates. Init must run first, since the other methods use the managers, screen
 * and selected character it stores. StartLoadingBots then opens the search, OnUpdate advances it
 * until CanStartRun is set, and Cleanup removes the bindings and lifts a mute that is still on.
 */
#include "states/modes/race/RaceController.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/model/CharacterInstance.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/CharacterPropsController.h"
#include "config/records/RaceRecords.h"
#include "engine/assets/Describe.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/audio/WorldMusicData.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/run/race/RaceAnimationEvents.h"
#include "ui/run/race/RaceUiController.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

constexpr int CountDownFrom = 3;
/// The opponents are drawn from the first characters of the list.
constexpr int BotCandidates = 5;
constexpr float OutOfViewOffset = 10;
// The first bot's latest arrival, 4 seconds, lies before the second's 6, so the two finds come one
// after the other, at least 2 seconds of counted time apart.
constexpr float FirstBotMinSeconds = 2, FirstBotMaxSeconds = 4, SecondBotSeconds = 6;

} // namespace

DESCRIBE(RaceController, StateControllerBehaviour) {
    FIELD(SearchingForPlayer);
    FIELD(Player1Found);
    FIELD(AllPlayersFound);
    FIELD(CountDown);
    FIELD(CountDownLast);
    FIELD(RaceStart);
    FIELD(AudioHelmetStart);
    type.Required("RaceMusic", &RaceController::RaceMusic);
}

// Prepares one visit and may run again for the next: it resets the countdown, CanStartRun and the
// prices, and renews the bindings. The screen and the animation controller are stored before Bind,
// which dereferences both.
void RaceController::Init(const Setup& setup) {
    AnimationController = setup.AnimationController;
    DeliveryPackageController = setup.DeliveryPackageController;
    RaceUiController = setup.Screen;
    RaceUiController->Init(setup.Animator, setup.UiCamera, setup.BuilderCamera);

    CharacterManager = setup.CharacterManager;
    Character3DManager = setup.Character3DManager;
    BackendConfigurationManager = setup.BackendConfigurationManager;
    GameAudioEventMng = setup.GameAudioEventMng;
    _hasPrices = setup.Prices != nullptr;
    // The list is copied, so the setup's pointer need not outlive this call. A null pointer
    // becomes an empty list, and _hasPrices keeps the difference between no list and an empty one.
    _raceConsumablePrices = _hasPrices ? *setup.Prices : std::vector<Config::RaceConsumablePrice>{};
    CanStartRun = false;
    _count = CountDownFrom;

    Bind();

    // Both prices go back to the default first, because the price list changes only the ids it
    // names. Otherwise a free sprint from a tutorial visit could carry over into the next one.
    HelmetPrice = SprintPrice = DefaultPrice;
    SetConsumablePricesFromGrid();
    // This follows the configured prices, which would otherwise overwrite the zero, and precedes
    // the call that shows the prices on the screen.
    if (setup.Tutorial) SprintPrice = 0;
    RaceUiController->SetPricesForPowerups(HelmetPrice, SprintPrice);

    _selectedCharacter = CharacterManager->SelectedCharacter;
    if (DeliveryPackageController) DeliveryPackageController->Hide();
}

void RaceController::Bind() {
    RaceAnimationEvents& events = LobbyEvents();
    // Removing before adding leaves one subscription per handler when Init runs twice without a
    // Cleanup between. With two, a single countdown event would take _count from 3 to 1 and skip a
    // number.
    const auto bind = [this](Event<>& event, void (RaceController::*handler)()) {
        event.Remove(this, handler);
        event.Add(this, handler);
    };
    bind(events.OnRaceCountDownChange, &RaceController::CountDownChange);
    bind(events.OnRaceCountDownSound, &RaceController::MultiplayerMusicStart);
    bind(events.OnRaceCountDownEnding, &RaceController::CountDownEnding);
    bind(events.OnRaceCountDownEnd, &RaceController::CountDownEnd);
    bind(events.OnRaceRunStart, &RaceController::OnRaceRunStart);
    bind(events.OnRaceStateClose, &RaceController::OnRaceStateClose);
    bind(events.OnRaceMusicSwitch, &RaceController::OnRaceMusicSwitch);
    bind(RaceUiController->OnCountdownStart, &RaceController::MuteGameMusic);
}

RaceAnimationEvents& RaceController::LobbyEvents() const {
    // The lobby's clips play on home's animated object, which carries the race's moments beside home's own.
    return *AnimationController->Owner().GetComponent<RaceAnimationEvents>();
}

void RaceController::SetConsumablePricesFromGrid() {
    if (!BackendConfigurationManager->Ready() || !_hasPrices) return;
    // An id missing from the list keeps its current price. If an id appears twice, the later entry
    // wins.
    for (const Config::RaceConsumablePrice& entry : _raceConsumablePrices) {
        if (entry.Consumable == HelmetPriceId) HelmetPrice = entry.Price;
        if (entry.Consumable == SprintPriceId) SprintPrice = entry.Price;
    }
}

// The search for opponents

void RaceController::StartLoadingBots() {
    SearchingForPlayer.Play();
    // The bots are loaded before IsLoadingBots is raised, because ShowBotsIfPossible indexes
    // BotInstances as soon as that flag and a timer let it.
    LoadBotCharacters();
    IsLoadingBots = true;
    TimeForFirstBot = Engine::Random::Range(FirstBotMinSeconds, FirstBotMaxSeconds);
    TimeForSecondBot = SecondBotSeconds;
    FirstBotSpawned = SecondBotSpawned = false;
}

// Fills BotInstances with two different characters, neither of them the player's, in the order in
// which they will be found.
void RaceController::LoadBotCharacters() {
    BotInstances.clear();
    const std::vector<std::string> ids = CharacterManager->GetAllCharactersIds();
    // If the selected id is not in the list, this equals the list's size, which lies outside the
    // drawn range and so excludes nothing.
    const int selected =
        static_cast<int>(std::ranges::find(ids, CharacterManager->GetSelectedCharacterId()) - ids.begin());
    std::vector<int> excluded{selected};
    const int candidates = std::min(BotCandidates, static_cast<int>(ids.size()));
    // The draw below can only end if two candidates remain once the player's is taken out. With
    // three ids and the player at index 1, 3 - 1 = 2 is enough; with two ids, 2 - 1 = 1 throws. A
    // player at index 7 takes no candidate away, so nothing is subtracted.
    if (candidates - (selected < candidates ? 1 : 0) < 2)
        throw Engine::ContentError("A race needs two characters besides the player's among the first five");

    const Vector3 hidden =
        _selectedCharacter->CharacterData->GetTransform().LocalPosition() + Vector3{OutOfViewOffset, 0, 0};
    for (int bot = 0; bot < 2; ++bot) {
        int index = 0;
        // Redraws until the index is unused. With the player at 2 and the first bot at 4, the
        // second can only be 0, 1 or 3.
        do {
            index = Engine::Random::Range(0, candidates);
        } while (std::ranges::find(excluded, index) != excluded.end());
        BotInstances.push_back(Character3DManager->LoadOrRepositionCharacter(
            CharacterManager->GetCharacterIdFromIndex(index), hidden, BotType::Race));
        excluded.push_back(index);
    }
}

void RaceController::OnUpdate() {
    // Once CountDownEnding sets CanStartRun, the search is no longer advanced, whatever
    // IsLoadingBots says.
    if (!CanStartRun) ShowBotsIfPossible();
}

void RaceController::ShowBotsIfPossible() {
    if (!IsLoadingBots) return;
    const float delta = Engine::Time::Delta();
    if (!FirstBotSpawned) {
        if (TimeForFirstBot <= 0) {
            FirstBotSpawned = true;
            PositionBots(0);
            BotInstances[0]->MainCharacterAnimationController->SetAnimationMultiplayerSearch(true);
            Player1Found.Play();
        }
        TimeForFirstBot -= delta;
    }
    if (!SecondBotSpawned) {
        if (TimeForSecondBot <= 0) {
            SecondBotSpawned = true;
            PositionBots(1);
            BotInstances[1]->MainCharacterAnimationController->SetAnimationMultiplayerSearch(true);
            AllPlayersFound.Play();
        }
        TimeForSecondBot -= delta;
    }
    if (!FirstBotSpawned) return;
    // The flag falls in the same call that starts the countdown, so the next frame returns at the
    // top instead of starting it again.
    IsLoadingBots = !SecondBotSpawned;
    if (SecondBotSpawned) RaceUiController->StartCountDown();
}

// Stands a bot beside the player, on opposite sides for the two. The offsets cover index 0 and 1
// only, the same order as BotInstances.
void RaceController::PositionBots(int index) {
    static constexpr Vector3 Offsets[] = {{-0.3f, 0, 0.3f}, {0.3f, 0, -0.3f}};
    const Vector3 player = _selectedCharacter->CharacterData->GetTransform().LocalPosition();
    BotInstances.at(index)->CharacterData->GetTransform().SetLocalPosition(player + Offsets[index]);
}

// Freezes the search and the lobby's animator together. The timers keep their remaining time,
// because ShowBotsIfPossible returns before reducing them: a bot with 1.5 seconds to go still has
// 1.5 after ContinueLoadingBots.
void RaceController::PauseLoadingBots() {
    RaceUiController->SetAnimatorSpeed(0);
    IsLoadingBots = false;
}

void RaceController::ContinueLoadingBots() {
    RaceUiController->SetAnimatorSpeed(1);
    IsLoadingBots = true;
}

// The helmet in the lobby

void RaceController::ToggleHelmetBeforeStart(bool active) {
    // The character, its model and its helmet are all checked before anything changes, so a
    // missing one throws before a sound plays or the audio listener switches.
    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    if (!character) throw Engine::InvalidOperationError("Selected character is null");
    if (!character->CharacterData) throw Engine::InvalidOperationError("Character 3D is null");
    Character3DReference& model = *character->CharacterData;
    if (!model.Helmet) throw Engine::InvalidOperationError("Helmet on selected character is null");

    if (active) {
        AudioHelmetStart.Play();
        GameAudioEventMng->ActivateAudioListener(AudioListenerMode::PowerUpHelmet);
        model.OnHelmetShow();
    } else {
        GameAudioEventMng->ActivateAudioListener(AudioListenerMode::Default);
        // The model is told whether a wingsuit is attached when the helmet goes. Having no
        // selected character or no props controller counts as no wingsuit.
        const auto props = _selectedCharacter ? _selectedCharacter->CharacterPropsController() : nullptr;
        model.OnHelmetHide(props && props->IsWingsuitAttached);
    }
    model.Helmet->SetVisible(active);
    Engine::Transform& helmet = model.Helmet->GetTransform();
    // The helmet returns to its parent's origin, unrotated and at full size, whether it is shown
    // or hidden, so no earlier offset stays on it.
    helmet.SetLocalPosition(Vector3{0});
    helmet.SetLocalRotation(Math::Identity);
    helmet.SetLocalScale(Vector3{1});
    // Taking the helmet off does not necessarily end the bucket animation: a customization that
    // hides the ears keeps it on.
    character->MainCharacterAnimationController->SetAnimationBucket(
        active || Need(character->CharacterCustomizationData).EarsHidden);
}

// What the home animator's countdown says

void RaceController::CountDownChange() {
    CountDown.Play();
    // The label gets the value from before the decrement, so successive events show 3, 2, 1.
    // Further events keep showing 1, as the lower bound stops 0 and negative numbers.
    RaceUiController->UpdateCoundownLabel(std::max(_count--, 1));
}

void RaceController::MultiplayerMusicStart() {
    RaceStart.Play();
    RaceUiController->SetFlagsVisibility(false);
}

void RaceController::CountDownEnding() {
    CanStartRun = true;
    CountDownLast.Play();
}

// Without a StartRunDelegate the event is ignored entirely, and IsLoadingBots keeps its value.
void RaceController::CountDownEnd() {
    if (!StartRunDelegate) return;
    IsLoadingBots = false;
    StartRunDelegate();
}

void RaceController::OnRaceRunStart() {
    RaceUiController->StartRace();
    IsLoadingBots = false;
}

void RaceController::OnRaceStateClose() {
    IsLoadingBots = false;
    if (EndRunDelegate) EndRunDelegate();
}

void RaceController::OnRaceMusicSwitch() {
    // The mute is lifted only if this controller set it, and before the race music is chosen and
    // played.
    if (std::exchange(_musicMuted, false)) GameAudioEventMng->SetGameMuteMusic(false);
    GameAudioEventMng->SetWorldMusic(RaceMusic);
    SetMultiplayerMusicState();
    if (EndRunDelegate) EndRunDelegate();
}

void RaceController::SetMultiplayerMusicState() {
    GameAudioEventMng->SetAndPlayMusicState(MusicState::Play);
}

void RaceController::MuteGameMusic() {
    // Repeated countdown starts mute once. The flag records that an unmute is owed, which either
    // OnRaceMusicSwitch or Cleanup pays, whichever comes first.
    if (std::exchange(_musicMuted, true)) return;
    GameAudioEventMng->SetGameMuteMusic(true);
}

// Drops only the screen's countdown event; the animator's events stay bound until Cleanup.
void RaceController::UnsubscribeFromEvents() {
    if (RaceUiController) RaceUiController->OnCountdownStart.Remove(this, &RaceController::MuteGameMusic);
}

void RaceController::Cleanup() {
    // LobbyEvents dereferences the animation controller, so the animator's events are skipped when
    // there is none, as before Init. This list must match the one in Bind, or a handler stays
    // bound after the lobby is gone.
    if (AnimationController) {
        RaceAnimationEvents& events = LobbyEvents();
        events.OnRaceCountDownChange.Remove(this, &RaceController::CountDownChange);
        events.OnRaceCountDownSound.Remove(this, &RaceController::MultiplayerMusicStart);
        events.OnRaceCountDownEnding.Remove(this, &RaceController::CountDownEnding);
        events.OnRaceCountDownEnd.Remove(this, &RaceController::CountDownEnd);
        events.OnRaceRunStart.Remove(this, &RaceController::OnRaceRunStart);
        events.OnRaceStateClose.Remove(this, &RaceController::OnRaceStateClose);
        events.OnRaceMusicSwitch.Remove(this, &RaceController::OnRaceMusicSwitch);
    }
    UnsubscribeFromEvents();
    // A lobby that closes before the music switched lifts its mute.
    if (std::exchange(_musicMuted, false)) GameAudioEventMng->SetGameMuteMusic(false);
}

} // namespace Korvalen::Brisklane
