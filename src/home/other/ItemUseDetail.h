/*
 * Lets the player pick how many of one item to use and reports the number through OnUseAction.
 * Open is the entry point; it calls Setup, which leaves the item's details to SetupItemData and
 * the slider's range to SetupUseItemData. The slider holds the choice, and the texts and the final
 * count are derived from it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/pages/WindowPageController.h"
#include "ui/scroll/ExpandButton.h"

// The popup in which the player chooses how many of an item to use: a slider with plus and
// minus buttons, the held count and what is left after the use.
class ItemUseDetail : public engine::Cloneable<ItemUseDetail, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Common/ItemUseDetails.prefab";
  // Added to the sorting order given to Open.
  static constexpr int SortingOrderOffset = 1350;
  // Chooses the popup's wording in Open; the slider works the same for both.
  enum class ItemCategory : int { NORMAL = 0, LOOT_BOX = 1 };
  using Callback = std::function<void(engine::Ref<ItemUseDetail>)>;

  struct ItemDetail {
    engine::Ref<cIconBase> m_icon;
    engine::Ref<engine::Text> m_itemNameText;
    engine::Ref<engine::Text> m_itemPossNumText;
    engine::Ref<engine::Text> m_itemDescriptionText;
    virtual ~ItemDetail() = default;
    virtual void Setup(const std::shared_ptr<cIconKeysData>& iconKeysData);
  };
  // The limit text shows the slider's maximum, which can be lower than the limit given to Setup.
  struct ItemUseSlider {
    engine::Ref<engine::Slider> m_slider;
    engine::Ref<engine::Text> m_itemUseNumText;
    engine::Ref<engine::Text> m_itemUseLimitNumText;
    engine::Ref<ExpandComponent::ExpandButton> m_sliderPlusButton;
    engine::Ref<ExpandComponent::ExpandButton> m_sliderMinusButton;
  };
  // The held count before the use, and that count less the chosen number.
  struct ItemUseResultView {
    engine::Ref<engine::Text> m_beforeItemUseNum;
    engine::Ref<engine::Text> m_afterItemUseNum;
  };

  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<cIconKeysData> iconKeysData, std::int64_t useLimitNum,
                                               ItemCategory itemCategory, WindowPageController::ParentType parentType,
                                               int sortingOrder, Callback callback);
  // The held count as the popup reads it.
  static std::int64_t HeldCount(const cIconKeysData& iconKeysData);

  // useLimitNum is the caller's cap for one use; the held count lowers it further.
  virtual void Setup(std::shared_ptr<cIconKeysData> iconKeysData, std::int64_t useLimitNum);
  virtual void SetupItemData(const std::shared_ptr<cIconKeysData>& iconKeysData);
  virtual void SetupUseItemData(const std::shared_ptr<cIconKeysData>& iconKeysData, std::int64_t useLimitNum);
  // value is signed, so the minus button's step is negative.
  virtual void OnSliderAdd(int value);
  virtual void SetUserNum(std::int64_t useNum);
  void OnSliderChangeValue();
  void ForceSliderAdd(int value);
  void OnUseButton();

  engine::Ref<CanvasOrderController> m_baseCanvas;
  ItemDetail m_itemDetail;
  ItemUseSlider m_itemUseSlider;
  ItemUseResultView m_itemUseResultView;
  engine::Ref<ToastFastObject> m_fastToast;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_windowText;
  engine::Ref<engine::Text> m_useButtonText;

  // Shared, so the icon data stays alive while the popup holds it.
  std::shared_ptr<cIconKeysData> m_useIconKyeData;
  // Receives the chosen whole number after Close was called; it may be left empty.
  std::function<void(std::int64_t)> OnUseAction;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlayLimitToast(eMessage key);
  // Taken once at setup, so the remainder does not follow later changes of the stock.
  std::int64_t m_heldCount = 0;
};
