/*
 * Fills the screen that compares a saved game with the current one, and switches between its
 * confirmation dialogs. SetData writes both games' figures, words the warnings for phone or PC and
 * notes whether some fields were left out, which later decides the dialog that TakingOldGame
 * returns. The old game's 3D character hangs under a wrapper seen by a camera of its own; the
 * wrapper is moved to match a spot on the canvas and is hidden while a dialog is open.
 */
#include "ui/home/settings/RestoreStateUiController.h"

#include "animation/player/AnimationStateMachine.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRimLightController.h"
#include "data/collection/CharacterData.h"
#include "data/common/StateEnterData.h"
#include "engine/assets/Describe.h"
#include "engine/audio/Score.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Format.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "flow/states/StateControllerBehaviour.h"
#include "foundation/localization/L10n.h"
#include "platform/native/Publishing.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(RestoreStateUiController::Confirmation) {
    REQUIRED(Dialog);
    REQUIRED(Warning);
    REQUIRED(ExitTween);
}

DESCRIBE(RestoreStateUiController, StateControllerUiBehaviour) {
    REQUIRED(Camera3D);
    REQUIRED(IntroTween);
    REQUIRED(ShowPanelsTween);
    REQUIRED(HidePanelsTween);
    REQUIRED(OldGamePanel);
    REQUIRED(OldTextScore);
    REQUIRED(OldTextGoldBars);
    REQUIRED(OldTextDynamite);
    REQUIRED(OldTextDiamonds);
    REQUIRED(OldTextMultiplier);
    REQUIRED(OldCharacterWrapper);
    REQUIRED(OldCharacterUiPosition);
    REQUIRED(CurrentTextScore);
    REQUIRED(ContinueOldGame);
    REQUIRED(ContinueCurrentGame);
    REQUIRED(ContinueOldGameLeftOut);
    REQUIRED(LeftOutNote);
}

namespace {

/// The part of the game, in the player's words, that each field of the record belongs to; any other is progress.
std::string_view PartOf(std::string_view key) {
    // Several keys share a part, so a note names "items" once however many of those fields were
    // left out. A new field of the record that is not entered here is reported as progress.
    static constexpr std::pair<std::string_view, std::string_view> parts[] = {
        {"n", "restore.part.name"},          {"gBB", "restore.part.gold_bars"}, {"sB", "restore.part.diamonds"},
        {"dB", "restore.part.dynamite"},     {"ts", "restore.part.items"},      {"mB", "restore.part.items"},
        {"hB", "restore.part.items"},        {"rB", "restore.part.items"},      {"vB", "restore.part.items"},
        {"dBa", "restore.part.items"},       {"fILB", "restore.part.items"},    {"eCP0", "restore.part.items"},
        {"eCP1", "restore.part.items"},      {"oATB", "restore.part.items"},    {"hS", "restore.part.scores"},
        {"rPs", "restore.part.scores"},      {"wRPs", "restore.part.scores"},   {"aS", "restore.part.scores"},
        {"m", "restore.part.multiplier"},    {"cS", "restore.part.collection"}, {"cCu", "restore.part.collection"},
        {"nOTU", "restore.part.collection"},
    };
    // Keys match whole and by case, so "dB" finds dynamite while "dBa" finds items.
    const auto part = std::ranges::find(parts, key, &std::pair<std::string_view, std::string_view>::first);
    return part == std::end(parts) ? "restore.part.progress" : part->second;
}

/// The parts that `leftOut` names, each once, in the language's own list.
std::string PartsOf(const std::vector<std::string>& leftOut) {
    // Parts keep the order in which they first turn up: "ts", "gBB", "hB" gives items, then gold
    // bars, since "hB" is items again. The list is short enough for a linear search.
    std::vector<std::string_view> keys;
    for (const std::string& field : leftOut)
        if (const std::string_view part = PartOf(field); std::ranges::find(keys, part) == keys.end())
            keys.push_back(part);
    std::string list;
    // Unshaped, since the note that holds them is shaped whole.
    for (const std::string_view key : keys)
        list += (list.empty() ? "" : Enterprise::L10n::GetText("restore.left_out.separator", false)) +
                Enterprise::L10n::GetText(key, false);
    return list;
}

} // namespace

void RestoreStateUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    Adjust3DCameraSize();
}

