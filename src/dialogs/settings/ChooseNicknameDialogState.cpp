#include "dialogs/settings/ChooseNicknameDialogState.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Font.h"
#include "engine/core/text/Unicode.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/CommonDialogState.h"
#include "foundation/util/StringUtils.h"
#include "meta/collection/CharacterManager.h"
#include "player/record/Nickname.h"
#include "ui/toolkit/buttons/InputFields.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* FallbackName = "Player1";

} // namespace

DESCRIBE(ChooseNicknameDialogController, DialogController) {
    REQUIRED(BannedWords);
    REQUIRED(Input);
    METHOD(NameSelected);
}

void ChooseNicknameDialogController::OnCreated() {
    DialogController::OnCreated();
    Input->ValueChanged.Add(this, &ChooseNicknameDialogController::OnValueChange);
    Input->Submitted.Add(this, [this](const std::string&) { NameSelected(); });
    Input->OnError.Add(this,
                       [] { BrskDialogStateManager::Instance()->FireAction(DialogAction::Confirm, FallbackName); });
}

void ChooseNicknameDialogController::SetData(const std::string& nickname) {
    Input->SetContent(nickname);
    StartRoutine(Focus());
}

Engine::Task<> ChooseNicknameDialogController::Focus() {
    co_await Engine::EndOfFrame();
    Input->Focus();
}

void ChooseNicknameDialogController::OnValueChange(const std::string& text) {
    // The box takes what the record keeps of a name, and no letter that no font of the game has, which would stand as
    // a box wherever the name is shown.
    if (BoundedNickname(text) != text || !Engine::Font::Default().CoversAll(text))
        Input->SetContentWithoutNotify(PreviousText);
    else
        PreviousText = text;
}

void ChooseNicknameDialogController::NameSelected() {
    const std::string name = ApplyProfanityFilter(Input->Content(), Need(BannedWords).Text, true);
    StartRoutine(ConfirmLater(Engine::Trim(name).empty() ? FallbackName : name));
}

Engine::Task<> ChooseNicknameDialogController::ConfirmLater(std::string name) {
    co_await Engine::NextFrame();
    // A second press in the same frame, or a close meanwhile, finds the dialog gone.
    const auto dialogs = BrskDialogStateManager::Instance();
    if (dialogs->CurrentState() == dialogs->ChooseNicknameDialogState.Get())
        dialogs->FireAction(DialogAction::Confirm, name);
}

std::string ChooseNicknameDialogController::ApplyProfanityFilter(std::string_view text, std::string_view bannedWords,
                                                                 bool filterSubstrings) {
    const auto entries = StringUtils::Split(bannedWords, "\n");
    std::vector<std::string> words;
    for (const auto& word : StringUtils::Split(text, " ")) {
        const std::string lowered = Engine::ToLower(word);
        const bool isBanned = std::ranges::any_of(entries, [&](const auto& line) {
            const std::string_view entry = Engine::Trim(line);
            return !entry.empty() && (filterSubstrings ? lowered.find(entry) != std::string::npos : lowered == entry);
        });
        words.emplace_back(isBanned ? "***" : word);
    }
    return fmt::to_string(fmt::join(words, " "));
}

void ChooseNicknameDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    _dialogData = data.Shared<ChooseNicknameDialogData>();
    DialogController()->SetData(_dialogData && _dialogData->Nickname ? *_dialogData->Nickname
                                                                     : CharacterManager->GetMultiplayerNickname());
}

void ChooseNicknameDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::Confirm:
        if (const auto name = data.TryAs<std::string>()) {
            if (_dialogData && _dialogData->OnConfirm)
                _dialogData->OnConfirm(*name);
            else
                CharacterManager->SetMultiplayerNickname(*name);
        }
        [[fallthrough]];
    case DialogAction::BackButton:
    case DialogAction::Close: ChangeState(nullptr); break;
    case DialogAction::SpaceKey: DialogController()->NameSelected(); break;
    default: CommonDialogState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
