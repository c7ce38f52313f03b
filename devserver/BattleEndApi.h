#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/ApiHost.h"

namespace devserver {

// The battle-end requests that the account API does not answer (AES envelope, token required):
//   sugoroku/ingame/battle/end  - the board-game battle end: a txid, "COMPLETE" or "FAILURE"
//                                 (which must agree with statement.rating above 0), the used unit
//                                 instances; answered with no new context;
//   event/subdue_raid/confirm   - the everyone's-kill progress of an event: nothing progresses here;
//   event/grow_chara/confirm    - the growth confirmation of a dungeon-attack event: nothing achieved.
// Each call is counted and its order kept, so a test can check what a battle end sent.
class BattleEndApi {
 public:
  explicit BattleEndApi(ApiHost& api);

  struct Received {
    std::string endpoint;
    std::string result;  // the board-game battle end's result
    int rating = 0;
    int eventId = 0;
  };
  std::vector<Received> Calls() const;

 private:
  using Json = nlohmann::ordered_json;
  void Note(Received received);
  ApiReply BoardBattleEnd(const Json& request);
  ApiReply SubdueConfirm(const Json& request);
  ApiReply GrowConfirm(const Json& request);

  mutable std::mutex mutex_;
  std::vector<Received> calls_;
};

}  // namespace devserver
