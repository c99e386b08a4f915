#include "desktop/plugins/NativeCard.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/localization/L10n.h"
#include "foundation/localization/LanguageCodes.h"
#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/TextFiles.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"

#include <deque>

namespace Korvalen::Desktop {
namespace {

struct Cards {
    std::deque<NativeCard::Request> Waiting;
    Ref<NativeCard> InFront;
};

// At the frame's end, after the game's own steps, which stand still while a card is in front.
const Engine::FrameStep CardStep(Engine::Phase::EndOfFrame, &NativeCard::Step);

bool IsLanguageLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

/// Before the game has loaded its language, or where it never does (a launch that is refused), texts are in the
/// device's.
std::string DeviceLanguage() {
    return LanguageCodes::Parse(Engine::Application::SystemLanguage());
}

// A label with a localiser of its own shows the game's language in that language's font, once the game has one.
void ShowText(Engine::Text& label, const std::string& key) {
    const auto localizer = label.GetComponent<Brisklane::Localizer>();
    if (localizer && IsLanguageLoaded()) return localizer->Localize(key);
    if (localizer) {
        localizer->SetEnabled(false);
        if (Engine::Font* font = Brisklane::Localizer::FontOf(DeviceLanguage())) label.SetFont(font);
    }
    label.SetContent(DesktopText(key));
}

void SetLabel(const Engine::Button& button, std::string_view label) {
    button.GetComponentInChildren<Engine::Text>()->SetContent(label);
}

} // namespace

DESCRIBE(NativeCard, Engine::Component) {
    REQUIRED(Title);
    REQUIRED(Body);
    REQUIRED(Detail);
    REQUIRED(AcceptButton);
    REQUIRED(DeclineButton);
    FIELD(FitsDetail);
}

Ref<Engine::SceneObject> OpenDesktopScreen(std::string_view name) {
    const auto screen =
        Engine::Instantiate(&Engine::Assets::Require<Engine::SceneObject>(fmt::format("Desktop/{}", name)));
    Engine::Scenes::SurviveLoads(*screen);
    return screen;
}

std::string DesktopText(std::string_view key) {
    if (IsLanguageLoaded()) return L10n::GetText(key);
    const std::string language = DeviceLanguage();
    std::map<std::string, std::string> texts = TextFiles::TextsOf(language);
    const auto text = texts.find(std::string(key));
    if (text == texts.end()) return TextFiles::TextsOf(LanguageCodes::Default)[std::string(key)];
    // Shaped as the game shapes its own, for a language written right to left.
    return Enterprise::LocalizationHelper::FormatText(Engine::Culture::Current(), text->second, language, true, false,
                                                      {});
}

void NativeCard::Show(Request request) {
    Engine::Static<Cards>().Waiting.push_back(std::move(request));
}

void NativeCard::ShowNotice(std::string bodyKey) {
    Show({.Title = "DEVICE_NOTICE", .Body = std::move(bodyKey), .Accept = "DEVICE_OK"});
}

void NativeCard::Step() {
    auto& [waiting, card] = Engine::Static<Cards>();
    if (!card && !waiting.empty() && waiting.front().OpensAt <= Engine::Clock::Monotonic()) {
        Request request = std::move(waiting.front());
        waiting.pop_front();
        card = OpenDesktopScreen(request.Template)->GetComponent<NativeCard>();
        card->Open(std::move(request));
    }
    if (!card) return;

    if (card->TakesBackKey()) card->_answer = false;
    if (card->_answer) return card->Close();
    // Every frame, since a window that is restored resumes the app by itself.
    Engine::Application::SetPaused(true);
    card->CountDown();
    card->FitToDetail();
}

void NativeCard::Open(Request request) {
    _request = std::move(request);
    _request.Accept = DesktopText(_request.Accept);
    _openedAt = Engine::Clock::Monotonic();

    ShowText(*Title, _request.Title);
    ShowText(*Body, _request.Body);
    if (_request.DetailOnOneLine)
        Brisklane::SetContentCutToFit(*Detail, _request.Detail);
    else
        Detail->SetPlainContent(_request.Detail);
    Detail->Owner().SetActive(!_request.Detail.IsEmpty());
    if (!_request.Decline.empty()) SetLabel(*DeclineButton, DesktopText(_request.Decline));
    DeclineButton->Owner().SetActive(!_request.Decline.empty());

    const Engine::RectTransform& panel = *Title->RectTransform().ParentRect();
    _panelOffsetMin = panel.OffsetMin();
    _panelOffsetMax = panel.OffsetMax();

    AcceptButton->Clicked.Add(this, [this] { _answer = true; });
    DeclineButton->Clicked.Add(this, [this] { _answer = false; });
}

// On the key's release, so that neither its press nor its release reaches the game that the card hands back. A
// notice, which offers nothing to decline, also goes with Tab, the developer menu's key, as it would with the back key.
bool NativeCard::TakesBackKey() const {
    using Engine::Input, Engine::Key;
    return Input::KeyReleased(Key::Escape) || (_request.Decline.empty() && Input::KeyReleased(Key::Tab));
}

void NativeCard::CountDown() {
    const int secondsLeft =
        _request.WaitSeconds - static_cast<int>((Engine::Clock::Monotonic() - _openedAt).TotalSeconds());
    AcceptButton->SetInteractable(secondsLeft <= 0);
    SetLabel(*AcceptButton, secondsLeft > 0 ? std::to_string(secondsLeft) : _request.Accept);
}

// Every frame, as the screen's height may change under it. The detail stretches with the panel, so the rest of the
// panel keeps its height whatever the panel's.
void NativeCard::FitToDetail() {
    if (!FitsDetail) return;
    Engine::RectTransform& panel = *Title->RectTransform().ParentRect();
    const float most = panel.ParentRect()->Height() - _panelOffsetMin.y + _panelOffsetMax.y;
    const float rest = panel.Height() - Detail->RectTransform().Height();
    // With a line's room to spare below it, so that the buttons do not crowd its last line.
    const float detail = Detail->Owner().IsActiveInHierarchy() ? Detail->PreferredHeight() + Detail->FontSize() : 0;
    const float spare = std::max(most - rest - detail, 0.0f) / 2;
    panel.SetOffsets({_panelOffsetMin.x, _panelOffsetMin.y + spare}, {_panelOffsetMax.x, _panelOffsetMax.y - spare});
}

void NativeCard::Close() {
    Engine::DestroyNow(&Owner());
    if (_request.OnClosed) _request.OnClosed(*_answer);
    Engine::Application::SetPaused(false);
}

} // namespace Korvalen::Desktop
