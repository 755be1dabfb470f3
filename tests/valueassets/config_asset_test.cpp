/*
 * Tests the asset that fills other assets from tab separated text. FromTSV applies a text at once.
 * Download fetches one from TSV_configUrl, applies it and, if that succeeds, keeps it in the
 * preferences under that address, from where InitCache applies it at a later start. The fixture
 * counts the callbacks of a load while a local server answers, and Filled, kSheet and ExpectFilled
 * belong together: a new kind of asset needs a change in all three.
 */
#include "valueassets/config_asset.h"

#include <chrono>
#include <memory>

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "support/test_server.h"
#include "value_assets_test.h"
#include "valueassets/list_assets.h"

namespace pinfall {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

// One asset of every kind that a sheet can fill.
struct Filled {
  StringAsset name{"name"};
  IntAsset speed{"game.speed"};
  FloatAsset gravity{"gravity"};
  FloatClampAsset volume{"volume"};
  BoolAsset hard{"hard"};
  LoaderStateAsset state{"state"};
  Vector3Asset spawn{"spawn"};
  ListIntAsset levels{"levels"};
  ListFloatAsset paces{"paces"};
  ListStringAsset files{"files"};
  ColorCollectionAsset colors{"colors"};
  FloatCollectionAsset weights{"weights"};
  ColorAsset tint{"tint"};
  ConfigAsset sheet{"sheet"};

  explicit Filled(std::string url) {
    sheet.TSV_configUrl = std::move(url);
    // The null entry has to be reported and passed over without keeping the other assets from
    // being filled.
    sheet._value = std::make_shared<std::vector<Handle<Asset>>>(
        std::vector<Handle<Asset>>{name, speed, gravity, volume, hard, state, spawn, levels, paces, files,
                                   colors, weights, tint, nullptr});
    // A single color can't be read from a cell, so black that stays black shows that the sheet's
    // white was refused.
    tint.Set(kBlack);
  }
};

// Starts with a UTF-8 byte order mark and mixes both kinds of line end. Assets are found by
// variable name, so gameSpeed sets the 3, while game.speed and unknown match nothing. The line
// that starts with slashes after its blanks is a comment.
constexpr char kSheet[] =
    "\xEF\xBB\xBFname\tBob\r\n"
    "gameSpeed\t3\n"
    "game.speed\t9\n"
    "gravity\t-9.5\n"
    "volume\t0.25\n"
    "hard\t1\n"
    "state\tComplete\n"
    "spawn\t1,2,3\n"
    "levels\t1;x;3\n"
    "paces\t0.5;2\n"
    "files\t a ; ;b;\n"
    "colors\t#FF0000;oops\n"
    "weights\t1;2\n"
    "tint\t#FFFFFF\n"
    "  //name\tnobody\n"
    "unknown\t4";

void ExpectFilled(Filled& filled) {
  EXPECT_EQ(filled.name.Value(), "Bob");
  EXPECT_EQ(filled.speed.Value(), 3);
  EXPECT_EQ(filled.gravity.Value(), -9.5f);
  EXPECT_EQ(filled.volume.Value(), 0.25f);
  EXPECT_TRUE(filled.hard.Value());
  EXPECT_EQ(filled.state.Value(), LoaderState::Complete);
  EXPECT_EQ(filled.spawn.Value(), (Vec3{1, 2, 3}));
  // List entries follow rules of their own: x becomes 0, blank strings are dropped so that only a
  // and b remain, and a color that can't be read becomes white.
  EXPECT_THAT(*filled.levels.Value(), ElementsAre(1, 0, 3));
  EXPECT_THAT(*filled.paces.Value(), ElementsAre(0.5f, 2));
  EXPECT_THAT(*filled.files.Value(), ElementsAre("a", "b"));
  EXPECT_THAT(*filled.colors.Value(), ElementsAre(Color{1, 0, 0, 1}, kWhite));
  EXPECT_THAT(*filled.weights.Value(), ElementsAre(1, 2));
  EXPECT_EQ(filled.tint.Value(), kBlack);
}

class Sheet : public ValueAssetsTest {
 protected:
  struct Counts {
    int begun = 0;
    int failed = 0;
    int completed = 0;
  };
  static void Count(ConfigAsset& sheet, Counts& counts) {
    sheet.OnBeginLoad = [&counts] { ++counts.begun; };
    sheet.OnLoadError = [&counts] { ++counts.failed; };
    sheet.OnLoadComplete = [&counts] { ++counts.completed; };
  }
  bool Ends(const Counts& counts) {
    // The number of begun loads says nothing about the end, since it also grows with each new try.
    return RunUntil([&] { return counts.failed + counts.completed > 0; });
  }

