/*
 * Declares the screen in front of the character carousel: a component that passes on animation key
 * frames as events, a swipe controller, and the controller that shows the buttons, prices and
 * powers of the character in the middle. The state fills the public character fields and then
 * calls for a refresh, whose helpers read those fields. The same controller runs a three-stage
 * tutorial and keeps the current stage in one private field, which the state can query.
 */
#pragma once

#include "data/collection/CharacterData.h"
#include "data/collection/CharacterPowerUpgradeGroup.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "flow/states/StateControllerBehaviour.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "ui/toolkit/input/ScreenSwipeController.h"

#include <functional>
#include <optional>

namespace Korvalen::Engine {
// Forward declarations are enough here, since this header only names these types through Ref or a
// pointer. A source file that uses their members has to include their headers.
class Animator;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class BrskVideoClipManager;
class BuilderCameraController;
class CharacterInstance;
class CharacterManager;
class CharacterSelectionManager;
class CurrencyBarController;
class FloorIsLavaThemeConfig;
class GameActionButton;
class InfiniteSaveMeIAPManager;
class Localizer;
class RentManager;
class SharedEventsManager;

// A scoped enum can be declared without its enumerators, because its underlying type is int unless
// stated. The definition has to keep int, or the two declarations conflict.
enum class ArrowNotificationPlacement;
struct RentTimer;

// The stages are listed in the order in which the tutorial passes through them.
enum class CharacterSelectionTutorialStage { PowerupUpgrade, ChangeSelection, Exit };

/// Turns the key frames of the character screen's animations into events.
class CharacterSelectionAnimationController : public Engine::Component {
public:
    // Nothing is stored when these are raised, so a listener that subscribes after a key frame has
    // passed does not learn of it from this class.
    Event<> OpenAnimationStartedHandler, OpenAnimationBackgroundHandler, OpenAnimationFinishedHandler;
    Event<> CloseAnimationStartedHandler, CloseAnimationBackgroundHandler, CloseAnimationFinishedHandler;
    // The names differ from those of the raising methods: CustomizationPanelOpened raises
    // OpenCustomizationHandler, and CustomizationPanelClosed raises CloseCustomizationHandler.
    Event<> OpenCustomizationHandler, CloseCustomizationHandler;

    void OpenAnimationStarted() { OpenAnimationStartedHandler.Raise(); }
    void OpenAnimationBackground() { OpenAnimationBackgroundHandler.Raise(); }
    void OpenAnimationFinished() { OpenAnimationFinishedHandler.Raise(); }
    void CloseAnimationStarted() { CloseAnimationStartedHandler.Raise(); }
    void CloseAnimationBackground() { CloseAnimationBackgroundHandler.Raise(); }
    void CloseAnimationFinished() { CloseAnimationFinishedHandler.Raise(); }
    void CustomizationPanelOpened() { OpenCustomizationHandler.Raise(); }
    void CustomizationPanelClosed() { CloseCustomizationHandler.Raise(); }
};

/// Browses the carousel by swipes, and by taps on the two neighbours.
class CharacterScreenSwipeController : public ScreenSwipeController {
public:
    Ref<Engine::Camera> UICamera;
    Ref<Engine::RectTransform> LeftButton, RightButton;

protected:
    void DidPressButton(Engine::PointerEvent& event) override;
};

/// The screen in front of the carousel: the middle character's name, the way to get it, and its powers.
class CharacterSelectionUiController : public StateControllerUiBehaviour {
public:
    using Part = Ref<Engine::SceneObject>;
    using DimLayers = std::vector<Ref<Engine::CanvasGroup>>;

    // Groups the services the screen depends on, so that Init takes them as one argument and the
    // controller can hold them in one member.
    struct Managers {
        Dep<CharacterSelectionManager> Carousel;
        Dep<CharacterManager> Characters;
        Dep<BrskCurrencyManager> Currencies;
        Dep<InfiniteSaveMeIAPManager> InfiniteSaveMe;
        Dep<RentManager> Rents;
        Dep<BrskVideoClipManager> Videos;
        Dep<BrskGameStateManager> States;
        Dep<SharedEventsManager> Events;
    };

