#pragma once

#include "data/common/Nickname.h"
#include "flow/dialogs/CommonDialogState.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

class CharacterManager;
class Localizer;
class NoCrashInputField;

/// For an opener that keeps the name itself, which the box starts with; without it the dialog edits the nickname of
/// the player's record.
struct ChooseNicknameDialogData : Engine::Record {
    ChooseNicknameDialogData(std::optional<Brisklane::Nickname> nickname,
                             std::function<void(const Brisklane::Nickname&)> onConfirm)
        : Nickname(std::move(nickname)), OnConfirm(std::move(onConfirm)) {}

    std::optional<Brisklane::Nickname> Nickname;
    std::function<void(const Brisklane::Nickname&)> OnConfirm;
};

class ChooseNicknameDialogController : public DialogController {
public:
    Ref<NoCrashInputField> Input;
    /// Says why the box did not take what was typed, or the name.
    Ref<Localizer> Refusal;

    /// The box starts with what draws of the name: a name kept with letters that no font here draws is shown without
    /// them, and kept as it is unless the player changes what the box shows.
    void SetData(const std::optional<Nickname>& name);
    /// Confirms the typed name, as the name rule makes it (its banned words hidden), in the next frame; one of which
    /// nothing would show is refused, and the box says so.
    void NameSelected();
    /// The words that the box shows for a refusal.
    static std::string_view TextKeyOf(NicknameRefusal refusal);

private:
    void OnCreated() override;
    void OnValueChange(const std::string& text);
    Engine::Task<> Focus();
    Engine::Task<> ConfirmLater(Nickname name);
    void Tell(std::optional<NicknameRefusal> refusal);

    std::string PreviousText;
    /// The name that the box started with.
    std::optional<Nickname> _startingName;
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
