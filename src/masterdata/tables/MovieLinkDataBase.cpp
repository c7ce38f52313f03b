/*
 * Keeps the movie link table together with two lists derived from it, the visible rows in display
 * order and their ids. SetTable rebuilds both lists whenever the table changes, since the row
 * pointers lead into the table that m_table keeps alive.
 */
#include "masterdata/tables/MovieLinkDataBase.h"

#include <algorithm>

#include "masterdata/tables/cLookupTableLoad.h"

void MovieLinkDataBase::Init() {
  SetTable(cLookupTableLoad::FromCache<cMovieLinkDataTable>("MovieLinkDataBase",
                                                            pav::database::DataBaseManager::FILE_NAME_MOVIE_LINK_DATA));
}

std::vector<const cMovieLinkData*> MovieLinkDataBase::Get() const {
  std::vector<const cMovieLinkData*> out;
  if (m_table == nullptr) return out;
  for (const auto& row : m_table->table) out.push_back(&row);
  return out;
}

void MovieLinkDataBase::SetTable(std::shared_ptr<const cMovieLinkDataTable> table) {
  m_table = std::move(table);
  m_postDateOrderedData = Get();
  std::stable_sort(m_postDateOrderedData.begin(), m_postDateOrderedData.end(),
                   [](const cMovieLinkData* a, const cMovieLinkData* b) {
                     // Dated rows come before undated ones. Two undated rows compare as equal,
                     // which the sort's ordering rules require, and the stable sort then leaves
                     // them in table order.
                     const auto da = a->GetPostDate();
                     const auto db = b->GetPostDate();
                     if (!db.has_value()) return da.has_value();
                     return da.has_value() && *da > *db;
                   });
  std::erase_if(m_postDateOrderedData, [](const cMovieLinkData* row) { return row->is_normal_hide; });
  m_idList.clear();
  for (const auto* row : m_postDateOrderedData) m_idList.push_back(row->id);
}
