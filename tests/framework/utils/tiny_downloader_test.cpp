/*
 * Runs downloads against a local server and checks what is answered and what stays in the
 * DownloadedData folder. Unless a download is forced, a cached copy answers first, then a shipped
 * one, then the network. Failures give an empty text and leave the cached copy as it was.
 */
#include "framework/utils/tiny_downloader.h"

#include "engine/routines/routine.h"
#include "framework/utils/file_utilities.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace pinfall {
namespace {

class TinyDownloaderTest : public EngineTest {
 protected:
  std::string Download(const std::string& url, bool force = false) {
    // Shared with the routine, which may still be running when RunUntil gives up. The initial text
    // tells a download that never finished from a failed one, which gives an empty text.
    const auto text = std::make_shared<std::string>("no answer");
    const RoutineHandle download = Routines::Start(
        AsRoutine([=]() -> Routine { *text = co_await TinyDownloader::DownloadText(url, force); }));
    RunUntil([&] { return !download.IsRunning(); });
    return *text;
  }

  std::vector<Path> Cache() const {
    return FileUtilities::GetFiles("DownloadedData").value_or(std::vector<Path>());
  }

  TestServer server;
};

TEST_F(TinyDownloaderTest, ACopyAnswersUntilADownloadIsForced) {
  const std::string url = server.Url("/tables/level.tsv");
  server.Serve("/tables/level.tsv", {"first"});
  EXPECT_EQ(Download(url), "first");
  EXPECT_EQ(Cache(), std::vector{folder.path / "DownloadedData/level_tsv"});

  server.Serve("/tables/level.tsv", {"second"});
  // The server has a new answer by now, but the copy on disk must survive the restart, so no
  // further request is made.
  Restart();
  EXPECT_EQ(Download(url), "first");
  EXPECT_EQ(server.Requests().size(), 1u);

  EXPECT_EQ(Download(url, true), "second");
  Application::SetOnline(false);
  // Forced and offline, the download fails instead of falling back to the copy, which the next
  // line still finds.
  EXPECT_EQ(Download(url, true), "");
  EXPECT_EQ(Download(url), "second");
}

TEST_F(TinyDownloaderTest, AFailureIsAnEmptyTextAndLeavesTheCopyAlone) {
  TinyDownloader::SaveData2Local("table", "good");
  const TestServer::Reply failures[] = {
      {.body = "sorry", .status = 500},
      {.body = "half", .fault = TestServer::Fault::CutShort},
      {.fault = TestServer::Fault::Silent},
  };
  for (const TestServer::Reply& failure : failures) {
    // Shortened for the silent reply alone, which ends by timing out.
    if (failure.fault == TestServer::Fault::Silent) TinyDownloader::settings->timeoutSeconds = 0.2f;
    server.Serve("/table", failure);
    EXPECT_EQ(Download(server.Url("/table"), true), "");
    EXPECT_EQ(Download(server.Url("/table")), "good");
  }
  EXPECT_TRUE(WasLogged("[TinyDownloader] Download Error: HTTP 500"));
  EXPECT_EQ(Cache().size(), 1u);
}

TEST_F(TinyDownloaderTest, TakesTheLastCopyOfThatNameAndNoOtherFile) {
  // Each file holds its own name, so the answer tells which was picked. The .meta and .tmp files
  // sort last but are passed over, and level_10 is not a copy of level_1.
  for (const char* name : {"level_tsv", "level_tsv_old", "level_tsv_z.meta", "level_tsv_z.tmp", "level_10"})
    TinyDownloader::SaveData2Local(name, name);
  server.Serve("/level_1", {"one"});
  server.Serve("/", {"index"});

  EXPECT_EQ(Download(server.Url("/level.tsv")), "level_tsv_old");
  EXPECT_EQ(Download(""), "");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Download(server.Url("/level_1")), "one");
  EXPECT_EQ(Download(server.Url("/")), "index");
  EXPECT_EQ(TinyDownloader::GetLocalOrEmbedPath(""), "");
}

TEST_F(TinyDownloaderTest, AShippedCopyServesUntilThereIsACachedOne) {
  const TempFolder shipped;
  TinyDownloader::settings->shippedFolder = shipped.path;
  Files::Write(shipped.path / "room_tsv", "shipped");
  const std::string url = server.Url("/room.tsv");
  EXPECT_EQ(TinyDownloader::TryGetLocaLPath(url), "file://" + (shipped.path / "room_tsv").string());
  EXPECT_EQ(Download(url), "shipped");

  server.Serve("/room.tsv", {"fresh"});
  Download(url, true);
  EXPECT_EQ(Download(url), "fresh");
}

TEST_F(TinyDownloaderTest, SpreadsheetsAreNamedByTheEndOfTheirAddress) {
  TinyDownloader::settings->documentsHost = "127.0.0.1";
  const std::string url = server.Url("/sheet/export12?gid=12345");
  // The name contains a slash, so it has to be saved and looked up the same way; the single
  // request below shows that it is.
  EXPECT_EQ(TinyDownloader::FileNameFromURL(url), "b3J0MTI/Z2lkPTEyMzQ1");

  server.Serve("/sheet/export12", {"cells"});
  EXPECT_EQ(Download(url), "cells");
  EXPECT_EQ(Download(url), "cells");
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TinyDownloaderTest, NeverReachesOutsideTheCache) {
  const Path secret = folder.path / "secret";
  Files::Write(secret, "private");
  // Makes the cache folder exist, so that a relative name could really climb out of it.
  TinyDownloader::SaveData2Local("other", "");
  EXPECT_EQ(Download("file://" + secret.string()), "");
  EXPECT_EQ(Download(secret), "");
  // Appending an absolute path with / discards the folder before it, so such names need refusing
  // as well as relative ones.
  for (const std::string& name : {std::string("../secret"), secret.string()}) {
    EXPECT_EQ(TinyDownloader::GetLocalOrEmbedPath(name), "");
    EXPECT_THROW(TinyDownloader::SaveData2Local(name, "lost"), std::invalid_argument);
  }
}

}  // namespace
}  // namespace pinfall
