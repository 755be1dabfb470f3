#pragma once

#include <memory>

#include "engine/core/per_run.h"

namespace pinfall {

// The one copy of a content asset that everyone in this run shares, made by `read` on first use.
template <class Asset, class Read>
std::shared_ptr<Asset> SharedAsset(Read read) {
  static PerRun<std::shared_ptr<Asset>> asset;
  if (!*asset) *asset = std::make_shared<Asset>(read());
  return *asset;
}

}  // namespace pinfall
