#pragma once

#include "engine/core/Dep.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class InfiniteSaveMeIAPManager;

/// The small offer of unlimited continues, below the save-me dialog.
class InfiniteSaveMeIAPController : public Engine::Component {
public:
    Ref<Engine::SceneObject> Holder;
    Ref<Engine::Text> PriceText;
    Ref<Engine::SceneObject> RemoveAdsHolder;
    Ref<Engine::SceneObject> NoAdsIconROW;
    Ref<Engine::SceneObject> NoAdsIconCN;
    Ref<Engine::SceneObject> PurchaseConformationPopup;
    /// These show a buyer the button that continues.
    Ref<Engine::Transform> TutorialHandLocation;
    Ref<Engine::SceneObject> TutorialDarkBackground;
    Ref<Engine::SceneObject> TutorialVFX;
    /// Handed in by the save-me dialog with each crash's data.
    Dep<InfiniteSaveMeIAPManager> Offers;

    void Init();
    bool CanShow() const;
    bool IsBought() const;
    std::shared_ptr<Enterprise::PurchasePack> SaveMeInfinitePurchasePack() const;
    void TryToShow() { CanShow() ? Show() : Hide(); }
    void Show();
    void Hide();
    /// After the purchase's reward dialog: points at the button that continues.
    void ClosePurchaseConformationPopup();
    /// That button has been pressed.
    void InfiniteSaveMeIAPBought();

private:
    InfiniteSaveMeIAPManager& Manager() const;
};

} // namespace Korvalen::Brisklane
