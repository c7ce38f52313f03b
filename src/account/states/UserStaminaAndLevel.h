#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "masterdata/unit/RarityTable.h"
#include "server/records/client/player/PlayerModules.h"

class cCountDownTimer;

// The account's stamina with its live refill between server records, and the player level from
// the total experience with its unacknowledged level-up. The mirror owns one and forwards to it.
class UserStaminaAndLevel {
 public:
  enum class Notice : int { Level, Exp, Stamina, MaxStamina };

  explicit UserStaminaAndLevel(std::function<void(Notice)> notify);
  ~UserStaminaAndLevel();
  UserStaminaAndLevel(const UserStaminaAndLevel&) = delete;
  UserStaminaAndLevel& operator=(const UserStaminaAndLevel&) = delete;

  // Loads the experience and rank tables from the master-data cache.
  void Init();
  void SetTables(std::shared_ptr<const PlayerRankExperienceTable> expTable,
                 std::shared_ptr<const PlayerRankInfoTable> rankInfo);

  void SetStaminaData(const ServerData::StaminaModule& record);
  // The stamina of the last record plus the points regained since; 0 before the first record.
  int Stamina() const;
  // The stamina cap of the current level's rank row.
  int MaxStamina() const;
  int MaxFollow() const;
  int StaminaMax = 0;
  int StaminaMaxCap = 0;
  const std::string& StaminaCountNext() const { return m_staminaCountNext; }
  const std::string& StaminaCountMax() const { return m_staminaCountMax; }
  int StaminaRecoverInterval() const { return m_staminaRecoverInterval; }
  bool CanStaminaReceive(int add) const { return int64_t{StaminaMaxCap} >= int64_t{add} + Stamina(); }
  // The timers' callbacks: the time-to-full text, the time-to-next text, the live count.
  void SetStaminaCount(const std::string& text);
  void SetStaminaMaxCount(const std::string& text);
  void SetStaminaNum(int count);
  engine::DateTime CalcNextStaminaTime(engine::DateTime lastTime, const std::function<void()>& cntCallBack);
  void Stop();

  void SetExpData(const ServerData::ExpModule& record);
  void CalcLevel();
  void CheckLevelup() { m_isLevelup = false; }
  int Level() const { return m_level; }
  int BeforeLevel() const { return m_beforeLevel; }
  bool IsLevelup() const { return m_isLevelup; }
  int64_t Exp() const { return m_exp; }
  std::optional<ServerData::ExpModule> ExpModule() const { return m_expModule; }
  const std::optional<ServerData::StaminaModule>& StaminaModule() const { return m_staminamodule; }
  int64_t NextExp() const;
  int ExpPercentage() const;
  int GetUserLevelByExp(int64_t exp) const;
  int64_t GetUserCurrentExp(int level, int64_t exp) const;
  int64_t GetUserToNextExp(int level) const;
  bool IsMaxUserLevel(int level) const;
  int64_t GetUserNextExp(int level) const;

 private:
  // The rank caps' holder once its table has loaded; null before.
  static const class cUserStatusTableData* RankCaps();
  class Account;
  void Raise(Notice notice) const {
    if (m_notify) m_notify(notice);
  }

  std::function<void(Notice)> m_notify;
  std::shared_ptr<Account> m_account;
  std::optional<ServerData::StaminaModule> m_staminamodule;
  std::unique_ptr<cCountDownTimer> m_staminaCounter;     // time to full
  std::unique_ptr<cCountDownTimer> m_staminaMaxCounter;  // live count, time to next
  int m_staminaRecoverInterval = 0;
  std::string m_staminaCountNext;
  std::string m_staminaCountMax;
  std::optional<ServerData::ExpModule> m_expModule;
  int64_t m_exp = 0;
  int m_level = 0;
  int m_beforeLevel = 0;
  bool m_isLevelup = false;
  std::shared_ptr<const PlayerRankExperienceTable> m_userExpTableDataBase;
  std::shared_ptr<const PlayerRankInfoTable> m_rankInfo;
};
