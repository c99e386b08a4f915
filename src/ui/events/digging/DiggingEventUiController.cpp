/*
 * Runs the digging event's screen: it builds the current and next boards with their chests, keeps
 * counters and timer, and plays the steps that end a level. Init starts Build, which fills the
 * screen once the layout has settled; later levels come through InitAfterLevelChange, after
 * ClearLevel. A level ends as a chain of callbacks: artifact flight, chest, strip checkmark, tile
 * clearing, slide and finally OnLevelChangeTimelineComplete. The link from chest to checkmark is
 * left to whoever listens to OnChestClaimTimelineComplete. The longer sequences share the
 * _transition handle, so starting one stops the one before.
 */
#include "ui/events/digging/DiggingEventUiController.h"

#include "data/events/DiggingEventConfig.h"
#include "data/events/digging/ChestData.h"
#include "data/events/digging/LevelData.h"
#include "data/events/digging/Tile.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Countdown.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "flow/GameAction.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "media/audio/AudioEventManager.h"
#include "media/timeline/TimelineBookmark.h"
#include "media/timeline/TimelineDirector.h"
#include "platform/native/Publishing.h"
#include "services/TimerTextHelper.h"
#include "ui/events/digging/DiggingBoard.h"
#include "ui/events/digging/DiggingChest.h"
#include "ui/events/digging/DiggingEventProgressBar.h"
#include "ui/toolkit/buttons/ActionTarget.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/text/StyleableText.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

using Timeline::ITimelineDirector;
using Timeline::TimelineBookmark;

namespace {

// A null sound is accepted because both audio fields are optional in the description below.
void PlayOnce(Audio::AudioEventData* sound) {
    if (sound) Audio::AudioEventManager::PlayOneShot(sound);
}

// The order of the two tests matters: the manager's instance is asked for only once it is known to
// be initialised.
bool TextsLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

// Destroys the whole scene object, not just the component, and clears the caller's reference. The
// other methods use a null reference as the sign that there is no board or chest, so the reset is
// as important as the destruction. Calling it on an empty reference does nothing.
template <class T>
void DestroyView(Ref<T>& view) {
    if (view) Engine::Destroy(&view->Owner());
    view = nullptr;
}

} // namespace

// The REQUIRED references are used without a null test. Those that may be absent, such as the
// token images, the confetti and the two sounds, are plain FIELD entries and are tested before
// each use; keep that pairing when an entry changes kind.
DESCRIBE(DiggingEventUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(WatchAdButton);
    REQUIRED(BackgroundImage);
    REQUIRED(Shore);
    FIELD(ShoreProps);
    REQUIRED(TitleHeaderText);
    REQUIRED(TimerPanel);
    REQUIRED(TimerText);
    REQUIRED(EventFinishedPanel);
    REQUIRED(AllFoundLabel);
    REQUIRED(TimeUpLabel);
    REQUIRED(CounterPanel);
    REQUIRED(TokenCounter);
    REQUIRED(TokenCounterNextLevel);
    REQUIRED(CounterBackground);
    REQUIRED(CounterNextLevelBackground);
    REQUIRED(LevelCounter);
    REQUIRED(CounterWiggleTimelineDirector);
    REQUIRED(PnlMiddle);
    REQUIRED(GamePanel);
    REQUIRED(PnlGame);
    REQUIRED(NextGamePanel);
    REQUIRED(PnlNextGame);
    REQUIRED(LevelTemplate);
    REQUIRED(ChestTemplate);
    REQUIRED(ChestPanel);
    REQUIRED(NextChestTemplate);
    REQUIRED(NextChestPanel);
    REQUIRED(NextLevelDirector);
    REQUIRED(MainGamePanelPosition);
    REQUIRED(StartMainGamePanelPosition);
    REQUIRED(EndMainGamePanelPosition);
    REQUIRED(MainChestPanelPosition);
    REQUIRED(StartMainChestPanelPosition);
    REQUIRED(EndMainChestPanelPosition);
    REQUIRED(ArtifactClaimTimelineDirector);
    REQUIRED(ArtifactStartPosition);
    FIELD(ArtifactMidPosition);
    REQUIRED(ArtifactEndPosition);
    REQUIRED(ArtifactImage);
    REQUIRED(GrayOverlay);
    REQUIRED(ProgressBarCanvas);
    FIELD(ImgBigToken);
    FIELD(ImgSmallToken);
    REQUIRED(ProgressBarController);
    FIELD(ConfettiVFX);
    FIELD(AudioGemReveal);
    FIELD(AudioWellDone);
}

