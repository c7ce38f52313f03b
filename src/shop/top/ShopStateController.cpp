#include "shop/top/ShopStateController.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "masterdata/shop/ShopDataBase.h"
#include "shop/top/cShopStatePageMain.h"

namespace {

int TabWindowType(int tabId) {
  const cShopTab* tab = tabId > 0 ? ShopDataBase::Instance()->GetShopTabData(tabId) : nullptr;
  return tab != nullptr ? tab->window_type : 0;
}

int ProductTab(int shopId) {
  const cShopData* row = shopId > 0 ? ShopDataBase::Instance()->GetData(shopId) : nullptr;
  return row != nullptr ? row->tab_category : 0;
}

}  // namespace

int ShopStateController::GetWindowType(StateCmd& cmd) {
  if (cmd.m_windowType != 0) return cmd.m_windowType;
  if (int type = TabWindowType(cmd.m_tab)) return type;
  if (int type = TabWindowType(ProductTab(cmd.m_item))) return type;
  if (cmd.Option && !cmd.Option->empty()) {
    int shopId = 0;
    const std::string& text = *cmd.Option;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), shopId);
    if (ec == std::errc() && end == text.data() + text.size()) {
      const int tab = ProductTab(shopId);
      if (int type = TabWindowType(tab)) {
        cmd.m_tab = tab;
        return type;
      }
    }
  }
  return 0;
}

const cShopTab* ShopStateController::ShopTab(const StateCmd& cmd) {
  return cmd.m_tab > 0 ? ShopDataBase::Instance()->GetShopTabData(cmd.m_tab) : nullptr;
}

void ShopStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  auto cmd = std::dynamic_pointer_cast<StateCmd>(subString);
  if (cmd == nullptr) cmd = std::make_shared<StateCmd>();
  engine::Ref<ShopStateController> self(this);
  LoadAssetAsync(
      TopPagePath,
      [self, cmd](std::shared_ptr<engine::Template> loaded) {
        if (self == nullptr) return;
        if (loaded == nullptr) {
          engine::Debug::LogError(std::string("ShopStateController: the top page ") + TopPagePath + " is missing");
          return;
        }
        engine::Ref<engine::GameObject> obj = loaded->Instantiate();
        engine::Ref<cShopStatePageMain> page = obj != nullptr ? obj->GetComponent<cShopStatePageMain>() : nullptr;
        if (page == nullptr) {
          engine::Debug::LogError("ShopStateController: the top page has no cShopStatePageMain");
          if (obj != nullptr) engine::Destroy(obj.get());
          return;
        }
        self->m_topPage = page;
        page->Setup(cmd);
        self->ActChangeMainState(engine::Ref<WindowPage>(page), PageHierarchy, self->DEFALT_BACK_PAGE,
                                 WindowPageManager::Adjunct::None);
      },
      true);
}
