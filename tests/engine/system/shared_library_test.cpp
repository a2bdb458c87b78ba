/*
 * Calls strlen() from the system's C library through SharedLibrary, and checks that errors name
 * the library or function that could not be found.
 */
#include "engine/system/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace korvanth {
namespace {

using testing::HasSubstr;
using testing::Property;
using testing::Throws;

TEST(SharedLibrary, CallsTheFunctionsOfALibraryItLoads) {
    const SharedLibrary library("libc.so.6");
    EXPECT_EQ(library.function<decltype(std::strlen)>("strlen")("four"), 4u);
}

TEST(SharedLibrary, NamesWhatIsMissing) {
    // Matches a callable that throws a runtime_error with the text in its message; the lambdas
    // below delay the loading until the matcher runs them.
    const auto saying = [](const char* text) {
        return Throws<std::runtime_error>(Property(&std::runtime_error::what, HasSubstr(text)));
    };
    EXPECT_THAT([] { SharedLibrary("libkorvanth-absent.so.1"); }, saying("libkorvanth-absent.so.1"));
    EXPECT_THAT([] { SharedLibrary("libc.so.6").function<void()>("korvanth_absent"); }, saying("korvanth_absent"));
}

} // namespace
} // namespace korvanth
