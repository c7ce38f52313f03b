/*
 * Keeps stamina counting between server records and derives the player level from total
 * experience. A stamina record restarts two timers, which read the current count, cap and interval
 * back through Account and ask CalcNextStaminaTime for the next recovery point; their callbacks
 * store the texts and raise notices. An experience record goes to CalcLevel, which looks up the
 * level, marks a rise and raises notices. The two halves meet in MaxStamina: the cap comes from
 * the level, so it is 0 until a level is known.
 */
#include "account/states/UserStaminaAndLevel.h"

#include <algorithm>

#include "account/analytics/TrackingService.h"
#include "account/states/RankUpNoticeHold.h"
#include "engine/core/Debug.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/cUserStatusTableData.h"

using engine::DateTime;

// What the countdown reads of the owner.
class UserStaminaAndLevel::Account : public cStaminaAccount {
 public:
  // The plain pointer stays valid because the owner cannot be copied or moved and stops both
  // timers in its destructor.
  explicit Account(const UserStaminaAndLevel* owner) : m_owner(owner) {}
  int Stamina() const override { return m_owner->Stamina(); }
  int MaxStamina() const override { return m_owner->MaxStamina(); }
  int StaminaRecoverInterval() const override { return m_owner->StaminaRecoverInterval(); }

 private:
  const UserStaminaAndLevel* m_owner;
};

UserStaminaAndLevel::UserStaminaAndLevel(std::function<void(Notice)> notify)
    : m_notify(std::move(notify)),
      m_account(std::make_shared<Account>(this)),
      m_staminaCounter(std::make_unique<cCountDownTimer>(m_account)),
      m_staminaMaxCounter(std::make_unique<cCountDownTimer>(m_account)) {}

// The timer callbacks capture this and write to the text members, which are destroyed before the
// timers because members go in reverse order of declaration. Stopping first keeps a late tick from
// reaching them.
UserStaminaAndLevel::~UserStaminaAndLevel() { Stop(); }

void UserStaminaAndLevel::Stop() {
  m_staminaCounter->Stop();
  m_staminaMaxCounter->Stop();
}

void UserStaminaAndLevel::Init() {
  const auto& manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("player level tables: no table manager");
    return;
  }
  SetTables(manager->LoadFromCache<PlayerRankExperienceTable>(pav::database::DataBaseManager::FILE_NAME_PLAYER_EXP_TABLE),
            manager->LoadFromCache<PlayerRankInfoTable>(pav::database::DataBaseManager::FILE_NAME_PLAYER_RANK_INFO));
}

void UserStaminaAndLevel::SetTables(std::shared_ptr<const PlayerRankExperienceTable> expTable,
                                    std::shared_ptr<const PlayerRankInfoTable> rankInfo) {
  // Setting the tables does not recalculate the level; experience received earlier counts only
  // from the next CalcLevel.
  m_userExpTableDataBase = std::move(expTable);
  m_rankInfo = std::move(rankInfo);
}

void UserStaminaAndLevel::SetStaminaData(const ServerData::StaminaModule& record) {
  // Stored before the timers start, because CalcNextStaminaTime takes the interval from it and
  // Stamina answers 0 without it.
  m_staminamodule = record;
  // Without a recovery time the count starts from now, so no past points are made up.
  const DateTime last = record.lasted_recover_at.value_or(ClientTime::Now());
  auto next = [this](DateTime lastTime, const std::function<void()>& countUp) {
    return CalcNextStaminaTime(lastTime, countUp);
  };
  // This timer supplies the time-to-full text; the second one supplies the time to the next point
  // and the live count that Stamina returns.
  m_staminaCounter->Init(cCountDownTimer::CountDownData(record.stamina, record.stamina, 1.0f, last, next,
                                                        [this](const std::string& text) { SetStaminaCount(text); }),
                         true);
  m_staminaMaxCounter->Init(
      cCountDownTimer::CountDownData(
          record.stamina, record.capacity, 1.0f, last, next, [this](const std::string& text) { SetStaminaMaxCount(text); },
          [this](int count) { SetStaminaNum(count); }),
      false);
  StaminaMaxCap = record.max_capacity;
  StaminaMax = record.capacity;
}

// The text is the time to full, so it goes to the Max string, while SetStaminaMaxCount fills the
// Next string.
void UserStaminaAndLevel::SetStaminaCount(const std::string& text) {
  m_staminaCountMax = text;
  Raise(Notice::MaxStamina);
}

void UserStaminaAndLevel::SetStaminaMaxCount(const std::string& text) {
  m_staminaCountNext = text;
  Raise(Notice::Stamina);
}

// The count is not stored, since Stamina reads it straight from the timer; listeners only need the
// notice.
void UserStaminaAndLevel::SetStaminaNum(int) { Raise(Notice::Stamina); }

int UserStaminaAndLevel::Stamina() const { return m_staminamodule ? m_staminaMaxCounter->GetNum() : 0; }

int UserStaminaAndLevel::MaxStamina() const {
  // The rank caps are loaded after the mirror's Init: until a table was handed in, the caps'
  // holder answers.
  if (!m_rankInfo) return RankCaps() != nullptr && m_level >= 1 ? RankCaps()->GetMaxStamina(m_level) : 0;
  // Levels start at 1, and a level beyond the last row gives 0 rather than the last row's cap.
  if (m_level < 1 || m_level > static_cast<int>(m_rankInfo->table.size())) return 0;
  // Limited before the cast, since an unsigned cap above INT32_MAX does not fit an int.
  return static_cast<int>(std::min<uint32_t>((*m_rankInfo)[m_level].staminaCap, INT32_MAX));
}

