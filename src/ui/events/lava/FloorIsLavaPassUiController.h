#pragma once

#include "ui/toolkit/lists/RecyclingList.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <memory>
#include <vector>

namespace Korvalen::Engine {
class Image;
class Material;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class GameActionButtonPlus;
class Localizer;
class RichText;
struct FloorIsLavaMilestone;
struct FloorIsLavaThemeConfig;

enum class FloorIsLavaPassRowType { Overview, NewCharacter, ExtraRewards, PremiumRewards };

struct FloorIsLavaPassCellData {
    explicit FloorIsLavaPassCellData(FloorIsLavaPassRowType type) : Type(type) {}
    virtual ~FloorIsLavaPassCellData() = default;
    FloorIsLavaPassRowType Type;
};

struct FloorIsLavaPassOverviewCellData : FloorIsLavaPassCellData {
    FloorIsLavaPassOverviewCellData() : FloorIsLavaPassCellData(FloorIsLavaPassRowType::Overview) {}
    std::shared_ptr<Enterprise::PurchasePack> LavaPassPurchasePack;
    bool CanBuyForHardCurrency = false;
    int HardCurrencyPrice = 0;
    bool CanShowAds = false;
    bool EventOver = false;
    std::shared_ptr<FloorIsLavaMilestone> EndMilestone;
    const FloorIsLavaThemeConfig* ThemeConfig = nullptr;
};

struct FloorIsLavaNewCharacterCellData : FloorIsLavaPassCellData {
    FloorIsLavaNewCharacterCellData() : FloorIsLavaPassCellData(FloorIsLavaPassRowType::NewCharacter) {}
    std::shared_ptr<FloorIsLavaMilestone> EndMilestone;
    const FloorIsLavaThemeConfig* ThemeConfig = nullptr;
};

struct FloorIsLavaPassExtraRewardsCellData : FloorIsLavaPassCellData {
    FloorIsLavaPassExtraRewardsCellData() : FloorIsLavaPassCellData(FloorIsLavaPassRowType::ExtraRewards) {}
    int MilestonesAmount = 0;
};

struct FloorIsLavaPassPremiumRewardsCellData : FloorIsLavaPassCellData {
    FloorIsLavaPassPremiumRewardsCellData() : FloorIsLavaPassCellData(FloorIsLavaPassRowType::PremiumRewards) {}
    bool ShouldShowX2Image = false;
    bool ShouldShowNoAdsImage = false;
};

/// The pass's buy button: the store's price, or a price in dynamite with its icon, or switched off while the store
/// does not sell it or once the event is over. Shared by the pass screen and the event's choice of character.
class FloorIsLavaPassActivateButtonController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> BuyLavaPassButton;
    Ref<Engine::Text> LavaPassPrice;
    Ref<RichText> LavaPassHardCurrencyPrice;
    Ref<Engine::SceneObject> EnabledPanel;
    Ref<Engine::SceneObject> DisabledPanel;
    /// Says why the button is off.
    Ref<Localizer> DisabledLabel;

    void UpdateActivateButton(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency,
                              int price);
    void EnableButton(bool hardCurrency);
    void DisableButton(bool eventOver = false);
};

class FloorIsLavaPassCellController : public RecyclingCellView {
public:
    virtual void SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) { _data = data; }

protected:
    std::shared_ptr<FloorIsLavaPassCellData> _data;
};

class FloorIsLavaPassOverviewCellController : public FloorIsLavaPassCellController {
public:
    Ref<FloorIsLavaPassActivateButtonController> ActivateLavaPassButton;
    Ref<AtlasImage> ActivateLavaPassButtonTokenImage;
    Ref<Engine::RectTransform> RewardsPanel;
    Ref<Engine::SceneObject> NoAdsPanel;
    Ref<AtlasImage> LastMilestoneRewardImage;
    Engine::Material* RewardSimpleImageMaterial = nullptr;
    float RewardsPanelCanShowAdsWidth = 0;
    float RewardsPanelCannotShowAdsWidth = 0;

    /// Throws for a record of another row.
    void SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) override;
    void UpdateActivateButton(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency,
                              int price);
    void SetNoAdsPanelActive(bool active);
};

class FloorIsLavaPassNewCharacterCellController : public FloorIsLavaPassCellController {
public:
    Ref<AtlasImage> LastMilestoneRewardImage;
    Engine::Material* RewardSimpleImageMaterial = nullptr;
    Ref<Localizer> SectionText;

    /// Throws for a record of another row.
    void SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) override;
};

class FloorIsLavaPassExtraRewardsCellController : public FloorIsLavaPassCellController {
public:
    Ref<Localizer> Text;
    /// Takes the number of milestones.
    std::string TextLocalisationKey;

    void SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) override;
    void Init();
};

class FloorIsLavaPassPremiumRewardsCellController : public FloorIsLavaPassCellController {
public:
    std::vector<Ref<Engine::SceneObject>> X2Images;
    std::vector<Ref<Engine::SceneObject>> RowItems;
    std::vector<Ref<Engine::SceneObject>> CnItems;
    Ref<Engine::SceneObject> NoAdsPanel;

    void SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) override;
    void SetX2ImagesActive(bool active);
    void SetNoAdsPanelActive(bool active);
    void ShowItemsBasedOnLanguage(bool chinese);
};

/// The four rows of the pass screen, which is its own source.
class FloorIsLavaPassScrollerController : public RecyclingList, public IRecyclingListSource {
public:
    /// The pass always adds this many milestones on the screen.
    static constexpr int ExtraMilestonesShown = 5;

    /// By row type.
    std::vector<Ref<FloorIsLavaPassCellController>> CellViewTemplates;
    bool ShouldShowNoAdsImage = false;

    void Init(bool shouldShowNoAdsImage);
    void SetData(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool shouldShowX2Image,
                 bool canBuyForHardCurrency, int hardCurrencyPrice, std::shared_ptr<FloorIsLavaMilestone> endMilestone,
                 const FloorIsLavaThemeConfig* theme);
    void TryUpdateOverviewCell(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency,
                               int price);
    /// Turns the buy button off for good, saying that the event is over.
    void ShowEventOver();
    int GetRowIndexByType(FloorIsLavaPassRowType type) const;
    const std::vector<std::shared_ptr<FloorIsLavaPassCellData>>& Data() const { return _data; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

private:
    std::vector<std::shared_ptr<FloorIsLavaPassCellData>> _data;
};

/// The screen that sells the lava pass. It decides nothing: the pass state fills it and answers Close and Buy.
class FloorIsLavaPassUiController : public DynamicStateControllerUiBehaviour {
public:
    Ref<GameActionButtonPlus> CloseButton;
    Ref<Localizer> TitleText;
    Ref<Engine::Image> BackgroundImage;
    Ref<FloorIsLavaPassScrollerController> Scroller;

    void Init(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool shouldShowX2Image, bool canBuyForHardCurrency,
              int hardCurrencyPrice, bool canShowAds, std::shared_ptr<FloorIsLavaMilestone> endMilestone,
              const FloorIsLavaThemeConfig* theme);
    void TryUpdateOverviewCell(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency,
                               int price);
    /// Turns the buy button off for good, saying that the event is over.
    void ShowEventOver();
    virtual void ApplyTheme(const FloorIsLavaThemeConfig* theme);
};

} // namespace Korvalen::Brisklane
