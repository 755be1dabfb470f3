/*
 * Takes a user record through first start, restart, timed saves, pause and damaged input, and
 * checks what reaches the preferences file. Open starts the service's Init as a routine: the
 * record can be read straight away, but IsInited turns true only after a step. Restart plays the
 * next run, so tests fetch the service anew after it. TicketsOnDisk reads the file itself and so
 * sees just what was written out.
 */
#include "framework/gamedata/user_data_service_base.h"

#include "support/engine_test.h"

namespace pinfall {
namespace {

struct Profile : UserDataBase {
  int tickets = 5;
  PINFALL_DERIVED_FIELDS(UserDataBase, tickets)
};

class Store : public UserDataServiceBase<Store, Profile> {
 public:
  // Set by a test to hold off timed saves, as during play.
  bool isPlaying = false;
  bool GamePlayIsPlaying() const override { return isPlaying; }
};

class RecordStoreTest : public EngineTest {
 protected:
  static Store& Open() {
    Store& store = Store::Instance();
    store.StartRoutine(store.Init());
    return store;
  }

  // As another process would find it; -1 when there is no record.
  int TicketsOnDisk() const {
    const Json preferences = Json::Parse(Files::Read(folder.path / "preferences.json").value_or("{}"));
    const Json* record = preferences.Find("USER_DATA_PREF");
    // The preferences hold the record as a string that contains JSON, hence the second parse.
    return record ? static_cast<int>(Json::Parse(record->AsString())["tickets"].AsInt()) : -1;
  }
};

TEST_F(RecordStoreTest, ANewRecordIsReadBackByTheNextRun) {
  // No record exists before Init, so even this save must leave nothing behind; the -1 below
  // confirms it.
  Store::Instance().Save(true);
  Store& store = Open();
  EXPECT_TRUE(store.IsNewUser());
  EXPECT_FALSE(store.IsInited());
  Step();
  EXPECT_TRUE(store.IsInited());
  EXPECT_EQ(TicketsOnDisk(), -1);

  store.UserData()->tickets = 8;
  // The change was never marked dirty, yet the restart has to save it.
  Restart();
  EXPECT_TRUE(
      Preferences::GetString("USER_DATA_PREF").starts_with(R"({"isNewUser":true,"boughtStarterPack")"));
  EXPECT_FALSE(Open().IsNewUser());
  EXPECT_EQ(Store::Instance().UserData()->tickets, 8);
}

TEST_F(RecordStoreTest, AnOlderTextKeepsTheDefaultsThatItLacks) {
  // One known field, one that no longer exists and is ignored, and no tickets, which therefore
  // keep their default of 5.
  Preferences::SetString("USER_DATA_PREF", R"({"EnableMusic":false,"retired":1})");
  const Profile& profile = *Open().UserData();
  EXPECT_FALSE(profile.EnableMusic);
  EXPECT_TRUE(profile.EnableHaptic);
  EXPECT_EQ(profile.tickets, 5);
}

TEST_F(RecordStoreTest, TicksSaveADirtyRecordAndAPauseSavesAny) {
  Store& store = Open();
  store.SetDirty();
  store.isPlaying = true;
  RunFor(6);
  store.isPlaying = false;
  RunFor(3.9f);
  // By now 9.9 s have passed, the first six of them in play, and the dirty record is still
  // unsaved; it is on disk by 10.2 s.
  EXPECT_EQ(TicketsOnDisk(), -1);
  RunFor(0.3f);
  EXPECT_EQ(TicketsOnDisk(), 5);

  store.UserData()->tickets = 6;
  RunFor(6);
  EXPECT_EQ(TicketsOnDisk(), 5);
  // Saves at once, although the record was not marked dirty.
  engine->SetPaused(true);
  EXPECT_EQ(TicketsOnDisk(), 6);
}

TEST_F(RecordStoreTest, EachDamagedRecordIsKeptAndANewOneStarts) {
  // The first text is cut off before its closing brace; the second is valid JSON but not an
  // object.
  const std::string damaged[] = {R"({"tickets":9)", "[9]"};
  for (const std::string& text : damaged) {
    Preferences::SetString("USER_DATA_PREF", text);
    Store& store = Open();
    Step();
    EXPECT_TRUE(store.IsInited() && store.IsNewUser());
    Restart();
    EXPECT_EQ(TicketsOnDisk(), 5);
  }
  EXPECT_EQ(Preferences::GetString("USER_DATA_PREF_DAMAGED"), damaged[0]);
  // The second copy gets a numbered key, so it does not overwrite the first.
  EXPECT_EQ(Preferences::GetString("USER_DATA_PREF_DAMAGED2"), damaged[1]);
}

TEST_F(RecordStoreTest, ARecordWithOneBadFieldIsKeptAndTheRestIsSaved) {
  const std::string text = R"({"EnableMusic":"loud","tickets":9})";
  Preferences::SetString("USER_DATA_PREF", text);
  EXPECT_FALSE(Open().IsNewUser());
  EXPECT_EQ(TicketsOnDisk(), 9);
  // The good field survives in the record, and the whole original text is set aside.
  EXPECT_EQ(Preferences::GetString("USER_DATA_PREF_DAMAGED"), text);
}

}  // namespace
}  // namespace pinfall
