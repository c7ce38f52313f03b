/*
 * Provides the growth list and the enhance popup as log output only, while still giving the
 * enhance screen real numbers from the server record. A screen first has its data created, then
 * passes it to Open.
 */
#include "events/back/standins/EventBackStandIns.h"

#include "engine/core/Debug.h"

namespace {

// One number answers both counts, so possessed and total points are equal and stay fixed for the
// object's life.
class EnhanceDataStandIn : public IEventCharacterEnhanceInjectionPopup::EnhanceData {
 public:
  explicit EnhanceDataStandIn(int points) : m_points(points) {}
  int PossessPoint() const override { return m_points; }
  int TotalPoint() const override { return m_points; }

 private:
  int m_points;
};

}  // namespace

void EventCharacterGrowthListPopupStandIn::Open(const std::vector<QuestData>& quests,
                                                const std::vector<const EventCharacterGrowthData*>& rows, bool) {
  engine::Debug::Log("event: the growth reward list of " + std::to_string(rows.size()) + " rewards over " +
                     std::to_string(quests.size()) + " quests is a stand-in");
}

std::shared_ptr<IEventCharacterEnhanceInjectionPopup::EnhanceData> EventCharacterEnhanceInjectionPopupStandIn::CreateEnhanceData(
    const pav::api::SealedCharaEventRecord& eventRecord) {
  return std::make_shared<EnhanceDataStandIn>(eventRecord.acquired_pt);
}

// The data and the close callback are ignored: nothing is spent, and whatever the caller put in
// the callback does not run.
void EventCharacterEnhanceInjectionPopupStandIn::Open(const std::string& prefabPath, const EventEnhanceCharaPropsData*,
                                                      const std::vector<const EventEnhanceCharaModsData*>& mods,
                                                      std::shared_ptr<EnhanceData>, std::function<void()>) {
  engine::Debug::Log("event: the enhance popup \"" + prefabPath + "\" over " + std::to_string(mods.size()) +
                     " modifiers is a stand-in");
}
