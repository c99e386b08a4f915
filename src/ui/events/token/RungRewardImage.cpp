/*
 * Switches between three sources of a reward picture by activating and deactivating the objects
 * that own them, and keeps the chosen one in `_activeImage`. Alpha changes act on that choice, so
 * `SetRungImage` has to come before `SetIconAlpha`, and `DisableImage` drops the choice again.
 */
#include "ui/events/token/RungRewardImage.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(CurrencyIcon) {
    FIELD(CurrencyType);
    FIELD(Image);
    type.Shorthand({"CurrencyType", "Image"});
}

DESCRIBE(RewardTypeSize) {
    FIELD(Type);
    FIELD(Size);
    FIELD(Position);
    type.Shorthand({"Type", "Size", "Position"});
}

DESCRIBE(RungRewardImage, Engine::Component) {
    REQUIRED(MainIcon);
    FIELD(LuckyCardsIcon);
    FIELD(LocalIcons);
    FIELD(RewardTypeSizes);
}

void RungRewardImage::SetRungImage(Engine::Sprite* rungImage, CurrencyType currencyType, RewardType rewardType) {
    // Cleared first, so that the check at the end sees what this call chose and not a picture left
    // from the call before.
    _activeImage = nullptr;
    if (rungImage) {
        if (LuckyCardsIcon) LuckyCardsIcon->Owner().SetActive(false);
        for (const CurrencyIcon& icon : LocalIcons) icon.Image->Owner().SetActive(false);
        MainIcon->Owner().SetActive(true);
        MainIcon->SetSprite(rungImage);
        SetCreativeIconSize(rewardType);
        _activeImage = MainIcon;
        return;
    }

    MainIcon->Owner().SetActive(false);
    for (const CurrencyIcon& icon : LocalIcons) {
        // The loop goes on after a match because it also has to switch off the icons of the other
        // currencies.
        const bool matches = icon.CurrencyType == currencyType;
        icon.Image->Owner().SetActive(matches);
        if (matches) _activeImage = icon.Image;
    }
    if (_activeImage) {
        if (LuckyCardsIcon) LuckyCardsIcon->Owner().SetActive(false);
        return;
    }
    // Reached only when no currency matched: a lucky cards reward whose currency has a local icon
    // shows that icon instead.
    if (rewardType == RewardType::LuckyCards && LuckyCardsIcon) {
        LuckyCardsIcon->Owner().SetActive(true);
        _activeImage = LuckyCardsIcon;
    }
    if (!_activeImage) throw Engine::InvalidOperationError("No rung reward image found!");
}

void RungRewardImage::SetCreativeIconSize(RewardType rewardType) {
    // A reward type without an entry leaves the position and size as they are.
    for (const RewardTypeSize& entry : RewardTypeSizes) {
        if (entry.Type != rewardType) continue;
        MainIcon->RectTransform().SetAnchoredPosition(entry.Position);
        MainIcon->RectTransform().SetSize(entry.Size);
    }
}

void RungRewardImage::SetIconAlpha(float alpha) {
    Engine::Image& image = Need(_activeImage);
    Color color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}

void RungRewardImage::DisableImage() {
    _activeImage = nullptr;
    MainIcon->Owner().SetActive(false);
    if (LuckyCardsIcon) LuckyCardsIcon->Owner().SetActive(false);
    for (const CurrencyIcon& icon : LocalIcons) icon.Image->Owner().SetActive(false);
}

} // namespace Korvalen::Brisklane
