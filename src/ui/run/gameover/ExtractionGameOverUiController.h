#pragma once

#include "ui/run/gameover/GameOverUiControllerBase.h"

namespace Korvalen::Engine {
class Image;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtractionModeManager;
class GameActionButton;

/// What an extraction run brought home, as the run's result state settled it.
struct ExtractionGameOverStateData {
    int BricksEarned = 0;
    int CharacterPartType0Earned = 0;
    int CharacterPartType1Earned = 0;
    int DiamondsEarned = 0;
    bool ExtractedSuccessfully = false;
};

/// The result of an extraction run: got out or caught, and the gold, parts and diamonds kept. It offers no doubling;
/// its clips call the operations at the end.
class ExtractionGameOverUiController : public GameOverUiControllerBase {
public:
    Ref<GameActionButtonPlus> CloseButton;
    Ref<GameActionButton> SkipAnimationsButton;
    Ref<GameActionButton> SkipAnimationsInnerButton;
    Ref<Engine::SceneObject> CharacterPartType0Panel;
    Ref<Engine::SceneObject> CharacterPartType1Panel;
    Ref<Engine::SceneObject> DiamondsPanel;
    Ref<Engine::Text> CharacterPartType0Text;
    Ref<Engine::Text> CharacterPartType1Text;
    Ref<Engine::Text> DiamondsText;
    Ref<Engine::Image> CharacterPartType0Image;
    Ref<Engine::Image> CharacterPartType1Image;
    Ref<Engine::SceneObject> SuccessTitleObj;
    Ref<Engine::SceneObject> FailureTitleObj;
    Audio::AudioEventObject AudioShowButton1, AudioShowButton2;
    Event<> AnimationsEnded;

    void Init();
    void InitData(const ExtractionGameOverStateData& data, std::shared_ptr<Brisklane::CurrencyState> currencies,
                  const ExtractionModeManager& extraction);
    void SetupTitle();
    const ExtractionGameOverStateData& Data() const { return _data; }

    // For the clips
    void StartScoreIncrease();
    void StartCurrencyIncrease();
    void OnAnimationsEnd() { AnimationsEnded.Raise(); }
    void PlayButton1Sound() { AudioShowButton1.Play(); }
    void PlayButton2Sound() { AudioShowButton2.Play(); }
    void SetRewardAmount();
    void FadeOutEnd() override;

private:
    ExtractionGameOverStateData _data;
};

} // namespace Korvalen::Brisklane
