#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/battlelog/BattleLogViewLog.h"
#include "engine/time/DateTime.h"
#include "server/records/game/BattleLogRows.h"

// One stored battle log as the log lists show it: its quest, result and sharing.
class BomData;
class PlayerData;

class BattleLogInfo {
 public:
  // Other players' texts are cut to these many characters.
  static constexpr std::size_t UserNameMaxLength = 32;
  static constexpr std::size_t CommentMaxLength = 200;

  // viewLog is the seen-log record, consulted only with a like list (the feed).
  BattleLogInfo(const pav::api::BattleLog& log, const pav::api::SharedLogProfile* profile,
                const std::vector<std::string>* likeList, const BattleLogViewLog* viewLog);

  const std::string& FileName() const { return m_fileName; }
  int QuestId() const { return m_questId; }
  int Rank() const { return m_rank; }
  const std::string& Version() const { return m_version; }
  int BattleVersion() const { return m_battleVersion; }
  int Defeat() const { return m_defeat; }
  int DefeatMax() const { return m_defeatMax; }
  int TrainingRank() const { return m_trainingRank; }
  engine::DateTime CreatedAt() const { return m_createdAt; }
  const std::optional<engine::DateTime>& SharedAt() const { return m_sharedAt; }
  const std::string& UserName() const { return m_userName; }
  const std::string& Comment() const { return m_comment; }
  // The texts for labels that render markup.
  std::string UserNameMarkup() const;
  std::string CommentMarkup() const;
  int OtherLikeNum() const { return m_otherLikeNum; }
  int LikeNum() const { return m_isLiked ? m_otherLikeNum + 1 : m_otherLikeNum; }
  // The team: the occupied slots' units in slot order, the bom and the rental unit.
  const std::vector<std::shared_ptr<PlayerData>>& Units() const { return m_units; }
  const std::shared_ptr<BomData>& Bom() const { return m_bom; }
  const std::shared_ptr<PlayerData>& RentalUnit() const { return m_rentalUnit; }
  const std::string& PlayerCode() const { return m_playerCode; }
  bool IsMineLog() const { return m_isMineLog; }

  bool IsShared() const { return m_isShared; }
  bool IsLiked() const { return m_isLiked; }
  bool IsOldLiked() const { return m_isOldLiked; }
  bool IsReaded() const { return m_isReaded; }
  void SetIsShared(bool value) { m_isShared = value; }
  void SetIsLiked(bool value) { m_isLiked = value; }
  void SetIsOldLiked(bool value) { m_isOldLiked = value; }
  void SetIsReaded(bool value) { m_isReaded = value; }

 private:
  std::string m_fileName;
  int m_questId = 0;
  int m_rank = 0;
  std::string m_version;
  int m_battleVersion = 0;
  int m_defeat = 0;
  int m_defeatMax = 0;
  int m_trainingRank = 0;
  engine::DateTime m_createdAt;
  std::optional<engine::DateTime> m_sharedAt;
  std::string m_userName;
  std::string m_comment;
  int m_otherLikeNum = 0;
  std::vector<std::shared_ptr<PlayerData>> m_units;
  std::shared_ptr<BomData> m_bom;
  std::shared_ptr<PlayerData> m_rentalUnit;
  std::string m_playerCode;
  bool m_isMineLog = false;
  bool m_isShared = false;
  bool m_isLiked = false;
  bool m_isOldLiked = false;
  bool m_isReaded = false;
};
