#pragma once

namespace Korvalen::Brisklane {

/// What the store asks of floor is lava, which stands above it: the event's manager offers itself under this class
/// too, so that the store tells it of a bought pass without its header.
class MetaLavaPass {
public:
    /// Once the store has paid for floor is lava's pass.
    virtual void LavaPassBought() = 0;

protected:
    ~MetaLavaPass() = default;
};

} // namespace Korvalen::Brisklane
