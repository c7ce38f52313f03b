/*
 * Animates a unit's result gauge by simulating the unit at each point of the clip. Every frame
 * mixes the experience before and after the battle, builds player data from the simulated unit,
 * compares its level with the previous frame's and passes it to the view. The previous data is
 * kept in m_middleData, which OnGraphStart clears so that a new graph counts from the start.
 */
#include "battle/hud/timeline/cTimelinePlayerGauge.h"

#include <cmath>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

namespace {

// The value at progress p; the end of the count is the exact total, as large totals do not fit
// a single-precision mix.
int64_t Mix(int64_t before, int64_t after, float p) {
  if (p >= 1.f) return after;
  if (p <= 0.f) return before;
  return static_cast<int64_t>(
      std::llround(static_cast<double>(before) + static_cast<double>(after - before) * static_cast<double>(p)));
}

}  // namespace

void cTimelinePlayerGauge::OnGraphStart(const engine::Playable&) {
  m_middleData = nullptr;
  m_isFirstLevelup = false;
}

void cTimelinePlayerGauge::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  CalcParam(TimelineClipProgress(playable));
}

void cTimelinePlayerGauge::CalcParam(float p) {
  if (View == nullptr || View->m_before == nullptr) return;
  const UnitBasisData& before = *View->m_before;
  // Without an after state the gauge stands still on the before state.
  const UnitBasisData& after = View->m_after != nullptr ? *View->m_after : before;
  // Seeded from the before state, so a level gained by the very first processed frame fires the
  // events too.
  if (m_middleData == nullptr) m_middleData = GameDataBuilders::CreatePlayerData(&before, false);
  // SimulateReinforce is given gains, not totals. From 50 to 350 at half progress, the total 200
  // becomes a gain of 150.
  const int64_t level = Mix(before.LevelExp, after.LevelExp, p) - before.LevelExp;
  const int64_t skill = Mix(before.SkillLevelExp, after.SkillLevelExp, p) - before.SkillLevelExp;
  const int64_t cost = Mix(before.CostLevelExp, after.CostLevelExp, p) - before.CostLevelExp;
  const std::shared_ptr<UnitBasisData> simulated = before.SimulateReinforce(level, skill, cost);
  std::shared_ptr<PlayerData> data = GameDataBuilders::CreatePlayerData(simulated.get(), false);
  if (data == nullptr) return;
  // Only the last frame's level is compared, so several levels passed in one frame fire one event.
  // The view gets its events before the new data.
  if (m_middleData != nullptr && data->Level() > m_middleData->Level()) {
    if (!m_isFirstLevelup) View->OnFirstLevelupEvent();
    View->OnLevelupEvent();
    m_isFirstLevelup = true;
  }
  m_middleData = data;
  View->SetParam(data);
}

void RegisterTimelinePlayerGauge() {
  engine::PlayableRegistry::RegisterTrack(
      cTimelinePlayerGaugeClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelinePlayerGauge>();
        behaviour->View = cTimelineClipAssets::BoundAs<ResultSDParamViewBase>(ctx.binding);
        return std::unique_ptr<engine::PlayableBehaviour>(std::move(behaviour));
      });
}
