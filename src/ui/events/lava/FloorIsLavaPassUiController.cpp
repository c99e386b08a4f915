/*
 * Builds the screen that sells the event's pass as a list of four rows: overview with the buy
 * button, new character, extra rewards and premium rewards. The screen hands its data to the
 * scroller, which makes one record for each row; the list then asks for the row count, the sizes
 * and the cells, and each cell fills itself from its record when bound. Later changes go into the
 * overview record and also into its cell if there is one. The screen's Init has to come first,
 * because until then there is no record to change.
 */
#include "ui/events/lava/FloorIsLavaPassUiController.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "events/lava/FloorIsLavaManager.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

// Null entries are skipped, so a template may leave gaps in its lists.
void ShowAll(const std::vector<Ref<Engine::SceneObject>>& objects, bool visible) {
    for (const auto& object : objects)
        if (object) object->SetActive(visible);
}

// Without a milestone, or with one that has no second reward, the image keeps the picture it had.
void ShowEndPassReward(const std::shared_ptr<FloorIsLavaMilestone>& end, AtlasImage& image,
                       Engine::Material* material) {
    if (end && end->SecondReward) FloorIsLavaManager::SetRewardImage(*end->SecondReward, image, material);
}

} // namespace

DESCRIBE_ENUM(FloorIsLavaPassRowType, Overview, NewCharacter, ExtraRewards, PremiumRewards);

DESCRIBE(FloorIsLavaPassActivateButtonController, Engine::Component) {
    REQUIRED(BuyLavaPassButton);
    REQUIRED(LavaPassPrice);
    REQUIRED(LavaPassHardCurrencyPrice);
    REQUIRED(EnabledPanel);
    REQUIRED(DisabledPanel);
    REQUIRED(DisabledLabel);
}

DESCRIBE(FloorIsLavaPassCellController, RecyclingCellView) {}

DESCRIBE(FloorIsLavaPassOverviewCellController, FloorIsLavaPassCellController) {
    REQUIRED(ActivateLavaPassButton);
    REQUIRED(ActivateLavaPassButtonTokenImage);
    REQUIRED(RewardsPanel);
    REQUIRED(NoAdsPanel);
    REQUIRED(LastMilestoneRewardImage);
    FIELD(RewardSimpleImageMaterial);
    REQUIRED(RewardsPanelCanShowAdsWidth);
    REQUIRED(RewardsPanelCannotShowAdsWidth);
}

DESCRIBE(FloorIsLavaPassNewCharacterCellController, FloorIsLavaPassCellController) {
    REQUIRED(LastMilestoneRewardImage);
    FIELD(RewardSimpleImageMaterial);
    REQUIRED(SectionText);
}

DESCRIBE(FloorIsLavaPassExtraRewardsCellController, FloorIsLavaPassCellController) {
    REQUIRED(Text);
    REQUIRED(TextLocalisationKey);
}

DESCRIBE(FloorIsLavaPassPremiumRewardsCellController, FloorIsLavaPassCellController) {
    FIELD(X2Images);
    FIELD(RowItems);
    FIELD(CnItems);
    REQUIRED(NoAdsPanel);
}

DESCRIBE(FloorIsLavaPassScrollerController, RecyclingList) {
    REQUIRED(CellViewTemplates);
}

DESCRIBE(FloorIsLavaPassUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(TitleText);
    REQUIRED(BackgroundImage);
    REQUIRED(Scroller);
}

// The buy button

void FloorIsLavaPassActivateButtonController::UpdateActivateButton(
    const std::shared_ptr<Enterprise::PurchasePack>& pack, bool canBuyForHardCurrency, int price) {
    // Hard currency goes before the store: if both ways to pay are open, only the hard currency
    // price is shown. A pack without its store entry has no price to show, so it disables the
    // button just as a missing pack does.
    if (canBuyForHardCurrency) {
        EnableButton(true);
        LavaPassHardCurrencyPrice->SetContent(StringFormatHelper::FormatCurrencyAmountLong(price) + " [0]");
    } else if (pack && pack->StorePack) {
        EnableButton(false);
        // The price comes from the store already formatted, so its length is not known here and it
        // is cut to fit the label.
        SetContentCutToFit(*LavaPassPrice, pack->StorePack->FormattedPrice.Text());
    } else {
        DisableButton();
    }
}

