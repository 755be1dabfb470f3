/*
 * Puts the preferences through restarts, damaged files, blocked saves and a killed process, and
 * checks what can be read back afterwards. Values are set through the static calls, reach the disk
 * on a save or a restart, and are compared once loaded again. The last tests cover the lock on the
 * data folder and the limits of resource lookup.
 */
#include "engine/core/preferences.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  const Path file = folder.path / "preferences.json";
};

TEST_F(PreferencesTest, SurviveARestartAndIgnoreValuesOfAnotherType) {
  Preferences::SetInt("level", 7);
  Preferences::SetFloat("size", 0.1f);
  Preferences::SetString("name", "a \"b\"");
  Restart();

  EXPECT_EQ(Preferences::GetInt("level"), 7);
  EXPECT_EQ(Preferences::GetFloat("size"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "a \"b\"");
  EXPECT_EQ(Preferences::GetInt("name", -1), -1);
  EXPECT_EQ(Preferences::GetString("level", "none"), "none");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Preferences::SetInt("level", 7);
  // The first text is cut off; the second is valid JSON but not an object. The game quits before
  // the damage is written, so that no save of its own can go over it.
  for (const char* damage : {"{\"level\": 9", "[]"}) {
    Quit();
    Files::Write(file, damage);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 7);
  }
  EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"level\": 9");
  EXPECT_EQ(Files::Read(file.string() + ".damaged2"), "[]");
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndMadeGoodByTheNext) {
  const Path obstacle = file.string() + ".tmp";
  // A folder that isn't empty occupies the temporary file's name, which makes the write fail.
  std::filesystem::create_directories(obstacle / "in the way");
  Preferences::SetInt("level", 3);
  Preferences::Save();
  EXPECT_TRUE(WasLogged("can't write"));

  std::filesystem::remove_all(obstacle);
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesAWholeFile) {
  const auto save = [](int version) {
    // Both numbers carry the same version, so a file mixed from two saves would show two different
    // ones.
    Preferences::SetInt("first", version);
    Preferences::SetString("filler", std::string(20000, 'x'));
    Preferences::SetInt("last", version);
    Preferences::Save();
  };
  save(0);
  for (int attempt = 0; attempt < 30; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it can't run on into the rest of the test.
      for (int version = 1;; ++version) save(version);
    }
    // Moves the kill from 3000 to 12193 microseconds after the fork, to hit different moments of a
    // save.
    std::this_thread::sleep_for(std::chrono::microseconds(3000 + 317 * attempt));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const Json stored = Json::Parse(*Files::Read(file));
    EXPECT_EQ(stored["first"], stored["last"]);
  }
}

TEST_F(PreferencesTest, TheDataFolderAdmitsOneGame) {
  EXPECT_THROW(FolderLock second(folder.path), std::runtime_error);
}

TEST(Resources, NeverLeadOutOfTheAssets) {
  EXPECT_TRUE(Resources::Find("settings.json"));
  for (const char* name : {"../assets/settings.json", "/etc/passwd", ""})
    EXPECT_FALSE(Resources::Find(name)) << name;
}

}  // namespace
}  // namespace pinfall
