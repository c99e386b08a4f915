/*
 * Fills, refreshes and animates the tiles of the game wall. The shared Init stores the offer, sets
 * the title and registers the tap; a derived Init calls it first and then works from CellData for
 * its icon, marks, locks or timer. Refresh drops the old tap and runs the virtual Init again with
 * the same place and camera. Downloaded icons come through a task held by the tile, which waits
 * for the file, decodes it within bounds and lays it over the default picture.
 */
#include "ui/promo/GameWallCell.h"

#include "backend/net/IDownloadManager.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "promo/crosspromo/GameWallOffers.h"
#include "services/TimerTextHelper.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "ui/promo/GameWallActionData.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

// Per second: a full press or release takes 0.1 s.
constexpr float PressSpeed = 10;
// The share of its size that a fully pressed tile loses, which leaves a scale of 0.95.
constexpr float PressedShrink = 0.05f;
/// A tile draws its icon 196 units wide, some 220 pixels on a 1080x2400 screen.
constexpr Engine::PictureBound IconBound{
    .MaxSide = 1024, .MaxPixels = 1024 * 1024, .MaxFileBytes = Enterprise::GameWallOffer::MaxIconBytes};

template <class T>
void Show(const Ref<T>& element, bool visible) {
    if (element) element->Owner().SetActive(visible);
}

} // namespace

DESCRIBE(GameWallCell, Engine::UiBehaviour) {
    REQUIRED(Icon);
    REQUIRED(DefaultIcon);
    // Init tests the label before use, while it uses the icon and the button without a test.
    FIELD(Label);
    REQUIRED(Button);
}

DESCRIBE(GameWallCellDownload, GameWallCell) {
    // These three are tested for null before use, so a tile can do without them.
    FIELD(DownloadIcon);
    FIELD(DownloadIconWithAd);
    FIELD(AdLabel);
}

DESCRIBE(GameWallCellAd, GameWallCellDownload) {}
DESCRIBE(GameWallCellApp, GameWallCellDownload) {}

DESCRIBE(GameWallCellCrossPromo, GameWallCellDownload) {
    REQUIRED(Badge);
}

DESCRIBE(GameWallCellMiniGame, GameWallCell) {
    REQUIRED(Badge);
    REQUIRED(LevelLock);
    REQUIRED(CurrencyLock);
    REQUIRED(AdLock);
    REQUIRED(GreyIconMaterial);
}

DESCRIBE(GameWallCellReward, GameWallCell) {
    REQUIRED(RewardActive);
    REQUIRED(CurrencyAmount);
    REQUIRED(RewardInactive);
    REQUIRED(TimerText);
}

// Every kind

void GameWallCell::OnPointerDown(Engine::PointerEvent&) {
    _isPressed = true;
}

void GameWallCell::OnPointerUp(Engine::PointerEvent&) {
    _isPressed = false;
}

void GameWallCell::OnUpdate() {
    const float step = PressSpeed * Engine::Time::UnscaledDelta();
    // Moves towards 1 while pressed and back to 0 after, on unscaled time, so a changed time scale
    // does not alter the speed. The clamp catches long frames: 0.2 s gives a step of 2, which
    // still ends at 1.
    _pressParam = std::clamp(_pressParam + (_isPressed ? step : -step), 0.0f, 1.0f);
    const float scale = 1 - PressedShrink * _pressParam;
    Owner().GetTransform().SetLocalScale({scale, scale, 1});
}

// The offer is moved on into CellData, so a derived Init must read CellData after this call and
// not its own parameter, which is empty by then. The offer must not be null: its name is read when
// there is a label.
void GameWallCell::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool, Enterprise::IDownloadManager*,
                        Enterprise::IPreferences*, Vector2Int index, Engine::Camera* camera) {
    Index = index;
    CellData = std::move(offer);
    Owner().GetTransform().SetLocalScale(Vector3(1));
    if (Label) {
        // A title from the configuration or the native side, as a line shows it: a direction control or a letter
        // that no font draws in it would turn it around or stand as a box.
        const Engine::OutsideText name = CellData->Name().AsLine();
        // A name with nothing to show would leave the label blank, so DefaultName takes its place.
        SetContentCutToFit(*Label, name.ShowsAnything() ? name : Engine::OutsideText(DefaultName));
    }
    // The payload holds this offer and this index, which is why Refresh has to unregister the
    // click before a new one is registered.
    Button->RegisterClick(GameAction::GameWall, std::make_shared<GameWallActionData>(CellData, Index));
    Camera = camera;
}

