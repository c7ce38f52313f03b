#pragma once

#include <memory>

#include "boot/jumps/StateCommandKinds.h"
#include "boot/menustate/WindowStateController.h"

class cShopTab;
class cShopStatePageMain;

// The home scene's Shop state: shows the shop top page and hands it the state's command.
class ShopStateController : public engine::Cloneable<ShopStateController, WindowStateController> {
 public:
  using StateCmd = ShopStateCmd;
  static constexpr const char* TopPagePath = "UI/Shop/Shop_Top.prefab";
  static constexpr int PageHierarchy = 10;

  // The command's own window type, else its tab's, else its product's tab's, else that of the tab
  // of the product named by its option (which then becomes its tab); 0 when none is found.
  static int GetWindowType(StateCmd& cmd);
  // The tab row of the command's tab, or none.
  static const cShopTab* ShopTab(const StateCmd& cmd);

  void ActSetActiveUI(bool) override {}
  void ActSubFunction(const WindowStateManager::Cmd& subString) override;
  const engine::Ref<cShopStatePageMain>& TopPage() const { return m_topPage; }

 private:
  engine::Ref<cShopStatePageMain> m_topPage;
};
