/*
 * Wires and fills the obstacle arena's dialogs. `OnCreated` ties each button to a `DialogAction`,
 * and what that action leads to is left to whoever receives it; `SetData` and `SetPlayersCount`
 * then put in the content. The reward dialog has the longest path: it blanks its slots, sets the
 * panels, shows the cosmetic prize and the rewards, and ends with the video offer and the claim.
 * That order matters, since later steps switch off objects that earlier ones have switched on.
 * Optional references are tested before use, so a layout can do without them.
 */
#include "ui/events/arena/ObstacleArenaDialogControllers.h"

#include "data/common/TextureNames.h"
#include "data/modes/ObstacleArenaTournament.h"
#include "data/rewards/RewardData.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/CanvasAtlas.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

// Target heights for the cosmetic picture. Its width is not fixed but follows from the sprite's
// proportions.
constexpr float VaultOrTransportHeight = 270;
constexpr float CharacterHeight = 350;

// Skips a missing button, so that optional buttons can be registered without a test at each call.
void Register(const Ref<DialogActionButton>& button, DialogAction action) {
    if (button) button->RegisterClick(action);
}

void Show(const Ref<Engine::SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Switches the whole scene object that the component sits on, not the component alone.
template <class T>
void ShowOwner(const Ref<T>& component, bool visible) {
    if (component) component->Owner().SetActive(visible);
}

/// The pictures of the generic reward dialog are those of the shared atlas.
CanvasAtlas::Found FindRewardPicture(std::string_view name) {
    // Without a shared atlas the result is empty. Callers read a null sprite as "not found" and
    // then hide the picture or try it by name.
    const Ref<CanvasAtlas> atlas = CanvasAtlas::Shared();
    return atlas ? atlas->GetSpriteAndMaterial(name) : CanvasAtlas::Found{};
}

} // namespace

DESCRIBE(ObstacleArenaExitTournamentDialogController, DialogController) {
    REQUIRED(ConfirmButton);
    REQUIRED(CancelButton);
    FIELD(BackgroundButton);
}

DESCRIBE(ObstacleArenaNoTicketsDialogController, DialogController) {
    REQUIRED(WatchAdButton);
    REQUIRED(ShopButton);
    FIELD(MoreOffersButton);
    FIELD(CloseButton);
    FIELD(BackgroundButton);
    FIELD(PurchasePriceText);
    FIELD(TicketBalanceText);
    FIELD(GetTenTicketsLocalizer);
}

DESCRIBE(ObstacleArenaPauseDialogController, DialogController) {
    REQUIRED(ConfirmButton);
    REQUIRED(CancelButton);
    FIELD(BackgroundButton);
    // Required because `SetPlayersCount` uses it without a null test.
    REQUIRED(ObstacleArenaPlayersCounter);
}

// Described on its own and without a base, as it is a plain struct that serves as the element of
// `RewardItems`.
DESCRIBE(ObstacleArenaRewardDialogController::RewardItem) {
    FIELD(ParentObject);
    FIELD(CurrencyImage);
    FIELD(CreativeImage);
    FIELD(AmountText);
}

// Nothing here is required, so code that uses one of these references has to allow for its
// absence. `_defaultCosmeticRewardImageMaterial` is not listed because `OnCreated` sets it.
DESCRIBE(ObstacleArenaRewardDialogController, DialogController) {
    FIELD(FinalStageAudioEvent);
    FIELD(CloseButton);
    FIELD(SmallCloseButton);
    FIELD(BackgroundCloseButton);
    FIELD(BigClosePanel);
    FIELD(SmallClosePanel);
    FIELD(VideoPanel);
    FIELD(ClaimObject);
    FIELD(WatchAdButton);
    FIELD(ClaimButton);
    FIELD(BottomText);
    FIELD(YouWonObject);
    FIELD(PlusObject);
    FIELD(CosmeticRewardObject);
    FIELD(CosmeticRewardImage);
    FIELD(CosmeticRewardFrontMaterial);
    FIELD(CosmeticRewardTitleText);
    FIELD(CosmeticEquipObject);
    FIELD(CosmeticEquipButton);
    FIELD(RewardItems);
}

