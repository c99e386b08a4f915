/*
 * Fills the reward dialog from one RewardData and runs its timed effects. SetData first clears
 * what an earlier reward left, then picks a special panel or the pack's icon, then shows the
 * amounts as rows, as a rung or as a single reward, and last starts the doubling. The views are
 * reused, so each reset returns to the layout and text position cached in OnCreated. The progress
 * bar runs apart from this: its start values, entry and exit are separate calls, and the entry
 * waits when the reward is doubled.
 */
#include "ui/toolkit/screens/RewardDialogController.h"

#include "data/common/TextureNames.h"
#include "data/shop/IapPack.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "foundation/logging/KvLog.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/AtlasList.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/QuadraticBezierCurve.h"

namespace Korvalen::Brisklane {

namespace {

/// How long the doubling takes.
constexpr float DoubledProgressBarDelay = 1.78f;

/// What was taken shows as such, "-500".
std::string AmountText(int64_t amount) {
    return StringFormatHelper::FormatCurrencyAmountGained(amount);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    component->Owner().SetActive(shown);
}

float IconScaleOf(std::string_view spriteName) {
    if (spriteName == "DynamitePack_TEX_RGB" || spriteName == "DynamiteBatch_TEX_RGB") return 0.8f;
    return spriteName == "DynamiteCrate_TEX_RGB" ? 0.9f : 1;
}

} // namespace

DESCRIBE_ENUM(BundleRewardData::BundleType, Diamonds, AllYards, AllCharacters, VipCharacters, NonVipCharacters);

DESCRIBE(RewardDialogController::RewardPair) {
    REQUIRED(ParentObject);
    REQUIRED(CurrencyImage);
    REQUIRED(ValueText);
    REQUIRED(CurrencyImageCreative);
    type.Shorthand({"ParentObject", "CurrencyImage", "CurrencyImageCreative", "ValueText"});
}

DESCRIBE(RewardDialogController, DialogController) {
    REQUIRED(EntrySequence);
    REQUIRED(BackgroundButton);
    REQUIRED(IapAtlasImage);
    REQUIRED(AtlasList);
    REQUIRED(TextRectTransfom);
    REQUIRED(VerticalGroup);

    REQUIRED(SingleReward);
    REQUIRED(SingleRewardHorizontalGroup);
    REQUIRED(SingleRewardCurrencyText);
    REQUIRED(SingleRewardDoubledCurrencyText);
    REQUIRED(SingleRewardImageLayoutElement);
    REQUIRED(SingleRewardLayoutElement);
    REQUIRED(MultipleRewards);
    REQUIRED(RewardPairs);
    FIELD(Splitter);
    FIELD(Title);

    REQUIRED(CharacterRewardPanel);
    REQUIRED(CharacterRewardIcon);
    REQUIRED(TransportRewardPanel);
    REQUIRED(TransportRewardIcon);
    REQUIRED(BundlePanels);
    REQUIRED(InfiniteSaveMe);
    REQUIRED(RemoveAds);

    REQUIRED(RungRewardPanel);
    REQUIRED(RungRewardImages);
    REQUIRED(RungRewardLuckyCardsImage);
    REQUIRED(RungRewardCreativeImage);
    REQUIRED(RungRewardAmountText);

    REQUIRED(DoublerEntrySequence);
    REQUIRED(DoublerMultiplierImage);
    REQUIRED(DoublerCollectTrail);
    FIELD(DoublerTextFadeDuration);
    FIELD(DoublerTextCrossfadeDelay);
    REQUIRED(QuadraticBezierCurve);
    FIELD(DoublerAspectRatioFitter);

    REQUIRED(ProgressBarScaleEntrySequence);
    REQUIRED(ProgressBarEntrySequence);
    REQUIRED(ProgressBarExitSequence);
    REQUIRED(TokensCollectHolder);
    REQUIRED(TokensCollectImage);
    REQUIRED(TokensCollectTrail);
    FIELD(AudioEventTokenCollect);
    FIELD(ProgressBarController);
    FIELD(ProgressBarButton);

    // CallLater and CancelCalls are given these methods as strings, so a rename has to reach those
    // strings too.
    METHOD(StartProgressBarEntry);
    METHOD(StartTextFading);
}

void RewardDialogController::SetData(const RewardData& data, bool showProgressBar) {
    const auto isTaken = [](const std::shared_ptr<Reward>& reward) { return reward && reward->Amount < 0; };
    // An empty list does not count as taken, though all_of alone would be true for it, and neither
    // does a null entry. Amounts of -500 and -20 give the title for taking, -500 and 20 the usual
    // one.
    const bool takes = data.BoughtCurrencies && !data.BoughtCurrencies->empty() &&
                       std::ranges::all_of(*data.BoughtCurrencies, isTaken);
    if (Title) Title->Localize(takes ? "dialog.reward.taken" : "dialog.reward.title");
    HidePanels();
    ResetRewardViews();
    // A special reward shows its own panel in place of the pack's icon. Its amounts, if it has
    // any, still follow.
    if (!ShowSpecialReward(data)) ShowPackIcon(data);
    // This comes after the icon, because ShowRewardRows may hide the icon again and move the text.
    ShowRewardAmounts(data, showProgressBar);
    // Only a list of exactly one reward is doubled, as the doubler writes into the single reward's
    // texts.
    if (data.DoubleReward && data.BoughtCurrencies && data.BoughtCurrencies->size() == 1)
        PlayDoublerSequence(data.BoughtCurrencies->front()->Amount);
}

void RewardDialogController::PlayEntry() {
    PlayAudioEventOpen();
    EntrySequence->Play();
}

void RewardDialogController::InitProgressBarValues(int previousValue, int rungPrice) {
    if (!ProgressBarController) return;
    ProgressBarController->InitSliderValues(previousValue, rungPrice);
    ProgressBarController->SetTokenAmountText(previousValue, rungPrice);
}

void RewardDialogController::PlayProgressBarEntry(const ProgressBarControllerInitData& initData, bool isDoubler) {
    // Both values are stored because the delayed call carries no arguments. ShowProgressBar reads
    // them when it runs.
    _progressBarData = initData;
    _isDoubler = isDoubler;
    if (isDoubler)
        CallLater("StartProgressBarEntry", DoubledProgressBarDelay);
    else
        StartProgressBarEntry();
}

void RewardDialogController::PlayProgressBarExit(std::function<void()> callback) {
    TokensCollectTrail->SetActive(false);
    if (ExitSequence) ExitSequence->Play();
    // The callback waits for this sequence alone, while ExitSequence runs beside it without being
    // awaited. The bar is already off when the callback runs.
    ProgressBarExitSequence->Play(this, [this, callback = std::move(callback)] {
        if (ProgressBarController) SetShown(ProgressBarController, false);
        if (callback) callback();
    });
}

void RewardDialogController::StartProgressBarEntry() {
    ShowProgressBar();
    ProgressBarScaleEntrySequence->Play();
    ProgressBarEntrySequence->Play();
    TokensCollectTrail->SetActive(true);
    PlayAudioEventOpen();
    AudioEventTokenCollect.Play();
}

void RewardDialogController::StartTextFading() {
    SingleRewardDoubledCurrencyText->CrossFadeAlpha(1, DoublerTextFadeDuration);
    SingleRewardCurrencyText->CrossFadeAlpha(0, DoublerTextFadeDuration);
}

void RewardDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CacheDefaultSingleRewardLayout();
    // Read before SetData can move the text, since ResetRewardViews returns it to this place.
    _textPosition = TextRectTransfom->AnchoredPosition();
}

