/*
 * Decodes the input as a serialized asset and reads it as one of several master data tables. The
 * table type is a template argument, so an array of function pointers turns the first input byte
 * into a choice of type. Input that does not decode to a ScriptableAsset ends early with 0.
 */
#include "FuzzTargets.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ScriptableAsset.h"
#include "masterdata/boardgame/cSugorokuTables.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/gacha/cGachaPrizeDataTable.h"
#include "masterdata/quest/cQuestChapterTable.h"
#include "masterdata/quest/cQuestDataTable.h"
#include "masterdata/story/StoryData.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "masterdata/unit/cItemUnitAwakeTable.h"
#include "masterdata/unit/cJobDataTable.h"
#include "masterdata/unit/cTribeDataTable.h"
#include "masterdata/unit/cUnitCard.h"
#include "masterdata/unit/cUnitRankInfoTable.h"
#include "masterdata/unit/cUnitSkinTable.h"

namespace {

// One instance per table type, all with the same signature so that they fit in one array.
template <class T>
void ReadMasterTableAs(const engine::ScriptableAsset& asset) {
  std::vector<std::string> errors;
  (void)asset.As<T>(&errors);
}

using MasterTableReader = void (*)(const engine::ScriptableAsset&);

// The position is part of the input's meaning, so reordering entries sends kept inputs to other
// tables. Appending keeps first bytes below the old count where they were.
constexpr MasterTableReader kMasterTableReaders[] = {
    &ReadMasterTableAs<cQuestDataTable>,     &ReadMasterTableAs<cSkillDataTable>,
    &ReadMasterTableAs<cAbilityDataTable>,   &ReadMasterTableAs<cGachaPrizeDataTable>,
    &ReadMasterTableAs<cEventDataTable>,     &ReadMasterTableAs<cStoryDataTable>,
    &ReadMasterTableAs<cTribeDataTable>,     &ReadMasterTableAs<cJobDataTable>,
    &ReadMasterTableAs<cUnitSkinTable>,      &ReadMasterTableAs<cClassActionDataTable>,
    &ReadMasterTableAs<cUnitCard>,           &ReadMasterTableAs<cSugorokuTable>,
    &ReadMasterTableAs<cQuestChapterTable>,  &ReadMasterTableAs<cUnitRankInfoTable>,
    &ReadMasterTableAs<cItemUnitAwakeTable>,
};

}  // namespace

// The first byte picks the table type; the rest is an ".asset" file.
int FuzzMasterData(const uint8_t* data, size_t size) {
  // Without a first byte there is nothing to choose by, and size - 1 would wrap around.
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  auto asset = engine::DecodeAsset("fuzz_table.asset", engine::AssetKind::Serialized, bytes,
                                   std::type_index(typeid(engine::ScriptableAsset)), &error);
  if (!asset) return 0;
  const auto* scriptable = dynamic_cast<const engine::ScriptableAsset*>(asset.get());
  if (!scriptable) return 0;
  // With 15 entries, a first byte of 16 picks index 1, cSkillDataTable.
  kMasterTableReaders[data[0] % std::size(kMasterTableReaders)](*scriptable);
  return 0;
}