// Exit tournament

void ObstacleArenaExitTournamentDialogController::OnCreated() {
    DialogController::OnCreated();
    Register(ConfirmButton, DialogAction::Confirm);
    Register(CancelButton, DialogAction::Close);
    // A tap on the background counts as the cancel button.
    Register(BackgroundButton, DialogAction::Close);
}

// No tickets

void ObstacleArenaNoTicketsDialogController::OnCreated() {
    DialogController::OnCreated();
    Register(WatchAdButton, DialogAction::WatchVideo);
    // Mind the pairing: `ShopButton` raises `Buy`, while `OpenIAP` belongs to `MoreOffersButton`.
    Register(ShopButton, DialogAction::Buy);
    Register(MoreOffersButton, DialogAction::OpenIAP);
    Register(CloseButton, DialogAction::Close);
    Register(BackgroundButton, DialogAction::Close);
}

// Has two outcomes. A complete pack shows its price and its number of tickets; otherwise the price
// text turns into the fallback text and the ticket line is hidden. Both switch the ticket line
// explicitly, so a later call with another pack corrects it.
void ObstacleArenaNoTicketsDialogController::SetData(const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                     int ticketBalance, bool showMoreOffersButton) {
    ShowOwner(MoreOffersButton, showMoreOffersButton);
    if (TicketBalanceText) TicketBalanceText->SetContent(StringFormatHelper::FormatCurrencyAmountShort(ticketBalance));
    // `GridPack` is dereferenced below, so a pack without it is handled like no pack at all.
    if (pack && pack->StorePack && pack->GridPack) {
        // While there is no price the text keeps what it already shows, instead of going blank.
        if (PurchasePriceText && !pack->FormattedPrice().IsEmpty())
            SetContentCutToFit(*PurchasePriceText, pack->FormattedPrice());
        if (GetTenTicketsLocalizer) {
            GetTenTicketsLocalizer->Owner().SetActive(true);
            // The number is read from the pack and handed to the text as an argument. A pack with
            // 25 tickets passes 25, whatever number the key mentions.
            GetTenTicketsLocalizer->Localize(TicketsIapRewardKey,
                                             PurchaseHelper::GetConsumableAmount(
                                                 *pack->GridPack, BrskCurrencyManager::ObstacleArenaTicketCurrencyId));
        }
        return;
    }
    if (PurchasePriceText) {
        // A text with a `Localizer` gets the key through it, so that the component and the text
        // agree. Only a text without one is given the translated string directly.
        if (const auto localizer = PurchasePriceText->GetComponent<Localizer>()) {
            localizer->Localize(FallbackIapTextKey);
        } else {
            PurchasePriceText->SetContent(L10n::GetText(FallbackIapTextKey));
        }
    }
    ShowOwner(GetTenTicketsLocalizer, false);
}

// Pause

void ObstacleArenaPauseDialogController::OnCreated() {
    DialogController::OnCreated();
    Register(ConfirmButton, DialogAction::Confirm);
    Register(CancelButton, DialogAction::Close);
    Register(BackgroundButton, DialogAction::Close);
}

void ObstacleArenaPauseDialogController::SetPlayersCount(int numAlivePlayers, int numAllPlayers) {
    ObstacleArenaPlayersCounter->SetCount(numAlivePlayers, numAllPlayers);
}

// Rewards

void ObstacleArenaRewardDialogController::OnCreated() {
    DialogController::OnCreated();
    // Must be read before any reward is shown, because `ShowCosmeticReward` replaces the material
    // and some reward types need this one back.
    _defaultCosmeticRewardImageMaterial = CosmeticRewardImage ? CosmeticRewardImage->Material() : nullptr;
    // With no front material set, the picture's own takes its place, and every reward type then
    // ends up with the same material.
    if (!CosmeticRewardFrontMaterial) CosmeticRewardFrontMaterial = _defaultCosmeticRewardImageMaterial;
    // `ClaimButton` raises the same action as the close buttons, so the receiver cannot tell from
    // the action which of them was pressed.
    for (const auto& button : {CloseButton, SmallCloseButton, BackgroundCloseButton, ClaimButton})
        Register(button, DialogAction::Close);
    Register(WatchAdButton, DialogAction::WatchVideo);
    // In this dialog `Confirm` means equipping the cosmetic prize.
    Register(CosmeticEquipButton, DialogAction::Confirm);
}