void RewardDialogController::HidePanels() {
    for (const Ref<Engine::SceneObject>& panel : {CharacterRewardPanel, TransportRewardPanel, InfiniteSaveMe, RemoveAds,
                                                  RungRewardPanel, TokensCollectHolder, DoublerMultiplierImage}) {
        panel->SetActive(false);
    }
    for (const auto& [bundle, panel] : BundlePanels) panel->SetActive(false);
    SetShown(IapAtlasImage, false);
    if (ProgressBarController) SetShown(ProgressBarController, false);
    SetShown(VerticalGroup, true);
}

void RewardDialogController::ResetRewardViews() {
    IapAtlasImage->GetTransform().SetLocalScale(Math::One);
    TextRectTransfom->SetAnchoredPosition(_textPosition);
    MultipleRewards->SetActive(false);
    if (Splitter) Splitter->SetActive(false);
    ResetRewardPair(SingleReward);
    std::ranges::for_each(RewardPairs, &ResetRewardPair);
    // Extra rows are kept for reuse and only switched off. Their pairs sit in RewardPairs, so the
    // line above has already cleared them.
    for (const Ref<Engine::SceneObject>& row : _extraRows) row->SetActive(false);
    SetSingleRewardLayout(_defaultLayout);
    ResetRungRewardViews();

    // A fade still pending from an earlier doubling would fade out the new amount. The fades below
    // have no duration, so they restore the starting state at once.
    CancelCalls("StartTextFading");
    SingleRewardDoubledCurrencyText->SetContent("");
    SingleRewardDoubledCurrencyText->CrossFadeAlpha(0, 0);
    SingleRewardCurrencyText->CrossFadeAlpha(1, 0);
}