// Exactly one of the two price labels is active afterwards. No text is written here, so the caller
// must set the price next; DisableButton may have emptied it.
void FloorIsLavaPassActivateButtonController::EnableButton(bool hardCurrency) {
    EnabledPanel->SetActive(true);
    DisabledPanel->SetActive(false);
    BuyLavaPassButton->SetInteractable(true);
    LavaPassPrice->Owner().SetActive(!hardCurrency);
    LavaPassHardCurrencyPrice->Owner().SetActive(hardCurrency);
}

void FloorIsLavaPassActivateButtonController::DisableButton(bool eventOver) {
    // The same disabled panel serves both cases, and only this label tells a finished event from a
    // pass that cannot be bought.
    DisabledLabel->Localize(eventOver ? "lava.expired" : "lava.pass.unavailable");
    EnabledPanel->SetActive(false);
    DisabledPanel->SetActive(true);
    BuyLavaPassButton->SetInteractable(false);
    LavaPassPrice->Owner().SetActive(false);
    LavaPassHardCurrencyPrice->Owner().SetActive(false);
    LavaPassPrice->SetContent("");
    LavaPassHardCurrencyPrice->SetContent("");
}

// The rows

void FloorIsLavaPassOverviewCellController::SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) {
    // The cast comes before anything is changed, so a null record or one of another type throws
    // while the cell still holds its former content.
    const auto overview = std::dynamic_pointer_cast<FloorIsLavaPassOverviewCellData>(data);
    if (!overview) throw Engine::ArgumentError("Invalid data for the FloorIsLavaPassOverview cell!");
    FloorIsLavaPassCellController::SetData(data);
    // Without a theme or a token sprite the button keeps its token picture.
    if (overview->ThemeConfig && overview->ThemeConfig->TokenSprite)
        ActivateLavaPassButtonTokenImage->SetSpriteAndMaterialWithSprite(overview->ThemeConfig->TokenSprite);
    ShowEndPassReward(overview->EndMilestone, *LastMilestoneRewardImage, RewardSimpleImageMaterial);
    // The end of the event outranks pack and price. As the flag sits in the record, a row bound
    // again after the end does not bring the buy button back.
    if (overview->EventOver)
        ActivateLavaPassButton->DisableButton(true);
    else
        UpdateActivateButton(overview->LavaPassPurchasePack, overview->CanBuyForHardCurrency,
                             overview->HardCurrencyPrice);
    SetNoAdsPanelActive(overview->CanShowAds);
    // The panel and the width follow the same flag and are set on both paths, since a reused cell
    // may still have the other width.
    RewardsPanel->SetSize(Engine::Axis::Horizontal,
                          overview->CanShowAds ? RewardsPanelCanShowAdsWidth : RewardsPanelCannotShowAdsWidth);
}

void FloorIsLavaPassOverviewCellController::UpdateActivateButton(const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                                 bool canBuyForHardCurrency, int price) {
    ActivateLavaPassButton->UpdateActivateButton(pack, canBuyForHardCurrency, price);
}

void FloorIsLavaPassOverviewCellController::SetNoAdsPanelActive(bool active) {
    NoAdsPanel->SetActive(active);
}

void FloorIsLavaPassNewCharacterCellController::SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) {
    const auto character = std::dynamic_pointer_cast<FloorIsLavaNewCharacterCellData>(data);
    if (!character) throw Engine::ArgumentError("Invalid data for the FloorIsLavaPassNewCharacter cell!");
    FloorIsLavaPassCellController::SetData(data);
    // Only the section text depends on the theme; the picture comes from the end milestone, the
    // same one that the overview row shows.
    if (character->ThemeConfig) SectionText->Localize(character->ThemeConfig->LavaPassNewCharacterTextLocKey);
    ShowEndPassReward(character->EndMilestone, *LastMilestoneRewardImage, RewardSimpleImageMaterial);
}

void FloorIsLavaPassExtraRewardsCellController::SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) {
    // A record of another type becomes null here instead of throwing, unlike in the two rows
    // above.
    FloorIsLavaPassCellController::SetData(std::dynamic_pointer_cast<FloorIsLavaPassExtraRewardsCellData>(data));
    // The list binds but never initialises a row, so the text follows each binding.
    Init();
}

void FloorIsLavaPassExtraRewardsCellController::Init() {
    // With no fitting record the cast gives null and the text is filled with 0.
    const auto extra = std::dynamic_pointer_cast<FloorIsLavaPassExtraRewardsCellData>(_data);
    Text->Localize(TextLocalisationKey, extra ? extra->MilestonesAmount : 0);
}

