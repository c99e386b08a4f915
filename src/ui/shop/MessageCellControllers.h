#pragma once

#include "ui/toolkit/lists/AbstractCellController.h"

namespace Korvalen::Engine {
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class Localizer;

/// A line of text.
class StoreTextCellController : public BrskCellController {
public:
    Ref<Localizer> Label;

    void UpdateCell(const CellData& data) override;
};

class StoreSeparatorCellController : public StoreTextCellController {};

// Its template holds its message.
class StoreNoAdsCellController : public BrskCellController {};
/// Why no product is sold: the store cannot be reached, or no price that it wrote can be drawn.
class StoreNoIAPsCellController : public StoreTextCellController {};

/// A countdown.
class StoreTimerCellController : public BrskCellController {
public:
    Ref<Engine::Text> TimerText;

private:
    void OnFrame() override;
};

/// A button that leads to the games which pay currency.
class EarnInGamesCellController : public BrskCellController {
public:
    Ref<GameActionButton> Button;

    void UpdateCell(const CellData& data) override;
};

/// A button that takes something for free.
class GetFreeCellController : public BrskCellController {
public:
    Ref<GameActionButton> Button;

    void UpdateCell(const CellData& data) override;
};

} // namespace Korvalen::Brisklane
