#pragma once

#include "engine/canvas/graphics/Image.h"
#include "foundation/util/timers/SimpleTimer.h"
#include "services/ads/AdLabelButtons.h"

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Brisklane {

class KvSelectable;

/// Shows an advertisement label on a button when the configuration asks for it.
class AdLabelController : public Engine::Component {
public:
    AdLabelButtons AdLabelButton = AdLabelButtons::None;
    /// The image of its own element unless set.
    Ref<Engine::Image> Image;
    /// Optional; it is interactable only while the label shows.
    Ref<KvSelectable> Button;

protected:
    void OnActivated() override;
};

/// Keeps its element only in certain store builds, or in Chinese.
class CnObjectVisibilityController : public Engine::Component {
public:
    bool CnAndroid = false;
    bool ChineseL10N = false;
    /// In the rest of the world's stores.
    bool Row = false;

protected:
    void OnCreated() override;
};

/// Gives an image another sprite in the Chinese Android store's build, or in Chinese.
class CnSpriteController : public Engine::Component {
public:
    Ref<Engine::Image> ImageToReplace;
    Engine::Sprite* CnSprite = nullptr;
    bool CnAndroid = false;
    bool ChineseL10N = false;

    bool ShouldReplaceCnAndroid() const;
    bool ShouldReplaceChineseL10N() const;
    void SetSprite();

protected:
    void OnCreated() override;
};

/// A badge that pops in within a second of being shown, through its animator's parameter "ShowNotification".
class NotificationSelfAnimatedController : public Engine::Component {
public:
    /// That of its own element unless set.
    Ref<Engine::Animator> Animator;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnFrame() override;

    Enterprise::SimpleTimer _timer;
};

} // namespace Korvalen::Brisklane