void DiggingEventUiController::OnCreated() {
    DynamicStateControllerUiBehaviour::OnCreated();
    auto& flight = ArtifactClaimTimelineDirector->Player();
    flight.BookmarkReached.Add(this, &DiggingEventUiController::OnArtifactBookmark);
    // The slide moves these holders, so their places have to be noted here, before the first slide
    // can run. RestoreHolders puts them back from this list.
    for (const auto& holder : {GamePanel, NextGamePanel, ChestPanel, NextChestPanel})
        _holderPlaces.emplace_back(holder, holder->LocalPosition());
}

void DiggingEventUiController::RestoreHolders() {
    for (const auto& [holder, place] : _holderPlaces)
        if (holder) holder->SetLocalPosition(place);
}

void DiggingEventUiController::OnFrame() {
    // A default EventTime means that no end date has been set yet; without this test the screen
    // would take it for a date long past and announce the end at once.
    if (!TextsLoaded() || _timerEndDate == EventTime()) return;
    const TimeSpan remaining = Engine::Countdown::Until(_timerEndDate);
    // The last second already counts as the end: 1.0 seconds left is still shown as text, 0.9
    // hides the timer and brings up the finished panel. The branch runs again on each later frame,
    // so what it does must bear repeating.
    if (remaining < TimeSpan::FromSeconds(1)) {
        TimerPanel->SetActive(false);
        // A board dug to its end says so, whatever the clock says after it.
        if (!EventFinishedPanel->IsActiveSelf()) ShowEventFinished(false);
        return;
    }
    TimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

// Building.

int DiggingEventUiController::CalculateTileSize(float middleHeight, int width, int height, float middleWidth) {
    const int size = Engine::Math::RoundToInt(middleHeight / std::max({width, height, 1}));
    // On the tallest screens the height alone would make a wide board run past the screen's sides.
    const int across = static_cast<int>(std::floor(middleWidth / std::max(width, 1)));
    return std::min({size, across, MaxTileSize});
}

// Measured from the live panel at each call, so the result is right only after the layout has run;
// Build waits for that before it asks.
float DiggingEventUiController::MiddleSpace() const {
    return PnlMiddle->Height() - TopCurrencyCounterSize - WatchAdBannerSize - BorderPadding;
}

// The level's padding is taken off the width before the tile is chosen and added again to the
// frame. With a padding of 40 and tiles of 100, a board of 6 by 8 gets a frame of 640 by 840.
void DiggingEventUiController::CalculateAndSetMiddleBoardSize(LevelController& level, Engine::RectTransform& frame,
                                                              float middle, std::shared_ptr<LevelData> data) {
    const float padding = static_cast<float>(level.BorderPadding);
    const int tile = CalculateTileSize(middle, data->Width, data->Height, PnlMiddle->Width() - SideMargin - padding);
    frame.SetSize(Vector2(padding + tile * data->Width, padding + tile * data->Height));
    // The data is moved away here, so every read of its width and height has to come before this
    // line.
    level.Init(std::move(data), *_config, tile);
}

// Only the empty board is created at once; its size, tiles and chest follow in Build. The progress
// data and the character manager are kept as plain pointers and must outlive the screen's use of
// them. CurrentLevelData and the chest data are not parameters: they have to be in place by the
// time Build resumes.
void DiggingEventUiController::Init(int balance, std::shared_ptr<DiggingEventConfig> config,
                                    DiggingEventProgressBarData& progressBarData, CharacterManager& characterManager,
                                    bool hasEnoughCurrency) {
    _config = std::move(config);
    _progressBarData = &progressBarData;
    _characterManager = &characterManager;
    CloseButton->RegisterClick(GameAction::Close);
    WatchAdButton->RegisterClick(GameAction::WatchVideo);
    if (_config) {
        if (ImgBigToken) ImgBigToken->SetSprite(_config->GachaBigIcon);
        if (ImgSmallToken) ImgSmallToken->SetSprite(_config->TokenCreative);
    }
    DestroyView(_currentLevelController);
    _currentLevelController = Engine::Instantiate(LevelTemplate, GamePanel);
    _currentLevelController->Owner().SetActive(true);
    // A second Init before the first build has finished would otherwise leave two routines filling
    // the same board.
    _build.Stop();
    _build = StartRoutine(Build(balance, hasEnoughCurrency));
    if (Enterprise::Publishing::IsStoreGroupAnyOf(
            {Enterprise::StoreGroup::SubscriptionPartnerA, Enterprise::StoreGroup::SubscriptionPartnerB}))
        WatchAdButton->Owner().SetActive(false);
}

Engine::Task<> DiggingEventUiController::Build(int balance, bool hasEnoughCurrency) {
    // The layout has its final size only after two frames.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // Without a config or a level nothing below is built, and the strip and token counter stay as
    // they were.
    if (!_config || !CurrentLevelData) co_return;
    const float middle = MiddleSpace();
    CalculateAndSetMiddleBoardSize(*_currentLevelController, *PnlGame, middle, CurrentLevelData);
    SpawnAndInitCurrentChest();
    // Comes after the chest and the board, because a finished last level opens the chest's lid and
    // shows a text on the board.
    TrySetFinalLevelUI();
    // Compares against the frame of the board, so it must follow the sizing above.
    FitShore();
    // There is no next level behind the last one, and then the second pair of holders stays empty.
    if (NextLevelData) {
        SpawnAndInitNextLevel(middle);
        SpawnAndInitNextChest();
    }
    ProgressBarController->Init(_progressBarData->CellDatas, _progressBarData->CurrentCellIndex, *_characterManager);
    SetTokenCounter(StringFormatHelper::FormatCurrencyAmountLong(balance), hasEnoughCurrency);
}

// The reference to the old board is overwritten, not destroyed, so ClearLevel must have run first.
// The layout is long settled by now and the current board can be sized at once, without the wait
// that Build needs. The strip is not touched here; it follows through
// PlayTransitionProgressBarAnimation.
void DiggingEventUiController::InitAfterLevelChange(int balance, std::shared_ptr<DiggingEventConfig> config,
                                                    bool hasEnoughCurrency) {
    _config = std::move(config);
    if (!_config || !CurrentLevelData) return;
    _currentLevelController = Engine::Instantiate(LevelTemplate, GamePanel);
    _currentLevelController->Owner().SetActive(true);
    CalculateAndSetMiddleBoardSize(*_currentLevelController, *PnlGame, MiddleSpace(), CurrentLevelData);
    SpawnAndInitCurrentChest();
    TrySetFinalLevelUI();
    FitShore();
    _buildNext.Stop();
    _buildNext = StartRoutine(BuildNextLater());
    SetTokenCounter(StringFormatHelper::FormatCurrencyAmountLong(balance), hasEnoughCurrency);
}

// Spreads the work of a level change over two frames: the visible board first, the waiting one
// after it. NextLevelData is read only after the wait, so the value that counts is the one set by
// then.
Engine::Task<> DiggingEventUiController::BuildNextLater() {
    co_await Engine::EndOfFrame();
    if (!NextLevelData) co_return;
    SpawnAndInitNextLevel(MiddleSpace());
    SpawnAndInitNextChest();
}

// Needs the config, the chest data and the level data, all used without a test. The lock pictures
// come from the level's artifacts, not from the chest, so chest and level must belong together.
void DiggingEventUiController::SpawnAndInitCurrentChest() {
    DestroyView(_currentChestController);
    _currentChestController = Engine::Instantiate(ChestTemplate, ChestPanel);
    _currentChestController->Owner().SetActive(true);
    _currentChestController->Init(*CurrentChestData, CurrentChestData->GetLocks(), *_config);
    _currentChestController->SetLockImagesFromArtifacts(CurrentLevelData->ArtifactList);
}

void DiggingEventUiController::SpawnAndInitNextLevel(float middle) {
    DestroyView(_nextLevelController);
    _nextLevelController = Engine::Instantiate(LevelTemplate, NextGamePanel);
    _nextLevelController->Owner().SetActive(true);
    CalculateAndSetMiddleBoardSize(*_nextLevelController, *PnlNextGame, middle, NextLevelData);
}

void DiggingEventUiController::SpawnAndInitNextChest() {
    DestroyView(_nextChestController);
    // The old view is already gone at this point, so a missing next chest leaves the holder empty
    // instead of showing a stale one. NextLevelData is not tested below; both callers have done
    // so.
    if (!NextChestData) return;
    _nextChestController = Engine::Instantiate(NextChestTemplate, NextChestPanel);
    _nextChestController->Owner().SetActive(true);
    _nextChestController->Init(*NextChestData, NextChestData->GetLocks(), *_config);
    _nextChestController->SetLockImagesFromArtifacts(NextLevelData->ArtifactList);
}

void DiggingEventUiController::ClearLevel() {
    DestroyView(_currentLevelController);
    DestroyView(_nextLevelController);
    DestroyView(_nextChestController);
    DestroyView(_currentChestController);
    // The lock was part of the chest destroyed above, so the reference must not outlive it.
    _currentLockController = nullptr;
}

// Counters, header and timer.

void DiggingEventUiController::SetBackground() {
    if (!_config) return;
    BackgroundImage->SetSprite(_config->BackgroundImage);
    for (size_t index = 0; index < ShoreProps.size(); ++index) {
        Engine::Sprite* prop = index < _config->ShoreProps.size() ? _config->ShoreProps[index] : nullptr;
        ShoreProps[index]->SetSprite(prop);
        ShoreProps[index]->Owner().SetActive(prop != nullptr);
    }
}

// The beach's front shows only where the level's board leaves its props whole: a large board that would cover their
// tops stands on the sand alone.
void DiggingEventUiController::FitShore() {
    float top = Shore->WorldCorners()[1].y;
    for (const Ref<Engine::Image>& prop : ShoreProps)
        if (prop->Owner().IsActiveSelf()) top = std::max(top, prop->RectTransform().WorldCorners()[1].y);
    Shore->Owner().SetActive(PnlGame->WorldCorners()[0].y >= top);
}

void DiggingEventUiController::SetTitleHeader() {
    if (_config && _config->HeaderTextStyleConfig) TitleHeaderText->SetStyle(*_config->HeaderTextStyleConfig);
}

// Takes effect in the next OnFrame. A default EventTime switches the countdown off.
void DiggingEventUiController::SetTimerEndDate(EventTime end) {
    _timerEndDate = end;
}

// The index counts from zero and the text from one: index 4 is shown as level 5.
void DiggingEventUiController::SetLevelCounter(int levelIndex) {
    LevelCounter->SetContent(std::to_string(levelIndex + 1) + "/" + std::to_string(MAX_LEVEL_NUM));
}

// Writes both counters, the one for the current level and the one for the next, so the number does
// not change while the boards slide.
void DiggingEventUiController::SetTokenCounter(const std::string& value, bool hasEnoughCurrency) {
    TokenCounter->SetContent(value);
    TokenCounterNextLevel->SetContent(value);
    SetTokenCounterBackground(hasEnoughCurrency);
}

void DiggingEventUiController::SetTokenCounterBackground(bool hasEnoughCurrency) {
    const char* sprite = hasEnoughCurrency ? NormalCounterBackground : RedCounterBackground;
    CounterBackground->SetSpriteName(sprite);
    CounterNextLevelBackground->SetSpriteName(sprite);
}

void DiggingEventUiController::PlayTokenCounterWiggleAnimation() {
    auto& player = CounterWiggleTimelineDirector->Player();
    // A wiggle in progress is left to finish; repeated calls would otherwise keep throwing it back
    // to its start.
    if (player.State() != Timeline::GraphPlaybackState::Playing) player.PlayFromStart();
}

// While the gray overlay is up, the strip's canvas drops to the low sorting order; both must be
// switched together, which is why one flag drives them.
void DiggingEventUiController::SetTutorialElements(bool active) {
    GrayOverlay->SetActive(active);
    ProgressBarCanvas->SortingOrder = active ? LowSortingOrder : NormalSortingOrder;
}

// Hands.

void DiggingEventUiController::ShowTutorialHand(TileController& tile) {
    TutorialHandHelper::SetData(tile.TutorialHandTarget, tile.TutorialHandOffset, 0, false, -1);
    TutorialHandHelper::ShowHand();
}

void DiggingEventUiController::ShowReminderHand(TileController& tile) {
    TutorialHandHelper::SetData(tile.TutorialHandTarget, tile.TutorialHandOffset, 0, false, -1);
    TutorialHandHelper::ShowHandForDuration(HandDurationTime);
    // Only the latest reminder may report its end; an older routine still waiting would raise the
    // event while the new hand is showing.
    _reminder.Stop();
    _reminder = StartRoutine(HideReminderLater());
}

// Waits for the same time as the hand is shown, then tells the listener. HideTutorialHand does not
// stop this routine, so the event still comes after an early hide.
Engine::Task<> DiggingEventUiController::HideReminderLater() {
    co_await Engine::Seconds(HandDurationTime);
    OnHideHandReminder.Raise();
}

void DiggingEventUiController::HideTutorialHand() {
    TutorialHandHelper::HideHand();
}

void DiggingEventUiController::EnableExitDiggingWindowTutorial() {
    _exitHint.Stop();
    _exitHint = StartRoutine(EnableExitDiggingWindowTutorialRoutine());
}

// Cancels a hint that is still waiting. A hand already on the screen stays there until
// HideTutorialHand.
void DiggingEventUiController::StopExitDiggingWindowTutorial() {
    _exitHint.Stop();
}

Engine::Task<> DiggingEventUiController::EnableExitDiggingWindowTutorialRoutine() {
    co_await Engine::Seconds(3);
    // Not through the last chest's reward dialog.
    while (ActionTarget<DialogAction>::HasState()) co_await Engine::NextFrame();
    TutorialHandHelper::SetData(&CloseButton->GetTransform(), Vector2(-90, -120), 0, true, -1);
    TutorialHandHelper::ShowHand();
}

// Draws random positions until one holds a tile that can still be dug, which gives each such tile
// the same chance. Returns null for a finished level, a missing board or a board with nothing left
// to dig.
Ref<TileController> DiggingEventUiController::GetRandomTileControllerWithSomeDurability(bool isLevelFinished) const {
    if (isLevelFinished || !CurrentLevelData || !_currentLevelController) return nullptr;
    const LevelData& level = *CurrentLevelData;
    // This test is what lets the loop below end: with no tile of durability 1 or more it would
    // draw forever.
    if (std::ranges::none_of(level.Tiles, [](const auto& tile) { return tile->Durability >= 1; })) return nullptr;
    for (;;) {
        // TileAt takes the row first and the column second, the reverse of the X and Y order used
        // for the controller lookup below.
        const auto tile = level.TileAt(Engine::Random::Range(0, level.Height), Engine::Random::Range(0, level.Width));
        if (tile && tile->Durability >= 1)
            return _currentLevelController->GetTileControllerOnPosition(tile->X, tile->Y);
    }
}

// The board.

Ref<TileController> DiggingEventUiController::GetTileController(float x, float y) const {
    return _currentLevelController ? _currentLevelController->GetTileControllerOnPosition(x, y) : nullptr;
}

Ref<ArtifactController> DiggingEventUiController::GetArtifactController(float x, float y) const {
    return _currentLevelController ? _currentLevelController->GetArtifactControllerOnPosition(x, y) : nullptr;
}

void DiggingEventUiController::UpdateBlock(TileController& tile, const std::shared_ptr<Tile>& data) {
    tile.UpdateTileImage(*data);
}

void DiggingEventUiController::RecalculateCurrentLevelShadows() {
    if (_currentLevelController) _currentLevelController->RecalculateShadows();
}

// The flight of a found artifact into its lock.

void DiggingEventUiController::PlayClaimArtifactTransitionAnimation() {
    // The artifact is taken out of the field at once, so a second call cannot fly the same one
    // again. It is used up even when the next line returns early.
    const auto artifact = std::exchange(latestUnlockedArtifact, nullptr);
    if (!artifact || artifact->ArtifactTiles.empty() || !_currentChestController) return;
    // Any tile of the artifact would do to find its view; the first one is taken, hence the test
    // for an empty list above.
    const Tile& first = *artifact->ArtifactTiles.front();
    const auto view = GetArtifactController(first.X, first.Y);
    const auto lock = _currentChestController->GetArtifactLockController(*artifact);
    view->UnlockArtifact();

    const Engine::RectTransform& rect = view->RectTransform();
    const Vector2 size = rect.Size();
    ArtifactStartPosition->SetPosition(view->GetTransform().Position());
    const Vector3 start = ArtifactStartPosition->LocalPosition();
    // Shifts the anchor from the view's corner to its middle. For a size of 200 by 100 the shift
    // is (100, 50); a rotated artifact is turned by a quarter, and the same shift becomes (-50,
    // 100). The anchor is placed in world space first, so that the shift is applied in its own
    // local units.
    ArtifactStartPosition->SetLocalPosition(artifact->Rotation ? start + Vector3(-size.y / 2, size.x / 2, 0)
                                                               : start + Vector3(size.x / 2, size.y / 2, 0));
    if (lock) {
        ArtifactEndPosition->SetPosition(lock->ImgKeyHole->GetTransform().Position());
        if (const auto holder = lock->GetTransform().Parent())
            ArtifactEndPosition->SetLocalRotation(holder->LocalRotation());
    }
    // The flying picture copies rotation, size and sprite from the artifact on the board, so it
    // takes over from the view without a visible jump.
    ArtifactImage->GetTransform().SetLocalRotation(view->GetTransform().LocalRotation());
    if (auto* image = Engine::RectTransform::Of(ArtifactImage->Owner())) image->SetSize(size);
    ArtifactImage->SetSprite(artifact->Image);

    auto& flight = ArtifactClaimTimelineDirector->Player();
    if (lock) flight.Completed.Add(lock.Get(), &LockController::InvokeOnArtifactClaimTimelineComplete);
    // Removing before adding keeps the handler subscribed exactly once, however many artifacts fly
    // in a level.
    flight.Completed.Remove(this, &DiggingEventUiController::OnArtifactFlightCompleted);
    flight.Completed.Add(this, &DiggingEventUiController::OnArtifactFlightCompleted);
    _currentLockController = lock;
    flight.PlayFromStart();
}

// Only the named bookmark triggers the sound; other bookmarks on the same timeline pass by.
void DiggingEventUiController::OnArtifactBookmark(const TimelineBookmark* bookmark) {
    if (bookmark && bookmark->Name == GemShineBookmark) PlayOnce(AudioGemReveal);
}

void DiggingEventUiController::OnArtifactFlightCompleted(ITimelineDirector*) {
    OnArtifactClaimTimelineComplete.Raise();
}

// The end of a level.

void DiggingEventUiController::PlaceChestAnchors(bool nextHolderY) {
    // The anchors stay in the plane of the screen's canvas.
    const Vector3 current = ChestPanel->Position();
    const Vector3 next = NextChestPanel->Position();
    MainChestPanelPosition->SetPosition(current);
    const float y = nextHolderY ? next.y : current.y;
    StartMainChestPanelPosition->SetPosition(Vector3(next.x, y, current.z));
    EndMainChestPanelPosition->SetPosition(Vector3(-next.x, y, current.z));
}

// Must run just before the slide, while the holders are at rest. It reads where they are now, so
// positions taken in mid-slide would become the new path.
void DiggingEventUiController::PlaceGameAnchors() {
    const Vector3 current = GamePanel->Position();
    const Vector3 next = NextGamePanel->Position();
    MainGamePanelPosition->SetPosition(current);
    StartMainGamePanelPosition->SetPosition(Vector3(next.x, current.y, current.z));
    EndMainGamePanelPosition->SetPosition(Vector3(-next.x, current.y, current.z));
}

// Plays nothing itself: it attaches the handlers that carry a level from the last artifact's
// flight to the slide. It therefore has to be called before that flight ends.
void DiggingEventUiController::PlayNextLevelTransitionAnimation(DiggingEventState*, bool) {
    _lastLevelSequence = false;
    PlaceChestAnchors(false);
    // Clears handlers left from an earlier call, so that each link is attached once and each step
    // runs once.
    UnhookSequences();
    auto& flight = ArtifactClaimTimelineDirector->Player();
    flight.Completed.Add(this, &DiggingEventUiController::PlayChestClaimingAnimation);
    if (_currentChestController)
        _currentChestController->OnChestClaimingAnimationTimelineComplete.Add(
            this, &DiggingEventUiController::OnChestClaimed);
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Add(this,
                                                                      &DiggingEventUiController::PlayClaimAllRewards);
    if (_currentLevelController)
        _currentLevelController->OnAllTilesDestroyed.Add(this, &DiggingEventUiController::PlaySlide);
}

// The same chain as for an ordinary level up to the clearing of the tiles. There is no board to
// slide in, so no anchors are placed and the clearing leads to OnLastLevelCleared.
void DiggingEventUiController::PlayLastLevelTransitionAnimation(DiggingEventState*, bool) {
    _lastLevelSequence = true;
    UnhookSequences();
    auto& flight = ArtifactClaimTimelineDirector->Player();
    flight.Completed.Add(this, &DiggingEventUiController::PlayChestClaimingAnimation);
    if (_currentChestController)
        _currentChestController->OnChestClaimingAnimationTimelineComplete.Add(
            this, &DiggingEventUiController::OnChestClaimed);
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Add(this,
                                                                      &DiggingEventUiController::PlayClaimAllRewards);
    if (_currentLevelController)
        _currentLevelController->OnAllTilesDestroyed.Add(this, &DiggingEventUiController::OnLastLevelCleared);
}

// Takes off every handler that either sequence may have attached, and the re-entry one too, so the
// two kinds of ending cannot both answer one checkmark. The chest and level handlers are removed
// from the current views only, so it must run before those are replaced.
void DiggingEventUiController::UnhookSequences() {
    ArtifactClaimTimelineDirector->Player().Completed.Remove(this,
                                                             &DiggingEventUiController::PlayChestClaimingAnimation);
    if (_currentChestController)
        _currentChestController->OnChestClaimingAnimationTimelineComplete.Remove(
            this, &DiggingEventUiController::OnChestClaimed);
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Remove(
        this, &DiggingEventUiController::PlayClaimAllRewards);
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Remove(this,
                                                                         &DiggingEventUiController::OnReEntryCheckmark);
    if (_currentLevelController) {
        _currentLevelController->OnAllTilesDestroyed.Remove(this, &DiggingEventUiController::PlaySlide);
        _currentLevelController->OnAllTilesDestroyed.Remove(this, &DiggingEventUiController::OnLastLevelCleared);
    }
}

void DiggingEventUiController::PlayOwedChestClaimingAnimation(bool lastLevel) {
    _transition.Stop();
    _transition = StartRoutine(OwedChestClaimingRoutine(lastLevel));
}

// For a chest that was earned but not yet opened when the screen closed: the chain starts at the
// chest, with no artifact to fly.
Engine::Task<> DiggingEventUiController::OwedChestClaimingRoutine(bool lastLevel) {
    // The board and its chest are built a couple of frames after the screen opens.
    co_await Engine::Until([this] { return _build.IsDone(); });
    if (lastLevel)
        PlayLastLevelTransitionAnimation(nullptr, false);
    else
        PlayNextLevelTransitionAnimation(nullptr, false);
    // The sequence above has just hooked the chest to a flight that will not come here. Left
    // attached, the hook would open the chest again at the next flight, so it is removed and the
    // chest is started directly.
    ArtifactClaimTimelineDirector->Player().Completed.Remove(this,
                                                             &DiggingEventUiController::PlayChestClaimingAnimation);
    if (_currentChestController) _currentChestController->PlayChestClaimingTimelineDelay(1);
}

// The flight's player serves every artifact, so the handler detaches itself; otherwise the next
// ordinary artifact would open a chest as well.
void DiggingEventUiController::PlayChestClaimingAnimation(ITimelineDirector* director) {
    director->Completed.Remove(this, &DiggingEventUiController::PlayChestClaimingAnimation);
    if (_currentChestController) _currentChestController->PlayChestClaimingTimelineDelay(1);
}

// The chain pauses here. It goes on when the strip's checkmark has been played, which the listener
// has to start through PlayProgressBarCheckMarkLockAnimation.
void DiggingEventUiController::OnChestClaimed() {
    OnChestClaimTimelineComplete.Raise();
}

void DiggingEventUiController::PlayClaimAllRewards() {
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Remove(
        this, &DiggingEventUiController::PlayClaimAllRewards);
    // Clearing the tiles raises OnAllTilesDestroyed, which leads on to the slide or, on the last
    // level, to the end of the event.
    if (_currentLevelController) _currentLevelController->DestroyAllTile(0);
}

// The chest's anchors were placed when the sequence was armed; only those of the boards are still
// missing. Both boards get their motion blur together with the slide, the next one only if it
// exists.
void DiggingEventUiController::PlaySlide() {
    if (_currentLevelController)
        _currentLevelController->OnAllTilesDestroyed.Remove(this, &DiggingEventUiController::PlaySlide);
    PlaceGameAnchors();
    auto& slide = NextLevelDirector->Player();
    slide.Completed.Remove(this, &DiggingEventUiController::OnSlideCompleted);
    slide.Completed.Add(this, &DiggingEventUiController::OnSlideCompleted);
    slide.PlayFromStart();
    if (_currentLevelController) _currentLevelController->PlayMotionBlurTimeline();
    if (_nextLevelController) _nextLevelController->PlayMotionBlurTimeline();
}

void DiggingEventUiController::OnSlideCompleted(ITimelineDirector* director) {
    director->Completed.Remove(this, &DiggingEventUiController::OnSlideCompleted);
    // The re-entry routine may be what the handle still holds, but starting the slide is its last
    // step, so stopping it cuts nothing off.
    _transition.Stop();
    _transition = StartRoutine(FinishSlide());
}

Engine::Task<> DiggingEventUiController::FinishSlide() {
    // The player lets go of the holders once this frame is over; the next level is built where the current stood.
    co_await Engine::NextFrame();
    RestoreHolders();
    // Raised last, because a listener may build the next level at once and must find the holders
    // back in place.
    OnLevelChangeTimelineComplete.Raise();
}

void DiggingEventUiController::OnLastLevelCleared() {
    if (_currentLevelController)
        _currentLevelController->OnAllTilesDestroyed.Remove(this, &DiggingEventUiController::OnLastLevelCleared);
    // The listener hears of the finished level before the screen changes to its end state. The
    // board may be gone after this call, which the following steps allow for.
    OnLevelChangeTimelineComplete.Raise();
    DisableObjectsAfterEventIsDone();
    EnableWellDoneTextOnCurrentLevel();
    EnableExitDiggingWindowTutorial();
}

// Coming back to a finished level after the shop or the lucky cards.

void DiggingEventUiController::PlayLevelTransitionRoutine() {
    _transition.Stop();
    _transition = StartRoutine(LevelTransitionRoutine());
}

void DiggingEventUiController::PlayLastLevelTransitionRoutine() {
    _transition.Stop();
    _transition = StartRoutine(LastLevelTransitionRoutine());
}

// Runs on fixed times, not on callbacks: nothing here waits for the tiles or the strip to finish.
// LevelTransitionOnStateEnterDelay must therefore be long enough for both, or the slide starts
// over them.
Engine::Task<> DiggingEventUiController::LevelTransitionRoutine() {
    co_await Engine::Seconds(1);
    if (_currentLevelController) _currentLevelController->DestroyAllTile(0);
    PlayProgressBarCheckMarkLockAnimation();
    PlayProgressBarBreakNextLockAnimation();
    co_await Engine::Seconds(LevelTransitionOnStateEnterDelay);
    PlaceGameAnchors();
    // Here the chest slides at the height of the next holder, unlike the chain after a flight,
    // which keeps the current one.
    PlaceChestAnchors(true);
    auto& slide = NextLevelDirector->Player();
    slide.Completed.Remove(this, &DiggingEventUiController::OnSlideCompleted);
    slide.Completed.Add(this, &DiggingEventUiController::OnSlideCompleted);
    slide.PlayFromStart();
    if (_currentLevelController) _currentLevelController->PlayMotionBlurTimeline();
    if (_nextLevelController) _nextLevelController->PlayMotionBlurTimeline();
}

Engine::Task<> DiggingEventUiController::LastLevelTransitionRoutine() {
    // The same two frames that Build waits before it fills the board.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    if (_currentLevelController) _currentLevelController->DestroyAllTile(1);
    co_await Engine::Seconds(ClearTilesDuration);
    // The handler is attached before the checkmark starts, so its end cannot be missed. It
    // replaces PlayClaimAllRewards on this path, since the tiles have been cleared already.
    auto& checkmark = ProgressBarController->OnProgressBarCheckmarkTimelineComplete;
    checkmark.Remove(this, &DiggingEventUiController::OnReEntryCheckmark);
    checkmark.Add(this, &DiggingEventUiController::OnReEntryCheckmark);
    PlayProgressBarCheckMarkLockAnimation();
    PlayProgressBarBreakNextLockAnimation();
}

// Goes straight to the level-change event, with no slide, because no further board follows.
void DiggingEventUiController::OnReEntryCheckmark() {
    ProgressBarController->OnProgressBarCheckmarkTimelineComplete.Remove(this,
                                                                         &DiggingEventUiController::OnReEntryCheckmark);
    OnLevelChangeTimelineComplete.Raise();
}

// The strip.

void DiggingEventUiController::PlayTransitionProgressBarAnimation() {
    if (!CurrentLevelData || !_characterManager) return;
    auto& done = ProgressBarController->OnProgressBarTransitionTimelineComplete;
    done.Remove(this, &DiggingEventUiController::UpdateProgressBar);
    done.Add(this, &DiggingEventUiController::UpdateProgressBar);
    ProgressBarController->PlayTransitionAnimation(CurrentLevelData->Index, *_characterManager);
}

void DiggingEventUiController::UpdateProgressBar() {
    ProgressBarController->OnProgressBarTransitionTimelineComplete.Remove(this,
                                                                          &DiggingEventUiController::UpdateProgressBar);
    if (!_progressBarData || !_characterManager) return;
    // The cells come first: the shine plays on the current cell, and this call settles which one
    // that is.
    ProgressBarController->UpdateCells(_progressBarData->CurrentCellIndex, *_characterManager);
    ProgressBarController->PlayShineCurrentProgressBarCellAnimation();
}

void DiggingEventUiController::PlayProgressBarCheckMarkLockAnimation() {
    ProgressBarController->PlayCheckMarkProgressBarAnimation();
}

void DiggingEventUiController::PlayProgressBarBreakNextLockAnimation() {
    ProgressBarController->PlayBreakNextProgressBarLockAnimation();
}

// Changes the data only; the strip shows the claim when its cells are next updated.
void DiggingEventUiController::ClaimCurrentProgressBarCell() {
    if (_progressBarData) _progressBarData->ClaimCurrentProgressBarCell();
}

// The end of the event.

void DiggingEventUiController::PlayConffetiVFX() {
    if (ConfettiVFX) ConfettiVFX->Play(true);
    PlayOnce(AudioWellDone);
}

// Shows the end state at once when a finished event is opened again. All three conditions are
// needed: a last level still being dug, or a finished earlier one, must look like an ordinary
// level.
void DiggingEventUiController::TrySetFinalLevelUI() {
    if (!CurrentLevelData || !CurrentLevelData->IsLastLevel || !CurrentLevelData->IsCompleted) return;
    PlayConffetiVFX();
    if (_currentChestController) _currentChestController->SetChestLid(true);
    EnableWellDoneTextOnCurrentLevel();
    DisableObjectsAfterEventIsDone();
}

void DiggingEventUiController::EnableWellDoneTextOnCurrentLevel() {
    if (_currentLevelController) _currentLevelController->EnableWellDoneText();
}

// The counterpart of DisableObjectsAfterEventIsDone for a clock that ran out. OnFrame may have
// shown the panel already; the remaining steps are still needed, because OnFrame leaves the tiles,
// the counter and the ad button alone.
void DiggingEventUiController::ShowTimeUp() {
    HideTutorialHand();
    WatchAdButton->Owner().SetActive(false);
    // The digs that were left can no longer be dug, nor the event's tokens spent.
    CounterPanel->SetActive(false);
    TimerPanel->SetActive(false);
    if (_currentLevelController) _currentLevelController->CloseTiles();
    // An active panel means that an ending has been announced, and an event with everything found
    // must keep that label.
    if (!EventFinishedPanel->IsActiveSelf()) ShowEventFinished(false);
}

void DiggingEventUiController::DisableObjectsAfterEventIsDone() {
    WatchAdButton->Owner().SetActive(false);
    CounterPanel->SetActive(false);
    TimerPanel->SetActive(false);
    ShowEventFinished(true);
}

// Exactly one of the two labels is on. The panel's active flag doubles as the record that the end
// has been shown, which OnFrame and ShowTimeUp rely on.
void DiggingEventUiController::ShowEventFinished(bool allFound) {
    AllFoundLabel->SetActive(allFound);
    TimeUpLabel->SetActive(!allFound);
    EventFinishedPanel->SetActive(true);
}

} // namespace Korvalen::Brisklane
