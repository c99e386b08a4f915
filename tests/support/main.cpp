#include "engine/core/Loop.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    Korvalen::Engine::Loop::Shutdown();
    return status;
}
