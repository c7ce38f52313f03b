/*
 * Holds the preset as private fields that are filled from JSON and read through const getters. The
 * lists are returned by reference, so they are valid only as long as the preset.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/json/Record.h"
#include "masterdata/sort/eSortType.h"
#include "ui/filters/FilterData.h"

// A preset of sort and filter settings of a list screen.
class oSearchData {
 public:
  static constexpr std::string_view kSerializedType = "oSearchData";

  eSortType DefaultSort() const { return m_defaultSortParam; }
  const std::vector<eSortType>& SortList() const { return m_sortParamList; }
  const std::vector<eSortType>& PriorSortParamList() const { return m_priorSortParamList; }
  bool PriorSortDefaultEnable() const { return m_priorSortDefaultEnable; }
  const std::vector<Filter::FilterData>& ConditionList() const { return m_filterBaseList; }

 private:
  // Stays in force when the JSON does not name a sort.
  eSortType m_defaultSortParam = eSortType::Rarity;
  std::vector<eSortType> m_sortParamList;
  std::vector<eSortType> m_priorSortParamList;
  bool m_priorSortDefaultEnable = false;
  std::vector<Filter::FilterData> m_filterBaseList;

  // The member names are also the JSON keys, so renaming a member changes the preset format.
  ENGINE_JSON_FRIEND_FIELDS(oSearchData, m_defaultSortParam, m_sortParamList, m_priorSortParamList, m_priorSortDefaultEnable,
                            m_filterBaseList)
};