    /// The ways to get a locked character that features add.
    struct SpecialOffers {
        // All offers start as false, so a caller sets just those that apply, and a
        // default-constructed value means no special offer.
        bool DinoBundle = false;
        bool LavaPass = false;
        bool ObstacleArena = false;
    };

    // The member has the same name as its type, so within this class the type has to be written as
    // Engine::Animator.
    Ref<Engine::Animator> Animator;
    Ref<CharacterSelectionAnimationController> AnimationController;
    Ref<CharacterScreenSwipeController> SwipeController;
    Ref<CurrencyBarController> CurrencyBar;
    Ref<Localizer> CharacterNameLocalizer, FreeSaveMeLocalizer;
    Part FreeSaveMePanel;
    bool DisableFreeSaveMeOnPremiumCharacters = false;

    // Under the character. Content gives these buttons their actions.
    Part SelectedPanel, SelectButton, BuyWithCurrencyButton, BuyWithIapButton, BuyWithIapButton2, BuyWithTokensButton;
    Part LockedButton, SpinnerButton, RentButton, RentButton2, ObstacleArenaButton, BuyDinoBundleButton, LavaPassButton;
    Part BuyButtonDynamiteImage, BuyButtonGoldBarImage, DinoBundleSpinner, TimerPanelSelected, TimerPanelSelect;
    Ref<Engine::Text> BuyWithCurrencyButtonText, BuyWithIapButtonText, BuyWithIapButtonText2, TokensButtonText;
    Ref<Engine::Text> DinoBundlePrice, TimerSelectedText, TimerSelectText;
    Ref<Localizer> LockedButtonLocalizer, ObstacleArenaButtonLocalizer, LavaPassTitleText;
    Ref<Engine::Image> TokensButtonIconCreative, LockedTokenIconImage;
    Part PremiumRouletteEventPanel;
    Ref<Engine::Animator> PremiumRewardChestAnimator;

    // The arrows come in two sets because the space beside the button varies: a second button
    // needs more width. SwitchToButton deals with that case.
    Part LeftArrow, RightArrow, LeftArrowWide, RightArrowWide, LeftArrowNotification, RightArrowNotification;
    Part NewLeftCharacterBadge, NewRightCharacterBadge;

    Ref<GameActionButton> PowerPanelArrowButton;
    Ref<Engine::Image> PowerPanelArrowImage;
    Part PowerPanelArrowButtonArea, PowerPanelLockedCover;
    std::vector<CharacterPowerUpgradeGroup> PowerUpgradeGroups;

    // All three lists share the DimLayers type, so the same fading helpers can work on whichever
    // list they are given.
    DimLayers DimUpgradeTutorialList, DimSelectionTutorialList, DimTutorialList;
    Ref<Engine::Transform> UpgradeTutorialHandTarget, SelectionTutorialHandTarget, ExitButtonTransform;
    Ref<Engine::Animator> MagnetPulsateAnimator;

    // About the middle character; the state sets these before a refresh.
    const Brisklane::CharacterData* CharacterData = nullptr;
    // Empty until it is set, like the CharacterData pointer above, which is a plain pointer that
    // does not own its target.
    std::shared_ptr<Enterprise::PurchasePack> PurchasePack;
    /// In gold bars, for a character that is sold for those.
    int DynamitePrice = 0;
    bool IsForRent = false;
    bool IsForRentAndBuy = false;
    bool TokenDealCharacter = false;
    CharacterSelectionEntry EntryMode = CharacterSelectionEntry::Idle;
    bool ShouldSendShowVideoUpgradeAnalytics = false;

    /// The close animation has finished.
    Event<> ChangeStateCalledHandler;
    Event<> OpenAnimationFinishHandler, CloseAnimationStartHandler;

    // Hands over the camera and the services the other methods work with, so it has to come before
    // them.
    void Init(const Ref<BuilderCameraController>& camera, const Managers& managers);
    void End();
    void OnUpdate() override;
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void CloseAnimation();
    // The trigger is found by its name, so the animator needs one spelled exactly like this.
    void CloseBackgroundInstant() { TriggerBackground("InstantOff"); }

