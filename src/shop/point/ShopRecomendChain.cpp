/*
 * Runs the chain of recommended offers over a list kept in the temporary data. Opening a page is
 * asynchronous, so the list is looked up again in each callback and not carried across. The close
 * handler of one page starts the next and passes the same callback along, which therefore runs
 * once, after the last page.
 */
#include "shop/point/ShopRecomendChain.h"

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "engine/core/Debug.h"
#include "shop/point/WindowPurchaseZuvPointItemPage.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Null when there is no temporary data; callers fetch it anew because the pointer is into that
// object.
TemporaryData::CheckRecomendData* RecomendChainData() {
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  return temporary != nullptr ? &temporary->CheckRecomend() : nullptr;
}

}  // namespace

bool ShopRecomendChain::CheckRecomend() {
  const TemporaryData::CheckRecomendData* data = RecomendChainData();
  return data != nullptr && data->CheckRecomend();
}

void ShopRecomendChain::OpenRecomend(std::function<void()> callback) {
  TemporaryData::CheckRecomendData* data = RecomendChainData();
  if (data == nullptr || data->NewRecomendShopItemList.empty()) return;
  // The limited items as they stand are recorded before the page opens, again for each page of the
  // chain.
  data->PrevRecomendShopItemList = UserData::Instance()->ShopState.GetLimitedItemList();
  WindowPageManager::CreateWindowAsync<WindowPurchaseZuvPointItemPage>(
      WindowPurchaseZuvPointItemPage::kPrefabPath, [callback](engine::Ref<WindowPurchaseZuvPointItemPage> page) {
        TemporaryData::CheckRecomendData* list = RecomendChainData();
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        // The list was not empty at the call, but it may have changed while the page loaded, and
        // front() needs an entry.
        if (page == nullptr || list == nullptr || list->NewRecomendShopItemList.empty() || pages == nullptr) {
          // A page that cannot be shown must not leave the waiting flow hanging.
          engine::Debug::LogError("shop: the recommended offer's page could not be opened; going on");
          if (page != nullptr) engine::Destroy(page->gameObject());
          if (callback) callback();
          return;
        }
        const int shopId = list->NewRecomendShopItemList.front();
        // Taken off before the page is shown, so the check at its close counts only the offers
        // still left.
        list->NewRecomendShopItemList.erase(list->NewRecomendShopItemList.begin());
        page->SetupCanvas(SortingOrder);
        page->RecomendSetup(shopId);
        page->AddFinishCloseFunction([page, callback] {
          // With NextRecomend cleared the chain ends here even if offers are left, and the
          // callback still runs.
          const bool next = page != nullptr && page->NextRecomend;
          if (next && CheckRecomend()) {
            OpenRecomend(callback);
          } else if (callback) {
            callback();
          }
        });
        pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::Main);
      });
}
