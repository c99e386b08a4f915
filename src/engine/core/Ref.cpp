#include "engine/core/Ref.h"

namespace Korvalen::Engine {

Trackable::~Trackable() {
    if (_life._cell) *_life._cell = nullptr;
}

const Lifeline& Trackable::Life() const {
    if (!_life._cell) _life._cell = std::make_shared<Trackable*>(const_cast<Trackable*>(this));
    return _life;
}

void Trackable::EndLife() {
    *Life()._cell = nullptr;
}

} // namespace Korvalen::Engine