void RewardDialogController::ResetRewardPair(const RewardPair& pair) {
    pair.ParentObject->SetActive(false);
    SetShown(pair.CurrencyImage, false);
    SetShown(pair.CurrencyImageCreative, false);
    pair.ValueText->SetContent("");
}

void RewardDialogController::ResetRungRewardViews() {
    for (const auto& [currency, image] : RungRewardImages) image->SetActive(false);
    RungRewardLuckyCardsImage->SetActive(false);
    SetShown(RungRewardCreativeImage, false);
}

void RewardDialogController::CacheDefaultSingleRewardLayout() {
    // ShowSingleReward overwrites these same fields for a vault reward, so the values set in
    // content are copied first.
    _defaultLayout = {
        .ImageSize = {SingleRewardImageLayoutElement->PreferredWidth(),
                      SingleRewardImageLayoutElement->PreferredHeight()},
        .Height = SingleRewardLayoutElement->PreferredHeight(),
        .Spacing = SingleRewardHorizontalGroup->Spacing(),
        .FontSize = SingleRewardCurrencyText->FontSize(),
    };
}

void RewardDialogController::SetSingleRewardLayout(const SingleRewardLayout& layout) {
    SingleRewardImageLayoutElement->SetPreferredWidth(layout.ImageSize.x);
    SingleRewardImageLayoutElement->SetPreferredHeight(layout.ImageSize.y);
    SingleRewardLayoutElement->SetPreferredHeight(layout.Height);
    SingleRewardHorizontalGroup->SetSpacing(layout.Spacing);
    SingleRewardCurrencyText->SetFontSize(layout.FontSize);
}

// The first cast that fits wins. A false result tells SetData to show the pack's icon instead.
bool RewardDialogController::ShowSpecialReward(const RewardData& data) {
    if (const auto* character = Engine::CastTo<const CharacterRewardData>(&data)) {
        CharacterRewardPanel->SetActive(true);
        CharacterRewardIcon->SetSprite(character->CharacterCreative);
    } else if (const auto* transport = Engine::CastTo<const TransportRewardData>(&data)) {
        TransportRewardPanel->SetActive(true);
        TransportRewardIcon->SetSprite(transport->TransportCreative);
    } else if (Engine::CastTo<const InfiniteSaveMeReward>(&data)) {
        InfiniteSaveMe->SetActive(true);
    } else if (Engine::CastTo<const RemoveAdsRewardData>(&data)) {
        RemoveAds->SetActive(true);
    } else if (const auto* bundle = Engine::CastTo<const BundleRewardData>(&data)) {
        BundlePanels.at(bundle->BundleRewardType)->SetActive(true);
    } else {
        return false;
    }
    return true;
}

void RewardDialogController::ShowPackIcon(const RewardData& data) {
    // Without an icon the text moves to local height 0 and keeps its x. ResetRewardViews puts it
    // back before the next reward.
    if (!data.ShowIcon) return TextRectTransfom->SetLocalPosition({TextRectTransfom->LocalPosition().x, 0, 0});

    SetShown(IapAtlasImage, true);
    // Without a pack the picture goes by name: a SpriteName of "Crate" asks for "Crate_TEX_RGB".
    // Packs take their texture from the atlas list, and those whose currency has its own picture
    // pass it through a different setter.
    if (!data.IapPack)
        IapAtlasImage->SetSpriteAndMaterialWithName(data.SpriteName + "_TEX_RGB");
    else if (data.IapPack->CurrencyId && AtlasList->OwnCurrencyPicture(*data.IapPack->CurrencyId))
        IapAtlasImage->SetSpriteAndMaterial(AtlasList->GetIAPTexture(data.IapPack));
    else
        IapAtlasImage->SetSpriteAndMaterialWithSprite(AtlasList->GetIAPTexture(data.IapPack));
    // The scale depends on the sprite just set, so its name is read back from the image.
    // "DynamiteCrate_TEX_RGB" gives 0.9, and a name that IconScaleOf does not list gives 1.
    IapAtlasImage->GetTransform().SetLocalScale(Vector3(IconScaleOf(IapAtlasImage->SpriteName())));
}

void RewardDialogController::ShowRewardAmounts(const RewardData& data, bool showProgressBar) {
    if (!data.BoughtCurrencies || data.BoughtCurrencies->empty()) return;
    const RewardList& rewards = *data.BoughtCurrencies;

    // This test comes ahead of the rung check, so a rung that holds two rewards is shown as rows
    // too.
    if (rewards.size() > 1 || IgnoreSingleReward()) {
        MultipleRewards->SetActive(true);
        ShowRewardRows(rewards);
    } else if (data.IsRungReward) {
        ShowRungReward(*rewards.front());
    } else {
        ShowSingleReward(*rewards.front(), data.ShowIcon, showProgressBar);
    }
}

