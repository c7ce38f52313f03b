/*
 * Builds counter names, decides whether missions and panel frames are in term, and turns a panel's
 * Unix times into dates.
 */
#include "masterdata/missions/cMissionDataTable.h"

#include "foundation/clock/ClientTime.h"

std::string cMissionData::CounterFullName() const {
  if (counterName.empty()) return {};
  // The category goes in as its number: Daily with quest_clear gives 2.quest_clear.
  return std::to_string(static_cast<int>(category)) + "." + counterName;
}

bool cMissionData::IsReleased() const {
  return cMasterDate::InTerm(m_startAt, startDate, m_endAt, endDate, {"mission_data", "term", id});
}

bool PanelMissionFrameData::IsReleased() const {
  return cMasterDate::InTerm(m_startAt, startDate, m_endAt, endDate, {"mission_panel_frame", "term", id});
}

// The raw seconds stay available even where the conversion gives no date, as it does for 0.
PanelData::PanelData(int panelContentId, int panelMissionId, const std::vector<int>& childMissionIds, int64_t startAt,
                     int64_t endAt)
    : m_panelMissionContentId(panelContentId),
      m_panelMissionId(panelMissionId),
      m_listMissionIds(childMissionIds),
      m_startAt(startAt),
      m_endAt(endAt),
      m_startDate(ClientTime::FromUnixTimeSeconds(startAt, true)),
      m_endDate(ClientTime::FromUnixTimeSeconds(endAt, true)) {}
