#pragma once

#include <optional>

#include "engine/core/per_run.h"

namespace pinfall {

// The one copy of a content asset that everyone in this run shares, made by `read` on first use.
template <class Asset, class Read>
Asset& SharedAsset(Read read) {
  static PerRun<std::optional<Asset>> asset;
  if (!*asset) *asset = read();
  return **asset;
}

}  // namespace pinfall
