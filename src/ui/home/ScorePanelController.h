#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ImageTextController;

/// A score with the multiplier before it. The score is written either in digit pictures or as plain text.
class ScorePanelController : public Engine::Component {
public:
    Ref<Engine::RectTransform> ScoreTextRT;
    Ref<ImageTextController> ScoreITC;
    Ref<Engine::Text> ScoreText;
    /// These two are optional.
    Ref<Engine::SceneObject> MultiplierGO;
    Ref<ImageTextController> MultiplierITC;

    /// A multiplier of 1 is shown only with `showOne`.
    void SetData(int64_t multiplier, int64_t score, bool showOne = false, bool showLeaderboardsButton = true);
    void SetScoreOnly(int64_t score) { SetData(0, score, false, false); }

private:
    void MakeRoomForMultiplier(int digits, bool showLeaderboardsButton);
};

} // namespace Korvalen::Brisklane
