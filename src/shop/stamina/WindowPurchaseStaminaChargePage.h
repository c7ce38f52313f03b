#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/pages/WindowCreatePage.h"

// The amount page of one stamina recovery means: how many units to spend, what they cost from each
// source wallet, the stamina before and after, and the recovery request.
class WindowPurchaseStaminaChargePage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Stamina/StaminaPurchase.prefab";

  void Setup(std::shared_ptr<cIconKeysDataWallet> wallet);
  // The unit count: the slider's value rounded down; setting it updates every view.
  int Value() const;
  void SetValue(int value);
  void OnValueCount(int num);
  void OnValueChange(int num);
  void OnUseButton();

  int64_t Num() const { return m_num; }
  int StaminaPrice() const { return m_staminaPrice; }
  const std::vector<engine::Ref<CostViewDiv>>& CostViews() const { return m_costView; }

  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_max;
  engine::Ref<engine::Text> m_now;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::GameObject> m_sliderRoot;
  engine::Ref<engine::Transform> m_addCostView;
  std::vector<engine::Ref<CostViewDiv>> m_costView;
  engine::Ref<CostViewDiv> m_stamina;
  engine::Ref<engine::Text> m_stoneDescText;

 protected:
  void Start() override;

 private:
  void SetItemName(int64_t val);
  void SetStamina(int64_t stamina);
  int64_t Held() const;
  std::vector<std::string> SourceWallets() const;

  int64_t m_num = 0;
  std::shared_ptr<cIconKeysDataWallet> m_iconData;
  int m_staminaPrice = 1;
  bool m_updating = false;
};
