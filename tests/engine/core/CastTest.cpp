/*
 * Holds IsA and CastTo to the answers of dynamic_cast, first over a few classes with single,
 * multiple and virtual inheritance, then over more classes than there are slots for kept answers.
 * Both tests go through their objects repeatedly, so that an answer is checked when it is worked
 * out and again when it may come from a slot.
 */
#include "engine/core/Cast.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
namespace {

struct Base {
    virtual ~Base() = default;
};
// Unrelated to Base, so a cast between the two has to go by way of the whole object.
struct Loud {
    virtual ~Loud() = default;
};
struct Plain : Base {};
struct Deep : Plain {};
// Its Loud part lies at another address than its Base part, so a cast that only reinterpreted the
// pointer would fail the comparisons below.
struct Noisy : Plain, Loud {};
// With a virtual base, a static_cast from Base down to this class does not compile: the offset is
// known only at run time.
struct Shared : virtual Base {};
struct Diamond : Shared {};

TEST(CastTest, AnswersAsDynamicCastDoes) {
    const Plain plain;
    const Deep deep;
    const Noisy noisy;
    const Diamond diamond;
    const std::pair<const Base*, std::array<bool, 5>> cases[] = {
        // Plain, Deep, Loud, Shared, Diamond
        {&plain, {true, false, false, false, false}},
        {&deep, {true, true, false, false, false}},
        {&noisy, {true, false, true, false, false}},
        {&diamond, {false, false, false, true, true}},
    };
    // Twice, so that the second pass reads what the first one kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [object, is] : cases) {
            EXPECT_EQ(IsA<Plain>(*object), is[0]);
            EXPECT_EQ(IsA<Deep>(*object), is[1]);
            EXPECT_EQ(IsA<Loud>(*object), is[2]);
            EXPECT_EQ(IsA<Shared>(*object), is[3]);
            EXPECT_EQ(IsA<Diamond>(*object), is[4]);
            EXPECT_EQ(CastTo<Plain>(object), dynamic_cast<const Plain*>(object));
            EXPECT_EQ(CastTo<Loud>(object), dynamic_cast<const Loud*>(object));
            EXPECT_EQ(CastTo<Diamond>(object), dynamic_cast<const Diamond*>(object));
        }
    }
    Noisy changing;
    Base* base = &changing;
    Loud* loud = CastTo<Loud>(base);
    ASSERT_EQ(loud, static_cast<Loud*>(&changing));
    // Back from the second base to the whole object, which moves the pointer the other way.
    EXPECT_EQ(CastTo<Noisy>(loud), &changing);
    EXPECT_EQ(CastTo<Deep>(static_cast<Base*>(nullptr)), nullptr);
}

template <int N>
struct Numbered : Base {};

// Makes one object of each numbered class and asks every class about its own object, about the
// next one and about an unrelated class.
template <int... N>
void ExpectEachAnsweredAlone(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Base>> objects;
    (objects.push_back(std::make_unique<Numbered<N>>()), ...);
    // One instantiation of IsA for each class, behind a common pointer type, so that the loop can
    // choose the class by a run-time index.
    const std::vector<bool (*)(const Base&)> isOfClass = {&IsA<Numbered<N>, Base>...};
    // More classes than the answers have slots: a class that finds its slot taken by another must not read that one's.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t index = 0; index < objects.size(); ++index) {
            EXPECT_TRUE(isOfClass[index](*objects[index])) << index;
            // The last class wraps round: of 150 objects, index 149 is asked about object 0.
            EXPECT_FALSE(isOfClass[index](*objects[(index + 1) % objects.size()])) << index;
            EXPECT_FALSE(IsA<Loud>(*objects[index])) << index;
        }
    }
}

TEST(CastTest, KeepsApartMoreClassesThanItHasSlots) {
    ExpectEachAnsweredAlone(std::make_integer_sequence<int, 150>());
}

} // namespace
} // namespace Korvalen::Engine
