/*
 * Puts characters into the scenes of two event rows and takes them out again. Each row binds
 * through SetData, which takes the character manager from the row data and spawns only what is not
 * there yet, so that a rebinding keeps the characters on show. Spawned characters are moved to the
 * scene's layer, and OnDestroyed removes those that belong to the row. The first row must track
 * whether its character is still its own, since the player may come to play as it. The second runs
 * on two timers that OnFrame advances, one for the background sports and one for the switch to a
 * rewarded character.
 */
#include "ui/events/token/reskins/CharacterShowRows.h"

#include "character/model/CharacterInstance.h"
#include "data/rewards/Reward.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/ActiveComponent.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "platform/native/Publishing.h"
#include "services/SocialMediaShareManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

namespace {

// Must match the switch in PlayNextBackgroundAnimation, whose default case draws the last index,
// 4.
constexpr int BackgroundPictures = 5;

/// Puts a character in the scene's picture: on the scene's layer, which only the scene's camera draws, so that home's
/// camera never shows it.
void ShowInScene(CharacterInstance& character, const Engine::Transform& sceneRoot) {
    character.CharacterData->Owner().SetLayerRecursively(sceneRoot.Owner().Layer);
}

/// Puts a character at an offset from the scene's root, facing `yaw` degrees; its other angles stay.
void Place(CharacterInstance& character, const Engine::Transform& sceneRoot, Vector3 offset, float yaw) {
    Engine::Transform& body = character.CharacterData->GetTransform();
    body.SetLocalPosition(sceneRoot.Position() + offset);
    Vector3 angles = body.LocalEulerAngles();
    angles.y = yaw;
    body.SetLocalEulerAngles(angles);
    ShowInScene(character, sceneRoot);
}

CharacterManager& Characters(const Character3DManager& manager) {
    return *manager.CharacterManager;
}

} // namespace

// The snake-off show

DESCRIBE(SnakeOffProgressionRowView, TokenEventProgression3DRowView) {
    // The button is optional: SetSharingButton does nothing when it is null.
    FIELD(ShareButton);
    FIELD(CharacterSpawnOffset);
}

void SnakeOffProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    TokenEventProgression3DRowView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventProgressionRowData>(data.get());
    if (!row) return;
    // Both managers are kept as raw pointers, and this one is used as late as OnDestroyed, so it
    // has to outlive the row.
    _character3DManager = row->Character3DManager;
    _sharedEventsManager = row->SharedEventsManager;
    SpawnCharacterCopy();
    SetSharingButton();
}

// The early return makes this harmless on a rebinding, but also means that _characterCopy has to
// be cleared before a new character can be spawned.
void SnakeOffProgressionRowView::SpawnCharacterCopy() {
    if (_characterCopy) return;
    Character3DManager& manager = Need(_character3DManager);
    // A player who already plays as the guest keeps their own instance, and the row shows a
    // duplicate. The flag records which way was taken, because ShouldDestroy depends on it.
    if (Characters(manager).GetSelectedCharacterId() == CharacterIdToDisplay) {
        _characterCopy = manager.DuplicateSelectedCharacterInstance();
        _characterDuplicated = true;
    } else {
        _characterCopy = manager.LoadOrRepositionCharacter(CharacterIdToDisplay);
        _characterDuplicated = false;
    }
    // Read before Place, which overwrites the layer with the scene's; ShowPaidRung needs the old
    // one to hand the character back.
    _characterLayer = _characterCopy->CharacterData->Owner().Layer;
    Place(*_characterCopy, MainMeshSceneController->GetTransform(), CharacterSpawnOffset, 45);
    _characterCopy->MainCharacterAnimationController->SetAnimationSnakeOffAction(
        MainCharacterAnimationController::SnakeOffAction::Idle);
    MainMeshSceneController->MainMeshController->PlayIdleLoopAnimation();
}

void SnakeOffProgressionRowView::SetSharingButton() {
    if (!ShareButton) return;
    const Dep<BrskGameStateManager> machine = BrskGameStateManager::Instance();
    // Null when the game state manager, its services or the sharing service is missing; the button
    // is then hidden.
    const SocialMediaShareManager* sharing =
        machine && machine->Services ? machine->Services->Find<SocialMediaShareManager>() : nullptr;
    const bool enabled = !IsTutorial && Enterprise::Publishing::Group() == Enterprise::StoreGroup::ChinaAndroid &&
                         L10n::IsLanguage("zh") && sharing && sharing->EnableSnakeOffSocialMediaSharing;
    ShareButton->Owner().SetActive(enabled);
    // The event marks the change from hidden to shown, not each binding. Four bindings that give
    // shown, shown, hidden, shown send two events.
    if (enabled && !_isShareBtnEnabled && _sharedEventsManager) _sharedEventsManager->AddShareObjectShowEvent();
    _isShareBtnEnabled = enabled;
}

