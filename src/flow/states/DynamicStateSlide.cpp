/*
 * Keeps one flag, shared through `Engine::Static`, that tells whether an overlay's slide is
 * running; it starts as false.
 */
#include "flow/states/DynamicStateSlide.h"

#include "engine/core/Static.h"

namespace Korvalen::Brisklane {

namespace {

struct Slide {
    bool InAnimation = false;
};

} // namespace

bool DynamicStateSlide::InAnimation() {
    return Engine::Static<Slide>().InAnimation;
}

void DynamicStateSlide::SetInAnimation(bool inAnimation) {
    Engine::Static<Slide>().InAnimation = inAnimation;
}

} // namespace Korvalen::Brisklane
