#include "desktop/plugins/DesktopActivity.h"

#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace Korvalen::Desktop {
namespace {

/// Opens with the first report of progress, which the game makes before it draws anything.
class LoadingScreen {
public:
    void SetProgress(float progress) {
        if (Open()) Child("Bar/Fill").GetComponent<Engine::Image>()->SetFillAmount(progress);
    }

    void SetText(const std::string& text) {
        if (Open()) Child("Status").GetComponent<Engine::Text>()->SetContent(text);
    }

    void Hide() {
        _wasHidden = true;
        Engine::Destroy(_screen);
    }

private:
    /// False once it has been hidden: it never comes back.
    bool Open() {
        if (!_screen && !_wasHidden) _screen = OpenDesktopScreen("LoadingScreen");
        return !_wasHidden;
    }

    Engine::Transform& Child(std::string_view path) const { return *_screen->GetTransform().Find(path); }

    bool _wasHidden = false;
    Ref<Engine::SceneObject> _screen;
};

} // namespace

void DesktopActivity::AnswerLoadingScreen() {
    const auto screen = std::make_shared<LoadingScreen>();
    NativeMethodTable& service = AddService("getLoadingScreen");
    service.Answer("setProgress", [screen](Arguments call) { screen->SetProgress(call.at(0).As<float>()); });
    service.Answer("setProgressText", [screen](Arguments call) { screen->SetText(TextAt(call, 0)); });
    service.Answer("showPostLoadingDialog", [] { NativeMessages::Send("_OnPostLoadingDialogClosed"); });
    service.Answer("hide", [screen] { screen->Hide(); });
}

} // namespace Korvalen::Desktop
