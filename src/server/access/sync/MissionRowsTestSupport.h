/*
 * Prepares mission master data for tests by serving an in-memory table through the real table
 * manager and stepping the test world until its loading coroutine ends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace sync_test {

// A table manager whose mission master table has a row for each id (and nothing else), loaded.
inline bool LoadMissionRows(engine::testing::World& world, const std::vector<int>& ids) {
  auto source = std::make_shared<masterdata_test::MemorySource>();
  cMissionDataTable missions;
  for (int id : ids) {
    // Only the id is set; the other fields keep the row's defaults, so tests can rely on a row's
    // presence but not on its content.
    cMissionData row;
    row.id = id;
    missions.table.push_back(row);
  }
  source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_MISSION), missions);
  // The source is set before the manager is created and Preload starts, so that the load finds
  // these rows.
  pav::database::DataBaseManager::SetSource(source);
  auto manager = engine::GameObject::Create("DataBaseManager")->AddComponent<pav::database::DataBaseManager>();
  std::shared_ptr<CoroutineRunner> runner = CoroutineRunner::Run(manager->Preload());
  // The coroutine advances as the world is stepped, so callers should check the result before
  // using the rows.
  return world.StepUntil([&] { return !runner->IsRunning(); }, 2000);
}

}  // namespace sync_test
