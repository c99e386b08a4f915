/*
 * Runs one visit to the character screen, from creating its scene to destroying it, and keeps the
 * UI in step with the character in the middle. `OnEnter` sets up the controllers and fills the
 * carousel before it subscribes to events and refreshes, because the later steps read the middle
 * character. `PrepareDataAndUpdate` works out readiness, price and offers, and hands them to the
 * UI. On the way out the end of the closing animation runs a stored action or goes to the home
 * state, and `OnExit` then unsubscribes and tears the scene down.
 */
#include "states/home/characters/CharacterSelectionState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserPrefs.h"
#include "character/model/CharacterInstance.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/CachedSprite.h"
#include "data/shop/BrskIapPack.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "events/EventTokens.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/RentManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/collection/yard/YardController.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/purchasing/iap/GridIapPackManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/home/characters/RentVideo.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeUiController.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* SceneTemplate = "TemplatedScenes/CharacterSelection";
// How long, on the clock of `Engine::Time::Now()`, a character must stay in the middle to count as
// seen.
constexpr float ImpressionTimeOut = 1;
// The camera turns in the third `OnUpdate` after entry: the counter goes from 3 to 2, to 1 and to
// 0, and the turn comes at 0.
constexpr int UpdatesBeforeCameraTurns = 3;

// Null in gives null out, so a missing picture needs no check at the call.
Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& creative) {
    return creative ? creative->Sprite() : nullptr;
}

} // namespace

void CharacterSelectionState::Init() {
    PurchasingManager->CharacterSelectionScreen = this;
    // Registered once and not per visit, so a change can arrive while the screen is closed.
    // `PrepareDataAndUpdate` returns early when there is no scene.
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &CharacterSelectionState::OnGridUpdate);
}

void CharacterSelectionState::OnEnter(BaseGameState* previousState, const Payload& data) {
    const auto entry = data.Shared<CharacterSelectionData>();
    // Thrown before the scene is created, so a wrong call leaves nothing behind to clean up.
    if (!entry) throw Engine::InvalidOperationError("Unable to open character selection state without data");

    _instantiatedScene =
        Engine::Instantiate(Ref<Engine::SceneObject>(&Engine::Assets::Require<Engine::SceneObject>(SceneTemplate)));
    // The instance is not removed by a scene load, so `OnExit` has to destroy it.
    Engine::Scenes::SurviveLoads(*_instantiatedScene);
    CommonGameState::OnEnter(previousState, data);
    InitControllers(entry->EntryMode);
    ShowHomeScene();

    // Drops an action left over from an earlier visit. Closing then leads home unless `CloseThen`
    // stores a new one.
    _closeAnimationCompletedAction = nullptr;
    // An animated entry blocks input until `OnOpenAnimationFinished` clears the flag. For the
    // other modes `OnEnter` calls that handler itself further down.
    _isOpenOrCloseAnimationActive = entry->EntryMode == CharacterSelectionEntry::Animated;
    // Zero means that no turn of the camera is due. `ChangeState` leaves the characters in place
    // on the way to the shop, so the return from it needs none.
    _cameraAfterUpdatesAnimation = previousState == GameStateManager->ShopState.Get() ? 0 : UpdatesBeforeCameraTurns;
    // The place to record is the one at home, so this is done only when coming from there, and
    // before `FillCarousel` can move anything.
    if (previousState == GameStateManager->HomeState.Get())
        LogicController()->RememberSelectedCharacterTransform(CharacterManager->SelectedCharacter);

    FillCarousel(entry->CharacterId);
    // An idle entry keeps the panel flag as it was. Otherwise the panel counts as open exactly
    // when the middle character is the selected one.
    if (entry->EntryMode != CharacterSelectionEntry::Idle)
        CharacterSelectionManager->IsCustomizationOpen = CharacterSelectionManager->IsCurrentCenterCharacterSelected();
    // Follows `FillCarousel`, because it asks whether the middle character can be rented.
    Subscribe();
    GameAudioEventMng->SetMusicState(MusicState::Builder);
    CharacterManager->AdjustBalanceOfMagnetsForTutorial();
    PrepareDataAndUpdate(true);

    _numberOfLeftOrRightActions = 0;
    RestartImpression();
    if (!TutorialManager->IsCharacterTutorialDone())
        CharacterManager->EventCharacterTutorialStep(TutorialState::Show, 2);
    if (!_isOpenOrCloseAnimationActive) OnOpenAnimationFinished();
    UpdateNewCharacterBadges();
    UpdateArrowHints();
    CharacterSelectionManager->RemoveNewlyUnlockedCustomization();
    // Lets `OnVideoAvailabilityChange` tell a lost offer from one that was not shown. The two
    // flags were set by `PrepareDataAndUpdate` above.
    _wasVideoOfferShownForRent = UiController()->IsForRent || UiController()->IsForRentAndBuy;
}

