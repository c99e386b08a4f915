/*
 * Switches the go lettering between ready-made variants: the button by turning groups of scene
 * objects on and off, the tutorial's picture by swapping its sprite. Both share one test for
 * Chinese. The button's choices all end in `SetGoButtonType`, which sets every group anew, so no
 * earlier choice has to be undone first.
 */
#include "flow/tutorial/GoControllers.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

namespace {

// Either condition is enough: the ChinaAndroid group gets Chinese lettering whatever the language.
bool WantsChinese() {
    return L10n::IsLanguage("zh") || Publishing::Group() == StoreGroup::ChinaAndroid;
}

} // namespace

DESCRIBE(BuilderGoController, Engine::Component) {
    FIELD(InternationalGoImages);
    FIELD(ChineseGoImages);
}

void BuilderGoController::SetInternationalOrChineseImage() {
    SetGoButtonType(WantsChinese() ? GoButtonType::Chinese : GoButtonType::International);
}

// `Race` matches neither list, so both are hidden and `Letterings` shows instead.
void BuilderGoController::SetGoButtonType(GoButtonType type) {
    for (const auto& image : ChineseGoImages) image->SetActive(type == GoButtonType::Chinese);
    for (const auto& image : InternationalGoImages) image->SetActive(type == GoButtonType::International);
    Letterings.ForEach<Engine::SceneObject>(
        [type](Engine::SceneObject& image) { image.SetActive(type == GoButtonType::Race); });
}

// A null `face` matches none, so every face gets `!shown`.
void BuilderGoController::ShowFace(const Engine::SceneObject* face, bool shown) {
    Faces.ForEach<Engine::SceneObject>(
        [face, shown](Engine::SceneObject& each) { each.SetActive(&each == face ? shown : !shown); });
}

DESCRIBE(TutorialGoController, Engine::Component) {
    FIELD(TutorialGoImage);
    FIELD(GoZh);
}

void TutorialGoController::ShowTutorialGoText() {
    if (!WantsChinese() || !GoZh) return;
    TutorialGoImage->SetSprite(GoZh);
    TutorialGoImage->SetNativeSize();
}

} // namespace Korvalen::Brisklane
