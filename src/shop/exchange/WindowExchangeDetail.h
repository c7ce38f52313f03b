#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/views/CostView.h"
#include "server/records/rewards/cReward.h"
#include "shop/window/WindowPurchaseDetailsBase.h"
#include "ui/pages/WindowPageController.h"
#include "ui/scroll/ExpandButton.h"

class CoroutineRunner;

// The dialog that exchanges a held price currency (an item, a wallet currency or stones) for a
// chosen quantity of one shop product and sends the exchange to the game server.
class WindowExchangeDetail : public WindowPurchaseDetailsBase {
 public:
  static constexpr const char* kPrefabPath = "UI/Shop/Shop_ExchangeDetails.prefab";
  using ParentType = WindowPageController::ParentType;
  using Callback = std::function<void(engine::Ref<WindowExchangeDetail>)>;

  static std::shared_ptr<CoroutineRunner> Open(ParentType parentType, int sortingOrder, int shopId, Callback callback);

  const cShopData* Setup(int shopId) override;
  std::shared_ptr<cIconKeysData> SetupPriceItem(const cShopData& shopData) override;
  virtual void SetupRemainingPurchaseMaxNum();
  virtual void SetPriceItemValue(int basePriceValue, int purchaseNum);
  virtual void SetupPriceCount(int64_t purchaseNum);
  virtual bool ActionPriceLimit(int64_t purchaseNum);
  virtual void ActionPurchaseShopItem();

  void ForceSliderAdd(int value);
  void SetEnableInfo(bool isEnable);
  void OnSliderChangeValue();
  void OnSliderAdd(int value);
  void OnExChangeButton();
  void OnPurchaseButton();

  // The slider's value read as a whole number.
  int SliderValue() const;
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<engine::Text> m_exChangeValueText;
  engine::Ref<engine::Text> m_exChangeMaxValueText;
  engine::Ref<engine::Text> m_priceItemValueText;
  engine::Ref<engine::Text> m_priceItemNameText;
  engine::Ref<engine::Text> m_beforePriceItemValueText;
  engine::Ref<engine::Text> m_afterPriceItemValueText;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::Image> m_staminaImage;
  engine::Ref<engine::Text> m_staminaBeforeText;
  engine::Ref<engine::Text> m_StaminaAfterText;
  engine::Ref<engine::Image> m_playerRankImage;
  engine::Ref<engine::Text> m_playerRankBeforeText;
  engine::Ref<engine::Text> m_playerRankAfterText;
  engine::Ref<engine::GameObject> m_resource;
  engine::Ref<engine::GameObject> m_possession;
  engine::Ref<CostViewDiv> m_freeCoin;
  engine::Ref<CostViewDiv> m_paidCoin;
  engine::Ref<engine::Text> m_coinText;
  engine::Ref<engine::GameObject> m_purchase;
  engine::Ref<ExpandComponent::ExpandButton> m_exchange;
  engine::Ref<engine::GameObject> m_exchangeNumAreaRect;
  engine::Ref<engine::GameObject> m_resourceContentArea;
  engine::Ref<ExpandComponent::ExpandGrayOutButton> m_sliderPlusButton;
  engine::Ref<ExpandComponent::ExpandGrayOutButton> m_sliderMinusButton;

  std::function<void(int)> OnCompleteExchangeEvent;
  bool IsPurchase = false;
  std::function<void()> OnForceExChange;
  std::function<void(std::function<void()>)> ConfirmExchange;

 protected:
  void ShowToast(eMessage key);
  void ShowToastText(const std::string& text);
  // The exchange sent; the window (when still there) closes only once the server has answered.
  static void SendExchange(engine::Ref<WindowExchangeDetail> window, int shopId, int quantity,
                           std::function<void(int)> done);

  // Per capped reward, in reward order, how many more can be exchanged before the cap.
  std::vector<std::pair<cReward, int64_t>> m_priceMaxValueLimit;
  int m_shopId = 0;
  int64_t m_heldPrice = 0;
  std::string m_lastToast;
};

// Free and paid stones before and after spending `num` × `price` under the price name's rule.
struct StoneSplit {
  int64_t freeBefore = 0, freeAfter = 0, paidBefore = 0, paidAfter = 0;
  bool showFree = false, showPaid = false;
  static StoneSplit Of(const std::string& priceName, int64_t num, int64_t price, int64_t freeHeld, int64_t paidHeld);
};