void GameWallCell::Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                           Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) {
    Button->UnregisterClick();
    // Init is virtual, so this runs the setup of the tile's own class. Index and Camera are passed
    // back in unchanged.
    Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, Index, Camera);
}

void GameWallCell::StartLoadingIcon(Enterprise::IDownloadManager* downloadManager) {
    // Stops the old load even when there is no manager to start a new one, so an earlier offer's
    // picture cannot arrive late.
    _iconLoading.Stop();
    if (downloadManager) _iconLoading = LoadIcon(downloadManager, CellData->IconUrl());
}

// Takes the address by value, as the task needs its own copy across the waits. The manager is a
// bare pointer and has to outlive the task.
Engine::Task<> GameWallCell::LoadIcon(Enterprise::IDownloadManager* downloadManager, std::string url) {
    // The icon may still be on its way: the default one stands in, and the cache is looked at again each second.
    Icon->SetOverrideSprite(nullptr);
    Icon->SetSprite(DefaultIcon);
    // Released only after the image has dropped its override above, since the image was given a
    // bare pointer to this sprite.
    _iconTexture = nullptr;
    _iconSprite = nullptr;
    while (!downloadManager->IsFileCachedOnDisk(url)) co_await Engine::Seconds(1);
    std::optional<Engine::Bytes> bytes = downloadManager->CheckAndLoadFileFromDisk(url, IconBound.MaxFileBytes);
    // No bytes means that the file could not be read within the limit. It is forgotten so that a
    // later load does not find the same file in the cache, and the default icon stays.
    if (!bytes) {
        Engine::Log::Warning(fmt::format("The game wall's icon {} is refused: its file cannot be read within {} bytes",
                                         url, IconBound.MaxFileBytes));
        downloadManager->Forget(url);
        co_return;
    }
    Engine::PictureBound bound = IconBound;
    // The shared bound is constant, so the copy carries the answer for this file: SVG is taken
    // just for files that the manager calls its own.
    bound.TakesSvg = downloadManager->IsOwnFile(url);
    Engine::BoundedPicture icon = co_await Engine::DecodeOnWorker(std::move(*bytes), bound);
    if (!icon.Pixels) {
        // The default icon stays, and the file is not kept as good: the next visit fetches it afresh.
        Engine::Log::Warning(fmt::format("The game wall's icon {} is refused: {}", url, icon.Refusal));
        downloadManager->Forget(url);
        co_return;
    }
    // HasLoadedIcon turns true here, as it looks at the texture and not at the state of the task.
    _iconTexture = std::make_shared<Engine::Texture>(std::move(*icon.Pixels));
    _iconSprite = Engine::Sprite::Create(_iconTexture);
    // The image gets a bare pointer, so _iconSprite must keep the sprite alive for as long as the
    // override is set.
    Icon->SetOverrideSprite(_iconSprite.get());
}

// Apps, ads and promoted apps

void GameWallCellDownload::SetUpDownloadIcon(bool isAdLabelOnGameWall, bool hideWhenInstalled) {
    // Kept for CheckInstalled, which runs again on ResumeState when the player may have installed
    // the app.
    _hideWhenInstalled = hideWhenInstalled;
    if (!DownloadIcon) return;
    // Needs both the wall's wish and a sprite for it; the word and the marked icon go together.
    const bool withAdLabel = isAdLabelOnGameWall && DownloadIconWithAd;
    if (withAdLabel) DownloadIcon->SetSprite(DownloadIconWithAd);
    if (AdLabel) AdLabel->SetActive(withAdLabel);
    CheckInstalled();
}

void GameWallCellDownload::CheckInstalled() {
    // When the mark is not meant to hide, its visibility is left alone.
    if (DownloadIcon && _hideWhenInstalled && CellData) DownloadIcon->Owner().SetActive(!CellData->IsAppInstalled());
}

void GameWallCellAd::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                          Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                          Vector2Int index, Engine::Camera* camera) {
    GameWallCell::Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, index, camera);
    StartLoadingIcon(downloadManager);
    // False keeps the mark whether or not anything is installed.
    SetUpDownloadIcon(isAdLabelOnGameWall, false);
}

void GameWallCellAd::Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                             Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) {
    // Ends the load for the old offer before CellData changes; the Init reached through the base
    // Refresh starts the one for the new offer.
    StopLoadingIcon();
    GameWallCell::Refresh(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences);
}

void GameWallCellApp::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                           Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                           Vector2Int index, Engine::Camera* camera) {
    GameWallCell::Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, index, camera);
    StartLoadingIcon(downloadManager);
    // The cast gives null for other types of offer, so the mark hides after installation just for
    // external apps.
    SetUpDownloadIcon(isAdLabelOnGameWall,
                      Engine::CastTo<const Enterprise::GameWallOfferExternalApp>(CellData.get()) != nullptr);
}