void SnakeOffProgressionRowView::ShowPaidRung(const std::shared_ptr<Reward>& reward) {
    // ShouldDestroy is false only if the guest was loaded for the row and is now the selected
    // character, which means that the prize was the guest.
    if (!reward || reward->Type != RewardType::Character || ShouldDestroy()) return;
    // The player now plays as the guest: the character that is shown becomes their own, whom home's camera draws.
    _characterCopy->CharacterData->Owner().SetLayerRecursively(_characterLayer);
    // Cleared without destroying, since the instance is now the player's. The spawn then finds the
    // guest selected and makes a duplicate, so from here on the row owns what it shows.
    _characterCopy = nullptr;
    SpawnCharacterCopy();
    TokenEventProgression3DRowView::ShowPaidRung(reward);
}

// A duplicate is the row's own in every case. A loaded guest is the row's until the player selects
// that character. Without a manager the answer is true, so callers that need one check for it
// themselves.
bool SnakeOffProgressionRowView::ShouldDestroy() const {
    if (_characterDuplicated) return true;
    return !_character3DManager || Characters(*_character3DManager).GetSelectedCharacterId() != CharacterIdToDisplay;
}

void SnakeOffProgressionRowView::OnDestroyed() {
    // A loaded guest whom the player has since selected is left alive, because destroying it would
    // take away the character they play as.
    if (_characterCopy && _character3DManager && ShouldDestroy()) {
        _characterCopy->DestroyPropsController();
        _character3DManager->DestroyCharacter(_characterCopy);
    }
    _characterCopy = nullptr;
    TokenEventProgression3DRowView::OnDestroyed();
}

// The summer-sports field

DESCRIBE(SummerSportsProgressionRowView, TokenEventProgression3DRowView) {
    FIELD(CharacterSpawnOffset);
    FIELD(SelectedCharacterSpawnOffset);
    FIELD(CharacterPoofVfxPosition);
    FIELD(BackgroundAnimationDelay);
    FIELD(BackgroundAnimationCooldown);
    FIELD(CharacterSwitchDelay);
    // These three are dereferenced without null checks, the prop and the particles as soon as the
    // characters are spawned.
    REQUIRED(FootballProp);
    REQUIRED(FootballPropAnimation);
    REQUIRED(CharacterPoofParticleSystem);
    FIELD(BackgroundMusic);
}

// Draws again until an id passes. For the selected id "qendrix_orrin" and the excluded id "lumi",
// "orrin" is out as part of the first and "lumi" as equal to the second, which leaves four to draw
// from. The loop ends only if such an id is left, so a longer list of exclusions would need care.
std::string SummerSportsProgressionRowView::DrawBackgroundCharacter(std::string_view selectedId,
                                                                    std::string_view excludedId) {
    // A skin of one of the cast carries its id, and so keeps that character off the field.
    const auto allowed = [&](std::string_view id) {
        return !id.empty() && selectedId.find(id) == std::string_view::npos && id != excludedId;
    };
    std::string_view id;
    do {
        id = AllCharacters[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(AllCharacters.size())))];
    } while (!allowed(id));
    return std::string(id);
}

// Steps round the pictures: 2 gives 3, and 4 wraps to 0. A negative index, the state before the
// first picture, is replaced by a random one, so each row can begin at a different picture and
// then keeps the fixed order.
int SummerSportsProgressionRowView::NextBackgroundAnimationIndex(int index) {
    if (index < 0) index = Engine::Random::Range(0, BackgroundPictures);
    return (index + 1) % BackgroundPictures;
}

void SummerSportsProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    TokenEventProgression3DRowView::SetData(data);
    const auto* row = Engine::CastTo<const TokenEventProgressionRowData>(data.get());
    if (!row) return;
    _character3DManager = row->Character3DManager;
    SpawnAndSetCharacters();
    BackgroundMusic.Play();
    // Silences the player's own character, not the copy on the field; OnDestroyed turns its sounds
    // on again.
    SetSelectedCharacterSounds(false);
    _gameAudioEventManager = Enterprise::ActiveComponentFactory::GetActiveComponent<GameAudioEventManager>().Get();
    if (_gameAudioEventManager) _gameAudioEventManager->SetGameMuteSfxGame(false);
}

