/*
 * Checks that a Ref reads as empty once its target is destroyed or has called emptyHandles(), and
 * that dereferencing it then throws. New targets and new handles are made afterwards to show that
 * they revive none of the old handles.
 */
#include "engine/scene/ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvanth {
namespace {

struct Target : Referent {
    using Referent::emptyHandles;
};

TEST(Ref, TurnsEmptyWithItsTargetAndStaysEmptyWhenAnotherTakesItsPlace) {
    auto first = std::make_unique<Target>();
    const Ref<Target> early = first.get();
    const Ref<const Referent> widened = early;
    const Ref<Target> copy = early;
    first.reset();
    EXPECT_FALSE(early);
    EXPECT_FALSE(widened);
    EXPECT_FALSE(copy);
    EXPECT_THROW(*copy, std::runtime_error);

    // The newest come where the first one was, in memory and in the books.
    std::vector<std::unique_ptr<Target>> crowd;
    std::vector<Ref<Target>> handles;
    for (int i = 0; i < 3; ++i)
        handles.emplace_back(crowd.emplace_back(std::make_unique<Target>()).get());
    EXPECT_FALSE(early);
    // Erasing moves the last pointer down to crowd[1], but the handles keep their places, so
    // handles[2] now belongs to crowd[1].
    crowd.erase(crowd.begin() + 1);
    EXPECT_EQ(handles[0].get(), crowd[0].get());
    EXPECT_FALSE(handles[1]);
    EXPECT_EQ(handles[2].get(), crowd[1].get());
}

TEST(Ref, AHandleMadeOnceItsTargetWasEmptiedIsEmptyToo) {
    Target target;
    const Ref<Target> before = &target;
    target.emptyHandles();
    // The second call finds nothing left to empty and must change nothing.
    target.emptyHandles();
    const Ref<Target> after = &target;
    EXPECT_FALSE(before);
    EXPECT_FALSE(after);
    const Target other;
    EXPECT_EQ(Ref<const Target>(&other).get(), &other);
    EXPECT_FALSE(after);
}

} // namespace
} // namespace korvanth
