/*
 * Small home screen components that adapt to the store the build is published in, plus one that
 * swaps the material on two groups of images.
 */
#include "ui/home/HomeWidgets.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

DESCRIBE(LeaderboardButtonController, Engine::Component) {}

DESCRIBE(AchievementsButtonController, Engine::Component) {
    REQUIRED(GplayIcon);
}

DESCRIBE(GameCenterButtonController, Engine::Component) {
    REQUIRED(GplayIcon);
    REQUIRED(AmazonIcon);
}

DESCRIBE(GrayedOutUIController, Engine::Component) {
    FIELD(NormalUIMaterial);
    REQUIRED(GrayUIMaterial);
    FIELD(TargetImages);
    FIELD(BuilderImages);
}

void LeaderboardButtonController::OnActivated() {
    // Checked on activation, so switching the object on again in this store hides it again.
    if (Publishing::Group() == StoreGroup::Huawei) Owner().SetActive(false);
}

void GameCenterButtonController::OnCreated() {
    GplayIcon->SetActive(true);
    if (Publishing::Group() == StoreGroup::Amazon) AmazonIcon->SetActive(true);
}

// The two flags are independent, so the builder images can keep their normal look while the others
// are gray. Each call assigns a material to every image in both groups, so passing false undoes an
// earlier gray.
void GrayedOutUIController::SetMaterial(bool grayedOut, bool grayBuilder) {
    for (const auto& image : TargetImages) image->SetMaterial(grayedOut ? GrayUIMaterial : NormalUIMaterial);
    for (const auto& image : BuilderImages) image->SetMaterial(grayBuilder ? GrayUIMaterial : NormalUIMaterial);
}

} // namespace Korvalen::Brisklane
