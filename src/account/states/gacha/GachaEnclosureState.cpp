/*
 * Resets the draw count lazily: reading or setting it first runs the time rule, then the step-up
 * rule.
 */
#include "account/states/gacha/GachaEnclosureState.h"

#include "account/mirror/UserData.h"
#include "account/states/shop/LimitReset.h"
#include "masterdata/gacha/GachaDataBase.h"

int GachaEnclosureState::GetDrawCount() {
  ResetDrawCount();
  return drawCount;
}

void GachaEnclosureState::SetDrawCount(int count) {
  drawCount = count;
  ResetDrawCount();
}

void GachaEnclosureState::ResetDrawCount() {
  const cGachaEnclosureData* data = GachaDataBase::Instance()->GetEnclosure(Id);
  // An unknown gacha keeps its count, and a count below 1 has nothing to reset.
  if (data == nullptr || drawCount < 1) return;
  // Without a cycle mode or a last draw time the time rule is skipped.
  if (!data->execlimit_cycle_mode.empty() && LastDrewAt &&
      LimitReset::HasPassed(data->execlimit_cycle_mode, data->execlimit_on_dow, data->execlimit_on_dom,
                            data->execlimit_on_dt, *LastDrewAt))
    drawCount = 0;
  ResetDrawCountStepupGacha(*data);
}

void GachaEnclosureState::ResetDrawCountStepupGacha(const cGachaEnclosureData& data) {
  // A negative step_loops turns this rule off, and a count below execlimit_max_times is still
  // within the current loop.
  if (!data.IsStepupGacha() || data.step_loops < 0 || drawCount < data.execlimit_max_times) return;
  const int loopsDone = UserData::Instance()->GachaState.GetStepupLoopCount(Id);
  if (data.step_loops == 0 || static_cast<int64_t>(loopsDone) + 1 > data.step_loops) drawCount = 0;
}
