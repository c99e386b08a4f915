#pragma once

#include "ui/promo/GameWallCell.h"

#include <vector>

namespace Korvalen::Engine {
class RectTransform;
class ScrollRect;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// A built-in game's picture, by its offer id.
struct GameWallNamedImageData {
    std::string Id;
    Engine::Sprite* Texture = nullptr;
};

/// Whether a canvas element's pivot lies on the screen, `horizontalMargin` and `verticalMargin` pixels in from its
/// edges.
namespace RendererExtensions {
bool IsVisible(const Engine::RectTransform& rect, const Engine::Camera* camera, int horizontalMargin,
               int verticalMargin);
}

/// The game wall's tiles in a scroll view: it makes a cell for each offer, loads their icons, reports each cell that
/// comes into view, and refreshes or hides single cells. This base lays out nothing.
class GameWallPanel : public Engine::UiBehaviour {
public:
    Ref<Engine::RectTransform> Panel;
    Ref<Engine::RectTransform> Content;
    Ref<Engine::ScrollRect> ScrollRect;
    Ref<GameWallCellApp> GameWallCellAppTemplate;
    Ref<GameWallCellAd> GameWallCellAdTemplate;
    Ref<GameWallCellCrossPromo> GameWallCellCrossPromoTemplate;
    Ref<GameWallCellMiniGame> GameWallCellMiniGameTemplate;
    Ref<GameWallCellReward> GameWallCellRewardTemplate;
    Ref<GameWallCell> GameWallCellHubTemplate;
    /// The gallery's tile; the wall shows one when the configuration turns the gallery on.
    Ref<GameWallCell> GameWallCellVideoGalleryTemplate;

    bool IsAdLabelOnGameWall = false;
    Engine::Camera* GameWallCamera = nullptr;
    /// In pixels, when the panel was set up.
    static int& ScreenWidth();
    static int& ScreenHeight();
    GameWallEvents::CellImpressionHandler ImpressionHandler;
    GameWallEvents::CellGetImageHandler ImageHandler;
    Enterprise::IDownloadManager* DownloadManager = nullptr;
    Enterprise::IPreferences* Preferences = nullptr;
    BrskGameWallHelper* GameWallHelper = nullptr;

    /// From 0 to 1.
    virtual float ScrollPositionNormalized() const { return _scrollPositionNormalized; }
    virtual void SetScrollPositionNormalized(float position) { _scrollPositionNormalized = position; }
    virtual void Init(Engine::Camera* camera);
    virtual void OnUpdate() {}
    virtual void OnStart() { CheckCellVisibility(); }
    virtual void FitContent() {}
    virtual void AddPages(const std::vector<std::shared_ptr<Enterprise::GameWallOffer>>& offers) {}

    void CheckCellVisibility();
    void ClearContent();
    void ResumeState();
    Ref<GameWallCell> InstantiateCell(const Enterprise::GameWallOffer& offer, Engine::RectTransform& container);
    Ref<GameWallCell> GetOfferCell(const Enterprise::GameWallOffer& offer) const;
    void HideAd(const Enterprise::GameWallOffer& offer);
    void HandleGameWallOfferUpdated(const std::shared_ptr<Enterprise::GameWallOffer>& offer);
    /// Wherever the reward's cell stands, it starts its wait.
    void OnRewardConsumed();

    const std::vector<Ref<GameWallCell>>& AllInstantiatedCells() const { return _allInstantiatedCells; }

protected:
    std::vector<Ref<GameWallCell>> _allInstantiatedCells;

private:
    float _scrollPositionNormalized = 1;
};

/// Three cells a row, scrolling up and down.
class GameWallPanelPortrait : public GameWallPanel {
public:
    static constexpr int NumItemsInRow = 3;
    static constexpr int DpiDivisor = 62;

    float ScrollPositionNormalized() const override;
    void SetScrollPositionNormalized(float position) override;
    void Init(Engine::Camera* camera) override;
    void AddPages(const std::vector<std::shared_ptr<Enterprise::GameWallOffer>>& offers) override;
    void FitContent() override;
    void OnUpdate() override;
    void CreateCell(const std::shared_ptr<Enterprise::GameWallOffer>& offer, Vector2Int index);

    /// The drag threshold for a screen of this many dots per inch, from the default one, in pixels.
    static int DragThresholdPixels(int defaultPixels, float dpi);

protected:
    void OnDestroyed() override;

private:
    int _defaultPixelDragThreshold = 0;
    float _defaultDragThresholdInches = 0;
    float _panelScale = 0;
    bool _changedThreshold = false;
};

} // namespace Korvalen::Brisklane
