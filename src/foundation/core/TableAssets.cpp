/*
 * Keeps one pointer to the registered tables, without owning them; a later Register replaces it,
 * and a reset of the statics empties it.
 */
#include "foundation/core/TableAssets.h"

#include "engine/core/StaticReset.h"

namespace {
struct TableAssetsSlot {
  ITableAssets* tables = nullptr;
};
ITableAssets*& RegisteredTableAssets() { return engine::ResettableStatic<TableAssetsSlot>().tables; }
}  // namespace

ITableAssets* ITableAssets::Current() { return RegisteredTableAssets(); }

void ITableAssets::Register(ITableAssets* tables) { RegisteredTableAssets() = tables; }

// If a replacement has already registered, the old tables leaving late do not remove it.
void ITableAssets::Unregister(const ITableAssets* tables) {
  if (RegisteredTableAssets() == tables) RegisteredTableAssets() = nullptr;
}
