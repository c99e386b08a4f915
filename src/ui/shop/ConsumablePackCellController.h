#pragma once

#include "ui/toolkit/lists/AbstractCellController.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AtlasList;
class GameActionButton;

enum class ConsumablePackStyle { Regular, ObstacleArena };

/// One look of a pack's card.
class ConsumablePackStyleController : public Engine::Component {
public:
    static constexpr Vector2 DefaultPackIconSize{256};

    ConsumablePackStyle Style = ConsumablePackStyle::Regular;
    Ref<Engine::Text> AmountText;
    Ref<Engine::Text> PriceText;
    Ref<Engine::SceneObject> WatchVideoText;
    Ref<Engine::Image> Icon;
    /// These two are optional.
    Ref<Engine::Text> DiscountPercentageText;
    Ref<Engine::Text> PreviousPriceText;

    void Show(const Enterprise::PurchasePack& pack, Engine::Sprite* picture, bool isForVideo);

private:
    void PlaceIcon(Engine::Sprite* picture);
};

/// The card of one currency pack.
class ConsumablePackController : public BrskCellController {
public:
    Ref<GameActionButton> BuyButton;
    Ref<Brisklane::AtlasList> AtlasList;
    std::vector<Ref<ConsumablePackStyleController>> StylesControllers;

    void Populate(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool isForVideo);

private:
    ConsumablePackStyleController& SelectStyle(ConsumablePackStyle style);
};

/// A row of packs. Each place has one card for a regular pack and one for a discounted pack.
class ConsumablePackCellController : public BrskCellController {
public:
    std::vector<Ref<ConsumablePackController>> ConsumablePacks;
    std::vector<Ref<ConsumablePackController>> DiscountedConsumablePacks;

    void UpdateCell(const CellData& data) override;
};

/// Pops the parts of a cell in one after another.
void PlayInnerIntros(const BrskCellData& data, const std::vector<Ref<BrskCellController>>& parts);

} // namespace Korvalen::Brisklane