void CharacterSelectionState::InitControllers(CharacterSelectionEntry entryMode) {
    const auto camera = CharacterSelectionManager->BuilderCamera;
    const auto screen = UiController();
    screen->Init(camera, {CharacterSelectionManager, CharacterManager, CurrencyManager, InfiniteSaveMeIAPManager,
                          RentManager, VideoClipManager, GameStateManager, SharedEventsManager});
    screen->EntryMode = entryMode;
    // The parts get the screen after its `Init` and with `EntryMode` set, so they can rely on
    // both.
    ModeParts.Each(&CharacterScreenPart::OnInit, *screen);
    const float yardZ = YardManager->CurrentYardController->GetTransform().LocalPosition().z;
    // The callback captures this state. The controller's `OnExit` stops the routines, so a switch
    // cut off by leaving does not call it.
    LogicController()->Init(CharacterManager, CharacterSelectionManager, yardZ, camera, [this] { Refresh(); });
}

void CharacterSelectionState::ShowHomeScene() {
    HomeController& home = *CharacterSelectionManager->HomeController;
    // The home scene stays active while its transport, buttons and package are put away one by
    // one.
    home.Owner().SetActive(true);
    home.SetTransportActive(false);
    // Home leaves its buttons up when it gives way to an overlay, from which the player may have come here.
    home.UiController->SetHomeCanvasActive(false);
    if (home.DeliveryPackageController) home.DeliveryPackageController->Hide();
}

void CharacterSelectionState::FillCarousel(const std::string& characterId) {
    // Takes the first id that is known: the one asked for, then the one in the middle when the
    // screen was last left, then the selected character.
    std::string id = characterId.empty() ? _lastCenterId : characterId;
    if (id.empty()) id = CharacterManager->GetSelectedCharacterId();
    CharacterSelectionManager->SetCenterCharacter(id);
    MarkCenterCharacterDiscovered();

    // Fetched after `SetCenterCharacter`, which decides who is in the middle.
    const auto center = GetCenterCharacter();
    LogicController()->TryToggleAirPlaneAndHelmet(center, true);
    center->MainCharacterAnimationController->SetAnimationSelectionCurrent(true);
    Character3DManager->SetAnimationSelectionAction(center, true);
    if (!CharacterSelectionManager->IsCurrentCenterCharacterSelected())
        LogicController()->MoveCenterCharacterToScreenCenter();
    LogicController()->MoveSideCharactersOffScreen();
}

void CharacterSelectionState::Subscribe() {
    UiController()->OpenAnimationFinishHandler.Add(this, &CharacterSelectionState::OnOpenAnimationFinished);
    // The yard returns when the closing animation starts, not when it ends, so it is already
    // active while the screen goes away.
    UiController()->CloseAnimationStartHandler.Add(this, [this] { YardManager->SetCurrentYardActive(true); });
    UiController()->ChangeStateCalledHandler.Add(this, &CharacterSelectionState::OnCloseAnimationFinished);
    LogicController()->OnCharacterSwitchStart.Add(this, &CharacterSelectionState::OnCharacterSwitchStart);
    // Stands for this visit: the parts receive it in `OnVisit`, and `OnExit` destroys it, which
    // ends whatever is bound to its lifetime.
    _visit = std::make_unique<Engine::Trackable>();
    ModeParts.Each(&CharacterScreenPart::OnVisit, *this, *_visit);
    StoreIapPackManager->OnStoreIapsChange.Add(this, &CharacterSelectionState::Refresh);
    if (RentManager->IsItemForRenting(CenterId()))
        VideoClipManager->OnVideoClipAvailabilityChange.Add(this, &CharacterSelectionState::OnVideoAvailabilityChange);
}

void CharacterSelectionState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnVisibleEnter(previousState, data);
    // Until the character tutorial is done the screen starts without input. The tutorial's stages
    // open it again.
    UiController()->UiInteractable(TutorialManager->IsCharacterTutorialDone());
    // Set after the general switch above, so the dynamite button ends up enabled during the
    // tutorial too.
    UiController()->CurrencyBar->SetInteractableDynamiteButton(true);
}

