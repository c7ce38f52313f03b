/*
 * Counts the user's experience from the old total to the new one and fires level-up events on the
 * view. The level comes back from SetParam, so the view owns the level table and this class only
 * compares results between frames.
 */
#include "battle/hud/timeline/cTimelineResultUserGauge.h"

#include <cmath>

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

void cTimelineResultUserGauge::OnGraphStart(const engine::Playable&) {
  m_isFirstLevelup = false;
  m_exp = 0;
  m_level = 0;
}

void cTimelineResultUserGauge::ProcessFrame(const engine::Playable& playable, engine::Object*) {
  CalcParam(TimelineClipProgress(playable));
}

// Finishes the count even when the graph stops early. If the last frame already showed the total,
// the level is unchanged and no event repeats.
void cTimelineResultUserGauge::OnGraphStop(const engine::Playable&) { CalcParam(1.f); }

void cTimelineResultUserGauge::CalcParam(float p) {
  if (View == nullptr) return;
  const int64_t before = View->m_before;
  const int64_t after = View->m_add;
  // Single precision loses totals above 2^24; the end of the count is the exact total.
  m_exp = p >= 1.f ? after
                   : static_cast<int64_t>(std::llround(static_cast<double>(before) +
                                                       static_cast<double>(after - before) * static_cast<double>(p)));
  const int level = View->SetParam(m_exp);
  // 0 means no level has been shown since the graph started, so the first frame only stores its
  // level.
  if (m_level != 0 && m_level != level) {
    if (!m_isFirstLevelup) View->OnFirstLevelupEvent();
    View->OnLevelupEvent();
    m_isFirstLevelup = true;
  }
  m_level = level;
}

void RegisterTimelineResultUserGauge() {
  engine::PlayableRegistry::RegisterTrack(
      cTimelineResultUserGaugeClip::TrackTypeName, [](const engine::PlayableBuildContext& ctx) {
        auto behaviour = std::make_unique<cTimelineResultUserGauge>();
        behaviour->View = cTimelineClipAssets::BoundAs<ResultUserParamViewBase>(ctx.binding);
        return std::unique_ptr<engine::PlayableBehaviour>(std::move(behaviour));
      });
}
