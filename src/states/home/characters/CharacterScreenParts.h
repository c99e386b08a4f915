#pragma once

#include "engine/core/Payload.h"
#include "flow/GameAction.h"
#include "foundation/util/collections/PartList.h"
#include "ui/home/characters/CharacterSelectionUiController.h"

#include <string>

namespace Korvalen::Engine {
class Trackable;
}

namespace Korvalen::Brisklane {

class CharacterSelectionState;
class CurrencyBarController;

/// What a mode or event adds to the character carousel: its look, what it offers for a character, what it listens
/// to while the carousel is open, and the carousel's actions that it takes. Each does nothing unless the part says
/// otherwise.
class CharacterScreenPart {
public:
    virtual ~CharacterScreenPart() = default;

    /// As the carousel's controllers start.
    virtual void OnInit(CharacterSelectionUiController&) {}
    /// As the carousel opens: what it listens to while it stays open, for as long as `visit` lives.
    virtual void OnVisit(CharacterSelectionState&, const Engine::Trackable&) {}
    /// Sets its offers of the character with the given id.
    virtual void AddOffers(CharacterSelectionUiController::SpecialOffers&, const std::string&) {}
    /// Takes one of the carousel's actions, or declines it and leaves it to the carousel.
    virtual bool OnAction(CharacterSelectionState&, GameAction, const Payload&) { return false; }
    /// Shows on the currency bar, or hides, the balance of the tokens that its deal for the centre character costs.
    virtual void ShowTokens(CurrencyBarController&, bool) {}
};

/// The parts that the modes' and events' joins add to the carousel, run in the joins' order.
class CharacterScreenParts : public Enterprise::PartList<CharacterScreenPart> {
public:
    /// Runs the parts until one takes `action`; false when none does.
    bool Run(CharacterSelectionState& screen, GameAction action, const Payload& data) const {
        return Any(&CharacterScreenPart::OnAction, screen, action, data);
    }
};

} // namespace Korvalen::Brisklane
