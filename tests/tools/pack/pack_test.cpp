/*
 * Packs a folder of levels again and again and checks that the target follows it: an xml file gets
 * an encrypted txt copy of the same stem, an edit replaces that copy, and a removal takes it away.
 */
#include "pack/pack.h"

#include <gtest/gtest.h>

#include "framework/utils/encryption.h"
#include "support/temp_folder.h"

namespace pinfall {
namespace {

TEST(PackLevels, CopiesFollowTheLevelsThroughEditsAndRemovals) {
  const TempFolder folder;
  const Path source = folder.path / "source";
  const Path target = folder.path / "target";
  const auto unpacked = [&](const char* name) {
    return Encryption::Decrypt(Files::Read(target / name).value_or(""), "key");
  };
  // Nothing has been written to either folder yet, and packing has to get by with that.
  PackLevels(source, target, "key");

  Files::Write(source / "one.xml", "<?xml first");
  Files::Write(source / "two.xml", "<?xml second");
  Files::Write(source / "one.solution", "taps");
  PackLevels(source, target, "key");
  EXPECT_EQ(unpacked("one.txt"), "<?xml first");
  EXPECT_EQ(unpacked("two.txt"), "<?xml second");

  Files::Write(source / "one.xml", "<?xml edited");
  std::filesystem::remove(source / "two.xml");
  PackLevels(source, target, "key");
  EXPECT_EQ(unpacked("one.txt"), "<?xml edited");
  EXPECT_FALSE(std::filesystem::exists(target / "two.txt"));
}

}  // namespace
}  // namespace pinfall