void CharacterSelectionState::OnExit(BaseGameState* nextState, const Payload& data) {
    // Saved first, so purchases and finished lessons are on their way to disk before the teardown
    // begins.
    PersistenceManager->Save(PersistenceType::Disk);
    _visit = nullptr;
    // These managers outlive the visit, and a handler left on them would call into a state without
    // a scene. `RemoveAll` also covers visits in which the video handler was not added.
    StoreIapPackManager->OnStoreIapsChange.RemoveAll(this);
    VideoClipManager->OnVideoClipAvailabilityChange.RemoveAll(this);
    UiController()->UiInteractable(false);
    UiController()->End();
    UiController()->CloseBackgroundInstant();
    LogicController()->OnExit();
    // Needs the middle character, so it has to come before the carousel's characters are destroyed
    // below.
    LogicController()->TryToggleAirPlaneAndHelmet(GetCenterCharacter(), false);
    CommonGameState::OnExit(nextState, data);

    // Read while the carousel still exists. `FillCarousel` falls back on this id when the next
    // entry names no character.
    _lastCenterId = GetCenterCharacter() ? CenterId() : std::string();
    CharacterSelectionManager->DestroyAllExceptMainCharacter();
    // The exchange empties the member, which is what `OnUpdate` and `PrepareDataAndUpdate` test
    // before they touch the UI.
    Engine::Destroy(std::exchange(_instantiatedScene, nullptr));
}

bool CharacterSelectionState::ChangeState(Dep<BaseGameState> newState, Payload data) {
    // The shop is the exception because the player comes back from it to the same carousel,
    // without a new turn of the camera.
    if (newState.Get() != GameStateManager->ShopState.Get()) LogicController()->ResetCharactersForExit();
    return CommonGameState::ChangeState(newState, std::move(data));
}

