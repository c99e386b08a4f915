#pragma once

#include "data/common/CurrencyType.h"
#include "ui/shop/dialogs/BuyOfferDialogControllers.h"
#include "ui/toolkit/screens/DialogController.h"

#include <memory>
#include <vector>

namespace Korvalen::Engine {
class Image;
class Material;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class DialogActionButton;
class Localizer;
struct FloorIsLavaReward;
struct FloorIsLavaThemeConfig;
struct Reward;

/// The prizes an ended event paid: lucky cards first, then one panel for each currency in a fixed order of worth.
/// Surplus prizes are counted in the text but get no panel.
class FloorIsLavaEventFinishedDialogController : public DialogController {
public:
    static constexpr const char* UnclaimedRewardsTextLocalizationKey = "lava.escape-claim.rewards";

    Ref<DialogActionButton> ClaimAllButton;
    Ref<DialogActionButton> BackgroundButton;
    Ref<Localizer> UnclaimedRewardsText;
    Ref<Localizer> TitleText;
    /// Parallel by index; the panels start hidden.
    std::vector<Ref<Engine::SceneObject>> RewardPanels;
    std::vector<Ref<AtlasImage>> RewardImages;
    std::vector<Ref<Engine::Text>> RewardAmountTexts;
    Engine::Material* SimpleImageMaterial = nullptr;

    static const std::vector<CurrencyType>& CurrencyDisplayPriorities();

    void SetupUi(const std::vector<std::shared_ptr<FloorIsLavaReward>>& rewards);
    void ApplyTheme(const FloorIsLavaThemeConfig& theme);

protected:
    void OnCreated() override;

private:
    void FillPanel(int index, const Reward& reward);
};

class FloorIsLavaPassUnlockedDialogController : public DialogController {
public:
    Ref<DialogActionButton> BackgroundButton;
    Ref<Engine::SceneObject> NoAdsPanel;
    Ref<Localizer> TitleText;
    Ref<AtlasImage> RewardImage;
    Engine::Material* RewardSimpleImageMaterial = nullptr;

    void SetRewardImage(const Reward& reward);
    void SetNoAdsPanelActive(bool active);
    void ApplyTheme(const FloorIsLavaThemeConfig& theme);

protected:
    void OnCreated() override;
};

/// Sells the event's pass, under the title of the event's theme.
class BuyOfferLavaPassDialogController : public BuyOfferDialogController {
public:
    Ref<Localizer> Title;
    Ref<Engine::Image> RewardImage;

    void ApplyTheme(const FloorIsLavaThemeConfig& theme);
    /// None leaves the template's picture.
    void SetRewardPicture(Engine::Sprite* picture);
};

} // namespace Korvalen::Brisklane
