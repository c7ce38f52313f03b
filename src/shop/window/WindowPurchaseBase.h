#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "shop/list/cShopListItemBase.h"
#include "shop/window/ShopTabContent.h"
#include "ui/pages/MotionObject.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"

class cShopData;
class cShopTab;
class cIconKeysDataUnit;

// The shop's product-list window over one shop section: a tab per shop tab of the section, the
// tab's currency and end date, and the product rows. Rows route a purchase to the dialog that
// fits the product; after a purchase the list is built again from the tab's query, which reads
// stock, periods and the clock anew.
class WindowPurchaseBase : public WindowCreatePage {
 public:
  enum class PurchaseWindowType : int { BasicPage = 0, ShopPage = 1 };
  using ParentType = WindowPageController::ParentType;
  using Callback = std::function<void(engine::Ref<WindowPurchaseBase>)>;
  using Query = std::function<std::vector<const cShopData*>()>;

  static constexpr int MinSortingOrder = 1100;
  static std::string PrefabPath(int shopWindowType);
  // The window's canvas order over a caller at this order.
  static int SortingOrderOver(int callerOrder);

  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopWindowType,
                                               Callback callback, bool ignoreIfExistsOpen,
                                               PurchaseWindowType purchaseWindowType);
  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopWindowType, int shopTabId,
                                               Callback callback, bool ignoreIfExistsOpen,
                                               PurchaseWindowType purchaseWindowType);
  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopWindowType, int shopTabId,
                                               int shopDataId, Callback callback, bool ignoreIfExistsOpen,
                                               PurchaseWindowType purchaseWindowType);
  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopWindowType, int shopTabId,
                                               int shopDataId, Callback callback, bool ignoreIfExistsOpen,
                                               PurchaseWindowType purchaseWindowType, bool isSingleTab);

  // The result of a purchase made elsewhere, run by the page manager.
  static void OpenPurchaseResult(const cShopData& shopData, int purchaseValue, int sortingOrder, ParentType parentType);
  void ShowPurchaseResult(const cShopData& shopData, int purchaseValue);

  virtual void Setup(int shopWindowType, int shopTabId, int shopDataId);
  virtual void SetupShopItemList(int tabId);
  virtual std::vector<const cShopData*> RemoveExpiredSale(const std::vector<const cShopData*>& rows);
  virtual void SetupShopItemListContent(int tabId, const Query& tabShopData);
  virtual void SetupCostItemCount(const cShopTab& tab);
  virtual void SetupCostItemText(const std::string& walletName, int64_t walletCount);
  virtual void SetupToggleButtons(const std::vector<const cShopTab*>& rows);
  virtual void SelectTab(int selectTabId, bool isForcedUpdate);
  virtual void PurchaseTypeSetting(PurchaseWindowType type);
  virtual void PlayAnimation(PurchaseWindowType type);

  void DisableCloseButton();
  void SetupCanvas(int sortingOrder);
  int SortingOrder() const;
  void OnGrayOutAction(const cShopData& shopData, cShopListItemBase::eGrayOutStatus status);
  void OnCloseButton();
  // The stone-holding page and the stone ledger, over this window.
  void OnStoneInfo();
  void OpenStoneDetail();
  void OnTabScrollValueChanged(float position);
  // An awakening-point product: the owned units it can raise, then its exchange window.
  void OpenUnitSelectWindow(const cShopData& shopData, std::function<void(int)> callback);
  // Some reward is an EX-skill key that no held unit can use.
  static bool NeedsExSkillKeyUnitCheck(const cShopData& shopData);
  // The owned units an awakening-point product can raise, as unit icons.
  static std::vector<std::shared_ptr<cIconKeysDataUnit>> AwakePointCandidates(const cShopData& shopData);

  const cShopTab* CurrentTab() const;
  int CurrentTabId() const { return m_currentTabId; }
  bool IsExchangeWindowType() const;
  // The row views in list order.
  std::vector<engine::Ref<cShopListItemBase>> ListItems() const;
  const std::map<int, engine::Ref<ShopTabContent>>& Tabs() const { return m_shopTabs; }
  // The text of the latest toast the window showed.
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<MotionObject> m_motionObject;
  engine::Ref<engine::Canvas> m_baseCanvas;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::GameObject> m_scrollLeftImage;
  engine::Ref<engine::GameObject> m_scrollRightImage;
  engine::Ref<engine::ScrollRect> m_tabScroll;
  engine::Ref<cToggleButtonGroup> m_toggleButtonGroup;
  engine::Ref<ShopTabContent> m_shopTabContent;
  engine::Ref<engine::Text> m_walletCount;
  engine::Ref<engine::Text> m_walletNameText;
  engine::Ref<engine::ScrollRect> m_itemListScroll;
  engine::Ref<cShopListItemBase> m_shopListItem;
  engine::Ref<cShopListItemBase> m_shopListItemPanel;
  engine::Ref<engine::GameObject> m_dateRoot;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<engine::GameObject> m_itemNoneRoot;
  engine::Ref<engine::GameObject> m_UnitAwakingLimitText;
  engine::Ref<engine::GameObject> m_tradeLawRoot;
  engine::Ref<engine::Button> m_closeButton;

  ParentType m_parentType = ParentType::None;
  bool m_isSingleTab = false;
  std::function<void(int)> SelectTabEvent;
  std::function<void(int)> OnPurchaseCompleted;

 private:
  void SetupTabs(int shopTabId);
  std::vector<const cShopTab*> GetTabDataForSetup(int shopTabId) const;
  void UpdateScrollArrows();
  void SetupDate(const cShopTab& tab);
  void OnPurchase(const cShopData& shopData);
  void OpenPurchaseDetailWindow(const cShopData& shopData, std::function<void(int)> onComplete);
  void AfterPurchase(int shopId, int number);
  void ShowToast(const std::string& message);

  std::map<int, engine::Ref<ShopTabContent>> m_shopTabs;
  // Row views by product id, with their list order kept beside.
  std::map<int, engine::Ref<cShopListItemBase>> m_shopListItems;
  std::vector<int> m_shopListOrder;
  int m_currentTabId = 0;
  int m_shopType = 0;
  PurchaseWindowType m_purchaseWindowType = PurchaseWindowType::BasicPage;
  Query m_query;
  engine::Ref<ToastObject> m_toast;
  std::string m_lastToast;
};
