/*
 * Works out which shop window a state command means and opens the main page for it. The lookups go
 * from the command to an item or tab row and from there to the window type. Opening is
 * asynchronous: the page template loads first, then the page gets the command and is handed to the
 * page change.
 */
#include "shop/top/ShopStateController.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "masterdata/shop/ShopDataBase.h"
#include "shop/top/cShopStatePageMain.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Ids of 0 or below mean none and are not looked up.
const cShopTab* ShopStateTabRow(int tabId) { return tabId > 0 ? ShopDataBase::Instance()->GetShopTabData(tabId) : nullptr; }

const cShopData* ShopStateItemRow(int itemId) { return itemId > 0 ? ShopDataBase::Instance()->GetData(itemId) : nullptr; }

}  // namespace

// May write to the command: a tab found through the item or the option is stored in it, so that
// ShopTab finds it afterwards. A tab id without a row falls through to the item, but an item whose
// tab has no row ends the search with None.
eShopWindowType ShopStateController::GetWindowType(StateCmd& cmd) {
  if (cmd.m_windowType != eShopWindowType::None) return cmd.m_windowType;
  if (const cShopTab* tab = ShopStateTabRow(cmd.m_shopTabId)) return static_cast<eShopWindowType>(tab->window_type);
  if (const cShopData* item = ShopStateItemRow(cmd.m_shopItemId)) {
    const cShopTab* tab = ShopStateTabRow(item->tab_category);
    if (tab == nullptr) return eShopWindowType::None;
    cmd.m_shopTabId = tab->id;
    return static_cast<eShopWindowType>(tab->window_type);
  }
  if (!cmd.Option || cmd.Option->empty()) return eShopWindowType::None;
  // The option is a shop item id or, failing that, a tab id.
  const std::string& text = *cmd.Option;
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number that fits an int: "12a" stops before the end and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Debug::LogWarning("ShopStateController: the option \"" + text + "\" is not a number");
    return eShopWindowType::None;
  }
  const cShopData* item = ShopStateItemRow(number);
  // An item id wins over a tab id. "10" means tab 10 only when no item 10 exists.
  const cShopTab* tab = ShopStateTabRow(item != nullptr ? item->tab_category : number);
  if (tab == nullptr) return eShopWindowType::None;
  cmd.m_shopTabId = tab->id;
  return static_cast<eShopWindowType>(tab->window_type);
}

const cShopTab* ShopStateController::ShopTab(const StateCmd& cmd) { return ShopStateTabRow(cmd.m_shopTabId); }

const cShopData* ShopStateController::ShopData(const StateCmd& cmd) { return ShopStateItemRow(cmd.m_shopItemId); }

void ShopStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }

engine::Routine ShopStateController::ActLoadingResources() { co_return; }
engine::Routine ShopStateController::ActLoadingStart() { co_return; }
engine::Routine ShopStateController::ActLoadingEnd() { co_return; }

void ShopStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  // A command of another kind casts to null, which ChangeMainState replaces with a fresh one.
  ChangeMainState(std::dynamic_pointer_cast<StateCmd>(subString));
}

void ShopStateController::ChangeMainState(std::shared_ptr<StateCmd> stateCmd) {
  if (stateCmd == nullptr) stateCmd = std::make_shared<StateCmd>();
  engine::Ref<ShopStateController> self(this);
  LoadAssetAsync(
      MainPagePath,
      [self, stateCmd](std::shared_ptr<engine::Template> loaded) {
        // The controller may be gone by the time the template has loaded.
        if (self == nullptr) return;
        if (loaded == nullptr) {
          engine::Debug::LogError(std::string("ShopStateController: the main page ") + MainPagePath + " is missing");
          return;
        }
        engine::Ref<engine::GameObject> obj = loaded->Instantiate();
        engine::Ref<cShopStatePageMain> page = obj != nullptr ? obj->GetComponent<cShopStatePageMain>() : nullptr;
        if (page == nullptr) {
          engine::Debug::LogError("ShopStateController: the main page has no cShopStatePageMain");
          // The object already exists at this point and would be left behind without this.
          if (obj != nullptr) engine::Destroy(obj.get());
          return;
        }
        self->m_topPage = page;
        // The page receives its command before the page change is started.
        page->Setup(stateCmd);
        self->ActChangeMainState(engine::Ref<WindowPage>(page), PageHierarchy, self->DEFALT_BACK_PAGE,
                                 WindowPageManager::Adjunct::BackAndHeaderTitle);
      },
      true);
}
