#include "data/common/TextureNames.h"
#include "engine/assets/Assets.h"
#include "meta/shop/RewardSprites.h"
#include "player/currency/BrskCurrencyManager.h"
#include "support/ReportLog.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/AtlasList.h"
#include "ui/toolkit/images/CanvasAtlas.h"
#include "ui/toolkit/screens/RewardDialogController.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {

namespace {

class RewardDialog : public ToolkitFixture {
protected:
    RewardDialog() {
        LoadLanguage("en");
        Show("/Dialog: UI/Dialogs/RewardDialog");
        Dialog = &Part<RewardDialogController>("Dialog");
    }

    static RewardData Single(CurrencyType currency, int amount) {
        return RewardData(nullptr, RewardList{std::make_shared<Reward>(currency, amount)}, false);
    }

    Ref<RewardDialogController> Dialog;
};

TEST_F(RewardDialog, NothingOfOneRewardIsLeftForTheNext) {
    const float usualSize = Dialog->SingleRewardCurrencyText->FontSize();
    Dialog->SetData(InfiniteSaveMeReward(nullptr), false);
    Dialog->SetData(RemoveAdsRewardData(), false);
    EXPECT_FALSE(IsShown("Dialog/Panel/InfiniteSaveMe"));
    Dialog->SetData(Single(CurrencyType::Vault, 1), false);
    EXPECT_FALSE(IsShown("Dialog/Panel/RemoveAds"));
    EXPECT_EQ(Dialog->SingleReward.CurrencyImage->SpriteName(), "icn_vault_UI_TEX");
    Dialog->SetData(Single(CurrencyType::GoldBar, 50), false);
    EXPECT_EQ(Dialog->SingleRewardCurrencyText->FontSize(), usualSize);
}

// Every currency and kind of reward that the dialog can show, with the picture that it shows, or none for one that has
// no picture of its own: a token's is the running event's, which the reward brings with it.
struct KindShown {
    const char* Id;
    RewardType Type;
    const char* Picture;
};
constexpr KindShown KindsShown[] = {
    {"bar-gold", RewardType::Currency, "Icons/Currency/Gold"},
    {"diamond", RewardType::Currency, "Icons/Currency/Diamond"},
    {"dynamite", RewardType::Currency, "Icons/Currency/Dynamite"},
    {"magnet", RewardType::Currency, "Icons/Currency/Magnet"},
    {"helmet", RewardType::Currency, "Icons/Currency/Helmet"},
    {"plane", RewardType::Currency, "Icons/Currency/Plane"},
    {"doubler", RewardType::Currency, "Icons/Currency/Doubler"},
    {"vault", RewardType::Currency, "Icons/Currency/Vault"},
    {"diamond-vault", RewardType::Currency, "Icons/Currency/DiamondVault"},
    {"diamond-vault", RewardType::DiamondVault, "Icons/Currency/DiamondVault"},
    {"free-vault", RewardType::FreeVault, "Icons/Currency/FreeVault"},
    {"lucky-cards", RewardType::LuckyCards, "Icons/Item/Cards"},
    {"token", RewardType::Currency, nullptr},
    {"floor-is-lava-token", RewardType::Currency, nullptr},
    {"extraction-character-part-0", RewardType::Currency, nullptr},
    {"extraction-character-part-1", RewardType::Currency, nullptr},
    {"roulette", RewardType::Roulette, nullptr},
};

// The panel has room for two rows. A list longer than they hold (a store pack holds at most ten kinds and a coupon sums
// its packs, but the dialog is bound by neither) fills them, eight to a row, and tells of the rest, which are paid all
// the same, where it made a row for each five rewards, down past the panel's foot.
TEST_F(RewardDialog, AListLongerThanThePanelsRowsFillsThemAndTellsTheRest) {
    ReportLog log;
    const auto rows = [&] {
        std::vector<std::string> shown;
        for (const Engine::Transform* row : Part<Engine::RectTransform>("Dialog/Panel/Amounts").Children()) {
            if (!row->Owner().IsActiveInHierarchy() || row->Owner().Name == "Single") continue;
            std::string amounts;
            for (const Engine::Transform* pair : row->Children())
                if (pair->Owner().IsActiveInHierarchy())
                    amounts += pair->Find("Amount")->Owner().GetComponent<Engine::Text>()->Content() + " ";
            shown.push_back(amounts);
        }
        return shown;
    };
    for (const int count : {9, 16, 40}) {
        SCOPED_TRACE(count);
        log.Messages.clear();
        RewardList rewards;
        for (int amount = 1; amount <= count; ++amount)
            rewards.push_back(std::make_shared<Reward>(CurrencyType::GoldBar, amount));
        Dialog->SetData(RewardData(nullptr, rewards, false), false);
        Frames();
        if (count == 9) {
            EXPECT_THAT(rows(), testing::ElementsAre("+1 +2 +3 +4 +5 ", "+6 +7 +8 +9 "));
            EXPECT_THAT(log.Messages, testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(rows(), testing::ElementsAre("+1 +2 +3 +4 +5 +6 +7 +8 ", "+9 +10 +11 +12 +13 +14 +15 +16 "));
        if (count == 16)
            EXPECT_THAT(log.Messages, testing::IsEmpty());
        else
            EXPECT_THAT(log.Messages, testing::ElementsAre(testing::HasSubstr("room for 16 of its 40 rewards")));
    }
}

TEST_F(RewardDialog, EachKindOfRewardShowsItsOwnPictureOrNone) {
    for (const auto& [id, type, picture] : KindsShown) {
        SCOPED_TRACE(id);
        Dialog->SetData(RewardData(nullptr, RewardList{std::make_shared<Reward>(id, 2, type)}, false), false);
        const AtlasImage& image = *Dialog->SingleReward.CurrencyImage;
        ASSERT_EQ(image.Owner().IsActiveInHierarchy(), picture != nullptr);
        if (picture) EXPECT_EQ(image.Sprite(), Engine::Assets::Load<Engine::Sprite>(picture));
    }
}

// The wheel and the lucky cards hold pictures of their own; for any currency they show the one that the dialog and
// the rest of the game show for it, or none, never another currency's.
TEST_F(RewardDialog, TheWheelShowsNoCurrencyInAnothersPicture) {
    const auto& sprites = *Engine::Assets::Load<RewardSprites>("UI/Shop/RewardSprites");
    for (const auto& currency : BrskCurrencyManager::AllCurrencies) {
        SCOPED_TRACE(currency.Id);
        const auto name =
            TextureNames::GetSpriteNameForCurrencyType(currency.Id, TextureNames::CurrencyImageType::Reward);
        Engine::Sprite* own = name ? CanvasAtlas::Shared()->GetSprite(*name) : nullptr;
        Engine::Sprite* shown = sprites.GetRewardSprite(currency.CurrencyType);
        if (shown) EXPECT_EQ(shown, own);
        if (!own) EXPECT_EQ(shown, nullptr);
    }
    EXPECT_NE(sprites.GetRewardSprite(CurrencyType::GoldBar), nullptr);
    EXPECT_EQ(sprites.GetRewardSprite(CurrencyType::None), nullptr);
}

TEST_F(RewardDialog, TicketsShowThePictureOfThePackList) {
    Engine::Sprite* ticket = Dialog->AtlasList->ObstacleArenaTicket;
    ASSERT_NE(ticket, nullptr);
    Dialog->SetData(Single(CurrencyType::ObstacleArenaTicket, 3), false);
    EXPECT_EQ(Dialog->SingleReward.CurrencyImage->Sprite(), ticket);

    RewardData rung = Single(CurrencyType::ObstacleArenaTicket, 3);
    rung.IsRungReward = true;
    Dialog->SetData(rung, false);
    EXPECT_TRUE(Dialog->RungRewardCreativeImage->Owner().IsActiveInHierarchy());
    EXPECT_EQ(Dialog->RungRewardCreativeImage->Sprite(), ticket);
}

TEST_F(RewardDialog, ADoubledAmountFadesInAfterAWhile) {
    RewardData doubled = Single(CurrencyType::GoldBar, 50);
    doubled.DoubleReward = true;
    Dialog->SetData(doubled, false);
    const Engine::Text& text = *Dialog->SingleRewardDoubledCurrencyText;
    EXPECT_EQ(text.Tint().a, 0);
    RunFor(2);
    EXPECT_EQ(text.Content(), "+100");
    EXPECT_EQ(text.Tint().a, 1);
    EXPECT_EQ(Dialog->SingleRewardCurrencyText->Tint().a, 0);
}

TEST_F(RewardDialog, TheExitCallsBackEvenWithoutAProgressBar) {
    Dialog->ProgressBarController = nullptr;
    bool closed = false;
    Dialog->PlayProgressBarExit([&] { closed = true; });
    RunFor(1);
    EXPECT_TRUE(closed);
}

} // namespace

} // namespace Korvalen::Brisklane