// Copies whichever character is selected at the time of the call. The caller owns the copy and
// must destroy the one it replaces.
Ref<CharacterInstance> SummerSportsProgressionRowView::SpawnSelectedCopy() {
    const Ref<CharacterInstance> copy = Need(_character3DManager).DuplicateSelectedCharacterInstance();
    Place(*copy, MainMeshSceneController->GetTransform(), SelectedCharacterSpawnOffset, -90);
    return copy;
}

void SummerSportsProgressionRowView::SpawnAndSetCharacters() {
    // A rebinding with all three in place also leaves the timer alone, so the sequence of pictures
    // goes on undisturbed.
    if (_selectedCharacterCopy && _backgroundCharacter1 && _backgroundCharacter2) return;
    Character3DManager& manager = Need(_character3DManager);
    const Engine::Transform& root = MainMeshSceneController->GetTransform();
    if (!_selectedCharacterCopy) _selectedCharacterCopy = SpawnSelectedCopy();

    const std::string selected = Characters(manager).GetSelectedCharacterId();
    const std::string first = DrawBackgroundCharacter(selected, "");
    // Excluding the first id keeps the two partners different.
    const std::string second = DrawBackgroundCharacter(selected, first);
    _backgroundCharacters.clear();
    _backgroundCharacters.reserve(2);
    for (const std::string& id : {first, second}) {
        const Ref<CharacterInstance> character = manager.LoadNewCharacter(id);
        character->MainCharacterAnimationController->SetAnimationSummerSportsAction(SportsAction::Idle);
        manager.SpawnPropsControllerToCharacterInstance(character);
        character->MainCharacterAnimationController->SetAnimationPlayIdleActions(false);
        // Place is not used here because it would also set the yaw; these two keep the angles they
        // were loaded with. Both get the same offset.
        character->CharacterData->GetTransform().SetLocalPosition(root.Position() + CharacterSpawnOffset);
        ShowInScene(*character, root);
        _backgroundCharacters.push_back(character);
    }
    // The vector is shuffled for each picture, while these two references stay put and serve the
    // cleanup in OnDestroyed.
    _backgroundCharacter1 = _backgroundCharacters[0];
    _backgroundCharacter2 = _backgroundCharacters[1];

    // Under the scene's root, the local positions given to the prop and the particles count from
    // that root.
    FootballProp->GetTransform().SetParent(&MainMeshSceneController->GetTransform(), Engine::Keep::Local);
    CharacterPoofParticleSystem->GetTransform().SetParent(&MainMeshSceneController->GetTransform(),
                                                          Engine::Keep::Local);
    CharacterPoofParticleSystem->GetTransform().SetLocalPosition(CharacterPoofVfxPosition);
    // Removing this row's handler before adding it keeps a single one, so that one completion
    // plays one picture.
    _backgroundAnimationTimer.OnComplete.RemoveAll(this);
    _backgroundAnimationTimer.OnComplete.Add(this, [this] { PlayNextBackgroundAnimation(); });
    _backgroundAnimationTimer.Start(BackgroundAnimationDelay);
}

void SummerSportsProgressionRowView::PlayNextBackgroundAnimation() {
    // Shuffles the pair to decide who leads. With two characters there is one pass, which swaps
    // the second with itself or with the first.
    for (int count = static_cast<int>(_backgroundCharacters.size()); count > 1; --count)
        std::swap(_backgroundCharacters[static_cast<size_t>(count - 1)],
                  _backgroundCharacters[static_cast<size_t>(Engine::Random::Range(0, count))]);
    _backgroundAnimationIndex = NextBackgroundAnimationIndex(_backgroundAnimationIndex);
    const auto play = [](const Ref<CharacterInstance>& character, SportsAction action) {
        if (character) character->MainCharacterAnimationController->SetAnimationSummerSportsAction(action);
    };
    // Needs both characters in the vector: `at` throws if SpawnAndSetCharacters has not filled it.
    const Ref<CharacterInstance>& lead = _backgroundCharacters.at(0);
    const Ref<CharacterInstance>& partner = _backgroundCharacters.at(1);
    switch (_backgroundAnimationIndex) {
    case 0:
        play(lead, SportsAction::SlowRunning);
        play(partner, SportsAction::SlowRunning2);
        break;
    case 1:
        play(lead, SportsAction::Football);
        play(partner, SportsAction::Football2);
        // The ball goes to the offset that the two characters were spawned at, so its clip plays
        // where they stand.
        FootballProp->GetTransform().SetLocalPosition(CharacterSpawnOffset);
        FootballPropAnimation->Play();
        break;
    // Only the lead gets a new action here and in the default case; the partner is sent none.
    case 2: play(lead, SportsAction::Javelin); break;
    case 3:
        play(lead, SportsAction::Running);
        play(partner, SportsAction::Running2);
        break;
    default: play(lead, SportsAction::Skating); break;
    }
    // Each picture starts the wait for the next. With the default values the first comes 1 second
    // after spawning and the others 6 seconds apart.
    _backgroundAnimationTimer.Start(BackgroundAnimationCooldown);
}