// After `Stage3` the final sound replaces the base class's handling and does not add to it. Any
// other stage, and any payload that is not arena data, goes to the base.
void ObstacleArenaRewardDialogController::OnDialogStateEnter(BaseDialogState* previousState, const Payload& data) {
    const auto arena = data.Shared<ObstacleArenaCurrencyRewardDialogData>();
    if (arena && arena->CompletedStage == ObstacleArenaStage::Stage3) return PlayFinalStageAudio();
    DialogController::OnDialogStateEnter(previousState, data);
}

void ObstacleArenaRewardDialogController::PlayFinalStageAudio() {
    // Only starts the routine and returns at once; the sound follows a frame later.
    StartRoutine(FinalStageAudio());
}

Engine::Task<> ObstacleArenaRewardDialogController::FinalStageAudio() {
    co_await Engine::NextFrame();
    FinalStageAudioEvent.Play();
}

void ObstacleArenaRewardDialogController::SetData(const RewardData& data) {
    const auto* arena = Engine::CastTo<const ObstacleArenaCurrencyRewardDialogData>(&data);
    // Comes first because `ShowRewardItems` only switches slots on. After a dialog with three
    // rewards, one with a single reward would otherwise still show the second and third.
    ClearRewardItems();
    if (!arena) {
        // Reward data from outside the arena uses the small close panel and the slots, with no
        // cosmetic prize, video offer or claim.
        SetRewardPanelVisibility(false);
        ShowCosmeticReward(nullptr, false);
        ShowRewardItems(data);
        SetWatchAdVisible(false);
        SetWatchAdInfoVisible(false);
        SetClaimVisible(false);
        return;
    }
    const bool cosmetic = arena->HasCosmeticReward();
    SetRewardPanelVisibility(cosmetic);
    ShowCosmeticReward(arena, cosmetic);
    ShowRewardItems(data);
    SetWatchAdVisible(arena->CanDoubleReward());
    // Has to follow `SetWatchAdVisible`, which may switch the same text on. If the reward can be
    // doubled and `RewardsDoubled` is already set, the first call shows the text and this one
    // hides it again.
    SetWatchAdInfoVisible(arena->CanDoubleReward() && !arena->RewardsDoubled);
    // Comes last, since a visible claim hides the close panels that `SetRewardPanelVisibility` has
    // just set.
    SetClaimVisible(arena->RewardsDoubled);
}

void ObstacleArenaRewardDialogController::ClearRewardItems() {
    for (const RewardItem& slot : RewardItems) {
        Show(slot.ParentObject, false);
        // Both pictures go off because a slot uses one or the other, and the next reward may need
        // the one that was not in use.
        ShowOwner(slot.CurrencyImage, false);
        ShowOwner(slot.CreativeImage, false);
        if (slot.AmountText) slot.AmountText->SetContent("");
    }
}

// The big and the small close panel exclude each other: the big one goes with a cosmetic prize,
// the small one with currency alone.
void ObstacleArenaRewardDialogController::SetRewardPanelVisibility(bool cosmetic) {
    Show(BigClosePanel, cosmetic);
    Show(SmallClosePanel, !cosmetic);
    Show(YouWonObject, true);
    Show(PlusObject, cosmetic);
    Show(CosmeticRewardObject, cosmetic);
}

