/*
 * Checks that the sign-in gift card changes its picture with the reward: the fixture spawns one
 * card, and the test gives it rewards in turn and reads which of its two picture slots is shown
 * and with what sprite.
 */
#include "data/rewards/Reward.h"
#include "ui/events/signin/SevenDaysSignInUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

class SignInCard : public ToolkitFixture {
protected:
    SignInCard() {
        LoadLanguage("en");
        Show("/Card: UI/SignIn/Parts/Card");
        Card = &Part<SignInRewardCardController>("Card");
    }

    Ref<SignInRewardCardController> Card;
};

// A day card is made with a pile of bars: each kind of gift shows its own picture over it, or none, never the pile.
TEST_F(SignInCard, EachKindOfGiftShowsItsOwnPictureOrNone) {
    // A null picture means that its slot must be hidden.
    struct Case {
        const char* Id;
        RewardType Type;
        const char* Currency;
        const char* Vault;
    };
    const Case cases[] = {
        {"magnet", RewardType::Currency, "icn_MagnetReward_UI_TEX", nullptr},
        {"token", RewardType::Currency, nullptr, nullptr},
        {"free-vault", RewardType::FreeVault, nullptr, "VaultFree_UI_TEX"},
        {"lucky-cards", RewardType::LuckyCards, nullptr, "ImgCardsGacha_UI_TEX"},
        {"roulette", RewardType::Roulette, nullptr, nullptr},
    };
    for (const Case& gift : cases) {
        SCOPED_TRACE(gift.Id);
        // The same card serves every gift, so a picture left from the one before would be seen
        // here.
        Card->SetReward(Reward(gift.Id, 1, gift.Type));
        ASSERT_EQ(IsShown("Card/Prize/Currency"), gift.Currency != nullptr);
        // The name is compared just where one is expected, since a null pointer is no text to
        // compare with.
        if (gift.Currency) EXPECT_EQ(Card->RewardIcon->SpriteName(), gift.Currency);
        ASSERT_EQ(IsShown("Card/Prize/Vault"), gift.Vault != nullptr);
        if (gift.Vault) EXPECT_EQ(Card->VaultIcon->SpriteName(), gift.Vault);
    }
}

} // namespace

} // namespace Korvalen::Brisklane
