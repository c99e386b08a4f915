/*
 * Builds the game wall's tiles from a list of offers and keeps them working: it copies a template
 * cell for each offer, reports the cells in view, and refreshes or hides single ones. The shared
 * list is _allInstantiatedCells: CreateCell appends to it, the base's methods walk it, and
 * ClearContent empties it. Init has to run before cells are made, since it stores the camera they
 * are given and the screen size that the visibility test needs.
 */
#include "ui/promo/GameWallPanel.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "promo/crosspromo/GameWallOffers.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

DESCRIBE(GameWallNamedImageData) {
    FIELD(Id);
    FIELD(Texture);
}

// ScrollRect is not listed here: Init looks for it among the children, and the code that uses it
// allows for none.
DESCRIBE(GameWallPanel, Engine::UiBehaviour) {
    REQUIRED(Panel);
    REQUIRED(Content);
    REQUIRED(GameWallCellAppTemplate);
    REQUIRED(GameWallCellAdTemplate);
    REQUIRED(GameWallCellCrossPromoTemplate);
    REQUIRED(GameWallCellMiniGameTemplate);
    REQUIRED(GameWallCellRewardTemplate);
    REQUIRED(GameWallCellHubTemplate);
    REQUIRED(GameWallCellVideoGalleryTemplate);
}

DESCRIBE(GameWallPanelPortrait, GameWallPanel) {}

bool RendererExtensions::IsVisible(const Engine::RectTransform& rect, const Engine::Camera* camera,
                                   int horizontalMargin, int verticalMargin) {
    const Vector2 point = Engine::RectTransform::WorldToScreenPoint(rect.Position(), camera);
    // The lower bounds are inside the range and the upper ones outside. With a width of 1000 and a
    // margin of 100, x passes from 100 up to, but not including, 900.
    return point.x >= static_cast<float>(horizontalMargin) &&
           point.x < static_cast<float>(GameWallPanel::ScreenWidth() - horizontalMargin) &&
           point.y >= static_cast<float>(verticalMargin) &&
           point.y < static_cast<float>(GameWallPanel::ScreenHeight() - verticalMargin);
}

// One value shared by all panels, and 0 until the first Init, so that until then the check in
// CheckCellVisibility finds no cell in view.
int& GameWallPanel::ScreenWidth() {
    static int width = 0;
    return width;
}

int& GameWallPanel::ScreenHeight() {
    static int height = 0;
    return height;
}

void GameWallPanel::Init(Engine::Camera* camera) {
    GameWallCamera = camera;
    ScreenWidth() = Engine::Screen::Width();
    ScreenHeight() = Engine::Screen::Height();
    if (!ScrollRect) ScrollRect = Owner().GetComponentInChildren<Engine::ScrollRect>();
    if (ScrollRect) ScrollRect->ValueChanged.Add(this, [this](Vector2) { CheckCellVisibility(); });
}

// Keeps no record of what it has reported: a cell that stays in view is reported again at each
// call, and calls come with each change of the scroll position.
void GameWallPanel::CheckCellVisibility() {
    if (!ImpressionHandler) return;
    // New cells have their places only once the canvas has been laid out.
    Engine::Canvas::ForceUpdate();
    // A tenth of the width at either side, so a tile counts only once its pivot is well inside;
    // the top and bottom get no margin.
    const int margin = static_cast<int>(static_cast<float>(ScreenWidth()) * 0.1f);
    for (const Ref<GameWallCell>& cell : _allInstantiatedCells) {
        if (!cell || !cell->Owner().IsActiveInHierarchy()) continue;
        if (!RendererExtensions::IsVisible(cell->RectTransform(), cell->Camera, margin, 0)) continue;
        ImpressionHandler(Enterprise::PromoOfferEventData(cell->CellData, Enterprise::PromoSurface::GameWall,
                                                          cell->Index.x, cell->Index.y));
    }
}

void GameWallPanel::ClearContent() {
    Engine::Transform& content = Content->Owner().GetTransform();
    // Runs from the last child to the first, because removing one at once would shift the indices
    // of those after it. Everything under Content goes, not just the cells in the list.
    for (int i = content.ChildCount() - 1; i >= 0; --i) Engine::DestroyNow(&content.Child(i).Owner());
    _allInstantiatedCells.clear();
}

void GameWallPanel::ResumeState() {
    for (const Ref<GameWallCell>& cell : _allInstantiatedCells)
        if (cell) cell->ResumeState();
}

Ref<GameWallCell> GameWallPanel::InstantiateCell(const Enterprise::GameWallOffer& offer,
                                                 Engine::RectTransform& container) {
    using Enterprise::GameWallOfferType;
    // Generic because the templates have different cell types; each copy comes back as a reference
    // to the base cell.
    const auto copy = [&container](const auto& cellTemplate) -> Ref<GameWallCell> {
        return Engine::Instantiate(cellTemplate, &container.Owner().GetTransform());
    };
    switch (offer.OfferType()) {
    case GameWallOfferType::AD: return copy(GameWallCellAdTemplate);
    case GameWallOfferType::CP: return copy(GameWallCellCrossPromoTemplate);
    case GameWallOfferType::MINI_GAME: return copy(GameWallCellMiniGameTemplate);
    case GameWallOfferType::APP: return copy(GameWallCellAppTemplate);
    case GameWallOfferType::REWARD: return copy(GameWallCellRewardTemplate);
    case GameWallOfferType::HUB: return copy(GameWallCellHubTemplate);
    case GameWallOfferType::VIDEO_GALLERY: return copy(GameWallCellVideoGalleryTemplate);
    default: throw Engine::ContentError("Unrecognized GameOfferType {}", Engine::EnumName(offer.OfferType()));
    }
}