void ObstacleArenaRewardDialogController::ShowCosmeticReward(const RewardData* data, bool show) {
    const auto* arena = Engine::CastTo<const ObstacleArenaCurrencyRewardDialogData>(data);
    // The title has to be hidden here, as `SetRewardPanelVisibility` does not touch it.
    if (!show || !arena) return ShowOwner(CosmeticRewardTitleText, false);
    const bool hasTitle = !arena->CosmeticRewardTitleLocalizationKey.empty();
    ShowOwner(CosmeticRewardTitleText, hasTitle);
    if (CosmeticRewardTitleText && hasTitle)
        CosmeticRewardTitleText->Localize(arena->CosmeticRewardTitleLocalizationKey);

    if (CosmeticRewardImage) {
        // A sprite carried by the data wins. Only without one is the picture looked up by the
        // reward's type or currency.
        Engine::Sprite* sprite = arena->CosmeticRewardSprite;
        if (!sprite && arena->CosmeticReward)
            sprite = FindRewardPicture(GetCurrencySpriteName(*arena->CosmeticReward)).Sprite;
        // Set before the size is worked out, because `UpdateCosmeticRewardImageSize` starts from
        // the native size of the current sprite.
        CosmeticRewardImage->SetSprite(sprite);
        if (arena->CosmeticReward)
            CosmeticRewardImage->SetMaterial(GetCosmeticRewardImageMaterial(*arena->CosmeticReward));
        ShowOwner(CosmeticRewardImage, sprite != nullptr);
        if (sprite) UpdateCosmeticRewardImageSize(sprite, arena->CosmeticReward.get());
    }
    // Equipping is offered only if the data brings a callback for it.
    const bool canEquip = static_cast<bool>(arena->OnEquipCosmeticReward);
    // Where the layout has an object around the button, that object is switched; the button's own
    // object is the substitute.
    if (CosmeticEquipObject) {
        CosmeticEquipObject->SetActive(canEquip);
    } else {
        ShowOwner(CosmeticEquipButton, canEquip);
    }
}

// This list is not the one used for the height: a `FreeVault` gets the default material here but
// shares the lower height of the `DiamondVault`.
Engine::Material* ObstacleArenaRewardDialogController::GetCosmeticRewardImageMaterial(const Reward& reward) const {
    switch (reward.Type) {
    case RewardType::DiamondVault:
    case RewardType::Character:
    case RewardType::Transport: return CosmeticRewardFrontMaterial;
    default: return _defaultCosmeticRewardImageMaterial;
    }
}

// With no reward to go by, the taller character height is used.
float ObstacleArenaRewardDialogController::GetCosmeticRewardImageHeight(const Reward* reward) {
    if (!reward) return CharacterHeight;
    switch (reward->Type) {
    case RewardType::DiamondVault:
    case RewardType::FreeVault:
    case RewardType::Transport: return VaultOrTransportHeight;
    default: return CharacterHeight;
    }
}

// Scales the picture to a fixed height and keeps its proportions. A transport sprite of 200 by 400
// gets the height 270 and the width 200 * 270 / 400 = 135.
void ObstacleArenaRewardDialogController::UpdateCosmeticRewardImageSize(Engine::Sprite* sprite, const Reward* reward) {
    if (!sprite || !CosmeticRewardImage) return;
    // Undoes the scaling of an earlier call, so that the proportions are read from the sprite and
    // not from the last result.
    CosmeticRewardImage->SetNativeSize();
    Engine::RectTransform& rect = CosmeticRewardImage->RectTransform();
    const Vector2 size = rect.SizeDelta();
    // The height is a divisor below; a picture without height stays at its native size.
    if (size.y <= 0) return;
    const float height = GetCosmeticRewardImageHeight(reward);
    rect.SetSizeDelta({size.x * height / size.y, height});
}

// The currency is tested before the type, so the vault currency gets the free vault's picture
// whatever `Type` says. That first return relies on `FreeVault` having a sprite name. In the other
// cases an unknown picture gives an empty string, which callers have to expect.
std::string ObstacleArenaRewardDialogController::GetCurrencySpriteName(const Reward& reward) {
    // The arena pays the vault currency as a free vault.
    if (reward.CurrencyId == BrskCurrencyManager::VaultCurrencyId)
        return *TextureNames::GetSpriteNameForRewardType(RewardType::FreeVault);
    if (reward.Type != RewardType::Currency) return TextureNames::GetSpriteNameForRewardType(reward.Type).value_or("");
    return TextureNames::GetSpriteNameForCurrencyType(reward.CurrencyId, TextureNames::CurrencyImageType::Reward)
        .value_or("");
}