void FloorIsLavaPassPremiumRewardsCellController::SetData(const std::shared_ptr<FloorIsLavaPassCellData>& data) {
    // A record that does not fit is no error here: both flags become false, and the row shows
    // neither the doubled rewards nor the no-ads panel.
    const auto premium = std::dynamic_pointer_cast<FloorIsLavaPassPremiumRewardsCellData>(data);
    FloorIsLavaPassCellController::SetData(premium);
    const bool x2 = premium && premium->ShouldShowX2Image;
    const bool noAds = premium && premium->ShouldShowNoAdsImage;
    // Both are switched off as well as on at each binding, so a reused cell does not keep the
    // state of its former record.
    SetX2ImagesActive(x2);
    SetNoAdsPanelActive(noAds);
    // The item sets are chosen only together with the no-ads panel; otherwise both keep the state
    // they had.
    if (noAds) ShowItemsBasedOnLanguage(Enterprise::Publishing::IsChina());
}

void FloorIsLavaPassPremiumRewardsCellController::SetX2ImagesActive(bool active) {
    ShowAll(X2Images, active);
}

void FloorIsLavaPassPremiumRewardsCellController::SetNoAdsPanelActive(bool active) {
    NoAdsPanel->SetActive(active);
}

// Shows one set and hides the other. The caller passes the result of Publishing::IsChina(), so the
// choice does not follow the language the player picked.
void FloorIsLavaPassPremiumRewardsCellController::ShowItemsBasedOnLanguage(bool chinese) {
    ShowAll(RowItems, !chinese);
    ShowAll(CnItems, chinese);
}

// The list

void FloorIsLavaPassScrollerController::Init(bool shouldShowNoAdsImage) {
    // The scroller is its own data source: the list calls back into GetNumberOfCells,
    // GetCellViewSize and GetCellView below.
    SetSource(this);
    _data.clear();
    // Must be set before SetData, which copies it into the overview and premium records;
    // GetCellViewSize reads it too.
    ShouldShowNoAdsImage = shouldShowNoAdsImage;
}

void FloorIsLavaPassScrollerController::SetData(const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                bool shouldShowX2Image, bool canBuyForHardCurrency,
                                                int hardCurrencyPrice, std::shared_ptr<FloorIsLavaMilestone> end,
                                                const FloorIsLavaThemeConfig* theme) {
    // Without this a second call would add four more rows instead of replacing the first four.
    _data.clear();
    auto overview = std::make_shared<FloorIsLavaPassOverviewCellData>();
    overview->LavaPassPurchasePack = pack;
    overview->CanBuyForHardCurrency = canBuyForHardCurrency;
    overview->HardCurrencyPrice = hardCurrencyPrice;
    // The flag from Init under another name: the no-ads benefit is shown just when the screen was
    // told that ads can be shown.
    overview->CanShowAds = ShouldShowNoAdsImage;
    // Copied here and moved only into the next record, because two rows share the milestone.
    // Moving it here would leave the character row without its picture.
    overview->EndMilestone = end;
    overview->ThemeConfig = theme;
    _data.push_back(std::move(overview));
    auto character = std::make_shared<FloorIsLavaNewCharacterCellData>();
    character->EndMilestone = std::move(end);
    character->ThemeConfig = theme;
    _data.push_back(std::move(character));
    auto extra = std::make_shared<FloorIsLavaPassExtraRewardsCellData>();
    // A fixed number, not a count of the event's actual milestones.
    extra->MilestonesAmount = ExtraMilestonesShown;
    _data.push_back(std::move(extra));
    auto premium = std::make_shared<FloorIsLavaPassPremiumRewardsCellData>();
    premium->ShouldShowX2Image = shouldShowX2Image;
    premium->ShouldShowNoAdsImage = ShouldShowNoAdsImage;
    _data.push_back(std::move(premium));
}

int FloorIsLavaPassScrollerController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(_data.size());
}

float FloorIsLavaPassScrollerController::GetCellViewSize(RecyclingList&, int dataIndex) {
    // Sizes are fixed by row type, and only the premium row shrinks when it has no no-ads panel:
    // the four rows add up to 4035 with it and 3545 without. A new row type with no case of its
    // own would get the overview's 1375.
    switch (_data.at(dataIndex)->Type) {
    case FloorIsLavaPassRowType::NewCharacter: return 780;
    case FloorIsLavaPassRowType::ExtraRewards: return 740;
    case FloorIsLavaPassRowType::PremiumRewards: return ShouldShowNoAdsImage ? 1140 : 650;
    default: return 1375;
    }
}

