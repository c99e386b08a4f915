#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/LoadingScreen.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasPainter.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Static.h"
#include "engine/core/text/OutsideText.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"

#include <optional>

namespace Korvalen::Desktop {
namespace {

/// The bar fills in steps, so that most frames of a launch show just what the one before showed.
constexpr float BarSteps = 40;
/// A launch that goes wrong may keep the screen up for ever: past this many frames, each is drawn and waits its turn.
constexpr int MostFramesShownOn = 600;

/// Opens with the first report of progress, which the game makes before it draws anything.
class LoadingScreen {
public:
    void SetProgress(float progress) {
        if (!Open()) return;
        _look.FilledSteps = Engine::Math::FloorToInt(Engine::Math::Clamp(progress, 0, 1) * BarSteps);
        Child("Bar/Fill")
            .GetComponent<Engine::Image>()
            ->SetFillAmount(static_cast<float>(_look.FilledSteps) / BarSteps);
    }

    void SetText(const std::string& text) {
        if (!Open()) return;
        _look.Status = text;
        Child("Status").GetComponent<Engine::Text>()->SetContent(text);
    }

    void Hide() {
        _wasHidden = true;
        // It never comes back, so its pictures need not wait for it: on a phone's screen the town alone holds a
        // texture of megabytes.
        if (_screen)
            for (const Ref<Engine::Image>& image :
                 _screen->GetComponentsInChildren<Engine::Image>(Engine::Search::IncludeInactive))
                if (const Engine::Sprite* sprite = image->MainSprite()) Engine::CanvasPainter::ForgetPictures(*sprite);
        Engine::Destroy(_screen);
    }

    bool FrameNeedsDrawing() {
        _look.ScreenSize = Engine::Screen::Size();
        if (!_screen || _framesShownOn >= MostFramesShownOn || IsAnythingAbove() || _look != _drawnLook) {
            _drawnLook = _look;
            return true;
        }
        ++_framesShownOn;
        return false;
    }

private:
    struct Look {
        int FilledSteps = 0;
        std::string Status;
        Engine::Vector2 ScreenSize{0};

        bool operator==(const Look&) const = default;
    };

    /// False once it has been hidden: it never comes back.
    bool Open() {
        if (!_screen && !_wasHidden) _screen = OpenDesktopScreen("LoadingScreen");
        return !_wasHidden;
    }

    Engine::Transform& Child(std::string_view path) const { return *_screen->GetTransform().Find(path); }

    /// A card, the developer menu or anything else that a canvas shows over this one may change by itself.
    bool IsAnythingAbove() const {
        const Engine::Canvas& own = *_screen->GetComponent<Engine::Canvas>();
        for (const Engine::Canvas* canvas : Engine::Canvas::All())
            if (canvas != &own && canvas->IsRoot() && canvas->SortingOrder >= own.SortingOrder && canvas->HasGraphics())
                return true;
        return false;
    }

    bool _wasHidden = false;
    Ref<Engine::SceneObject> _screen;
    Look _look;
    std::optional<Look> _drawnLook;
    int _framesShownOn = 0;
};

LoadingScreen& TheLoadingScreen() {
    return Engine::Static<LoadingScreen>();
}

/// A line of the settings as the card lists it: on one line of the card, as it was read, each character that would
/// draw nothing or move the text about (a tab, an escape, a direction's control) written out as its code, none of
/// them cut through.
std::string AsListed(std::string_view line) {
    constexpr size_t MostLetters = 24;
    const std::u32string letters = Engine::ToUtf32(Engine::WithInvisiblesShown(line));
    if (letters.size() <= MostLetters) return Engine::ToUtf8(letters);
    std::string listed;
    size_t kept = 0;
    for (const char32_t letter : Engine::ToUtf32(line)) {
        const std::string shown = Engine::WithInvisiblesShown(Engine::ToUtf8(std::u32string_view(&letter, 1)));
        kept += Engine::ToUtf32(shown).size();
        if (kept > MostLetters - 1) break;
        listed += shown;
    }
    return listed + "\u2026";
}

/// Once the game shows, the player who started it from an icon learns of the lines of the settings that were passed
/// over, which only the log has told of so far.
void TellOfSkippedSettings() {
    constexpr size_t MostLinesShown = 4;
    const std::vector<std::string> skipped = Settings::Skipped();
    if (skipped.empty()) return;
    std::string detail;
    for (size_t i = 0; i < std::min(skipped.size(), MostLinesShown); ++i) detail += AsListed(skipped[i]) + '\n';
    if (skipped.size() > MostLinesShown) detail += "...";
    NativeCard::Show({.Template = "ListCard",
                      .Title = "DEVICE_NOTICE",
                      .Body = "DEVICE_SETTINGS_SKIPPED",
                      .Detail = Engine::OutsideText(std::string(Engine::Trim(detail))),
                      .Accept = "DEVICE_OK"});
}

} // namespace

bool FrameNeedsDrawing() {
    return TheLoadingScreen().FrameNeedsDrawing();
}

void DesktopActivity::AnswerLoadingScreen() {
    // Each activity starts with a screen of its own.
    TheLoadingScreen() = LoadingScreen();
    NativeMethodTable& service = AddService("getLoadingScreen");
    service.Answer("setProgress", [](Arguments call) { TheLoadingScreen().SetProgress(call.at(0).As<float>()); });
    service.Answer("setProgressText", [](Arguments call) { TheLoadingScreen().SetText(TextAt(call, 0)); });
    service.Answer("showPostLoadingDialog", [] { NativeMessages::Send("_OnPostLoadingDialogClosed"); });
    service.Answer("hide", [] {
        TheLoadingScreen().Hide();
        TellOfSkippedSettings();
    });
}

} // namespace Korvalen::Desktop