Ref<GameWallCell> GameWallPanel::GetOfferCell(const Enterprise::GameWallOffer& offer) const {
    for (const Ref<GameWallCell>& cell : _allInstantiatedCells)
        if (cell && cell->CellData && cell->CellData->Id() == offer.Id()) return cell;
    return nullptr;
}

// The cell is only switched off and stays in the list, so GetOfferCell still finds it, while the
// visibility check and the updates pass over it.
void GameWallPanel::HideAd(const Enterprise::GameWallOffer& offer) {
    if (const Ref<GameWallCell> cell = GetOfferCell(offer)) cell->Owner().SetActive(false);
}

void GameWallPanel::HandleGameWallOfferUpdated(const std::shared_ptr<Enterprise::GameWallOffer>& offer) {
    const Ref<GameWallCell> cell = offer ? GetOfferCell(*offer) : nullptr;
    if (cell && cell->Owner().IsActiveSelf()) cell->Refresh(offer, IsAdLabelOnGameWall, DownloadManager, Preferences);
}

void GameWallPanel::OnRewardConsumed() {
    for (const Ref<GameWallCell>& cell : _allInstantiatedCells)
        if (auto* reward = Engine::CastTo<GameWallCellReward>(cell.Get())) reward->ConsumeReward();
}

// Portrait

int GameWallPanelPortrait::DragThresholdPixels(int defaultPixels, float dpi) {
    // Grows with the screen's density but never falls below the default. From 10 pixels, 160 dpi
    // gives 160 * 10 / 62, cut to 25; 50 dpi gives 8, so 10 stands.
    return std::max(defaultPixels, static_cast<int>(dpi * static_cast<float>(defaultPixels) / DpiDivisor));
}

void GameWallPanelPortrait::Init(Engine::Camera* camera) {
    GameWallPanel::Init(camera);
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) return;
    // The engine measures the threshold in inches, the wall in pixels.
    const float dpi = std::max(Engine::Screen::Dpi(), 1.0f);
    // The original is kept in inches, exactly as read, so that OnDestroyed can restore it without
    // the rounding of the pixel value.
    _defaultDragThresholdInches = events->DragThreshold;
    _defaultPixelDragThreshold = static_cast<int>(std::lround(events->DragThreshold * dpi));
    events->DragThreshold = static_cast<float>(DragThresholdPixels(_defaultPixelDragThreshold, dpi)) / dpi;
    _changedThreshold = true;
}

void GameWallPanelPortrait::OnDestroyed() {
    // Without an event system at Init nothing was saved, and restoring would write a threshold of
    // 0.
    if (_changedThreshold)
        if (Engine::EventSystem* events = Engine::EventSystem::Current())
            events->DragThreshold = _defaultDragThresholdInches;
    GameWallPanel::OnDestroyed();
}

float GameWallPanelPortrait::ScrollPositionNormalized() const {
    return ScrollRect ? ScrollRect->VerticalNormalizedPosition() : GameWallPanel::ScrollPositionNormalized();
}

void GameWallPanelPortrait::SetScrollPositionNormalized(float position) {
    // Both values are written, so the base's copy holds the last position set if there is no
    // scroll view to ask.
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(position);
    GameWallPanel::SetScrollPositionNormalized(position);
}

// Numbers the cells row by row, with the row in x and the column in y: offer 7 gets row 2, column
// 1. Numbering starts from 0 at each call and earlier cells stay, so a rebuild needs ClearContent
// first.
void GameWallPanelPortrait::AddPages(const std::vector<std::shared_ptr<Enterprise::GameWallOffer>>& offers) {
    for (int n = 0; n < static_cast<int>(offers.size()); ++n)
        CreateCell(offers[n], {n / NumItemsInRow, n % NumItemsInRow});
}

void GameWallPanelPortrait::CreateCell(const std::shared_ptr<Enterprise::GameWallOffer>& offer, Vector2Int index) {
    const Ref<GameWallCell> cell = InstantiateCell(*offer, *Content);
    // Named after its offer, so that each tile can be told apart.
    cell->Owner().Name = offer->Id();
    Engine::Transform& transform = cell->Owner().GetTransform();
    const Vector3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, 0});
    // Looks up the panel's handler when a picture is asked for, so one assigned after the cell was
    // made still works. It holds a bare pointer to the panel, which must outlive the cell's
    // requests. This and the reward's helper are set before Init so that they are in place when it
    // runs.
    cell->ImageHandler = [this](const std::string& id) { return ImageHandler ? ImageHandler(id) : nullptr; };
    if (auto* reward = Engine::CastTo<GameWallCellReward>(cell.Get())) reward->GameWallHelper = GameWallHelper;
    cell->Init(offer, IsAdLabelOnGameWall, DownloadManager, Preferences, index, GameWallCamera);
    _allInstantiatedCells.push_back(cell);
}

void GameWallPanelPortrait::FitContent() {
    const float contentWidth = Content->Width();
    // A width of zero would make the division below meaningless, so the scale is left alone until
    // there is one.
    if (contentWidth <= 0) return;
    const float scale = Panel->Width() / contentWidth;
    // Called on each update, so the transform is touched only when the scale changes. A panel 900
    // wide over content 1200 wide gives 0.75; the starting value of 0 lets the first real scale
    // through.
    if (scale == _panelScale) return;
    Content->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    _panelScale = scale;
}

void GameWallPanelPortrait::OnUpdate() {
    FitContent();
    for (const Ref<GameWallCell>& cell : _allInstantiatedCells)
        if (cell && cell->Owner().IsActiveInHierarchy()) cell->OnUpdate();
}

} // namespace Korvalen::Brisklane
