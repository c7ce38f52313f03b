/*
 * Turns the gallery table into dated sections, a flat row list and an id list, all in display
 * order. SetTable derives everything at once, and Init merely feeds it the cached table.
 */
#include "masterdata/tables/GalleryDataBase.h"

#include <algorithm>

#include "masterdata/tables/cLookupTableLoad.h"
#include "masterdata/tables/cMasterDate.h"

void GalleryDataBase::Init() {
  SetTable(cLookupTableLoad::FromCache<cGalleryDataTable>("GalleryDataBase",
                                                          pav::database::DataBaseManager::FILE_NAME_GALLERY_DATA));
}

void GalleryDataBase::SetTable(std::shared_ptr<const cGalleryDataTable> table) {
  m_table = std::move(table);
  m_dateGroupedDataList.clear();
  m_idList.clear();
  m_visibleDataList.clear();
  if (m_table == nullptr) return;

  for (const auto& row : m_table->table) {
    if (row.is_normal_hide) continue;
    auto it = std::find_if(m_dateGroupedDataList.begin(), m_dateGroupedDataList.end(), [&](const auto& section) {
      return section.DateStr == row.date && section.HeaderTitle == row.header_title;
    });
    if (it == m_dateGroupedDataList.end()) {
      GalleryDateGropedData section;
      bool broken = false;
      section.Date = cMasterDate::ParseOnce(row.date, {"gallery_data", "date", row.id}, broken);
      section.HeaderTitle = row.header_title;
      section.DateStr = row.date;
      m_dateGroupedDataList.push_back(std::move(section));
      // The push_back may have reallocated the vector and invalidated the iterator, so it is taken
      // afresh.
      it = std::prev(m_dateGroupedDataList.end());
    }
    it->DataList.push_back(&row);
  }

  // Runs before the rows inside a section are sorted, so front() is the section's first row in
  // table order. It exists for every section, because the row that opens one is added to it
  // straight away.
  std::stable_sort(m_dateGroupedDataList.begin(), m_dateGroupedDataList.end(), [](const auto& a, const auto& b) {
    if (a.Date != b.Date) {
      if (!b.Date.has_value()) return true;
      if (!a.Date.has_value()) return false;
      return *a.Date > *b.Date;
    }
    return a.DataList.front()->id < b.DataList.front()->id;
  });
  for (auto& section : m_dateGroupedDataList) {
    std::stable_sort(section.DataList.begin(), section.DataList.end(), [](const cGalleryData* a, const cGalleryData* b) {
      if (a->sort_order != b->sort_order) return a->sort_order < b->sort_order;
      return a->id < b->id;
    });
    // Both flat lists are filled here, after the two sorts, so the same index means the same row
    // in each.
    for (const auto* row : section.DataList) {
      m_visibleDataList.push_back(row);
      m_idList.push_back(row->id);
    }
  }
}
