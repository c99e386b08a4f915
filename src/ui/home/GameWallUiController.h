#pragma once

#include "ui/promo/GameWallPanel.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Enterprise {
class CrossPromoManager;
}

namespace Korvalen::Brisklane {

class GameActionButton;

/// The game wall's screen: it makes the panel for the screen's orientation, fills it with the wall's offers, passes
/// on impressions and keeps the scroll position across reloads and pauses. Multi-touch is off while it is open.
class GameWallUiController : public DynamicStateControllerUiBehaviour {
public:
    enum class Orientation { Portrait, Landscape, Adjustable };

    Orientation PanelOrientation = Orientation::Portrait;
    Ref<Engine::RectTransform> Container;
    Ref<GameWallPanel> PortraitPanel;
    Ref<GameWallPanel> LandscapePanel;
    std::vector<GameWallNamedImageData> MiniGameSpriteResources;
    Ref<GameActionButton> CloseButton;

    /// Given by the state before `OnStart`.
    Enterprise::CrossPromoManager* CrossPromoManager = nullptr;
    Enterprise::IDownloadManager* DownloadManager = nullptr;
    Enterprise::IPreferences* Preferences = nullptr;
    BrskGameWallHelper* GameWallHelper = nullptr;

    void OnStart();
    void HideAd(const Enterprise::GameWallOffer& offer);
    void ReloadOffers();
    void RewardConsumed();
    void HandleGameWallOfferUpdated(const std::shared_ptr<Enterprise::GameWallOffer>& offer);
    void OnCellImpression(const Enterprise::PromoOfferEventData& data);
    Engine::Sprite* GetMiniGameTexture(const std::string& id) const;
    void EnterState() { InstantiateGameWallPanel(); }
    void ExitState();
    void ResumeState();
    void OnUpdate() override;
    /// The tiles are in sight only once the screen has slid in.
    void OnEnterAnimationFinished() override;

    Ref<GameWallPanel> Panel() const { return _gwPanelInstance; }

protected:
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    void InstantiateGameWallPanel();
    void SetContent();

    std::optional<bool> _screenIsPortrait;
    float _lastScrollPositionNormalized = 1;
    Ref<GameWallPanel> _gwPanelInstance;
    bool _previousStateMultiTouchValue = true;
    bool _started = false;
};

} // namespace Korvalen::Brisklane