  TestServer server;
};

TEST_F(Sheet, FillsAssetsOfEveryKindByTheirVariableNames) {
  Filled filled("");
  filled.sheet.FromTSV(kSheet);
  ExpectFilled(filled);
  EXPECT_TRUE(WasLogged("Asset null"));
  EXPECT_TRUE(Logged("tint: Parse fail"));
}

TEST_F(Sheet, TakesAnyTextWithoutThrowing) {
  constexpr std::string_view kPieces[] = {"\t",     "\n",           "\r",    " ",      ";",         ",",
                                          "#",      "//",           "1",     "-",      ".",         "e9",
                                          "x",      "\xEF\xBB\xBF", "\xFF",  "name",   "gameSpeed", "gravity",
                                          "hard",   "state",        "spawn", "levels", "files",     "colors",
                                          "weights"};
  Filled filled("");
  // The seed is fixed, so a text that fails comes up again in the next run.
  Random chance(7);
  for (int sheet = 0; sheet < 300; ++sheet) {
    std::string text;
    for (int piece = chance.Range(0, 40); piece > 0; --piece)
      text += kPieces[chance.Range(0, std::size(kPieces))];
    EXPECT_NO_THROW(filled.sheet.FromTSV(text)) << text;
  }
}

TEST_F(Sheet, ReadsItsLinesAsTheyAreWritten) {
  StringAsset a("a");
  IntAsset speed("speed");
  // The trailing dot is dropped, so this asset has the variable name speed too and competes with
  // the one before it.
  StringAsset twin("speed.");
  Heard<int> heard;
  speed.AddListener(&heard, &Heard<int>::OnChange);
  ConfigAsset sheet("sheet");
  sheet._value = std::make_shared<std::vector<Handle<Asset>>>(std::vector<Handle<Asset>>{a, speed, twin});
  // The cells after the key are joined without their tabs, so b and c give bc. Slashes make a
  // comment only at the start of a line, after any blanks; in a value they are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"a\tb\tc", "bc"}, {"a\t\tb", "b"}, {"a\tb\t", "b"}, {"a\t//3", "//3"}, {"a\tx\n  //a\ty", "x"}};
  for (const auto& [text, value] : cases) {
    sheet.FromTSV(text);
    EXPECT_EQ(a.Value(), value) << text;
  }
  // The last line of a key wins and is the only one applied, so the listener hears 5 without a 3
  // before it. Of two assets with the same variable name, the first in the list is filled.
  sheet.FromTSV("speed\t3\nspeed\t5");
  EXPECT_THAT(heard.values, ElementsAre(5));
  EXPECT_EQ(twin.Value(), "");
  EXPECT_EQ(sheet.DictConfig().at("speed"), &speed);
}

// Seeking each key among those before it, a sheet this long took seconds to apply, at every start.
TEST_F(Sheet, AppliesASheetOfManyKeysAtOnceInTheOrderOfTheirLines) {
  constexpr int kKeys = 80'000;
  std::vector<std::unique_ptr<IntAsset>> assets;
  auto list = std::make_shared<std::vector<Handle<Asset>>>();
  // This key takes its place from its first line and its value from its last, so it is announced
  // before the key called first, and only with 3.
  std::string text = "last\t1\n";
  for (int key = 0; key < kKeys; ++key) {
    assets.push_back(std::make_unique<IntAsset>(fmt::format("key.{}", key)));
    list->emplace_back(*assets.back());
    text += fmt::format("key{}\t{}\n", key, key);
  }
  text += "first\t2\nlast\t3";
  IntAsset first("first");
  IntAsset last("last");
  list->insert(list->end(), {first, last});
  Tracked listener;
  std::vector<std::string> heard;
  for (IntAsset* asset : {&first, &last})
    asset->evt.Add(&listener,
                   [&heard, asset] { heard.push_back(fmt::format("{} {}", asset->name, asset->Value())); });
  ConfigAsset sheet("sheet");
  sheet._value = list;

  const auto began = std::chrono::steady_clock::now();
  sheet.FromTSV(text);
  // Comparing each key with those before it would take about 80,000 * 80,000 / 2 = 3.2 billion
  // steps.
  EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
  EXPECT_THAT(heard, ElementsAre("last 3", "first 2"));
  for (int key = 0; key < kKeys; ++key) ASSERT_EQ(assets[key]->Value(), key) << key;
}

TEST_F(Sheet, KeepsWhatItDownloadedForTheNextStart) {
  server.Serve("/tweaks.tsv", {kSheet});
  {
    Filled filled(server.Url("/tweaks.tsv"));
    Counts counts;
    Count(filled.sheet, counts);
    filled.sheet.Download();
    ASSERT_TRUE(Ends(counts));
    EXPECT_EQ(counts.completed, 1);
    EXPECT_EQ(counts.begun, 1);
    ExpectFilled(filled);
  }
  Restart();
  Filled next(server.Url("/tweaks.tsv"));
  // Applies the kept copy without asking the server, whose count of requests stays at the one from
  // the first run.
  next.sheet.InitCache();
  ExpectFilled(next);
  EXPECT_EQ(server.Requests("/tweaks.tsv").size(), 1u);
}

TEST_F(Sheet, TriesSixTimesAndChangesNothingWhenTheServerFails) {
  server.Serve("/kept.tsv", {"name\tKept"});
  server.Serve("/broken.tsv", {"", 500});
  StringAsset name("name");
  ConfigAsset sheet("sheet");
  sheet._value = std::make_shared<std::vector<Handle<Asset>>>(std::vector<Handle<Asset>>{name});
  Counts counts;
  Count(sheet, counts);
  sheet.TSV_configUrl = server.Url("/kept.tsv");
  sheet.Download();
  ASSERT_TRUE(Ends(counts));
  // Puts a good copy under the address that is about to fail. The failure must neither apply it
  // nor lose it: the name stays Changed until InitCache brings Kept back.
  Preferences::SetString(server.Url("/broken.tsv"), Preferences::GetString(server.Url("/kept.tsv")));

  // The callbacks hold a reference to these counts, so assigning new ones is enough to start again
  // from zero.
  counts = Counts();
  name.Set("Changed");
  sheet.TSV_configUrl = server.Url("/broken.tsv");
  sheet.Download();
  ASSERT_TRUE(Ends(counts));
  // Each try announces its beginning, but the error is announced once, after the sixth.
  EXPECT_EQ(counts.begun, 6);
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.completed, 0);
  EXPECT_EQ(server.Requests("/broken.tsv").size(), 6u);
  EXPECT_EQ(name.Value(), "Changed");
  sheet.InitCache();
  EXPECT_EQ(name.Value(), "Kept");
}

