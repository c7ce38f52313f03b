#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UserData;

// The home screen's button for time-limited sales: how long the soonest-ending sale still runs,
// refreshed every second and whenever the player's sales data change.
class ShopSalesPeriodButton : public engine::Cloneable<ShopSalesPeriodButton, engine::Behaviour> {
 public:
  void Setup();
  void SetSalesPeriodButton();
  void NotificateSalesData(UserData& userData);
  void StartCount();
  void StopCount();
  bool IsCounting() const { return m_disposable != nullptr; }

  void OnCloned(const engine::CloneMap& map) override;

  // Set on the screen template.
  engine::Ref<engine::Button> m_button;
  // Whether the button stays visible while no limited sale runs.
  bool m_nullActive = false;
  engine::Ref<engine::Text> m_hourText;
  engine::Ref<engine::Text> m_minuteText;
  engine::Ref<engine::GameObject> m_OnImage;
  engine::Ref<engine::GameObject> m_OffImage;

 protected:
  void OnDestroy() override { StopCount(); }

 private:
  void ShowNoSale();

  // The running one-second ticker; none while stopped.
  std::shared_ptr<engine::rx::Disposable> m_disposable;
};