void RewardDialogController::ShowRewardRows(const RewardList& rewards) {
    // The row's places fit the most a reward usually holds; a longer list is shown on rows below, made like the
    // first, with as many on each as stay legible, and as many rows as the panel has room for. What even those cannot
    // hold is paid all the same, and told.
    const size_t places = RewardPairs.size() / (_extraRows.size() + 1);
    // Up to `places` rewards keep a single row. Beyond that the division rounds up: if RowsOfMany
    // were 3, seven rewards would need (7 + 3 - 1) / 3 = 3 rows, or MostRows if that is lower.
    const size_t rows =
        std::min(rewards.size() <= places ? 1 : (rewards.size() + RowsOfMany - 1) / RowsOfMany, MostRows);
    // Rounded up as well, so the last row may be shorter: seven rewards on three rows stand as 3,
    // 3 and 1. A row never gets more than its places.
    const size_t perRow = std::min((rewards.size() + rows - 1) / rows, places);
    // Ten rewards on two rows of 4 places give 4 on each, so 8 are shown and the report below
    // names 8 of 10.
    const size_t shown = std::min(rewards.size(), rows * perRow);
    if (shown < rewards.size())
        Enterprise::KvLog::Report.NotifyException(
            Engine::Error("The reward's dialog has room for {} of its {} rewards", shown, rewards.size()));
    const Ref<Engine::SceneObject> first = &RewardPairs.front().ParentObject->GetTransform().Parent()->Owner();
    // Rows are made only when a list needs more than exist already. Later calls find them in
    // _extraRows.
    while (_extraRows.size() + 1 < rows) {
        const Ref<Engine::SceneObject> row = Engine::Instantiate(first, first->GetTransform().Parent());
        for (size_t place = 0; place < places; ++place) {
            // Places are found by name, so the objects that hold the pairs in a row have to be
            // called "0", "1" and so on, in the order of RewardPairs.
            const Ref<Engine::SceneObject> parent = &row->GetTransform().Find(std::to_string(place))->Owner();
            const auto part = [&parent]<typename Part>(const Ref<Part>& original) -> Ref<Part> {
                // A part is looked up in the copy under the name of the original's object, so both
                // have to keep the same names.
                return parent->GetTransform().Find(original->Owner().Name)->Owner().template GetComponent<Part>();
            };
            // Use this reference only before the push_back below, which may move the elements it
            // points into.
            const RewardPair& like = RewardPairs.at(place);
            RewardPair made{.ParentObject = parent,
                            .CurrencyImage = part(like.CurrencyImage),
                            .ValueText = part(like.ValueText),
                            .CurrencyImageCreative = part(like.CurrencyImageCreative)};
            ResetRewardPair(made);
            // Each extra row appends exactly `places` pairs, which keeps the list a flat grid and
            // the division at the top exact: with 4 places and one extra row, 8 / 2 is 4 again.
            RewardPairs.push_back(made);
        }
        _extraRows.push_back(row);
    }
    // ResetRewardViews has switched all extra rows off, so those beyond this count stay hidden.
    for (size_t row = 1; row < rows; ++row) _extraRows.at(row - 1)->SetActive(true);
    if (rows > 1) {
        // The rows take the room of the pack's picture, which the amounts stand in for.
        SetShown(IapAtlasImage, false);
        TextRectTransfom->SetLocalPosition({TextRectTransfom->LocalPosition().x, 0, 0});
    }
    // Rewards run `perRow` to a row, but pairs are stored `places` to a row. With 4 places and 3
    // rewards a row, index 4 goes to pair 4 / 3 * 4 + 4 % 3 = 5, the second place of the second
    // row.
    for (size_t index = 0; index < shown; ++index)
        FillPair(RewardPairs.at(index / perRow * places + index % perRow), *rewards[index]);
}

void RewardDialogController::FillPair(const RewardPair& pair, const Reward& reward) {
    pair.ParentObject->SetActive(true);
    pair.ValueText->SetContent(AmountText(reward.Amount));
    SetShown(pair.CurrencyImageCreative, reward.Sprite != nullptr);
    // Set before ShowRewardPicture runs, which may switch the image off again when it finds no
    // picture.
    SetShown(pair.CurrencyImage, reward.Sprite == nullptr);
    if (reward.Sprite)
        pair.CurrencyImageCreative->SetSprite(reward.Sprite);
    else
        ShowRewardPicture(*pair.CurrencyImage, reward);
}