TEST_F(Sheet, ReportsATextThatItsAssetsRejectAndKeepsNoCopy) {
  server.Serve("/bad.tsv", {"name\tnew\nspeed\t2\nlast\tnever"});
  struct Failing : Tracked {
    void OnChange(const int&) { throw std::runtime_error("refused"); }
  } failing;
  StringAsset name("name");
  IntAsset speed("speed");
  StringAsset last("last");
  speed.AddListener(&failing, &Failing::OnChange);
  ConfigAsset sheet("sheet");
  sheet.TSV_configUrl = server.Url("/bad.tsv");
  sheet._value = std::make_shared<std::vector<Handle<Asset>>>(std::vector<Handle<Asset>>{name, speed, last});
  Counts counts;
  Count(sheet, counts);
  sheet.Download();
  ASSERT_TRUE(Ends(counts));
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.completed, 0);
  // Lines are applied in order and not taken back: name is filled before the listener of speed
  // throws, and last is not reached. The load then counts as failed and its text is not kept, so
  // the next start does not meet it again.
  EXPECT_EQ(name.Value(), "new");
  EXPECT_EQ(last.Value(), "");
  EXPECT_FALSE(Preferences::HasKey(sheet.TSV_configUrl));
  EXPECT_TRUE(WasLogged("refused"));
}

TEST_F(Sheet, FinishesADownloadInTheNextScene) {
  server.Serve("/tweaks.tsv", {"name\tAfter"});
  Scenes::Register("First", [](Scene& scene) { scene.Add("Thing"); });
  Scenes::Register("Second", [](Scene& scene) { scene.Add("Other"); });
  Scenes::Load("First");
  Step();
  StringAsset name("name");
  ConfigAsset sheet("sheet");
  sheet.TSV_configUrl = server.Url("/tweaks.tsv");
  sheet._value = std::make_shared<std::vector<Handle<Asset>>>(std::vector<Handle<Asset>>{name});
  Counts counts;
  Count(sheet, counts);
  sheet.Download();
  // The scene is replaced while the download is under way, so neither the request nor its
  // callbacks may depend on an object that goes with First.
  Scenes::Load("Second");
  ASSERT_TRUE(Ends(counts));
  EXPECT_EQ(Scenes::Active().Name(), "Second");
  EXPECT_EQ(name.Value(), "After");
  EXPECT_EQ(&VariableAssetMonoSingleton::instance(), Scenes::Find<VariableAssetMonoSingleton>());
}

TEST_F(Sheet, DoesNothingWithoutAKeptCopy) {
  ConfigAsset sheet("sheet");
  sheet.TSV_configUrl = "http://127.0.0.1:1/none.tsv";
  // InitCache looks only for a kept copy and does not turn to the address, so without one it does
  // not even log a line.
  sheet.InitCache();
  EXPECT_FALSE(WasLogged("tsv: "));
}

}  // namespace
}  // namespace pinfall
