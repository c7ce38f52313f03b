/*
 * Shows the hours and minutes left of the limited sale that ends soonest, or an off state when
 * none can be bought. Setup draws once and then subscribes to sales updates; both the updates and
 * a one-second ticker lead back to the same redraw. That redraw starts the ticker while a sale
 * runs and stops it once no item with an end time is left.
 */
#include "home/hub/ShopSalesPeriodButton.h"

#include <cstdint>
#include <string>

#include "account/mirror/UserData.h"
#include "engine/rx/Interval.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void ShopSalesPeriodButton::Setup() {
  SetSalesPeriodButton();
  engine::Ref<ShopSalesPeriodButton> self(this);
  UserData::Instance()->SubScribe(
      [self](UserData& userData) {
        if (self != nullptr) self->NotificateSalesData(userData);
      },
      this, {UserData::Param::SalesUpdate});
}

void ShopSalesPeriodButton::NotificateSalesData(UserData&) { SetSalesPeriodButton(); }

void ShopSalesPeriodButton::ShowNoSale() {
  gameObject()->SetActive(m_nullActive);
  Show(m_OffImage, true);
  Show(m_OnImage, false);
  if (m_button != nullptr) m_button->SetInteractable(false);
}

void ShopSalesPeriodButton::SetSalesPeriodButton() {
  ShopState& shop = UserData::Instance()->ShopState;
  const ShopItemState* item = shop.FindTimeLimitedItemOfClosestEnd();
  // Without an end time there is nothing to count down to, so this is treated like having no item.
  if (item == nullptr || !item->EndAt) {
    ShowNoSale();
    StopCount();
    return;
  }
  if (!shop.IsLimitedItemEnable()) {
    // The ticker keeps running: a sale may open while the button is shown.
    ShowNoSale();
    return;
  }
  const engine::TimeSpan remaining = *item->EndAt - ClientTime::Now();
  gameObject()->SetActive(true);
  // Whole hours are taken from the full span and not wrapped at a day: 1 day, 2 hours and 5
  // minutes show as 26 and 05.
  if (m_hourText != nullptr) m_hourText->SetText(std::to_string(remaining.Ticks() / engine::TimeSpan::TicksPerHour));
  if (m_minuteText != nullptr) m_minuteText->SetText(engine::text::Format("{0:D2}", remaining.Minutes()));
  if (m_button != nullptr) m_button->SetInteractable(true);
  StartCount();
}

void ShopSalesPeriodButton::StartCount() {
  // The redraw calls this on each tick of a running sale; without the guard tickers would pile up.
  if (m_disposable) return;
  engine::Ref<ShopSalesPeriodButton> self(this);
  m_disposable =
      std::make_shared<engine::rx::Disposable>(engine::rx::Interval(1.0, false).Subscribe([self](const std::int64_t&) {
        if (self != nullptr) self->SetSalesPeriodButton();
      }));
}

void ShopSalesPeriodButton::StopCount() {
  if (!m_disposable) return;
  // Reset before disposing: the ticker may be stopped from its own tick.
  std::shared_ptr<engine::rx::Disposable> ticker = std::move(m_disposable);
  m_disposable.reset();
  ticker->Dispose();
}

void ShopSalesPeriodButton::OnCloned(const engine::CloneMap& map) {
  m_button = map(m_button);
  m_hourText = map(m_hourText);
  m_minuteText = map(m_minuteText);
  m_OnImage = map(m_OnImage);
  m_OffImage = map(m_OffImage);
  // A copy starts without a ticker of its own.
  m_disposable.reset();
}
