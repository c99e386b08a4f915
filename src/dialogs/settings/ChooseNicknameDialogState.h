#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class TextAsset;
}

namespace Korvalen::Brisklane {

class CharacterManager;
class NoCrashInputField;

/// For an opener that keeps the name itself; without it the dialog edits the nickname of the player's record.
struct ChooseNicknameDialogData : Engine::Record {
    ChooseNicknameDialogData(std::optional<std::string> nickname, std::function<void(const std::string&)> onConfirm)
        : Nickname(std::move(nickname)), OnConfirm(std::move(onConfirm)) {}

    std::optional<std::string> Nickname;
    std::function<void(const std::string&)> OnConfirm;
};

class ChooseNicknameDialogController : public DialogController {
public:
    /// One lower-case entry a line.
    Engine::TextAsset* BannedWords = nullptr;
    Ref<NoCrashInputField> Input;

    void SetData(const std::string& nickname);
    /// Confirms the typed name, cleaned, in the next frame.
    void NameSelected();
    /// Turns every word that is a banned one, or with `filterSubstrings` contains one, into "***".
    static std::string ApplyProfanityFilter(std::string_view text, std::string_view bannedWords, bool filterSubstrings);

private:
    void OnCreated() override;
    void OnValueChange(const std::string& text);
    Engine::Task<> Focus();
    Engine::Task<> ConfirmLater(std::string name);

    std::string PreviousText;
};

/// Lets the player type the name that others see.
class ChooseNicknameDialogState : public CommonDialogState<ChooseNicknameDialogController> {
public:
    Dep<Brisklane::CharacterManager> CharacterManager;

    using CommonDialogState::CommonDialogState;

    bool SupportsAdBanner() const override { return true; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::string DialogTemplateName() const override { return "ChooseNicknameDialog"; }

    std::shared_ptr<ChooseNicknameDialogData> _dialogData;
};

} // namespace Korvalen::Brisklane
