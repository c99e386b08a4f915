#include "data/shop/IapPack.h"
#include "data/shop/IapPacks.h"
#include "data/shop/ShopConfiguration.h"
#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Calendar.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/NativePlatformContext.h"
#include "support/ClockTurns.h"
#include "ui/shop/MessageCellControllers.h"
#include "ui/shop/OfferCellControllers.h"
#include "ui/shop/ShopCellData.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace Korvalen::Brisklane {

namespace {

/// The shop's rows, each on a canvas of its own, with the catalogue loaded and the texts in English.
class ShopTimers : public ToolkitFixture {
protected:
    ShopTimers() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Assets::Require<IapPacks>("Data/IapPacks").Instantiate();
        LoadLanguage("en");
    }

    /// A special offer of the configuration that ends at `end`, in Unix milliseconds as the configuration sends it.
    std::shared_ptr<ShopProduct> Offer(DateTime end) {
        _iap.Id = "com.korvalen.brisklane.special_offer";
        auto product = std::make_shared<ShopProduct>();
        product->ProductConfiguration = std::make_shared<ShopProductConfiguration>();
        product->ProductConfiguration->ValidUntil = Engine::Calendar::FromUnixMilliseconds(end.ToUnixMilliseconds());
        product->ExpireTime = product->ProductConfiguration->ValidUntil;
        product->OriginalPack = std::make_shared<Enterprise::PurchasePack>(
            &_iap, nullptr,
            std::make_shared<Enterprise::StoreIapPack>(
                _iap.Id, Enterprise::StorePrice::Read(Engine::OutsideText("4,99 €")).value()));
        return product;
    }

    /// The offer's row and the message row, bound.
    void ShowRows(std::shared_ptr<StoreOfferCellData> offer, std::shared_ptr<StoreTimerCellData> message) {
        Show("/Offer: UI/Shop/Cells/Offer\n/Message: UI/Shop/Cells/Timer");
        Part<StoreOfferCellController>("Offer").UpdateCell(offer);
        Part<StoreTimerCellController>("Message").UpdateCell(message);
        Frames();
    }

private:
    Enterprise::IapPack _iap;
};

// A special offer that the configuration ends a day and a half hour from now, its row in the shop, and the shop's
// message row that counts down to the same moment, through every move of the clock and zone: the offer's row shows
// its countdown only once less than a day is left, and then at once, wherever the list stands; both show the time left
// to the moment, which no zone moves; once it has passed, the offer has expired, and so the shop drops it, and neither
// row shows more than "00:00". The price stays as the store gave it.
// Reaches: ShopConfiguration OfferCellControllers MessageCellControllers
TEST_F(ShopTimers, AnOffersEndIsAMomentThatEveryMoveOfTheClockMeetsAsItPasses) {
    for (const ClockTurn& turn : ClockTurn::All()) {
        SCOPED_TRACE(turn.Name);
        turn.Begin();
        const DateTime end = ClockTurn::MomentEnd();
        const std::shared_ptr<ShopProduct> product = Offer(end);
        auto offer = std::make_shared<StoreOfferCellData>();
        offer->Product = product;
        auto message = std::make_shared<StoreTimerCellData>();
        message->ExpirationTime = product->ExpireTime.value();
        ShowRows(offer, message);
        const StoreOfferCellController& row = Part<StoreOfferCellController>("Offer");
        const StoreTimerCellController& timer = Part<StoreTimerCellController>("Message");
        EXPECT_FALSE(row.TimerPanel->IsActiveSelf());
        EXPECT_EQ(row.TimerText->Content(), "1 day");
        EXPECT_EQ(timer.TimerText->Content(), "1 day");
        EXPECT_FALSE(product->DidExpire());

        turn.Make();
        Frames();
        EXPECT_EQ(product->DidExpire(), !turn.MomentLeft);
        EXPECT_EQ(row.TimerText->Content(), ClockTurn::Shown(turn.MomentLeft));
        EXPECT_EQ(row.TimerPanel->IsActiveSelf(), !turn.MomentLeft || *turn.MomentLeft < TimeSpan::FromDays(1));
        EXPECT_EQ(row.PriceText->Content(), "4,99 €");
        EXPECT_EQ(timer.TimerText->Content(), ClockTurn::Shown(turn.MomentLeft));
    }
}

} // namespace

} // namespace Korvalen::Brisklane
