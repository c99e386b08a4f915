/*
 * Small components that settle their look when their element is created or activated. The label
 * follows the advertisement flags at each activation. The two Chinese variants decide once, on
 * creation, from the store build and the language. The badge waits a random time before its
 * animator shows it, and deactivation puts it back to its hidden state.
 */
#include "ui/toolkit/widgets/SmallWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"
#include "services/ads/BrskAdManager.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/buttons/KvSelectable.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* ShowNotification = "ShowNotification";

bool IsChinaAndroid() {
    return Publishing::Group() == StoreGroup::ChinaAndroid;
}

} // namespace

DESCRIBE(AdLabelController, Engine::Component) {
    FIELD(AdLabelButton);
    OwnUnlessSet(type, "Image", &AdLabelController::Image);
    FIELD(Button);
    type.Shorthand({"AdLabelButton"});
}

DESCRIBE(CnObjectVisibilityController, Engine::Component) {
    FIELD(CnAndroid);
    FIELD(ChineseL10N);
    FIELD(Row);
}

DESCRIBE(CnSpriteController, Engine::Component) {
    OwnUnlessSet(type, "ImageToReplace", &CnSpriteController::ImageToReplace);
    REQUIRED(CnSprite);
    FIELD(CnAndroid);
    FIELD(ChineseL10N);
}

DESCRIBE(NotificationSelfAnimatedController, Engine::Component) {
    OwnUnlessSet(type, "Animator", &NotificationSelfAnimatedController::Animator);
}

void AdLabelController::OnActivated() {
    const bool isAd = HasAny(BrskAdManager::AdLabelEnabledFlags(), AdLabelButton);
    // The label and the button share one condition, so a button without its label cannot be
    // pressed.
    Image->SetEnabled(isAd);
    if (Button) Button->SetInteractable(isAd);
}

void CnObjectVisibilityController::OnCreated() {
    // Chinese with `ChineseL10N` set is enough in any store. Otherwise the build picks one flag:
    // on Chinese Android `CnAndroid` decides and `Row` is ignored, elsewhere the reverse. With
    // only `Row` set, the element is therefore hidden on Chinese Android.
    Owner().SetActive((ChineseL10N && L10n::IsLanguage("zh")) || (IsChinaAndroid() ? CnAndroid : Row));
}

bool CnSpriteController::ShouldReplaceCnAndroid() const {
    return CnAndroid && IsChinaAndroid();
}

bool CnSpriteController::ShouldReplaceChineseL10N() const {
    return ChineseL10N && L10n::IsLanguage("zh");
}

void CnSpriteController::SetSprite() {
    AtlasImage::ShowOn(*ImageToReplace, CnSprite);
}

void CnSpriteController::OnCreated() {
    // Either reason is enough; with neither, the image keeps its sprite.
    if (ShouldReplaceCnAndroid() || ShouldReplaceChineseL10N()) SetSprite();
}

void NotificationSelfAnimatedController::OnCreated() {
    // Added once here, not at each activation, so that repeated showing does not pile up
    // callbacks.
    _timer.OnComplete.Add(this, [this] { Animator->SetBool(ShowNotification, true); });
}

void NotificationSelfAnimatedController::OnActivated() {
    // A new random delay for each activation keeps several badges from popping in at the same
    // moment.
    _timer.Start(Engine::Random::Range(0.0f, 1.0f));
}

void NotificationSelfAnimatedController::OnDeactivated() {
    // A delay still running must not show the badge after this point.
    _timer.Stop();
    if (Animator) Animator->SetBool(ShowNotification, false);
    // Keeps the badge invisible at the next activation until its animation scales it up.
    GetTransform().SetLocalScale(Math::Zero);
}

void NotificationSelfAnimatedController::OnFrame() {
    // The timer advances only here, so the delay counts in frame time.
    _timer.Update(Engine::Time::Delta());
}

} // namespace Korvalen::Brisklane
