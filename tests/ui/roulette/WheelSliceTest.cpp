#include "app/StartUpController.h"
#include "data/shop/VideoReward.h"
#include "engine/canvas/text/Text.h"
#include "ui/roulette/RoulettePiece.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

class WheelSlice : public ToolkitFixture {};

// A slice's amount reads as every other screen writes it, and at no less than .7 of its size, within its slice, up to
// the cap that a server may send: "1 млрд" and "1 Mrd." once shrank to .55 and .67, "99.9万" to .67, and Arabic's
// words for a thousand and a million ("15.5 ألف", "999 مليون") to .5, and Chinese hundreds of millions ("999百万") to
// .66, on their one line. A figure that would shrink so far takes a second line, and one that reads on one keeps it.
TEST_F(WheelSlice, AnAmountUpToTheCapReadsAtSizeInEveryLanguage) {
    const int amounts[] = {2, 9999, 15'599, 999'999, 999'999'999, 1'000'000'000};
    for (const std::string_view code : StartUpController::SupportedLocalizationLanguageCodes()) {
        LoadLanguage(std::string(code).c_str());
        Show("/Slice: UI/Roulette/Parts/Piece");
        for (const int amount : amounts) {
            Part<RoulettePiece>("Slice").SetData(VideoReward(1, amount, CurrencyType::GoldBar), std::nullopt);
            Frames();
            Engine::Text& text = Part<Engine::Text>("Slice/Reward/Amount");
            EXPECT_EQ(text.Content(), StringFormatHelper::FormatCurrencyAmountShort(amount)) << code << " " << amount;
            const float given = text.MaxSize() > 0 ? text.MaxSize() : text.FontSize();
            EXPECT_GE(text.CurrentLayout().FontSizeUsed(), 0.7f * given) << code << " " << text.ShownText();
            EXPECT_LE(text.CurrentLayout().Size().x, text.RectTransform().Width() + 2) << code << " " << amount;
            EXPECT_LE(text.CurrentLayout().Size().y, text.RectTransform().Height() + 2) << code << " " << amount;
            if (amount <= 9999) EXPECT_EQ(text.CurrentLayout().Lines().size(), 1u) << code << " " << text.ShownText();
        }
    }
}

} // namespace

} // namespace Korvalen::Brisklane
