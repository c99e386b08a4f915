#include "ui/roulette/RoulettePiece.h"

#include <algorithm>
#include <string_view>

#include "data/shop/VideoReward.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Culture.h"
#include "meta/shop/RewardSprites.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float DoubleRewardSliceContentHeightOffset = -19;

/// Letters, not bytes.
std::ptrdiff_t LettersIn(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

/// Near the hub a slice has room for five letters or so: an amount past four figures is written short and cut down to
/// three figures ("15.5K", "999K", "1B"), where that is the shorter, so that it reads whole and never promises more
/// than the slice pays. A language whose short form is a word keeps the figures in full where they are shorter.
std::string SliceAmount(int amount) {
    constexpr int LongestInFull = 9999;
    constexpr int Billion = 1'000'000'000;
    std::string full = StringFormatHelper::FormatCurrencyAmountLong(amount);
    if (amount <= LongestInFull) return full;
    int unit = 1;
    while (amount / unit >= 1000) unit *= 10;
    const int cut = amount / unit * unit;
    // The game's own short forms stop at millions, where "1,000M" would not fit.
    std::string shortened =
        cut >= Billion ? Engine::Culture::Current().Shortened(cut) : StringFormatHelper::FormatCurrencyAmountShort(cut);
    return LettersIn(shortened) < LettersIn(full) ? shortened : full;
}

} // namespace

DESCRIBE(RoulettePiece, Engine::Component) {
    REQUIRED(RewardView);
    REQUIRED(IconImage);
    REQUIRED(AmountText);
    REQUIRED(Sprites);
    REQUIRED(JackpotImage);
    REQUIRED(CharacterJackpotImage);
    REQUIRED(CharacterIconImage);
    REQUIRED(TokenRewardImage);
    REQUIRED(TokenAmountText);
    REQUIRED(TokenIconImage);
    REQUIRED(TokenTileImage);
}

void RoulettePiece::SetData(const VideoReward& reward, const std::optional<RouletteTokenLine>& tokenLine) {
    ResetRewardViews();
    RewardView->Owner().SetActive(true);
    AmountText->SetContent(SliceAmount(reward.Value));
    Engine::Sprite* picture = reward.Sprite ? reward.Sprite : Need(Sprites).GetRewardSprite(reward.CurrencyType);
    IconImage->SetSprite(picture);
    IconImage->Owner().SetActive(picture != nullptr);
    // A slice that pays no tokens on top (the digging event's wheel, whose prizes are its tokens) shows no line of
    // them: a "+0" would promise a prize that is never paid.
    const bool paysTokens = tokenLine && reward.TokenAmount > 0;
    SetOffset(paysTokens ? DoubleRewardSliceContentHeightOffset : 0);
    if (!paysTokens) return;

    TokenRewardImage->SetActive(true);
    TokenAmountText->SetContent(StringFormatHelper::FormatCurrencyAmountGained(reward.TokenAmount));
    TokenIconImage->SetOverrideSprite(tokenLine->Icon);
    if (tokenLine->TileColor) TokenTileImage->SetColor(*tokenLine->TileColor);
}

void RoulettePiece::SetJackpot(Engine::Sprite* character) {
    ResetRewardViews();
    (character ? CharacterJackpotImage : JackpotImage)->SetActive(true);
    CharacterIconImage->SetSprite(character);
}

void RoulettePiece::ResetRewardViews() {
    for (const auto& view : {JackpotImage, CharacterJackpotImage, TokenRewardImage}) view->SetActive(false);
    RewardView->Owner().SetActive(false);
    AmountText->SetContent("");
    TokenAmountText->SetContent("");
}

void RoulettePiece::SetOffset(float heightOffset) {
    if (!_originalPosition) _originalPosition = RewardView->LocalPosition();
    RewardView->SetLocalPosition(*_originalPosition + Math::Up * heightOffset);
}

} // namespace Korvalen::Brisklane
