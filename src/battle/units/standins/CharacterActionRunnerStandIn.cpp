/*
 * Runs a special action as two countdowns, one for waiting and one for attacking, using rows held
 * in a shared store. Allocate looks up the row and loads both counters; ActionWait and Action then
 * lower them separately, and the readiness checks compare them with zero. Rows must be set before
 * an action is allocated.
 */
#include "battle/units/standins/CharacterActionRunnerStandIn.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

struct Rows {
  std::vector<cSpecialActionData> actions;
  std::vector<cSpecialActionGroupData> groups;
  std::vector<std::pair<int, int>> attackTimes;
};

Rows& TheRows() {
  static auto* rows = [] {
    auto* r = new Rows();
    engine::RegisterStaticReset([r] { *r = Rows(); });
    return r;
  }();
  return *rows;
}

}  // namespace

// The pointer refers into the stored vector, so it must not be kept across SetRowsStandIn or a
// static reset.
const cSpecialActionGroupData* SpecialActionDatabase::GetSpecialActionGroupData(int groupId) {
  for (const auto& g : TheRows().groups)
    if (g.id == groupId) return &g;
  return nullptr;
}

const cSpecialActionData* SpecialActionDatabase::GetSpecialActionData(int actionId) {
  for (const auto& a : TheRows().actions)
    if (a.id == actionId) return &a;
  return nullptr;
}

void SpecialActionDatabase::SetRowsStandIn(std::vector<cSpecialActionData> actions,
                                           std::vector<cSpecialActionGroupData> groups,
                                           std::vector<std::pair<int, int>> attackTimes) {
  TheRows() = Rows{std::move(actions), std::move(groups), std::move(attackTimes)};
}

// The first pair with the id wins, and an id without a pair gives 0.
int SpecialActionDatabase::AttackTimeStandIn(int actionId) {
  for (const auto& [id, time] : TheRows().attackTimes)
    if (id == actionId) return time;
  return 0;
}

void SpecialActionRunner::Allocate(Character* character, const AllocateData& allocateData) {
  // Clearing first means that a refused action leaves the runner empty instead of still holding
  // the previous one.
  Deallocate();
  if (!IsCanAction(character, allocateData.specialActionId)) return;
  // The row is copied, so a running action survives a replacement of the stored rows.
  m_row = *SpecialActionDatabase::GetSpecialActionData(allocateData.specialActionId);
  m_params = allocateData.param;
  m_waitCounter = m_row->waitTime;
  m_attackCounter = SpecialActionDatabase::AttackTimeStandIn(m_row->id);
  // An attack time of 3 sets the flag and takes three Action calls to end; a time of 0 counts as
  // ended at once.
  mIsSetAttackTime = m_attackCounter > 0;
}

void SpecialActionRunner::Deallocate() {
  m_row.reset();
  m_params.clear();
  m_waitCounter = 0;
  m_attackCounter = 0;
  mIsSetAttackTime = false;
}

bool SpecialActionRunner::IsCanAction(const Character* character, int actionId) const {
  (void)character;
  if (SpecialActionDatabase::GetSpecialActionData(actionId) == nullptr) {
    engine::Debug::LogError("not found SpecialAction:" + std::to_string(actionId));
    return false;
  }
  return true;
}

void SpecialActionRunner::ActionWait() {
  if (m_waitCounter > 0) --m_waitCounter;
}

void SpecialActionRunner::Action() {
  if (m_attackCounter > 0) --m_attackCounter;
}