Ref<RecyclingCellView> FloorIsLavaPassScrollerController::GetCellView(RecyclingList& list, int dataIndex, int) {
    const auto& record = _data.at(dataIndex);
    // The row type's number is the index of its template, so the templates must stand in the order
    // of FloorIsLavaPassRowType. A missing one makes at() throw.
    const auto& cellTemplate = CellViewTemplates.at(static_cast<size_t>(record->Type));
    const Ref<RecyclingCellView> view = list.GetCellView(Ref<RecyclingCellView>(cellTemplate.Get()));
    if (const auto cell = view.As<FloorIsLavaPassCellController>()) cell->SetData(record);
    return view;
}

// Gives -1 when no row has the type, as before the first SetData, so callers must check the result
// before using it as an index.
int FloorIsLavaPassScrollerController::GetRowIndexByType(FloorIsLavaPassRowType type) const {
    for (int i = 0; i < static_cast<int>(_data.size()); ++i)
        if (_data[i]->Type == type) return i;
    return -1;
}

void FloorIsLavaPassScrollerController::TryUpdateOverviewCell(const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                              bool canBuyForHardCurrency, int price) {
    const int index = GetRowIndexByType(FloorIsLavaPassRowType::Overview);
    if (index < 0) return;
    const auto overview = std::dynamic_pointer_cast<FloorIsLavaPassOverviewCellData>(_data[index]);
    if (!overview) return;
    // The record takes the new pack even while its row is out of sight, so that it shows it when bound again.
    overview->LavaPassPurchasePack = pack;
    overview->CanBuyForHardCurrency = canBuyForHardCurrency;
    // If the row has no cell at the moment the cast gives nothing, and the changed record is
    // enough.
    if (const auto cell = GetCellViewAtDataIndex(index).As<FloorIsLavaPassOverviewCellController>())
        cell->UpdateActivateButton(pack, canBuyForHardCurrency, price);
}

void FloorIsLavaPassScrollerController::ShowEventOver() {
    const int index = GetRowIndexByType(FloorIsLavaPassRowType::Overview);
    if (index < 0) return;
    const auto overview = std::dynamic_pointer_cast<FloorIsLavaPassOverviewCellData>(_data[index]);
    if (!overview) return;
    // The flag makes the state last, since the overview cell reads it at each binding; the call
    // below changes only a cell that exists now.
    overview->EventOver = true;
    if (const auto cell = GetCellViewAtDataIndex(index).As<FloorIsLavaPassOverviewCellController>())
        cell->ActivateLavaPassButton->DisableButton(true);
}

// The screen

void FloorIsLavaPassUiController::Init(const std::shared_ptr<Enterprise::PurchasePack>& pack, bool shouldShowX2Image,
                                       bool canBuyForHardCurrency, int hardCurrencyPrice, bool canShowAds,
                                       std::shared_ptr<FloorIsLavaMilestone> endMilestone,
                                       const FloorIsLavaThemeConfig* theme) {
    CloseButton->RegisterClick(GameAction::Close);
    // The order matters: Init clears the rows and stores the ads flag, SetData builds the records
    // with it, and ReloadData makes the list read them. Reloading any earlier would leave the new
    // rows out.
    Scroller->Init(canShowAds);
    Scroller->SetData(pack, shouldShowX2Image, canBuyForHardCurrency, hardCurrencyPrice, std::move(endMilestone),
                      theme);
    Scroller->ReloadData(0);
}

void FloorIsLavaPassUiController::TryUpdateOverviewCell(const std::shared_ptr<Enterprise::PurchasePack>& pack,
                                                        bool canBuyForHardCurrency, int price) {
    Scroller->TryUpdateOverviewCell(pack, canBuyForHardCurrency, price);
}

// Covers only the screen's own background and title. The rows take their theme from the records
// made in Init, so a theme passed here alone does not reach them.
void FloorIsLavaPassUiController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    if (!theme) return;
    if (theme->LavaPassBackgroundSprite) BackgroundImage->SetSprite(theme->LavaPassBackgroundSprite);
    TitleText->Localize(theme->LavaPassNameLocKey);
}

void FloorIsLavaPassUiController::ShowEventOver() {
    Scroller->ShowEventOver();
}

} // namespace Korvalen::Brisklane
