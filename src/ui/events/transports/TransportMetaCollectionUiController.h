#pragma once

#include "engine/core/math/Curve.h"
#include "flow/GameAction.h"
#include "ui/events/transports/TransportMetaCollectionScrollerController.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <set>

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class CurrencyBarController;
class CurrencyState;
class GameActionButtonPlus;
class KvProgressBar;
class Localizer;
class TransportMetaCollectionLogicController;
class TransportMetaCollectionUiController;

/// The collection's buy button: a price and its currency.
class TransportMetaCollectionBuyButtonController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> Button;
    Ref<Engine::Text> PriceText;
    Ref<AtlasImage> CurrencyImage;

    void SetActive(bool active);
    void Init(GameAction action, const std::shared_ptr<TransportConfig>& transport);
    void SetPrice(int price);
    void SetCurrency(const std::string& currencyId);
};

/// One segment of the video bar, and the divider after it.
class TransportMetaCollectionWatchMultipleVideosButtonSection : public Engine::Component {
public:
    Ref<Engine::SceneObject> SeparatorImage;

    void SetActive(bool active);
    void SetSeparatorActive(bool active);
};

/// The button of a transport that several videos unlock: a bar of one segment per video, filled by those watched.
class TransportMetaCollectionMultipleVideosButtonController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> Button;
    Ref<KvProgressBar> ProgressBar;
    /// As many as the most videos that a transport may need.
    std::vector<Ref<TransportMetaCollectionWatchMultipleVideosButtonSection>> SectionsControllers;
    /// Over the animation's time, from 0 to 1.
    Engine::Curve SectionFillUpdateAnimationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float SectionFillUpdateAnimationDuration = 0.4f;

    void SetActive(bool active);
    /// Throws when there are fewer sections than `totalVideos`.
    void Init(GameAction action, const std::shared_ptr<TransportConfig>& transport, int watchedVideos, int totalVideos);
    void SetProgressBarValue(int watched);
    void SetSections();
    void StartProgressBarAnimation(int newUnlockedSection);
    void UpdateProgressBarAnimation();
    void EndProgressBarAnimation();
    bool IsUpdateAnimationPlaying() const { return _isUpdateAnimationPlaying; }
    const std::vector<Ref<TransportMetaCollectionWatchMultipleVideosButtonSection>>& ActiveSections() const {
        return _activeSectionsControllers;
    }

protected:
    void OnFrame() override { UpdateProgressBarAnimation(); }

private:
    void ResetSections();

    int _lastUnlockedSection = 0;
    int _totalSections = 0;
    int _newUnlockedSection = 0;
    std::vector<Ref<TransportMetaCollectionWatchMultipleVideosButtonSection>> _activeSectionsControllers;
    bool _isUpdateAnimationPlaying = false;
    float _updateAnimationTime = 0;
    float _updateAnimationStartValue = 0;
    float _updateAnimationAddedValue = 0;
};

/// A tab of one type of transport; the screen lights the tab of the rows in view.
class TransportMetaCollectionTransportTabController : public Engine::Component {
public:
    Ref<Engine::SceneObject> ActivePanel;
    Ref<Engine::SceneObject> InactivePanel;
    Brisklane::TransportType TransportType{};

    void SetActive(bool isActive);
};

/// The collection's screen: the previewed transport's title and live picture, the currency bar, the tabs, the list,
/// and the one button that fits the previewed transport. It decides nothing; the state answers its actions.
class TransportMetaCollectionUiController : public Engine::Component {
public:
    Ref<Localizer> TitleText;
    Ref<Brisklane::CurrencyBarController> CurrencyBarController;
    Ref<Engine::Image> SelectedTransportImage;
    Ref<Engine::SceneObject> SelectedPanel;
    Ref<GameActionButtonPlus> SelectButton;
    Ref<TransportMetaCollectionBuyButtonController> BuyButton;
    Ref<GameActionButtonPlus> WatchAdButton;
    Ref<Engine::SceneObject> LockedButton;
    Ref<Localizer> LockedButtonText;
    Ref<TransportMetaCollectionMultipleVideosButtonController> WatchMultipleAdsButton;
    std::vector<Ref<TransportMetaCollectionTransportTabController>> Tabs;
    Ref<TransportMetaCollectionScrollerController> Scroller;
    Ref<GameActionButtonPlus> ObstacleArenaButton;
    Ref<Localizer> ObstacleArenaLocalizer;

    /// The transports that the arena's tournament awards.
    std::set<std::string, std::less<>> ObstacleArenaRewardableTransportations;
    bool IsObstacleArenaActive = false;

    void Init(const std::vector<std::shared_ptr<TransportConfig>>& transports, const TransportIcons& transportIconsById,
              const std::shared_ptr<TransportConfig>& selectedTransport,
              std::shared_ptr<Engine::Texture> selectedTransportTexture,
              std::set<std::string, std::less<>> obstacleArenaRewardableTransportations, bool isObstacleArenaActive);
    void DeInit();
    void OnUpdate();
    void TryScrollToFirstRowOfType(TransportType type);
    void TryToScrollToTransportImmediately(const TransportConfig& transport);
    /// Marks it as the previewed one in every row.
    void SelectTransportCell(const std::shared_ptr<TransportConfig>& transport, int watchedVideos);
    void Refresh(const std::shared_ptr<TransportConfig>& transport, int watchedVideos);
    void SetTitle(const TransportConfig& transport);
    void ShowAppropriateButton(const std::shared_ptr<TransportConfig>& transport, int watchedVideos);
    void RefreshCurrencyBar(const CurrencyState& state);
    void SetTabActive(TransportType type);
    void HideAllButtons();
    static bool IsFreeTransport(const TransportConfig& transport) { return transport.Price < 1; }

private:
    void OnCurrentlyViewedRowChanged(std::shared_ptr<TransportMetaCollectionTransportRowData> row);

    std::shared_ptr<Engine::Sprite> _selectedTransportSprite;
};

/// The root of the collection's screen, which its state drives.
class TransportMetaCollectionController : public DynamicStateControllerUiBehaviour {
public:
    Ref<TransportMetaCollectionLogicController> LogicController;
    Ref<TransportMetaCollectionUiController> UiController;

    void OnUpdate() override;

protected:
    /// The rig left the screen when it started, so it goes with it.
    void OnDestroyed() override;
};

} // namespace Korvalen::Brisklane
