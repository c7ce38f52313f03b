/*
 * Builds the display list of announcement images in two stages. Order and platform are settled
 * whenever a table is set, while the period is tested on every GetVisibleDatas call, because the
 * clock moves on between calls.
 */
#include "masterdata/tables/AnnounceImageDataBase.h"

#include <algorithm>

#include "foundation/core/cTargetPlatformExpand.h"
#include "masterdata/tables/cLookupTableLoad.h"

void AnnounceImageDataBase::Init() {
  SetTable(cLookupTableLoad::FromCache<cAnnounceImageDataTable>(
      "AnnounceImageDataBase", pav::database::DataBaseManager::FILE_NAME_ANNOUNCE_IMAGE_DATA));
}

void AnnounceImageDataBase::SetTable(std::shared_ptr<const cAnnounceImageDataTable> table) {
  m_table = std::move(table);
  CreateVisibleDataList();
}

// The list points into the rows of m_table, so it must be rebuilt whenever the table is replaced.
// A null table leaves it empty.
void AnnounceImageDataBase::CreateVisibleDataList() {
  m_visibleDataList.clear();
  if (m_table == nullptr) return;
  for (const auto& row : m_table->table) m_visibleDataList.push_back(&row);
  std::stable_sort(m_visibleDataList.begin(), m_visibleDataList.end(),
                   [](const cAnnounceImageData* a, const cAnnounceImageData* b) { return a->sort_order < b->sort_order; });
  std::erase_if(m_visibleDataList, [](const cAnnounceImageData* row) {
    return !cTargetPlatformExpand::IsTargetEnvironment(row->target_platform);
  });
}

std::vector<const cAnnounceImageData*> AnnounceImageDataBase::GetVisibleDatas() const {
  std::vector<const cAnnounceImageData*> out;
  for (const auto* row : m_visibleDataList) {
    if (row->IsInTerm()) out.push_back(row);
  }
  return out;
}
