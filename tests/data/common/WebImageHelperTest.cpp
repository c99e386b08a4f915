#include "data/common/WebImageHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace Korvalen::Brisklane {
namespace {

/// A source that answers one address with a file of `length` bytes, and holds them on the heap as it waits.
WebImageHelper::LocalSource Answering(size_t length) {
    return [picture = std::string(length, 'p')](std::string_view url) -> std::optional<Engine::Bytes> {
        if (url != "https://content.example/own.png") return std::nullopt;
        return Engine::Bytes(picture.begin(), picture.end());
    };
}

// A worker that reads a cached picture asks whether it is the game's own while the platform may put a new local source
// in place: the source being asked stays whole, and every answer is the one that either source gives.
TEST(WebImageHelperTest, AWorkerAsksTheLocalSourceWhileAnotherTakesItsPlace) {
    WebImageHelper::SetLocalSource(Answering(32));
    std::atomic<bool> isDone = false;
    std::atomic<int> asked = 0, owned = 0, foreign = 0;
    std::thread worker([&] {
        while (!isDone || asked < 100) {
            owned += WebImageHelper::IsOwnPicture("https://content.example/own.png");
            foreign += WebImageHelper::IsOwnPicture("https://elsewhere.example/own.png");
            ++asked;
        }
    });
    for (size_t round = 0; round < 2000; ++round) WebImageHelper::SetLocalSource(Answering(32 + round % 64));
    isDone = true;
    worker.join();
    WebImageHelper::SetLocalSource(nullptr);

    EXPECT_EQ(owned, asked);
    EXPECT_EQ(foreign, 0);
    EXPECT_FALSE(WebImageHelper::IsOwnPicture("https://content.example/own.png")) << "no source, no picture";
}

} // namespace
} // namespace Korvalen::Brisklane