void CharacterSelectionState::OnUpdate() {
    CommonGameState::OnUpdate();
    // The state can be updated while no visit is running, and then there is no UI to update.
    if (!_instantiatedScene) return;
    // A character that arrives at time 10 gets the limit 11, and the first update after 11 records
    // it. A switch at 10.6 moves the limit to 11.6. Resetting the time makes one stay count once.
    if (_impressionTime && Engine::Time::Now() > *_impressionTime && GetCenterCharacter()) {
        _impressionTime.reset();
        _impressions.insert(CenterId());
    }
    // The decrement happens only above zero, so the counter rests at 0 and the camera turns once
    // per entry.
    if (_cameraAfterUpdatesAnimation > 0 && --_cameraAfterUpdatesAnimation == 0)
        LogicController()->ToggleCharacterSelectionCamera(true, false);
    UiController()->UpdateNewBadgePosition();
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

void CharacterSelectionState::RestartImpression() {
    _impressionTime = Engine::Time::Now() + ImpressionTimeOut;
}

// Callbacks

void CharacterSelectionState::OnOpenAnimationFinished() {
    // Reached from the UI's event, or straight from `OnEnter` when no opening animation plays.
    if (!TutorialManager->IsCharacterTutorialDone()) UiController()->ShowTutorial();
    _isOpenOrCloseAnimationActive = false;
}

void CharacterSelectionState::OnCloseAnimationFinished() {
    // The member is emptied before the action runs, so an action that starts another close cannot
    // run a second time.
    if (const auto action = std::exchange(_closeAnimationCompletedAction, nullptr))
        action();
    else
        ChangeState(GameStateManager->HomeState);
}

void CharacterSelectionState::OnCharacterSwitchStart() {
    UpdateNewCharacterBadges();
    UpdateArrowHints();
    // Comes last, so the hints are worked out with the middle character's discovered mark as it
    // was before the switch.
    MarkCenterCharacterDiscovered();
}

void CharacterSelectionState::OnVideoAvailabilityChange(bool available) {
    // Reported only when an offer was on the screen and has just lost its video. The flag turns
    // false at the end, so a second notice of the same kind reports nothing.
    if (!available && _wasVideoOfferShownForRent && GetCenterCharacter())
        RentVideo{*this, *SharedEventsManager, CenterId()}.Report("object-no-fill");
    Refresh();
    // Read after `Refresh`, as the rent flags can change with it.
    _wasVideoOfferShownForRent = available && (UiController()->IsForRent || UiController()->IsForRentAndBuy);
}

// The middle character

Ref<CharacterInstance> CharacterSelectionState::GetCenterCharacter() const {
    return CharacterSelectionManager->CurrentCenterCharacter();
}

const CharacterData& CharacterSelectionState::CenterData() const {
    // Dereferences without a check, so a middle character must exist. Code that can run without
    // one tests `GetCenterCharacter()` first.
    return *GetCenterCharacter()->CharacterCustomizationData;
}

bool CharacterSelectionState::IsCurrentCharacterUnlocked() const {
    return CharacterManager->IsCharacterUnlocked(CenterId());
}

const Enterprise::IapPack* CharacterSelectionState::CataloguePack() const {
    // Null covers both grid data that has not arrived and a character without a pack. Callers
    // treat either as "not sold for money".
    const BrskIapPack* entry =
        GridIapPackManager->Ready() ? ShopManager->GetIapPackForCharacterData(CenterData()) : nullptr;
    return entry ? entry->IapPack() : nullptr;
}

std::optional<int> CharacterSelectionState::CenterCharacterPrice() const {
    return EventTokens->CharacterPrice(CenterId());
}

CharacterSelectionUiController::SpecialOffers
CharacterSelectionState::EventOffersFor(const std::string& characterId) const {
    // The parts add to the same object in turn. `DinoBundle` is not their business:
    // `PrepareDataAndUpdate` fills it in.
    CharacterSelectionUiController::SpecialOffers offers;
    ModeParts.Each(&CharacterScreenPart::AddOffers, offers, characterId);
    return offers;
}

void CharacterSelectionState::SelectCharacter(const std::string& characterId, bool forceEvenIfNotInCenter) {
    // Without force, a request for a character that has left the middle is dropped.
    // `ScrollToCharacter` forces it for the character it has just put there.
    if (!forceEvenIfNotInCenter && characterId != CharacterManager->GetCenterCharacterId()) return;
    if (!Character3DManager->IsCharacterLoaded(characterId))
        Character3DManager->DeactivateCharacter(Character3DManager->LoadNewCharacter(characterId));
    // The props have to come off before the selection changes and go on after it, since both calls
    // act on whichever character is selected at that moment.
    Character3DManager->RemovePropsFromSelectedCharacter();
    CharacterSelectionManager->SelectCharacterById(characterId);
    LogicController()->SelectCurrentCenterCharacter();
    Character3DManager->AttachPropsToSelectedCharacter();
    UiController()->RefreshUi(_isGridAndStoreDataReady, EventOffersFor(characterId), false);
    UpdateUnlockTokenIcon();
}

void CharacterSelectionState::ScrollToCharacter(const std::string& characterId) {
    // The plane and helmet are put away for the old middle character while it can still be asked
    // for, then shown for the new one.
    LogicController()->TryToggleAirPlaneAndHelmet(GetCenterCharacter(), false);
    CharacterSelectionManager->SetCenterCharacter(characterId);
    SelectCharacter(characterId, true);
    LogicController()->TryToggleAirPlaneAndHelmet(GetCenterCharacter(), true);
    Refresh();
}

void CharacterSelectionState::PrepareDataAndUpdate(bool onEnter) {
    if (!_instantiatedScene || !GetCenterCharacter()) return;
    const Enterprise::IapPack* pack = CataloguePack();
    // A pack with a dynamite price in the configuration does not depend on the store. With the
    // configuration loaded and the store not ready, such a character can be bought, while one sold
    // for money has to wait.
    const bool isSoldForMoney = pack && !YardManager->UnlockBuildPrices.contains(pack->Id);
    _isGridAndStoreDataReady =
        BackendConfigurationManager->Ready() && (StoreIapPackManager->Ready() || !isSoldForMoney);

    const auto screen = UiController();
    screen->CharacterData = &CenterData();
    // Both rent flags have to be set before `UpdatePrice`, which reads them.
    screen->IsForRent = RentManager->IsItemForRenting(CenterId());
    screen->IsForRentAndBuy = RentManager->IsItemForRentAndBuy(CenterId());
    UpdatePrice();
    UpdatePremiumRoulettePanel();
    const std::optional<int> dealPrice = CenterCharacterPrice();
    screen->TokenDealCharacter = dealPrice.has_value();
    if (dealPrice) screen->SetTokenDeal(*dealPrice, SpriteOf(EventTokens->TokenPicture()));
    UpdateCurrencyBar();

    auto offers = EventOffersFor(CenterId());
    // Offered only for a dino character that is not up for rent in either form.
    offers.DinoBundle = !screen->IsForRent && !screen->IsForRentAndBuy && CenterData().IsDinoCharacter() &&
                        MiniStoresManager->ShowDinoWorldBundle();
    const auto& dinoPack = MiniStoresManager->DinoBundlePack;
    // Without a store pack there is no formatted price, and the UI is told so with an empty
    // optional.
    screen->SetMiniStoresData(dinoPack && dinoPack->StorePack ? std::optional(dinoPack->FormattedPrice())
                                                              : std::nullopt);
    screen->RefreshUi(_isGridAndStoreDataReady, offers, onEnter);
    UpdateUnlockTokenIcon();
    // Follows `RefreshUi`, because `IsDinoBundleDisplayed` tells what that refresh has put on the
    // screen.
    ReportShownOffer(offers.DinoBundle && screen->IsDinoBundleDisplayed());
}

// Chooses between a store pack and a price in the game's own currency. A pack listed in the
// configuration at 40 gives 40 and no store pack; an unlisted one that the store can sell gives
// the pack and 0; an unlisted one that it cannot sell gives `DynamitePricePerStore()`.
void CharacterSelectionState::UpdatePrice() {
    const auto screen = UiController();
    const std::string iapId = CenterData().DefaultIapId();
    const auto listed = YardManager->UnlockBuildPrices.find(iapId);
    screen->PurchasePack = nullptr;
    if (iapId.empty()) {
        screen->DynamitePrice = 0;
    } else if (listed != YardManager->UnlockBuildPrices.end()) {
        screen->DynamitePrice = listed->second;
    } else {
        if (const auto* pack = CataloguePack()) screen->PurchasePack = PurchaseHelper->CreateValidPurchasePack(pack);
        screen->DynamitePrice = screen->PurchasePack ? 0 : CenterData().DynamitePricePerStore();
    }
    // For rentals this overrides whatever the branches above have set, even next to a store pack.
    if (screen->IsForRent || screen->IsForRentAndBuy) screen->DynamitePrice = CenterData().DynamitePricePerStore();
}

void CharacterSelectionState::ReportShownOffer(bool showsDinoBundle) {
    if (IsCurrentCharacterUnlocked()) return;
    const auto& dinoPack = MiniStoresManager->DinoBundlePack;
    // A bundle on the screen goes before the character's own pack. When neither exists, as for a
    // character sold for dynamite, nothing is reported.
    if (const auto pack = showsDinoBundle && dinoPack ? dinoPack : UiController()->PurchasePack)
        SharedEventsManager->AddShopItemEvent("item-show", "CharacterSelection", pack->Id(), "manual");
}

void CharacterSelectionState::UpdateCurrencyBar() {
    // Once the character is unlocked this turns false, so the call after a purchase takes the
    // tokens off the bar.
    const bool showsTokens = !IsCurrentCharacterUnlocked() && CenterCharacterPrice().has_value();
    ModeParts.Each(&CharacterScreenPart::ShowTokens, *UiController()->CurrencyBar, showsTokens);
    UiController()->UpdateCurrency();
}

void CharacterSelectionState::UpdatePremiumRoulettePanel() {
    UiController()->SetPremiumRouletteEventAvailability(PremiumRouletteEventManager->IsEventCharacter(CenterId()));
}

void CharacterSelectionState::UpdateUnlockTokenIcon() {
    UiController()->SetUnlockTokenIcon(SpriteOf(EventTokens->UnlockIcon(CenterData())));
}

// New characters

void CharacterSelectionState::MarkCenterCharacterDiscovered() {
    // The check spares a write each time a known character passes through the middle.
    if (!CustomizationsManager->IsCharacterDiscovered(CenterId()))
        UserPrefs::SetBool(CustomizationsManager->GetDiscoveredKey(CenterId()), true);
}

void CharacterSelectionState::UpdateNewCharacterBadges() {
    UiController()->SetActiveNewBadge(CustomizationsManager->ShouldShowNewCharacterBadge(
                                          CharacterSelectionManager->GetCustomizationOfLeftCharacter()),
                                      CustomizationsManager->ShouldShowNewCharacterBadge(
                                          CharacterSelectionManager->GetCustomizationOfRightCharacter()));
}

void CharacterSelectionState::UpdateArrowHints() {
    for (const std::string_view badged : Brisklane::CustomizationsManager::CharacterIdsNeedNewBadge) {
        const std::string id(badged);
        // Only characters in the carousel's current window get a hint; those already discovered or
        // unlocked are left out next.
        if (std::ranges::count(CharacterSelectionManager->CurrentVisibleCharacters, id) == 0) continue;
        if (CustomizationsManager->IsCharacterDiscovered(id) || CharacterManager->IsCharacterUnlocked(id)) continue;
        UiController()->SetArrowNotifications(CharacterSelectionManager->GetArrowNotificationPlacement(id));
    }
}

} // namespace Korvalen::Brisklane
