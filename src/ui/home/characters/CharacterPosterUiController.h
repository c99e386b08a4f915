#pragma once

#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

#include <memory>

namespace Korvalen::Engine {
class Image;
class Outline;
class OutsideText;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CachedSprite;
class CharacterManager;
class Localizer;

/// A screen that presents one character by its picture and name. It owns the picture.
class CharacterPosterUiController : public DynamicStateControllerUiBehaviour {
public:
    Ref<Engine::Image> BackgroundImage;
    Ref<Localizer> CharacterName;
    Ref<Engine::Outline> CharacterNameOutline;

    void SetupUi(const std::string& characterId, const CharacterManager& characters);

protected:
    void OnDestroyed() override;

private:
    std::shared_ptr<CachedSprite> _backgroundSprite;
};

/// Presents a character that has just been bought.
class TryCharacterUiController : public CharacterPosterUiController {};

/// Offers a character for money, for a video, or for either.
class PurchaseCharacterUiController : public CharacterPosterUiController {
public:
    Ref<Engine::Text> PriceText, PriceText2;
    /// The first stands beside the video button, the second alone.
    Ref<Engine::SceneObject> BuyButton, BuyButton2;
    Ref<Engine::SceneObject> WatchAdButton, TryButton;

    void SetOffer(const Engine::OutsideText& price, bool forRent, bool forRentAndBuy);
    void SwapToTryButton() { SetActiveButtons(TryButton); }

private:
    void SetActiveButtons(const Ref<Engine::SceneObject>& first, const Ref<Engine::SceneObject>& second = nullptr);
};

} // namespace Korvalen::Brisklane