void GameWallCellApp::Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences) {
    StopLoadingIcon();
    GameWallCell::Refresh(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences);
}

void GameWallCellCrossPromo::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                                  Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                                  Vector2Int index, Engine::Camera* camera) {
    GameWallCell::Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, index, camera);
    StartLoadingIcon(downloadManager);
    const auto* crossPromo = Engine::CastTo<const Enterprise::GameWallCrossPromoOffer>(CellData.get());
    SetUpDownloadIcon(isAdLabelOnGameWall, crossPromo != nullptr);
    // The badge needs both the cross-promo type and this exact badge type; otherwise it is
    // switched off.
    Badge->SetActive(crossPromo && crossPromo->BadgeType == "notification");
}

void GameWallCellCrossPromo::Refresh(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                                     Enterprise::IDownloadManager* downloadManager,
                                     Enterprise::IPreferences* preferences) {
    StopLoadingIcon();
    GameWallCell::Refresh(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences);
}

// Built-in games

void GameWallCellMiniGame::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                                Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                                Vector2Int index, Engine::Camera* camera) {
    GameWallCell::Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, index, camera);
    // The picture comes from the handler by the offer's id and not from a download, so no loading
    // task is started. Without a handler or a picture, the default icon is used.
    Engine::Sprite* picture = ImageHandler ? ImageHandler(CellData->Id()) : nullptr;
    Icon->SetSprite(picture ? picture : DefaultIcon);
    const auto* miniGame = Engine::CastTo<const Enterprise::GameWallMiniGame>(CellData.get());
    // Without runtime properties, the badge and the locks are left as they are.
    if (!miniGame || !miniGame->RuntimeProperties) return;
    const Enterprise::MiniGameProperties& properties = *miniGame->RuntimeProperties;
    Badge->SetActive(properties.ShowNotification);
    LevelLock->SetActive(properties.UnlockLevel >= 1);
    // A level of 0 means no lock. Level 12 shows the lock with "12" on it and greys the icon; the
    // ad and currency locks leave the icon's material alone.
    if (properties.UnlockLevel >= 1) {
        if (const auto text = LevelLock->GetComponentInChildren<Engine::Text>())
            text->SetContent(std::to_string(properties.UnlockLevel));
        Icon->SetMaterial(GreyIconMaterial);
    }
    AdLock->SetActive(properties.UnlockVideoAd);
    CurrencyLock->SetActive(properties.UnlockCurrency >= 1);
    if (properties.UnlockCurrency >= 1)
        if (const auto text = CurrencyLock->GetComponentInChildren<Engine::Text>())
            text->SetContent(StringFormatHelper::FormatCurrencyAmountLong(properties.UnlockCurrency));
}

// The reward

void GameWallCellReward::Init(std::shared_ptr<Enterprise::GameWallOffer> offer, bool isAdLabelOnGameWall,
                              Enterprise::IDownloadManager* downloadManager, Enterprise::IPreferences* preferences,
                              Vector2Int index, Engine::Camera* camera) {
    GameWallCell::Init(std::move(offer), isAdLabelOnGameWall, downloadManager, preferences, index, camera);
    if (const auto* reward = Engine::CastTo<const Enterprise::GameWallOfferReward>(CellData.get()))
        RewardAmount = reward->RewardAmount;
    // Comes after the amount is stored, as it writes RewardAmount to the tile.
    CheckAndAdjustVisibility();
}

void GameWallCellReward::ConsumeReward() {
    if (GameWallHelper) GameWallHelper->ConsumeReward();
    // Brings the tile up to date in the same call, without waiting for the next OnUpdate.
    CheckAndAdjustVisibility();
}

void GameWallCellReward::CheckAndAdjustVisibility() {
    // Without a helper the reward counts as not available, and the timer text is made from this
    // greatest span.
    TimeSpan timeLeft = TimeSpan::MaxValue();
    const bool available = GameWallHelper && GameWallHelper->IsRewardAvailable(timeLeft);
    // Short past four figures, as a tile's amount fits: "1B" for the cap, whose figures in full leave the tile.
    if (available)
        CurrencyAmount->SetContent(StringFormatHelper::FormatCurrencyAmountShort(RewardAmount));
    else
        TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(timeLeft));
    RewardInactive->SetActive(!available);
    RewardActive->SetActive(available);
    // Runs on each update, so the button opens for taps once the helper reports the reward as
    // available.
    Button->SetInteractable(available);
}

} // namespace Korvalen::Brisklane
