#pragma once

#include "data/rewards/RewardData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "ui/toolkit/screens/DialogController.h"

#include <map>

namespace Korvalen::Brisklane {

class AtlasImage;
class AtlasList;
class DialogActionButton;
class GameActionButtonPlus;
class KvAspectRatioFitter;
class Localizer;
class QuadraticBezierCurve;
class TokenEventProgressBarController;

/// Presents what the player has just received. It can be refilled, for rewards that follow one another.
class RewardDialogController : public DialogController {
public:
    /// An icon and its amount.
    struct RewardPair {
        Ref<Engine::SceneObject> ParentObject;
        Ref<AtlasImage> CurrencyImage;
        Ref<Engine::Text> ValueText;
        /// For a reward that brings its own sprite.
        Ref<Engine::Image> CurrencyImageCreative;
    };

    Ref<TweenSequencer> EntrySequence;
    Ref<DialogActionButton> BackgroundButton;
    Ref<AtlasImage> IapAtlasImage;
    Ref<Brisklane::AtlasList> AtlasList;
    Ref<Engine::RectTransform> TextRectTransfom;
    Ref<Engine::VerticalLayoutGroup> VerticalGroup;

    RewardPair SingleReward;
    Ref<Engine::HorizontalLayoutGroup> SingleRewardHorizontalGroup;
    Ref<Engine::Text> SingleRewardCurrencyText;
    /// Says what was given, or what was taken when every amount is a debit.
    Ref<Localizer> Title;
    Ref<Engine::Text> SingleRewardDoubledCurrencyText;
    Ref<Engine::LayoutElement> SingleRewardImageLayoutElement;
    Ref<Engine::LayoutElement> SingleRewardLayoutElement;

    Ref<Engine::SceneObject> MultipleRewards;
    std::vector<RewardPair> RewardPairs;
    Ref<Engine::SceneObject> Splitter;

    Ref<Engine::SceneObject> CharacterRewardPanel;
    Ref<Engine::Image> CharacterRewardIcon;
    Ref<Engine::SceneObject> TransportRewardPanel;
    Ref<Engine::Image> TransportRewardIcon;
    std::map<BundleRewardData::BundleType, Ref<Engine::SceneObject>> BundlePanels;
    Ref<Engine::SceneObject> InfiniteSaveMe;
    Ref<Engine::SceneObject> RemoveAds;

    Ref<Engine::SceneObject> RungRewardPanel;
    std::map<CurrencyType, Ref<Engine::SceneObject>> RungRewardImages;
    Ref<Engine::SceneObject> RungRewardLuckyCardsImage;
    Ref<Engine::Image> RungRewardCreativeImage;
    Ref<Engine::Text> RungRewardAmountText;

    Ref<TweenSequencer> DoublerEntrySequence;
    Ref<Engine::SceneObject> DoublerMultiplierImage;
    Ref<Engine::SceneObject> DoublerCollectTrail;
    float DoublerTextFadeDuration = 0.2f;
    float DoublerTextCrossfadeDelay = 1;
    Ref<Brisklane::QuadraticBezierCurve> QuadraticBezierCurve;
    Ref<KvAspectRatioFitter> DoublerAspectRatioFitter;

    Ref<TweenSequencer> ProgressBarScaleEntrySequence;
    Ref<TweenSequencer> ProgressBarEntrySequence;
    Ref<TweenSequencer> ProgressBarExitSequence;
    Ref<Engine::SceneObject> TokensCollectHolder;
    Ref<Engine::Image> TokensCollectImage;
    Ref<Engine::SceneObject> TokensCollectTrail;
    Audio::AudioEventObject AudioEventTokenCollect;
    Ref<TokenEventProgressBarController> ProgressBarController;
    Ref<GameActionButtonPlus> ProgressBarButton;

    void SetData(const RewardData& data, bool showProgressBar);
    void PlayEntry();

    void InitProgressBarValues(int previousValue, int rungPrice);
    /// After a doubled reward the bar waits for the doubling, and fills twice as far.
    void PlayProgressBarEntry(const Brisklane::ProgressBarControllerInitData& initData, bool isDoubler);
    void PlayProgressBarExit(std::function<void()> callback);

    void StartProgressBarEntry();
    void StartTextFading();

protected:
    virtual bool IgnoreSingleReward() const { return false; }

    void OnCreated() override;

private:
    struct SingleRewardLayout {
        Vector2 ImageSize{0};
        float Height = 0;
        float Spacing = 0;
        float FontSize = 0;
    };

    void HidePanels();
    void ResetRewardViews();
    static void ResetRewardPair(const RewardPair& pair);
    void ResetRungRewardViews();
    void CacheDefaultSingleRewardLayout();
    void SetSingleRewardLayout(const SingleRewardLayout& layout);

    bool ShowSpecialReward(const RewardData& data);
    void ShowPackIcon(const RewardData& data);
    void ShowRewardAmounts(const RewardData& data, bool showProgressBar);
    void ShowRewardRows(const RewardList& rewards);
    void FillPair(const RewardPair& pair, const Reward& reward);
    void ShowRewardPicture(AtlasImage& image, const Reward& reward);
    void ShowRungReward(const Reward& reward);
    void ShowSingleReward(const Reward& reward, bool showIcon, bool showProgressBar);
    void PlayDoublerSequence(int amount);
    void ShowProgressBar();

    SingleRewardLayout _defaultLayout;
    Vector2 _textPosition{0};
    /// Rows made for a list longer than the first row's places.
    std::vector<Ref<Engine::SceneObject>> _extraRows;
    /// The most places on each row when a list needs more than one.
    static constexpr size_t RowsOfMany = 5;
    /// The most rows that the panel has room for, the first among them.
    static constexpr size_t MostRows = 2;
    Brisklane::ProgressBarControllerInitData _progressBarData;
    bool _isDoubler = false;
};

} // namespace Korvalen::Brisklane
