#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/states/IBattleTeamInfo.h"
#include "server/records/game/QuestRows.h"

class BomData;

// One row of another player's clear deck: the player, the units that could be built and the
// follow marks. It is also a team the deck screen can copy.
class ClearDeckInfo : public IBattleTeamInfo {
 public:
  ClearDeckInfo(const pav::api::QuestTeamLog& teamLog, bool isFollow, bool isFollower, int questId);

  std::vector<std::shared_ptr<PlayerData>> Units() const override { return m_units; }
  std::shared_ptr<PlayerData> Bom() const override;
  Origin Kind() const override { return Origin::ClearDeck; }
  int QuestId() const override { return m_questId; }

  const std::shared_ptr<PlayerData>& RentalUnit() const { return m_rentalUnit; }
  // Typed by another player; escape it before a label that renders markup.
  const std::string& UserName() const { return m_userName; }
  std::string UserNameMarkup() const;
  const std::string& PlayerCode() const { return m_playerCode; }
  const std::string& LogFileName() const { return m_logFileName; }
  const std::string& LogSharingScope() const { return m_logSharingScope; }
  bool IsFollow() const { return m_isFollow; }
  bool IsFollower() const { return m_isFollower; }
  void SetIsFollow(bool isFollow) { m_isFollow = isFollow; }

  // Another player's records, checked against the master data: none for an unknown card or
  // skin; levels and experience held to what the card can reach. Never the player's own unit.
  static std::shared_ptr<PlayerData> ToUnit(const std::optional<pav::api::PlayerUnit>& record);
  static std::shared_ptr<BomData> ToUnit(const std::optional<pav::api::PlayerBom>& record);

 private:
  std::vector<std::shared_ptr<PlayerData>> m_units;
  std::shared_ptr<BomData> m_bom;
  std::shared_ptr<PlayerData> m_rentalUnit;
  std::string m_userName;
  std::string m_playerCode;
  std::string m_logFileName;
  std::string m_logSharingScope;
  bool m_isFollow = false;
  bool m_isFollower = false;
  int m_questId = 0;
};
