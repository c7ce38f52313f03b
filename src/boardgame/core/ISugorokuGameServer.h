/*
 * Declares the calls a board game makes to its server, as an interface and the implementation used
 * in play. Each call carries a txid, and all but EndTurn return a task that yields the response
 * record. Code written against the interface can be given another implementation.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "server/records/client/OtherResponseData.h"

// The game server as the turn engine asks it; a failed call fails the task.
class ISugorokuGameServer {
 public:
  using TurnAnswer = std::shared_ptr<ServerData::ExecSugorokuIngameTurnResponseData>;
  using BattleAnswer = std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData>;
  using EndAnswer = std::shared_ptr<ServerData::EndSugorokuGameResponseData>;

  virtual ~ISugorokuGameServer() = default;
  // Shares its answer type with SelectBranch, so a caller can handle the result of a turn and of a
  // chosen branch the same way. itemName may be absent.
  virtual engine::Task<TurnAnswer> ExecTurn(const std::string& txid, const std::optional<std::string>& itemName) = 0;
  virtual engine::Task<TurnAnswer> SelectBranch(const std::string& txid, int cellNumber, bool displayConnecting) = 0;
  virtual engine::Task<BattleAnswer> EndBattle(const std::string& txid, int evaluation, const std::vector<int>& units) = 0;
  // Nobody waits for it.
  virtual void EndTurn(const std::string& txid) = 0;
  virtual engine::Task<EndAnswer> EndGame(const std::string& txid) = 0;
};

// Through the access manager's queue.
class cSugorokuGameServer : public ISugorokuGameServer {
 public:
  engine::Task<TurnAnswer> ExecTurn(const std::string& txid, const std::optional<std::string>& itemName) override;
  engine::Task<TurnAnswer> SelectBranch(const std::string& txid, int cellNumber, bool displayConnecting) override;
  engine::Task<BattleAnswer> EndBattle(const std::string& txid, int evaluation, const std::vector<int>& units) override;
  // Returns no task, so a failure cannot reach the caller through this call.
  void EndTurn(const std::string& txid) override;
  engine::Task<EndAnswer> EndGame(const std::string& txid) override;
};
