/*
 * Brings the player back to the menu screen a quest jump was made from. Each CallTransition builds
 * the command for its own screen from the stored ids, and CallScene passes it to the scene
 * changer. A true result means that a command was built, not that it arrived, because a missing
 * scene changer is only logged.
 */
#include <memory>
#include <utility>
#include <vector>

#include "account/battle/GameDataBuilders.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "foundation/transitions/ItemTransionQuestData.h"
#include "foundation/transitions/UniqueWeaponTransionQuestData.h"
#include "foundation/transitions/UnitEquipTransionQuestData.h"

namespace {

void CallScene(const WindowStateManager::Cmd& cmd) {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("quest jump back: no scene changer");
    return;
  }
  changer->CallStringFunction(cmd);
}

}  // namespace

bool ItemTransionQuestData::CallTransition() const {
  using Other = OtherStateCmd::MainState;
  std::vector<OtherMultiStateCmd::Step> steps;
  // Order matters: the steps are walked from first to last, so the submenu comes before the item
  // page.
  steps.emplace_back(Other::SubMenu, nullptr);
  steps.emplace_back(Other::Item, std::make_shared<OtherItemPageCmd>(MainState, ItemId));
  CallScene(std::make_shared<OtherMultiStateCmd>(std::move(steps)));
  return true;
}

bool UniqueWeaponTransionQuestData::CallTransition() const {
  switch (BaseState) {
    case eBaseState::UnitList:
      // Null player data keeps openDetail false, which selects the list instead of a unit's
      // detail.
      CallScene(UnitStateCmd::CreateOpenUniqueWeapon(UniqueWeaponId, MaterialItemId, nullptr));
      return true;
    case eBaseState::UnitDetail:
      CallScene(UnitStateCmd::CreateOpenUniqueWeapon(UniqueWeaponId, MaterialItemId,
                                                     GameDataBuilders::CreatePossUnitFromInvId(UnitInvId)));
      return true;
    // No command is sent for other base states, and the caller learns it from false.
    default: return false;
  }
}

bool UnitEquipTransionQuestData::CallTransition() const {
  // The final true opens the unit's detail, on the Equipment state at the stored slot.
  CallScene(std::make_shared<UnitStateCmd>(UnitStateCmd::Key::Equipment,
                                           GameDataBuilders::CreatePossUnitFromInvId(m_unitInvId), m_equipSlotId, true));
  return true;
}
