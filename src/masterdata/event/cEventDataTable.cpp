/*
 * Decides whether an event is released and whether it covers a chapter, asking EventDataBase about
 * sub-story events and ClientTime for the present.
 */
#include "masterdata/event/cEventDataTable.h"

#include <algorithm>

#include "foundation/clock/ClientTime.h"
#include "masterdata/event/EventDataBase.h"

bool cEventData::IsReleased() const {
  if (EventDataBase::Instance()->IsSubStoryEvent(id)) return true;
  const cMasterDate::Where where{"event_list_data", "term", id};
  const auto open = m_openAt.Read(open_time, where);
  const auto close = m_closeAt.Read(close_time, where);
  // Must precede the bounds below, where an absent open or close time counts as no limit.
  if (m_openAt.IsBroken() || m_closeAt.IsBroken()) return false;
  const engine::DateTime now = ClientTime::Now();
  if (open && now < *open) return false;
  return !close || now < *close;
}

bool cEventData::ContainsChapter(int value) const {
  return value == chapter || std::find(contain_chapters.begin(), contain_chapters.end(), value) != contain_chapters.end();
}
