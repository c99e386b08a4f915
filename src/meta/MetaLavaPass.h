#pragma once

namespace Korvalen::Brisklane {

/// What the store asks of floor is lava, which stands above it: the event's manager offers itself under this class
/// too, so that the store tells it of a bought pass without its header.
class MetaLavaPass {
public:
    /// Once the store has paid for floor is lava's pass, whenever that is: after the event's end too.
    virtual void LavaPassBought() = 0;
    /// Whether the store may be asked for the pass at this moment: only while the event runs.
    virtual bool LavaPassOnSale() = 0;

protected:
    ~MetaLavaPass() = default;
};

} // namespace Korvalen::Brisklane