void RestoreStateUiController::Adjust3DCameraSize() {
    const Vector2 screen = Engine::Screen::Size();
    // The narrower the screen, the larger the view and so the smaller the character. At 1080 by
    // 2400 the ratio is 0.45, giving 0.55 * 2 + 1.7 = 2.8; at 3:4 it is 0.75, giving 2.2. The
    // clamp keeps the result between 1.9 and 2.9.
    Camera3D->OrthographicSize = (1 - Math::Clamp(screen.x / screen.y, 0.4f, 0.9f)) * 2 + 1.7f;
}

void RestoreStateUiController::SetData(const RestoreGameViewData& oldGame, const RestoreGameViewData& currentGame,
                                       const std::vector<std::string>& leftOut) {
    // "N0" writes the score in full with the culture's digit grouping, while the currencies below
    // are shortened.
    OldTextScore->SetContent(Engine::ToText(oldGame.Score, "N0", Engine::Culture::Current()));
    OldTextGoldBars->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.GoldBars));
    OldTextDynamite->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.Dynamite));
    OldTextDiamonds->SetContent(StringFormatHelper::FormatCurrencyAmountShort(oldGame.Diamonds));
    OldTextMultiplier->SetValueWithX(oldGame.Multiplier);
    CurrentTextScore->SetContent(Engine::ToText(currentGame.Score, "N0", Engine::Culture::Current()));

    const bool isDesktop = Publishing::Group() == StoreGroup::GooglePlayPc;
    // Both of these dialogs take the old game, so both warn of losing the current one; only the
    // second also carries the note.
    for (const Confirmation* old : {&ContinueOldGame, &ContinueOldGameLeftOut})
        old->Warning->Localize(isDesktop ? "restore.confirm_lose_current.pc" : "restore.confirm_lose_current");
    ContinueCurrentGame.Warning->Localize(isDesktop ? "restore.confirm_lose_old.pc" : "restore.confirm_lose_old");
    // Set at every call, so that a second SetData without left-out fields goes back to the plain
    // dialog.
    _hasLeftOut = !leftOut.empty();
    if (_hasLeftOut) LeftOutNote->Localize(isDesktop ? "restore.left_out.pc" : "restore.left_out", PartsOf(leftOut));
    HideDialogs();
}

void RestoreStateUiController::HideDialogs() {
    for (const Confirmation* confirmation : {&ContinueOldGame, &ContinueOldGameLeftOut, &ContinueCurrentGame})
        confirmation->Dialog->SetActive(false);
    OldCharacterWrapper->Owner().SetActive(true);
}

void RestoreStateUiController::ShowDialog(const Confirmation& confirmation) {
    // Closes whichever dialog was open, so at most one shows. It also brings the character back,
    // so it has to run before the character is hidden below.
    HideDialogs();
    confirmation.Dialog->SetActive(true);
    // The saved game's character stands in front of the screen, so it leaves with the panels.
    OldCharacterWrapper->Owner().SetActive(false);
}

void RestoreStateUiController::CenterCharacterToWrapper(const CharacterInstance& character) {
    Character3DReference& model = *character.CharacterData;
    // Parent first: the local values reset below are relative to the new parent, and with them
    // cleared the wrapper alone decides where the model stands and how big it is.
    model.GetTransform().SetParent(OldCharacterWrapper);
    model.GetTransform().SetLocalPosition(Math::Zero);
    model.GetTransform().SetLocalRotation(Math::Identity);
    model.GetTransform().SetLocalScale(Math::One);
    // The model's whole tree takes the wrapper's layer, so that it is drawn along with the
    // wrapper's content.
    model.Owner().SetLayerRecursively(OldCharacterWrapper->Owner().Layer);
    model.RimLightController->DisableRimLight();
}

void RestoreStateUiController::UpdateCharacterPositionAndScale() {
    constexpr float Depth = 100;
    // Viewport coordinates are relative to the screen, which lets a point seen by the canvas
    // camera be placed at the same spot for the 3D camera. As that camera is orthographic, Depth
    // sets only the distance and does not change the apparent size.
    const Vector2 onScreen = CanvasCamera->WorldToViewportPoint(OldCharacterUiPosition->Position());
    OldCharacterWrapper->SetPosition(Camera3D->ViewportToWorldPoint({onScreen, Depth}));
    // Position and scale are copied for this moment only, so the call has to be repeated while a
    // tween moves or scales the panel.
    OldCharacterWrapper->SetLocalScale(OldGamePanel->LocalScale());
}

} // namespace Korvalen::Brisklane