// The timers are advanced only here, so both stand still while the row gets no frames.
void SummerSportsProgressionRowView::OnFrame() {
    _backgroundAnimationTimer.Update(Engine::Time::Delta());
    _characterSwitchTimer.Update(Engine::Time::Delta());
}

void SummerSportsProgressionRowView::ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd,
                                                             bool maxRungReached, bool finalStateActive,
                                                             int materialSet, const std::shared_ptr<Reward>& reward) {
    TokenEventProgression3DRowView::ClimbBeforeRewardDialog(rung, std::move(onClimbEnd), maxRungReached,
                                                            finalStateActive, materialSet, reward);
    // A second claim within the delay restarts the wait, so the character cheers once, for the
    // later claim.
    _cheer.Stop();
    _cheer = StartRoutine(Cheer());
}

Engine::Task<> SummerSportsProgressionRowView::Cheer() {
    co_await Engine::Seconds(CheerDelay);
    // The copy is looked up after the wait, so if it was switched in the meantime the new
    // character is the one that cheers.
    if (_selectedCharacterCopy) _selectedCharacterCopy->MainCharacterAnimationController->SetAnimationYardUnlock();
}

void SummerSportsProgressionRowView::ShowPaidRung(const std::shared_ptr<Reward>& reward) {
    TokenEventProgression3DRowView::ShowPaidRung(reward);
    if (!reward || reward->Type != RewardType::Character) return;
    // The burst starts first and the switch follows after CharacterSwitchDelay, so the old copy
    // disappears behind the particles.
    CharacterPoofParticleSystem->Play();
    _characterSwitchTimer.OnComplete.RemoveAll(this);
    _characterSwitchTimer.OnComplete.Add(this, [this] { SwitchToRewardedCharacter(); });
    _characterSwitchTimer.Start(CharacterSwitchDelay);
}

// The new copy is taken from the current selection, not from the reward, so the prize must be the
// selected character by the time the timer ends.
void SummerSportsProgressionRowView::SwitchToRewardedCharacter() {
    Character3DManager& manager = Need(_character3DManager);
    if (_selectedCharacterCopy) manager.DestroyCharacter(_selectedCharacterCopy);
    _selectedCharacterCopy = SpawnSelectedCopy();
    _characterSwitchTimer.OnComplete.RemoveAll(this);
}

// Does nothing without a manager, a selected character or its animation events, so it can also be
// called while the row is being torn down.
void SummerSportsProgressionRowView::SetSelectedCharacterSounds(bool enabled) const {
    if (!_character3DManager) return;
    const Ref<CharacterInstance> selected = Characters(*_character3DManager).SelectedCharacter;
    if (selected && selected->CharacterAnimationEvents) selected->CharacterAnimationEvents->AudioEnabled = enabled;
}

void SummerSportsProgressionRowView::OnDeactivated() {
    TokenEventProgression3DRowView::OnDeactivated();
    // A later binding or OnDestroyed passes false again.
    if (_gameAudioEventManager) _gameAudioEventManager->SetGameMuteSfxGame(true);
}

void SummerSportsProgressionRowView::OnDestroyed() {
    if (_character3DManager) {
        // Either may be null if the row was never fully bound. The props controller goes before
        // the character it belongs to.
        for (const Ref<CharacterInstance>& character : {_backgroundCharacter1, _backgroundCharacter2}) {
            if (!character) continue;
            character->DestroyPropsController();
            _character3DManager->DestroyCharacter(character);
        }
        if (_selectedCharacterCopy) _character3DManager->DestroyCharacter(_selectedCharacterCopy);
    }
    _backgroundCharacters.clear();
    // Undoes what OnDeactivated set, so the setting does not outlast the row. The pointer is null
    // if no binding got that far.
    if (_gameAudioEventManager) _gameAudioEventManager->SetGameMuteSfxGame(false);
    SetSelectedCharacterSounds(true);
    if (BackgroundMusic.IsPersistent && BackgroundMusic.IsPlaying()) BackgroundMusic.Stop();
    // The timers' handlers and the cheer use this row, so they are stopped before the base's
    // teardown.
    _backgroundAnimationTimer.Stop();
    _characterSwitchTimer.Stop();
    _cheer.Stop();
    TokenEventProgression3DRowView::OnDestroyed();
}

} // namespace Korvalen::Brisklane