bool ObstacleArenaRewardDialogController::IsVaultReward(const Reward& reward) {
    // Goes by `Type` alone. A reward of type `Currency` in the vault currency does not count,
    // although `GetCurrencySpriteName` draws it as a free vault.
    return reward.Type == RewardType::DiamondVault || reward.Type == RewardType::FreeVault;
}

void ObstacleArenaRewardDialogController::ShowRewardItems(const RewardData& data) {
    // A character takes the first slot only, with its own picture and no amount.
    if (const auto* character = Engine::CastTo<const CharacterRewardData>(&data)) {
        if (RewardItems.empty()) return;
        const RewardItem& slot = RewardItems.front();
        if (slot.CreativeImage) {
            slot.CreativeImage->SetSprite(character->CharacterCreative);
            slot.CreativeImage->Owner().SetActive(true);
        }
        ShowOwner(slot.CurrencyImage, false);
        if (slot.AmountText) slot.AmountText->SetContent("");
        Show(slot.ParentObject, true);
        return;
    }
    if (!data.BoughtCurrencies || RewardItems.empty()) return;
    const RewardList& rewards = *data.BoughtCurrencies;
    // The smallest of three limits: five rewards and four slots still show 3, two rewards show 2.
    // The cast gives the list one common type, which `std::min` needs.
    const size_t shown = std::min({rewards.size(), RewardItems.size(), size_t(MaxShownRewards)});
    // Reward and slot share an index, so a null entry leaves its slot hidden and later rewards do
    // not move up: with the second of three missing, slots 0 and 2 are filled.
    for (size_t i = 0; i < shown; ++i)
        if (rewards[i]) ShowCurrencyRewardItem(RewardItems[i], *rewards[i]);
}

void ObstacleArenaRewardDialogController::ShowCurrencyRewardItem(const RewardItem& slot, const Reward& reward) {
    // The reward's own sprite needs a `CreativeImage` to show it; in a slot without one the reward
    // falls back to its named picture.
    if (reward.Sprite && slot.CreativeImage) {
        slot.CreativeImage->SetSprite(reward.Sprite);
        slot.CreativeImage->Owner().SetActive(true);
        ShowOwner(slot.CurrencyImage, false);
    } else {
        const std::string name = GetCurrencySpriteName(reward);
        // Returns before the parent is switched on, so a reward with no known picture leaves its
        // slot hidden.
        if (name.empty()) return;
        if (slot.CurrencyImage) {
            const CanvasAtlas::Found found = FindRewardPicture(name);
            if (found.Sprite) {
                slot.CurrencyImage->SetSpriteAndMaterial(found.Sprite, found.Material);
            } else {
                // If the shared atlas lacks the picture, the name is passed on for the image to
                // resolve itself.
                slot.CurrencyImage->SetSpriteName(name);
            }
            slot.CurrencyImage->Owner().SetActive(true);
        }
    }
    Show(slot.ParentObject, true);
    // Millions shortened, as the map writes them, so that a great prize fits its slot.
    if (slot.AmountText)
        slot.AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(reward.Amount));
}

// Each call with true reports another offer shown, so filling the dialog twice reports it twice. A
// `VideoPanel` is switched as a whole; only without it are the button and its text switched one by
// one.
void ObstacleArenaRewardDialogController::SetWatchAdVisible(bool visible) {
    if (visible)
        ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", "object-show", "obstacle-arena-doubler");
    if (VideoPanel) return VideoPanel->SetActive(visible);
    ShowOwner(WatchAdButton, visible);
    ShowOwner(BottomText, visible);
}

void ObstacleArenaRewardDialogController::SetWatchAdInfoVisible(bool visible) {
    ShowOwner(BottomText, visible);
}

// Without a `ClaimObject` the close panels stay as they are, since nothing would take their place.
void ObstacleArenaRewardDialogController::SetClaimVisible(bool visible) {
    Show(ClaimObject, visible);
    // Once the rewards are doubled the claim is the one way on: a collect button beside it would say the same again.
    if (!visible || !ClaimObject) return;
    Show(BigClosePanel, false);
    Show(SmallClosePanel, false);
}

} // namespace Korvalen::Brisklane
