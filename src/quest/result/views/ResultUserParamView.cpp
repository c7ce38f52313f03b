/*
 * Turns an exp total into the player's level, exp and next-level labels. Setup stores the start
 * and the gain and shows the start; each further SetParam call works from the total it is given.
 * The digit count of the last shown value is kept between calls, so that the layouts are rebuilt
 * when the text changes length and not on every step.
 */
#include "quest/result/views/ResultUserParamView.h"

#include <string>

#include "account/mirror/UserData.h"
#include "engine/ui/LayoutGroup.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void ResultUserParamView::Setup(int64_t before, int64_t add) {
  m_before = before;
  m_add = add;
  SetParam(before);
}

int ResultUserParamView::SetParam(int64_t exp) {
  const UserStaminaAndLevel& table = UserData::Instance()->StaminaLevel;
  const int level = table.GetUserLevelByExp(exp);
  Write(m_level, level);
  // The last level shows the total, rebuilds every time and leaves the stored digit count as it
  // was.
  if (table.IsMaxUserLevel(level)) {
    Write(m_exp, exp);
    Write(m_next, table.GetUserNextExp(level));
    RefreshLayout();
    return level;
  }
  const int64_t shown = table.GetUserCurrentExp(level, exp);
  Write(m_exp, shown);
  Write(m_next, table.GetUserToNextExp(level));
  const int digits = DigitCount(shown);
  // 0 stands for no value yet; it cannot clash with a real count, since DigitCount returns at
  // least 1.
  if (m_beforeExpLog != 0 && m_beforeExpLog != digits) RefreshLayout();
  m_beforeExpLog = digits;
  return level;
}

int ResultUserParamView::DigitCount(int64_t value) {
  int digits = 1;
  // The sign is not counted: -25 gives 2.
  for (int64_t v = value < 0 ? -value : value; v >= 10; v /= 10) ++digits;
  return digits;
}

void ResultUserParamView::RefreshLayout() {
  if (m_expRoot != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_expRoot.get());
  if (m_rankAndGoldRoot != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rankAndGoldRoot.get());
}

void ResultTrainingParamView::Setup(int trainingRank) {
  if (m_TrainingRank != nullptr) m_TrainingRank->SetText(std::to_string(trainingRank));
}
