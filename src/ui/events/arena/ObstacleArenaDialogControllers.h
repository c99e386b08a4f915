/*
 * Declares the dialogs of the obstacle arena: giving up the tournament, lacking tickets, pausing a
 * stage and receiving rewards. Their public references are the parts of the layout, which the
 * source file describes to the engine by name. Buttons are wired in `OnCreated`, and the content
 * comes from outside through `SetData` or `SetPlayersCount`; the exit dialog needs none. The
 * reward dialog also remembers a material between calls, so it has to be created before it is
 * filled.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "engine/core/Task.h"
#include "media/audio/AudioEventObject.h"
#include "ui/toolkit/screens/DialogController.h"

#include <array>
#include <memory>
#include <optional>

namespace Korvalen::Engine {
class Image;
class Material;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
// Only named through a `shared_ptr` here, which does not need the full type.
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class AtlasImage;
class DialogActionButton;
class Localizer;
class ObstacleArenaPlayersCounter;
struct RewardData;

/// Asks whether to give up the tournament.
class ObstacleArenaExitTournamentDialogController : public DialogController {
public:
    Ref<DialogActionButton> ConfirmButton;
    Ref<DialogActionButton> CancelButton;
    Ref<DialogActionButton> BackgroundButton;

protected:
    void OnCreated() override;
};

/// Offers tickets to a player who has too few: for a video, in a pack, or in the shop.
class ObstacleArenaNoTicketsDialogController : public DialogController {
public:
    static constexpr const char* TicketsIapRewardKey = "obstaclearena.no_tickets.get_10_tickets";
    // Stands in for the price when there is no complete pack to sell.
    static constexpr const char* FallbackIapTextKey = "iap.shop";

    Ref<DialogActionButton> WatchAdButton;
    Ref<DialogActionButton> ShopButton;
    Ref<DialogActionButton> MoreOffersButton;
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> BackgroundButton;
    Ref<Engine::Text> PurchasePriceText;
    Ref<Engine::Text> TicketBalanceText;
    Ref<Localizer> GetTenTicketsLocalizer;

    // `pack` may be null; the dialog then shows its fallback text.
    void SetData(const std::shared_ptr<Enterprise::PurchasePack>& pack, int ticketBalance, bool showMoreOffersButton);

protected:
    void OnCreated() override;
};

/// The pause of an arena stage: go on, or give the stage up.
class ObstacleArenaPauseDialogController : public DialogController {
public:
    Ref<DialogActionButton> ConfirmButton;
    Ref<DialogActionButton> CancelButton;
    Ref<DialogActionButton> BackgroundButton;
    Ref<ObstacleArenaPlayersCounter> ObstacleArenaPlayersCounter;

    // Living players first, all players second. Both are plain ints, so swapped arguments would
    // compile unnoticed.
    void SetPlayersCount(int numAlivePlayers, int numAllPlayers);

protected:
    void OnCreated() override;
};

/// A won stage's rewards: up to three, a cosmetic prize after the last stage, and the offer to double them by video.
class ObstacleArenaRewardDialogController : public DialogController {
public:
    static constexpr const char* RewardDialogTemplatePath = "UI/Dialogs/RewardDialog";
    // Holds even if the layout has more slots; with fewer slots, their number is the limit.
    static constexpr int MaxShownRewards = 3;

    // One place for a reward. `CurrencyImage` shows pictures found by name, `CreativeImage` a
    // sprite that comes with the reward or character, and the slot shows one of them at a time.
    struct RewardItem {
        Ref<Engine::SceneObject> ParentObject;
        Ref<AtlasImage> CurrencyImage;
        Ref<Engine::Image> CreativeImage;
        Ref<Engine::Text> AmountText;
    };

    Audio::AudioEventObject FinalStageAudioEvent;
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> SmallCloseButton;
    Ref<DialogActionButton> BackgroundCloseButton;
    Ref<Engine::SceneObject> BigClosePanel;
    Ref<Engine::SceneObject> SmallClosePanel;
    Ref<Engine::SceneObject> VideoPanel;
    Ref<Engine::SceneObject> ClaimObject;
    Ref<DialogActionButton> WatchAdButton;
    Ref<DialogActionButton> ClaimButton;
    Ref<Engine::Text> BottomText;
    Ref<Engine::SceneObject> YouWonObject;
    Ref<Engine::SceneObject> PlusObject;
    Ref<Engine::SceneObject> CosmeticRewardObject;
    Ref<Engine::Image> CosmeticRewardImage;
    // May be left null, in which case `OnCreated` puts the picture's own material here. It is used
    // for diamond vaults, characters and transports.
    Engine::Material* CosmeticRewardFrontMaterial = nullptr;
    Ref<Localizer> CosmeticRewardTitleText;
    Ref<Engine::SceneObject> CosmeticEquipObject;
    Ref<DialogActionButton> CosmeticEquipButton;
    // The order counts: the reward at an index goes into the slot at that index.
    std::vector<RewardItem> RewardItems;

    void OnDialogStateEnter(BaseDialogState* previousState, const Payload& data) override;
    // Can be called again with other data, as it starts by clearing the slots.
    void SetData(const RewardData& data);
    void PlayFinalStageAudio();

    // Gives an empty string if no picture is known for the reward.
    static std::string GetCurrencySpriteName(const Reward& reward);
    static float GetCosmeticRewardImageHeight(const Reward* reward);
    static bool IsVaultReward(const Reward& reward);

protected:
    void OnCreated() override;

private:
    void ClearRewardItems();
    void SetRewardPanelVisibility(bool cosmetic);
    void ShowCosmeticReward(const RewardData* data, bool show);
    void ShowRewardItems(const RewardData& data);
    void ShowCurrencyRewardItem(const RewardItem& slot, const Reward& reward);
    void SetWatchAdVisible(bool visible);
    void SetWatchAdInfoVisible(bool visible);
    void SetClaimVisible(bool visible);
    void UpdateCosmeticRewardImageSize(Engine::Sprite* sprite, const Reward* reward);
    Engine::Material* GetCosmeticRewardImageMaterial(const Reward& reward) const;
    Engine::Task<> FinalStageAudio();

    // Null until `OnCreated` has read it from the cosmetic picture, and also afterwards if the
    // layout has no such picture.
    Engine::Material* _defaultCosmeticRewardImageMaterial = nullptr;
};

} // namespace Korvalen::Brisklane
