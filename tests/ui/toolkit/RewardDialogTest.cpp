#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/AtlasList.h"
#include "ui/toolkit/screens/RewardDialogController.h"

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
    EXPECT_EQ(Dialog->SingleReward.CurrencyImage->SpriteName(), "icn_vaultDiamond_UI_TEX");
    Dialog->SetData(Single(CurrencyType::GoldBar, 50), false);
    EXPECT_EQ(Dialog->SingleRewardCurrencyText->FontSize(), usualSize);
}

TEST_F(RewardDialog, TicketsShowThePictureOfThePackList) {
    Engine::Sprite* ticket = Dialog->AtlasList->ObstacleArenaTicket;
    ASSERT_NE(ticket, nullptr);
    Dialog->SetData(Single(CurrencyType::ObstacleArenaTicket, 3), false);
    EXPECT_EQ(Dialog->SingleReward.CurrencyImage->Sprite(), ticket);

    RewardData milestone = Single(CurrencyType::ObstacleArenaTicket, 3);
    milestone.IsMilestoneReward = true;
    Dialog->SetData(milestone, false);
    EXPECT_TRUE(Dialog->MilestoneRewardCreativeImage->Owner().IsActiveInHierarchy());
    EXPECT_EQ(Dialog->MilestoneRewardCreativeImage->Sprite(), ticket);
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
