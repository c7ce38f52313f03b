#pragma once

#include <memory>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"

class cShopData;
class cShopTab;
class cShopStatePageMain;

// The home scene's Shop state: shows the shop's main page and hands it the state's command.
class ShopStateController : public engine::Cloneable<ShopStateController, WindowStateController> {
 public:
  using StateCmd = ShopStateCmd;
  static constexpr const char* MainPagePath = "UI/Shop/Shop_Main.prefab";
  static constexpr int PageHierarchy = 10;

  // The command's own window type, else its tab's, else its item's tab's (which then becomes its
  // tab), else that of the item or tab its option names; None when none is found.
  static eShopWindowType GetWindowType(StateCmd& cmd);
  // The tab row of the command's tab, or none.
  static const cShopTab* ShopTab(const StateCmd& cmd);
  // The item row of the command's item, or none.
  static const cShopData* ShopData(const StateCmd& cmd);

  // No control of its own.
  bool ActOnClick(const std::string&) override { return false; }
  void ActSetActiveUI(bool set) override;
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  // Opens the main page for the command (a fresh command when none).
  void ChangeMainState(std::shared_ptr<StateCmd> stateCmd);
  const engine::Ref<cShopStatePageMain>& TopPage() const { return m_topPage; }

 protected:
  // Nothing to load or wait for.
  engine::Routine ActLoadingResources() override;
  engine::Routine ActLoadingStart() override;
  engine::Routine ActLoadingEnd() override;

 private:
  engine::Ref<cShopStatePageMain> m_topPage;
};
