/*
 * Holds the preferences as one JSON object in memory, loaded on first use and written back whole.
 * Getters fall back instead of throwing on a mismatched value, and setters only mark the store as
 * changed. `Save` writes when something is marked and no hold is active.
 */
#include "engine/core/preferences.h"

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/record_json.h"

namespace pinfall {
namespace {

bool IsJsonObject(const std::string& text) { return Json::TryParse(text).value_or(Json()).IsObject(); }

struct Store {
  Path path = Application::DataFolder() / "preferences.json";
  // Needs `path`, so it must be declared after it. Without a stored text the preferences start as
  // an empty object.
  Json values = Json::Parse(Files::ReadStore(path, IsJsonObject).value_or("{}"));
  bool changed = false;
  int holds = 0;
  bool sealed = false;
};
PerRun<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const Json& value = store->values[key];
  try {
    // A missing key reads as null and so gives the fallback. So does a number that does not fit:
    // 3000000000 read as an int throws `JsonError`.
    return value.IsNull() ? fallback : FromJson<T>(value);
  } catch (const JsonError&) {
    return fallback;
  }
}

void Set(std::string_view key, Json value) {
  // Setting an equal value does not mark the store, which spares a needless write.
  if (store->sealed || store->values[key] == value) return;
  store->values.Set(key, std::move(value));
  store->changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return store->values.Find(key) != nullptr; }
int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
  if (store->sealed) return;
  // Must come before the erase, after which the key would no longer be found.
  store->changed |= HasKey(key);
  store->values.Erase(key);
}

void Preferences::DeleteAll() {
  if (store->sealed) return;
  store->values = Json::Object();
  store->changed = true;
}

void Preferences::Save() {
  // Holds are counted, so in nested `SaveTogether` calls only the outermost can write.
  if (store->holds > 0) return;
  if (store->changed && Files::WriteStore(store->path, store->values.Dump(1) + "\n")) store->changed = false;
}

void Preferences::Seal() {
  Save();
  store->sealed = true;
}

bool Preferences::SaveTogether(const std::function<void()>& changes) {
  struct Hold {
    Hold() { ++store->holds; }
    ~Hold() { --store->holds; }
  };
  {
    // Released at the end of this block, even if `changes` throws, so that the `Save` below is not
    // held back.
    const Hold hold;
    changes();
  }
  Save();
  return !store->changed;
}

}  // namespace pinfall
