#include "ui/roulette/RoulettePiece.h"

#include "data/shop/VideoReward.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "meta/shop/RewardSprites.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float DoubleRewardSliceContentHeightOffset = -19;
/// The least share of its size at which a figure reads on one line; one that would shrink further takes two.
constexpr float OneLineShare = 0.8f;
constexpr float WrappedLineSpacing = 1.2f;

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
    AmountText->SetWraps(false);
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountShort(reward.Value));
    // A figure whose unit is a word ("999 مليون", "1 млрд") goes on towards the hub, where the slice still has room.
    const float size = AmountText->MaxSize() > 0 ? AmountText->MaxSize() : AmountText->FontSize();
    if (AmountText->CurrentLayout().FontSizeUsed() < OneLineShare * size) AmountText->SetWraps(true);
    // Apart enough that a word's tall letters keep clear of the figure above it.
    AmountText->SetLineSpacing(AmountText->Wraps() ? WrappedLineSpacing : 1);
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