    // Of the button helpers, only ShowLockedButton takes the readiness flag and the offers. Those
    // for owned, rented and priced characters have no parameters and depend on the fields set
    // beforehand.
    void RefreshUi(bool isGridAndStoreDataReady, SpecialOffers offers, bool onEnter);
    void RefreshPowersUI();
    void TogglePowerPanel(bool open);
    void UpdateCurrency();
    void SetTokenDeal(int price, Engine::Sprite* token);
    // The price is optional, so a caller can also pass that there is none.
    void SetMiniStoresData(const std::optional<Engine::OutsideText>& dinoBundlePrice);
    void SetUnlockTokenIcon(Engine::Sprite* token);
    void SetActiveNewBadge(bool left, bool right);
    void UpdateNewBadgePosition();
    void SetArrowNotifications(ArrowNotificationPlacement placement);
    void SetPremiumRouletteEventAvailability(bool available);
    // Asks the scene instead of keeping a flag. The answer is also false while a parent of the
    // button is inactive, even if the button itself is switched on.
    bool IsDinoBundleDisplayed() const { return BuyDinoBundleButton->IsActiveInHierarchy(); }

    // The tutorial (CharacterSelectionUiController.Tutorial.cpp)
    bool IsInCharacterTutorialChangeSelection() const {
        return _stage == CharacterSelectionTutorialStage::ChangeSelection;
    }
    // The stage starts at PowerupUpgrade, so a new controller answers false here even if no
    // tutorial was ever shown.
    bool IsCharacterTutorialDone() const { return _stage == CharacterSelectionTutorialStage::Exit; }
    void UiInteractable(bool interactable);
    // The next three calls form a chain: PowerupUpgrade, then ChangeSelection, then Exit. Each
    // names its target stage outright instead of advancing from the current one, so the caller has
    // to keep the order.
    void ShowTutorial() { ShowTutorialStage(CharacterSelectionTutorialStage::PowerupUpgrade); }
    void EndUpgradeTutorialStage() { ShowTutorialStage(CharacterSelectionTutorialStage::ChangeSelection); }
    void EndSelectionTutorialStage() { ShowTutorialStage(CharacterSelectionTutorialStage::Exit); }
    void ForceEndTutorial();

private:
    // CharacterData must be set before this is called, as it starts out null. The result refers
    // into that object and is valid only as long as the object lives.
    const std::string& CharacterId() const { return CharacterData->Customization.Id; }
    // One extra life is enough: 0 gives false, 1 or more gives true.
    bool IsSpecialCharacter() const { return CharacterData->ExtraLives >= 1; }
    void OnCharactersLoaded();
    void OnRentTimerComplete(const std::string& characterId);
    void TriggerBackground(const char* trigger);
    // The same arrow button opens and closes the panel, so its action depends on which of the two
    // comes next.
    void BindPanelArrow(bool opens);
    void RefreshPowerRow(const CharacterPowerUpgradeGroup& row, bool offersVideo);
    void ReportVideoUpgradeOffer();
    void PlaceBadge(const Part& badge, const Ref<CharacterInstance>& character, float offsetX);

    void ShowOwnedButton();
    void ShowLockedButton(bool isGridAndStoreDataReady, SpecialOffers offers);
    void ShowRentButtons();
    void ShowPriceButton();
    void SetPrices();
    /// With a second button, the arrows make room.
    void SwitchToButton(const Part& button, const Part& second = nullptr);

    void ShowTutorialStage(CharacterSelectionTutorialStage stage);
    // Takes the list by value because a task can outlive the call that started it, when a
    // reference to the caller's list might dangle. SetDimAlpha is an ordinary call, so a const
    // reference will do there.
    Engine::Task<> DimAndShowHand(DimLayers layers, float delay);
    void ShowStageHand();
    void SetDimAlpha(const DimLayers& layers, float alpha);

    Managers _managers;
    Ref<BuilderCameraController> _camera;
    // A shared_ptr can be declared for an incomplete type, so the forward declaration of RentTimer
    // is sufficient.
    std::shared_ptr<RentTimer> _currentTimer;
    // Holds one type at most, so no more than one power at a time can be recorded for a video
    // upgrade. Empty means none.
    std::optional<CurrencyType> _powerTypeForVideo;
    CharacterSelectionTutorialStage _stage = CharacterSelectionTutorialStage::PowerupUpgrade;
};

} // namespace Korvalen::Brisklane
