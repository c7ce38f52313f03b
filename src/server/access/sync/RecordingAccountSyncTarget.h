#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/access/sync/IAccountSyncTarget.h"

// A test's account sync target: records which setter ran, in order, and
// keeps the last value of each. Its own code is that of the first meta data it was given, as the
// mirror keeps the code of its first meta data.
// Defined here, for the tests only: the client library holds no test double.
class RecordingAccountSyncTarget : public IAccountSyncTarget {
 public:
  std::optional<std::string> OwnPlayerCode() const override { return m_ownCode; }
  void SetOwnPlayerCode(std::optional<std::string> code) { m_ownCode = std::move(code); }

  // The operations, named by their step, so that the two setters taking unit lists keep apart.
  enum class Op {
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) step,
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
  };

#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) \
  void setter(const type& value) override {                            \
    Record(label);                                                     \
    Keep(value, Op::step);                                             \
  }
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP

  // The setters in the order they ran; the two shop-state overloads as "UpdateShopState(counters)"
  // and "UpdateShopState(periods)".
  std::vector<std::string> calls;
  std::optional<UserMetaData> metaData;
  std::optional<ServerData::StaminaModule> stamina;
  std::vector<std::shared_ptr<ServerData::PlayerUnit>> units;
  std::vector<ServerData::PlayerWallet> wallets;
  std::vector<ServerData::PlayerItem> items;
  std::vector<ServerData::PlayerEquipment> equipments;
  std::vector<ServerData::PlayerSubSkill> subSkills;
  std::vector<ServerData::PlayerTeam> teams;
  std::optional<GachaState> gachaState;
  std::optional<MissionState> missionState;
  std::optional<StoryState> storyState;
  std::vector<ServerData::PlayerQuest> quests;

 protected:
  void Record(const char* name) { calls.emplace_back(name); }

 private:
  // What is kept of each value; the rest is only recorded.
  template <class V>
  void Keep(const V&, Op) {}
  void Keep(const UserMetaData& data, Op) {
    if (!m_ownCode) m_ownCode = data.Code;
    metaData = data;
  }
  void Keep(const ServerData::StaminaModule& value, Op) { stamina = value; }
  void Keep(const std::vector<std::shared_ptr<ServerData::PlayerUnit>>& value, Op op) {
    if (op == Op::SyncUnits) units = value;
  }
  void Keep(const std::vector<ServerData::PlayerWallet>& value, Op) { wallets = value; }
  void Keep(const std::vector<ServerData::PlayerItem>& value, Op) { items = value; }
  void Keep(const std::vector<ServerData::PlayerEquipment>& value, Op) { equipments = value; }
  void Keep(const std::vector<ServerData::PlayerSubSkill>& value, Op) { subSkills = value; }
  void Keep(const std::vector<ServerData::PlayerTeam>& value, Op) { teams = value; }
  void Keep(const GachaState& state, Op) { gachaState = state; }
  void Keep(const MissionState& state, Op) { missionState = state; }
  void Keep(const StoryState& state, Op) { storyState = state; }
  void Keep(const std::vector<ServerData::PlayerQuest>& value, Op) { quests = value; }

  std::optional<std::string> m_ownCode;
};
