/*
 * Answers which tips backgrounds are in period now. Init copies the cached table and parses its
 * dates; each query then filters that copy against the clock. Until Init finds the table in the
 * cache, queries return an empty list.
 */
#include "ui/loading/TipsLoadingImageDataBase.h"

#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/DataBaseManager.h"

void TipsLoadingImageDataBase::Init() {
  // Dropped first, so a failed Init leaves no rows instead of old ones.
  m_DataTable = nullptr;
  engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance();
  std::shared_ptr<const cTipsLoadingImageTable> cached =
      tables != nullptr
          ? tables->LoadFromCache<cTipsLoadingImageTable>(pav::database::DataBaseManager::FILE_NAME_TIPS_LOADING_IMAGE_DATA)
          : nullptr;
  if (cached == nullptr) {
    engine::Debug::LogWarning("tips backgrounds: \"tips_loading_image.asset\" is not in the cache");
    return;
  }
  // Our own copy carries the parsed dates; the cached rows stay read-only.
  m_DataTable = std::make_shared<cTipsLoadingImageTable>(*cached);
  for (cTipsLoadingImageData& row : m_DataTable->table) {
    row.start_date = ClientTime::Parse(row.start_at);
    row.end_date = ClientTime::Parse(row.end_at);
  }
}

const std::vector<const cTipsLoadingImageData*>& TipsLoadingImageDataBase::GetEnablePeriodData() {
  m_enablePeriodDataList.clear();
  if (m_DataTable == nullptr) return m_enablePeriodDataList;
  for (const cTipsLoadingImageData& row : m_DataTable->table) {
    // Points into m_DataTable, so handed-out rows last only until the next Init.
    if (ClientTime::IsInRange(row.start_date, row.end_date)) m_enablePeriodDataList.push_back(&row);
  }
  return m_enablePeriodDataList;
}