void RewardDialogController::ShowRewardPicture(AtlasImage& image, const Reward& reward) {
    // For a valid currency this name is only a start: the currency's own picture wins, and
    // otherwise the name for its type replaces this one. The early return leaves the image
    // switched on, as FillPair set it.
    std::optional<std::string> name = TextureNames::GetSpriteNameForRewardType(reward.Type);
    if (reward.Type == RewardType::Currency && BrskCurrencyManager::IsValidCurrency(reward.CurrencyId)) {
        if (Engine::Sprite* own = AtlasList->OwnCurrencyPicture(reward.CurrencyId))
            return image.SetSpriteAndMaterial(own);
        name = TextureNames::GetSpriteNameForCurrencyType(reward.CurrencyId, TextureNames::CurrencyImageType::Reward);
    }
    // What has no picture of its own shows its amount alone.
    image.Owner().SetActive(name.has_value());
    if (name) image.SetSpriteAndMaterialWithName(*name);
}

void RewardDialogController::ShowRungReward(const Reward& reward) {
    RungRewardPanel->SetActive(true);
    const bool isCards = reward.Type == RewardType::LuckyCards;
    Engine::Sprite* own = isCards ? nullptr : AtlasList->OwnCurrencyPicture(reward.CurrencyId);
    // The reward's own sprite comes first, then the currency's own picture, then the cards' image,
    // then the image listed for the currency. Cards skip the currency lookup, and a currency that
    // has none of these is an error.
    if (reward.Sprite || own) {
        SetShown(RungRewardCreativeImage, true);
        RungRewardCreativeImage->SetSprite(reward.Sprite ? reward.Sprite : own);
    } else if (isCards) {
        RungRewardLuckyCardsImage->SetActive(true);
    } else if (const auto image = RungRewardImages.find(reward.CurrencyType()); image != RungRewardImages.end()) {
        image->second->SetActive(true);
    } else {
        throw Engine::OutOfRangeError("A rung has no picture for \"{}\"", reward.CurrencyId);
    }
    RungRewardAmountText->SetContent(AmountText(reward.Amount));
}

void RewardDialogController::ShowSingleReward(const Reward& reward, bool showIcon, bool showProgressBar) {
    // The collect holder is prepared only for a reward with a sprite and a progress bar. Its trail
    // stays off until StartProgressBarEntry.
    if (reward.Sprite && showProgressBar) {
        TokensCollectImage->SetSprite(reward.Sprite);
        TokensCollectTrail->SetActive(false);
        TokensCollectHolder->SetActive(true);
    }
    // A vault reward without a sprite has a layout of its own. It is set before the pair is
    // filled, and lasts until the next reset.
    if (!reward.Sprite && reward.CurrencyType() == CurrencyType::Vault) {
        SetSingleRewardLayout({.ImageSize = {295, 480}, .Height = 480, .Spacing = 62, .FontSize = 158});
    }
    FillPair(SingleReward, reward);
    // Set for every single reward, because the resets do not touch the padding.
    VerticalGroup->SetPadding({.Top = showIcon ? 65.0f : 30.0f, .Bottom = 65});
}

void RewardDialogController::PlayDoublerSequence(int amount) {
    DoublerMultiplierImage->SetActive(true);
    DoublerCollectTrail->SetActive(true);
    if (DoublerAspectRatioFitter) DoublerAspectRatioFitter->SetEnabled(false);
    DoublerEntrySequence->Play(true);
    QuadraticBezierCurve->Play();
    // The product is taken in 64 bits, so a large amount does not overflow: 1500000000 becomes
    // 3000000000 before it is formatted.
    SingleRewardDoubledCurrencyText->SetContent(AmountText(int64_t{2} * amount));
    // The reset left the doubled text at alpha 0, and this delayed call fades it in over the plain
    // amount.
    CallLater("StartTextFading", DoublerTextCrossfadeDelay);
}

void RewardDialogController::ShowProgressBar() {
    if (!ProgressBarController) return;
    const int current = _progressBarData.CurrentTokensAmount;
    SetShown(ProgressBarController, true);
    // A doubled reward counts its gain twice. Going from 100 to 130 tokens, the bar is sent to 2 *
    // 130 - 100 = 160, which is 100 plus twice 30.
    ProgressBarController->UpdateProgress(_progressBarData,
                                          _isDoubler ? 2 * current - _progressBarData.PreviousTokensAmount : current);
    if (ProgressBarButton) ProgressBarButton->SetEnabled(current >= _progressBarData.RungTokensGoalAmount);
}

} // namespace Korvalen::Brisklane