int UserStaminaAndLevel::MaxFollow() const {
  if (!m_rankInfo) return RankCaps() != nullptr && m_level >= 1 ? RankCaps()->GetMaxFollow(m_level) : 0;
  if (m_level < 1 || m_level > static_cast<int>(m_rankInfo->table.size())) return 0;
  return static_cast<int>(std::min<uint32_t>((*m_rankInfo)[m_level].followCap, INT32_MAX));
}

const cUserStatusTableData* UserStaminaAndLevel::RankCaps() {
  const engine::Ref<cUserStatusTableData> caps = cUserStatusTableData::Instance();
  return caps != nullptr && caps->RankInfoTable() != nullptr ? caps.get() : nullptr;
}

// Walks forward from the last recovery in whole intervals, calling back once for each point
// already past, and returns the first one that is not. With a last recovery at 12:00, an interval
// of 300 and now at 12:11, it counts 12:05 and 12:10 and returns 12:15. A point due exactly now is
// returned, not counted.
DateTime UserStaminaAndLevel::CalcNextStaminaTime(DateTime lastTime, const std::function<void()>& cntCallBack) {
  const int interval = m_staminamodule ? m_staminamodule->recover_interval_sec : 0;
  // A zero step would never move the candidate past now, so the loop would not end. MaxValue
  // stands for no further recovery.
  if (interval <= 0) {
    engine::Debug::LogWarning("stamina charge time is zero");
    return DateTime::MaxValue;
  }
  const DateTime now = ClientTime::Now();
  const engine::TimeSpan step = engine::TimeSpan::FromSeconds(interval);
  for (;;) {
    // Kept in a member because the timers read the interval through Account.
    m_staminaRecoverInterval = interval;
    // A sum outside the DateTime range becomes MaxValue, which is never before now, so the loop
    // still ends.
    const DateTime candidate = lastTime.TryAdd(step).value_or(DateTime::MaxValue);
    if (candidate < now) {
      if (cntCallBack) cntCallBack();
      lastTime = candidate;
      continue;
    }
    return candidate;
  }
}

void UserStaminaAndLevel::SetExpData(const ServerData::ExpModule& record) {
  m_expModule = record.Clone();
  m_exp = record.exp;
  // Without the table only the record and the experience are kept: the level stays as it was and
  // no notice goes out.
  if (m_userExpTableDataBase) CalcLevel();
}

int UserStaminaAndLevel::GetUserLevelByExp(int64_t exp) const {
  if (!m_userExpTableDataBase) return 0;
  // Clamped before the cast, as -1 would otherwise wrap to 4294967295 and look like a huge
  // experience total.
  return m_userExpTableDataBase->Table().FindLevelByExp(static_cast<uint32_t>(std::clamp<int64_t>(exp, 0, UINT32_MAX)));
}

void UserStaminaAndLevel::CalcLevel() {
  // While a rise is unacknowledged the starting level is kept, so going from 5 to 7 and then to 8
  // still reports 5 as the level before. CheckLevelup clears the flag, and the next call moves it
  // on.
  if (!m_isLevelup) m_beforeLevel = m_level;
  m_level = GetUserLevelByExp(m_exp);
  // The first record after login (level 0 before) is no rise.
  if (m_beforeLevel != 0 && m_beforeLevel < m_level) {
    m_isLevelup = true;
    // The rank-up window comes before any mission notice.
    if (const auto hold = ServiceLocator::Find<IRankUpNoticeHold>()) hold->HoldForRankUp();
    TrackingService::SendLevelAchievedEvent(m_level);
  }
  Raise(Notice::Exp);
  Raise(Notice::Level);
  // The stamina cap follows the level, so its listeners are told as well.
  Raise(Notice::MaxStamina);
}

int64_t UserStaminaAndLevel::NextExp() const {
  return m_userExpTableDataBase ? m_userExpTableDataBase->Table().GetNextExp(m_level, 0) : 0;
}

int UserStaminaAndLevel::ExpPercentage() const {
  return m_userExpTableDataBase ? m_userExpTableDataBase->Table().GetNextExpRate(m_level, m_exp) : 0;
}

int64_t UserStaminaAndLevel::GetUserCurrentExp(int level, int64_t exp) const {
  // Experience gained inside the level: if level 2 starts at 100, a total of 150 gives 50.
  return m_userExpTableDataBase ? m_userExpTableDataBase->Table().GetFromCurrentExp(level, exp) : 0;
}

int64_t UserStaminaAndLevel::GetUserToNextExp(int level) const {
  return m_userExpTableDataBase ? m_userExpTableDataBase->Table().GetToNextExp(level) : 0;
}

bool UserStaminaAndLevel::IsMaxUserLevel(int level) const {
  return m_userExpTableDataBase && m_userExpTableDataBase->Table().IsMaxLevel(level);
}

int64_t UserStaminaAndLevel::GetUserNextExp(int level) const {
  // Past the highest level the table answers the highest level's start.
  return m_userExpTableDataBase ? m_userExpTableDataBase->Table().GetNextExp(level, 0) : 0;
}
