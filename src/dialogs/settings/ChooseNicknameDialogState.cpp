#include "dialogs/settings/ChooseNicknameDialogState.h"

#include "engine/assets/Describe.h"
#include "engine/core/text/Unicode.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/CommonDialogState.h"
#include "meta/collection/CharacterManager.h"
#include "ui/toolkit/buttons/InputFields.h"
#include "ui/toolkit/screens/DialogController.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* FallbackName = "Player1";

} // namespace

DESCRIBE(ChooseNicknameDialogController, DialogController) {
    REQUIRED(Input);
    REQUIRED(Refusal);
    METHOD(NameSelected);
}

void ChooseNicknameDialogController::OnCreated() {
    DialogController::OnCreated();
    Input->ValueChanged.Add(this, &ChooseNicknameDialogController::OnValueChange);
    Input->Submitted.Add(this, [this](const std::string&) { NameSelected(); });
    Input->OnError.Add(this,
                       [] { BrskDialogStateManager::Instance()->FireAction(DialogAction::Confirm, FallbackName); });
}

std::string_view ChooseNicknameDialogController::TextKeyOf(NicknameRefusal refusal) {
    switch (refusal) {
    case NicknameRefusal::NoLetterShows: return "dialog.nickname.no_letter";
    case NicknameRefusal::TooManyMarks: return "dialog.nickname.too_many_marks";
    case NicknameRefusal::TooLong: return "dialog.nickname.too_long";
    case NicknameRefusal::LetterNotDrawn: return "dialog.nickname.letter_not_drawn";
    }
    return {};
}

void ChooseNicknameDialogController::SetData(const std::optional<Nickname>& name) {
    _startingName = name;
    // A letter that no font here draws would stand as a box, which the box refuses and could not take out again.
    Input->SetContent(name ? name->Text().Written() : "");
    PreviousText = Input->Content();
    Tell(std::nullopt);
    StartRoutine(Focus());
}

void ChooseNicknameDialogController::Tell(std::optional<NicknameRefusal> refusal) {
    Refusal->Owner().SetActive(refusal.has_value());
    if (refusal) Refusal->Localize(TextKeyOf(*refusal));
}

Engine::Task<> ChooseNicknameDialogController::Focus() {
    co_await Engine::EndOfFrame();
    Input->Focus();
}

void ChooseNicknameDialogController::OnValueChange(const std::string& text) {
    // The box takes what the record keeps of a name, and no letter that no font has, which would stand as a box
    // wherever the name is shown.
    const std::optional<NicknameRefusal> refusal = Nickname::RefusalOfTyped(text);
    if (refusal)
        Input->SetContentWithoutNotify(PreviousText);
    else
        PreviousText = text;
    Tell(refusal);
}

void ChooseNicknameDialogController::NameSelected() {
    const std::string& typed = Input->Content();
    // A name that the box shows without its letters that no font here draws stays whole where it is not changed.
    if (_startingName && typed == _startingName->Text().Written() && typed != _startingName->Letters())
        return void(StartRoutine(ConfirmLater(*_startingName)));
    // A box left empty takes the name that a player starts with; one that holds only what shows nothing says why.
    std::optional<Nickname> name = Nickname::Read(Engine::Trim(typed).empty() ? FallbackName : typed);
    if (!name) return Tell(NicknameRefusal::NoLetterShows);
    StartRoutine(ConfirmLater(std::move(*name)));
}

Engine::Task<> ChooseNicknameDialogController::ConfirmLater(Nickname name) {
    co_await Engine::NextFrame();
    // A second press in the same frame, or a close meanwhile, finds the dialog gone.
    const auto dialogs = BrskDialogStateManager::Instance();
    if (dialogs->CurrentState() == dialogs->ChooseNicknameDialogState.Get())
        dialogs->FireAction(DialogAction::Confirm, name.Letters());
}

void ChooseNicknameDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    _dialogData = data.Shared<ChooseNicknameDialogData>();
    DialogController()->SetData(_dialogData && _dialogData->OnConfirm ? _dialogData->Nickname
                                                                      : CharacterManager->GetMultiplayerNickname());
}

void ChooseNicknameDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::Confirm:
        // The name comes as its letters, which the rule made already and reads back as they are.
        if (const auto letters = data.TryAs<std::string>()) {
            if (const std::optional<Nickname> name = Nickname::Read(*letters)) {
                if (_dialogData && _dialogData->OnConfirm)
                    _dialogData->OnConfirm(*name);
                else
                    CharacterManager->SetMultiplayerNickname(*name);
            }
        }
        [[fallthrough]];
    case DialogAction::BackButton:
    case DialogAction::Close: ChangeState(nullptr); break;
    case DialogAction::SpaceKey: DialogController()->NameSelected(); break;
    default: CommonDialogState::OnAction(action, data);
    }
}

} // namespace Korvalen::Brisklane
