#pragma once

#include <memory>
#include <string>
#include <vector>

class PlayerData;

// A team that can be copied into a deck: another player's clear deck or a battle log. Its units
// come from outside; only their unit cards are read, never sent as the player's own.
class IBattleTeamInfo {
 public:
  // Where the team came from, so that cancelling a copy can go back there.
  enum class Origin : int { Other = 0, ClearDeck = 1, BattleLog = 2 };

  virtual ~IBattleTeamInfo() = default;

  // In slot order.
  virtual std::vector<std::shared_ptr<PlayerData>> Units() const { return {}; }
  virtual std::shared_ptr<PlayerData> Bom() const { return nullptr; }
  virtual Origin Kind() const { return Origin::Other; }
  // The quest of a clear deck.
  virtual int QuestId() const { return 0; }
  // The battle log's file.
  virtual std::string FileName() const { return {}; }
};
