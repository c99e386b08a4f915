#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtractionModeManager;
class RunnerStateData;

/// Shows, in a dialog, the loot that an extraction run has at stake: each kind that the run holds, and nothing at all
/// when it holds none, whatever the dialog asks.
class ExtractionModeRewardDisplayPortalController : public Engine::Component {
public:
    Ref<Engine::SceneObject> GoldBrickRewardObj;
    Ref<Engine::SceneObject> CharacterPartType0RewardObj;
    Ref<Engine::SceneObject> CharacterPartType1RewardObj;
    Ref<Engine::SceneObject> DiamondRewardObj;
    Ref<Engine::Image> CharacterPartType0Image;
    Ref<Engine::Image> CharacterPartType1Image;
    Ref<Engine::Text> GoldBrickAmountText;
    Ref<Engine::Text> CharacterPartType0AmountText;
    Ref<Engine::Text> CharacterPartType1AmountText;
    Ref<Engine::Text> DiamondAmountText;
    /// Its own object unless set.
    Ref<Engine::SceneObject> PanelObj;

    /// The character parts in the event's look, and in the hardcore mode the gold and the diamonds too. Outside an
    /// extraction run it hides.
    void ShowLootOf(const RunnerStateData& run, ExtractionModeManager& extraction);
    void SetCharacterPartSprite(Engine::Sprite* type0, Engine::Sprite* type1);
    void SetAmount(int goldBricks, int characterPartType0, int characterPartType1, int diamonds);
    void SetActive(bool active);

protected:
    void OnCreated() override;

private:
    Engine::SceneObject& Panel();
    void ShowItem(const Ref<Engine::SceneObject>& item, const Ref<Engine::Text>& text, int amount);
    void Refresh();

    bool _hasValue = false;
    bool _shouldActive = false;
};

} // namespace Korvalen::Brisklane
