/*
 * Turns a server battle-log record, and its sharing profile if it has one, into the values the log
 * lists show. The constructor does nearly all the work: the presence of a like list decides
 * whether the log is a feed entry or the player's own, and the team is rebuilt unit by unit. Names
 * and comments are stored capped but unescaped; the markup methods escape them on request.
 */
#include "battle/scene/battlelog/BattleLogInfo.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf.h"
#include "foundation/clock/ClientTime.h"

namespace {

// At most maxLength characters of valid UTF-8.
std::string Capped(const std::string& text, std::size_t maxLength) {
  // Invalid bytes are repaired before the cut, and the cut counts code points, so it cannot split
  // a multi-byte character.
  std::u32string chars = engine::text::Utf8ToUtf32(engine::text::ToValidUtf8(text));
  if (chars.size() > maxLength) chars.resize(maxLength);
  return engine::text::Utf32ToUtf8(chars);
}

// A unit of a stored team; a record without gear reads as none (logged), so one damaged unit
// never loses the whole list.
std::shared_ptr<PlayerData> BattleLogUnitData(const pav::api::PlayerUnit& unit, bool isRental, const std::string& fileName) {
  if (!unit.gear_set) {
    engine::Debug::LogWarning("battle log " + fileName + ": unit " + std::to_string(unit.instance_id) + " (card " +
                              std::to_string(unit.card_id) + ") has no gear_set; left out");
    return nullptr;
  }
  const UnitBasisData basis{ServerData::PlayerUnit(unit)};
  return GameDataBuilders::CreatePlayerData(&basis, isRental);
}

}  // namespace

BattleLogInfo::BattleLogInfo(const pav::api::BattleLog& log, const pav::api::SharedLogProfile* profile,
                             const std::vector<std::string>* likeList, const BattleLogViewLog* viewLog) {
  bool liked = false;
  // Own logs count as seen. A feed entry is seen only if the record holds its name, so without a
  // record it is unseen.
  bool seen = true;
  if (likeList != nullptr) {
    liked = std::find(likeList->begin(), likeList->end(), log.log_file_name) != likeList->end();
    seen = viewLog != nullptr && viewLog->Contains(log.log_file_name);
  }
  m_isMineLog = likeList == nullptr;
  m_playerCode = log.player_code;
  m_fileName = log.log_file_name;
  m_questId = log.quest_id;
  m_rank = log.rating;
  m_version = log.fmt_ver;
  m_battleVersion = log.version;
  m_defeat = log.defeat;
  m_defeatMax = log.defeat_max;
  m_trainingRank = log.training_rank;
  m_createdAt = ClientTime::FromUnixTimeSeconds(log.created_at, false).value_or(engine::DateTime());
  m_isShared = profile != nullptr;
  if (profile != nullptr) {
    m_userName = Capped(profile->name, UserNameMaxLength);
    m_comment = Capped(profile->comment, CommentMaxLength);
    // LikeNum adds the player's like back, so it must not be counted here: 5 becomes 4, and a
    // count of 0 stays 0.
    m_otherLikeNum = liked ? std::max(0, profile->like_count - 1) : profile->like_count;
    m_sharedAt = ClientTime::FromUnixTimeSeconds(profile->shared_at, false);
  }
  for (const pav::api::PlayerUnit& unit : log.team.ReadUnits()) {
    // Units that read as none leave no gap, so an index in this list is not a slot number.
    if (auto data = BattleLogUnitData(unit, false, m_fileName)) m_units.push_back(std::move(data));
  }
  if (const std::optional<pav::api::PlayerUnit> rental = log.team.ReadRental()) {
    m_rentalUnit = BattleLogUnitData(*rental, true, m_fileName);
  }
  if (const std::optional<pav::api::PlayerBom> bom = log.team.ReadBom()) {
    const UnitBasisData basis{ServerData::PlayerUnit(*bom)};
    m_bom = GameDataBuilders::CreateBomData(&basis);
  }
  // Both start equal; SetIsLiked then changes only the current state and leaves the old one for
  // comparison.
  m_isLiked = m_isOldLiked = liked;
  m_isReaded = seen;
}

std::string BattleLogInfo::UserNameMarkup() const { return engine::text::EscapeMarkup(m_userName); }
std::string BattleLogInfo::CommentMarkup() const { return engine::text::EscapeMarkup(m_comment); }
