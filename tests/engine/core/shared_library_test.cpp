/*
 * Loads the C library and calls a function found in it, then checks that a missing symbol or
 * library is reported through the fault text and not by an exception.
 */
#include "engine/core/shared_library.h"

#include <cstring>

#include <gtest/gtest.h>

namespace pinfall {
namespace {

TEST(SharedLibraryTest, FindsWhatItHasAndSaysWhyItIsIncomplete) {
  SharedLibrary c("libc.so.6");
  ASSERT_TRUE(c.IsComplete()) << c.Fault();
  auto* const length = c.Find<decltype(std::strlen)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("bolt"), 4u);

  // One failed lookup makes the whole library incomplete, although strlen was found.
  EXPECT_EQ(c.Find<void()>("no_such_function"), nullptr);
  EXPECT_FALSE(c.IsComplete());
  EXPECT_NE(c.Fault().find("no_such_function"), std::string::npos);

  SharedLibrary missing("libno-such-library.so.1");
  EXPECT_FALSE(missing.IsComplete());
  EXPECT_FALSE(missing.Fault().empty());
  EXPECT_EQ(missing.Find<void()>("strlen"), nullptr);
}

}  // namespace
}  // namespace pinfall
