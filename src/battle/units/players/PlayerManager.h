#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/core/system/SortLayer.h"
#include "battle/units/managers/BattleObjectManager.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/StandbyPlayerController.h"

class TokenData;

// The player family: the units on the field and the two standby bars they are deployed from,
// with the deploy cost and sortie checks, the sortie count given back when a unit leaves, token
// stock and owners, metamorphosed duplicates and the auto-skill mode.
class PlayerManager : public BattleObjectManager<PlayerManager, Player, CreateElementPlayerData> {
 public:
  static constexpr const char* SummonEffectPath = "Battle/Btl_SummonPoint/Btl_Summon_SetUnit_EF";
  static constexpr const char* SummonEffectCanvasName = "SummonEffectCanvas";
  static constexpr int SummonEffectSortLayer = SortLayer::GetDepth(SortLayer::Type::SummonPoint);
  using TokenOwnerLostCallback = std::function<void(const std::shared_ptr<TokenData>&)>;

  static const char* ClassName() { return "PlayerManager"; }

  void AddStandbyPlayer(const std::shared_ptr<PlayerData>& data);
  bool Summon(int standbyId, const std::shared_ptr<SummonPoint>& summonPoint, engine::Vector3 pos, bool isAddBattleMember);
  void RelocateStandbyPlayer(const std::shared_ptr<PlayerData>& data, int standbyCount);
  void RemoveStandbyPlayerBom() { StandbyPlayerController.RemoveStandbyPlayerBom(); }
  void IncreaseTokenStock(const CharacterDataBase* ownerData, int stock, bool isLimitOver);
  bool CheckSummonRestrict(const CharacterDataBase& data, bool isAddBattleMember) const {
    return GetTargetStandbyPlayerController(isAddBattleMember).CheckSummonRestrict(data);
  }
  ::StandbyPlayerController::Entry GetStanbyData(int id, bool isAddBattleMember) const {
    return GetTargetStandbyPlayerController(isAddBattleMember).GetStanbyData(id);
  }
  ::StandbyPlayerController& GetTargetStandbyPlayerController(bool isAddBattleMember) {
    return isAddBattleMember ? StandbyAddBattleMemberController : StandbyPlayerController;
  }
  const ::StandbyPlayerController& GetTargetStandbyPlayerController(bool isAddBattleMember) const {
    return isAddBattleMember ? StandbyAddBattleMemberController : StandbyPlayerController;
  }
  void SetLookAtRightData(bool isLookAtRight);
  int AddTokenOwnerLostCall(TokenOwnerLostCallback callback);
  void RemoveTokenOwnerLostCall(int id);
  void LostCallTokenOwner(const std::shared_ptr<TokenData>& tokenData);
  void PlaySummonEffect(engine::Vector3 appPos);
  void KillMetamorphosedChara();
  // Asks the command layer to use the skill of every unit allowed to use it automatically.
  void UpdateAutoSkill();
  void BeforeAction() override;

  ::StandbyPlayerController StandbyPlayerController;
  ::StandbyPlayerController StandbyAddBattleMemberController;
  bool IsMoveFlyBan = false;

 protected:
  void ActClear() override;
  void ActLost(const engine::Ref<Player>& target) override;
  void AddDeathObject(const engine::Ref<Player>& unit) override;
  engine::Ref<Player> CreateBattleObject(const std::shared_ptr<CreateElementPlayerData>& data) override;
  void CreateBattleObjectAfter(const engine::Ref<Player>& unit,
                               const std::shared_ptr<CreateElementPlayerData>& data) override;

 private:
  engine::Ref<engine::GameObject> mSummonEffectCanvas;
  std::vector<std::pair<int, TokenOwnerLostCallback>> mTokenOwnerLostCall;
  int m_nextTokenOwnerLostCallId = 0;
  // Whether a unit with metamorphosed data was listed since the last clear: without one no unit
  // can be metamorphosed.
  bool m_metamorphosedMade = false;
};
