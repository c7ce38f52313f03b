#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/core/Singleton.h"
#include "masterdata/tables/cTextTables.h"

// One dated section of the gallery: the rows sharing a date text and header title.
struct GalleryDateGropedData {
  std::vector<const cGalleryData*> DataList;
  // From the date text of the row that opened the section; none when that text is empty or not
  // a date (logged once at Init), and then the section sorts after every dated one.
  std::optional<engine::DateTime> Date;
  std::string HeaderTitle;
  std::string DateStr;
};

// The gallery, built into sections once at Init: latest date first, rows by sort order. Only the
// hide flag keeps a row out.
class GalleryDataBase : public Singleton<GalleryDataBase> {
 public:
  void Init();
  const std::vector<GalleryDateGropedData>& GetDateGroupedDataList() const { return m_dateGroupedDataList; }
  const std::vector<int>& GetIdList() const { return m_idList; }
  const std::vector<const cGalleryData*>& GetVisibleDataList() const { return m_visibleDataList; }

  void SetTable(std::shared_ptr<const cGalleryDataTable> table);

 private:
  std::shared_ptr<const cGalleryDataTable> m_table;
  std::vector<GalleryDateGropedData> m_dateGroupedDataList;
  std::vector<int> m_idList;
  std::vector<const cGalleryData*> m_visibleDataList;
};
