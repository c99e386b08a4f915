#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace Korvalen::Engine {
namespace {

struct Listener : Trackable {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
    void Hear(int) { Heard += Name; }

    std::string& Heard;
    char Name;
};

TEST(EventTest, ChangesDuringARaiseCountFromTheNextOne) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b'), c(heard, 'c');
    Event<int> event;
    event.Add(&a, [&](int) {
        event.RemoveAll(&a);
        event.Remove(&b, &Listener::Hear);
        event.Add(&c, &Listener::Hear);
    });
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);

    event.Raise(1);
    EXPECT_EQ(heard, "ab");
    event.Raise(2);
    EXPECT_EQ(heard, "abc");
}

TEST(EventTest, ASubscriberThatDiesIsSkippedEvenMidRaise) {
    std::string heard;
    Listener last(heard, 'z');
    auto doomed = std::make_unique<Listener>(heard, 'd');
    auto event = std::make_unique<Event<int>>();
    event->Add(nullptr, [&](int) {
        doomed = nullptr;
        event = nullptr;
    });
    event->Add(doomed.get(), &Listener::Hear);
    event->Add(&last, &Listener::Hear);

    event->Raise(1);
    EXPECT_EQ(heard, "z");
}

} // namespace
} // namespace Korvalen::Engine
