/*
 * Runs the program's own entry with a made-up command line and checks how it refuses bad folders
 * and settings. Launch collects the exit code, the error text and whether the game was started. A
 * refusal must come before the start and take exactly one line.
 */
#include <gmock/gmock.h>

#include "app/game_app.h"
#include "support/temp_folder.h"

namespace pinfall {
namespace {

using ::testing::HasSubstr;

// What the game's own program does with this command line, short of opening a window.
struct Launched {
  int exitCode = 0;
  std::string error;
  bool hasStarted = false;
};

// The argv pointers point into the strings of arguments, so that vector must not change once they
// are taken. The program's name goes first, as on a real command line.
Launched Launch(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "pinfall");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  Launched launched;
  LaunchOptions options;
  testing::internal::CaptureStderr();
  launched.exitCode = RunProgram(argv, options, {}, [&] {
    const GameApp app(options);
    // Reached only if RunProgram accepts the arguments and the GameApp has been built without
    // throwing.
    launched.hasStarted = true;
  });
  launched.error = testing::internal::GetCapturedStderr();
  return launched;
}

TEST(Launch, RefusesInOneLineADataFolderThatCantKeepSaves) {
  const TempFolder folder;
  Files::Write(folder.path / "file", "");
  // An empty reason leaves the wording open: HasSubstr then asks only for the folder and the colon
  // after it.
  const struct {
    Path dataFolder;
    std::string reason;
  } cases[] = {
      {folder.path / "file" / "data", "Not a directory"},
      {folder.path / "file", "Not a directory"},
      {"/proc/self", ""},
  };
  for (const auto& [dataFolder, reason] : cases) {
    SCOPED_TRACE(dataFolder);
    const Launched launched = Launch({"--data-dir", dataFolder});
    EXPECT_EQ(launched.exitCode, 1);
    EXPECT_FALSE(launched.hasStarted);
    EXPECT_THAT(launched.error, HasSubstr("can't keep saves in " + dataFolder.string() + ": " + reason));
    EXPECT_EQ(std::ranges::count(launched.error, '\n'), 1) << launched.error;
  }
  EXPECT_TRUE(Launch({"--data-dir", folder.path / "data"}).hasStarted);
  // The check that the folder can be written to must leave no file of its own behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path / "data" / ".pinfall-write-check"));
}

TEST(Launch, RefusesASettingThatIsNotOneAsItRefusesAValueOfTheWrongType) {
  const TempFolder folder;
  const Path settings = folder.path / "settings.json";
  // The two names differ only in the case of their last letters. The first isn't a setting at all,
  // the second is one with a number where text belongs, and both end with code 2, not the folder's
  // 1.
  for (const auto& [members, named] :
       {std::pair{R"({"remoteConfigURL": "http://localhost:1/config"})", "remoteConfigURL"},
        std::pair{R"({"levelKey": "k", "remoteConfigUrl": 7})", "remoteConfigUrl"}}) {
    Files::Write(settings, members);
    const Launched launched = Launch({"--data-dir", folder.path / "data", "--settings", settings});
    EXPECT_EQ(launched.exitCode, 2);
    EXPECT_FALSE(launched.hasStarted);
    EXPECT_THAT(launched.error, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(launched.error, '\n'), 1) << launched.error;
  }
}

}  // namespace
}  // namespace pinfall
