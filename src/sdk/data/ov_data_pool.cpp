/*
 * Fills the cache from the stored file when the pool is made. Until SaveData writes a snapshot
 * back, a change lives in memory alone.
 */
#include "sdk/data/ov_data_pool.h"

namespace pinfall::sdk {
namespace {

bool IsObjectOfTexts(const std::string& text) {
  const auto json = Json::TryParse(text);
  return json && json->IsObject() && std::ranges::all_of(json->AsObject(), [](const Json::Member& member) {
           return member.value.IsString() || member.value.IsNull();
         });
}

}  // namespace

OvDataPool::OvDataPool() {
  const Json stored = Json::Parse(file.LoadSound(IsObjectOfTexts).value_or("{}"));
  for (const auto& [key, text] : stored.AsObject()) {
    // A null member passes the test above, but leaves its key absent.
    if (!text.IsNull()) cache.Add(key, text.AsString());
  }
}

void OvDataPool::SaveData() const { file.SaveJson(cache.Snapshot()); }

}  // namespace pinfall::sdk
