#include "engine/core/handle.h"

#include <stdexcept>

namespace pinfall {
namespace {

struct SlotTable {
  // Slot 0 has no tenant and is a generation ahead, so a default id is dead.
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> vacant;
};

// Never reset and never freed: a handle left over from an earlier run must still read as empty.
SlotTable& Slots() {
  static auto* const table = new SlotTable;
  return *table;
}

}  // namespace

bool TrackedId::IsAlive() const { return Slots().generations[slot] == generation; }

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(0);
  }
  identity = {table.vacant.back(), table.generations[table.vacant.back()]};
  table.vacant.pop_back();
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (!IsAlive()) return;
  ++Slots().generations[identity.slot];
  Slots().vacant.push_back(identity.slot);
}

void ThrowEmptyHandle() {
  throw std::logic_error("An empty handle was used: its target is unset or destroyed");
}

}  // namespace pinfall
