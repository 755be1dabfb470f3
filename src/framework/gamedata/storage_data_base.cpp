/*
 * Moves a record to the first free key ending in `_DAMAGED`, writing the copy before it deletes
 * the original.
 */
#include "framework/gamedata/storage_data_base.h"

#include "engine/core/log.h"

namespace pinfall {

void StorageDataBase::SetAside(std::string_view name, std::string_view reason) {
  std::string aside = fmt::format("{}_DAMAGED", name);
  // With `X_DAMAGED` taken the next copy becomes `X_DAMAGED2`, so none is overwritten.
  for (int n = 2; Preferences::HasKey(aside); ++n) aside = fmt::format("{}_DAMAGED{}", name, n);
  Preferences::SetString(aside, Preferences::GetString(name));
  Preferences::DeleteKey(name);
  Preferences::Save();
  Log::Alert(fmt::format("the record {} is damaged ({}); it is kept as {}", name, reason, aside));
}

}  // namespace pinfall
