/*
 * Checks who hears an event and in which order, through removals, deaths, copies and changes made
 * while it is raised. Each Listener adds its letter to a string that it shares with the others, so
 * the string spells out the calls. A subscription belongs to an owner, whose death ends it, or to
 * nullptr, and then it has no owner to outlive.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
namespace {

struct Listener : Trackable {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
    void Hear(int) { Heard += Name; }

    std::string& Heard;
    char Name;
};

// The first handler removes its own owner and b and adds c while the raise is under way. That
// raise still calls a and b and leaves c out; the next one reaches c alone, which makes "ab" into
// "abc".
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

// The first handler destroys the next subscriber and then the event itself. The raise must go on
// without touching either: the dead listener is passed over and the last one is still heard.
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

TEST(EventTest, ManySubscriptionsKeepTheirOrderThroughRemovalsAndDeaths) {
    std::string heard;
    std::vector<std::unique_ptr<Listener>> listeners;
    Event<int> event;
    for (char name = 'a'; name <= 'z'; ++name) {
        listeners.push_back(std::make_unique<Listener>(heard, name));
        event.Add(listeners.back().get(), &Listener::Hear);
    }
    // Three ways to leave: b dies, c is removed by its method and z by its owner. Then a
    // subscribes a second time and goes to the end, so 26 - 3 + 1 = 24 letters are heard.
    listeners[1] = nullptr;
    event.Remove(listeners[2].get(), &Listener::Hear);
    event.RemoveAll(listeners[25].get());
    event.Add(listeners[0].get(), &Listener::Hear);

    event.Raise(1);
    EXPECT_EQ(heard, "adefghijklmnopqrstuvwxya");
    EXPECT_TRUE(event.Contains(listeners[3].get(), &Listener::Hear));
    EXPECT_FALSE(event.Contains(listeners[2].get(), &Listener::Hear));
}

TEST(EventTest, RemoveTakesTheLatestOfTwinSubscriptions) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    // The order is a, b, a. Taking the latest leaves "ab", where taking the first would leave
    // "ba".
    event.Remove(&a, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "ab");
}

TEST(EventTest, ACopyRaisesWhatItWasGivenAndChangesApart) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> original;
    original.Add(&a, &Listener::Hear);
    Event<int> copy = original;
    copy.Add(&b, &Listener::Hear);
    // The copy keeps its own subscription of a, so the original raises nothing and the copy gives
    // "ab".
    original.RemoveAll(&a);

    original.Raise(1);
    copy.Raise(1);
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(original.HasHandlers());
}

TEST(EventTest, LargeHandlersAreFreedOnceWhetherRemovedOrCopiedMidRaise) {
    // A capture too large to lie in place, whose owners count its copies.
    const auto counted = std::make_shared<int>(0);
    std::array<int, 16> payload{};
    payload[15] = 7;
    std::string heard;
    Listener owner(heard, 'o');
    {
        Event<int> event;
        event.Add(&owner, [counted, payload](int value) { *counted += payload[15] * value; });
        // Adds a handler in every raise, so the list changes while the large handler is in use.
        event.Add(nullptr, [&](int) { event.Add(nullptr, [](int) {}); });
        event.Raise(1);
        event.Raise(1);
        // Two raises of 1 add 7 each.
        EXPECT_EQ(*counted, 14);
        // One owner is the local variable and the other the single stored handler; a higher count
        // would mean that a copy made for a raise was left behind.
        EXPECT_EQ(counted.use_count(), 2);
        event.RemoveAll(&owner);
        EXPECT_EQ(counted.use_count(), 1);
        // Subscribed again, so that this time the event's destructor has to free the capture.
        event.Add(&owner, [counted, payload](int value) { *counted += payload[0] * value; });
    }
    EXPECT_EQ(counted.use_count(), 1);
}

// The argument is passed on as a reference: the second handler sees what the first appended, and
// so does the caller.
TEST(EventTest, HandlersGetTheRaisedValuesThemselves) {
    std::string text = "first";
    Event<std::string&> event;
    event.Add(nullptr, [](std::string& value) { value += ", second"; });
    event.Add(nullptr, [](const std::string& value) { EXPECT_EQ(value, "first, second"); });
    event.Raise(text);
    EXPECT_EQ(text, "first, second");
}

} // namespace
} // namespace Korvalen::Engine
