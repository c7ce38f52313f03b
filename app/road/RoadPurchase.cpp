/*
 * Adds the two purchase operations to the driver. They share one state object: pay.open stores the
 * product and a snapshot of the holdings, and pay.done compares that snapshot with the holdings
 * once the page has gone.
 */
#include "RoadPurchase.h"

#include <cstdlib>
#include <memory>

#include "RoadAccount.h"
#include "engine/core/GameObject.h"
#include "shop/point/WindowPurchaseZuvPointItemPage.h"

namespace {

struct RoadPurchaseState {
  bool opening = false;
  std::string product;
  RoadAccount::Holdings before;
};

}  // namespace

void RoadPurchase::Install(RoadDriver& driver, std::function<void(const std::string&)> echo) {
  // Both operations hold a share of the state, which keeps it alive after Install returns.
  auto state = std::make_shared<RoadPurchaseState>();
  driver.AddOperation("pay.open", [state](const std::string& id, std::string* why) {
    const int shopId = std::atoi(id.c_str());
    if (shopId <= 0) {
      *why = "no stone product \"" + id + "\"";
      return RoadDriver::Outcome::Fail;
    }
    // Looked for before opening, because a waiting step is run again each frame. The snapshot is
    // taken here, ahead of the script's tap on the purchase button.
    if (engine::FindObjectOfType<WindowPurchaseZuvPointItemPage>() != nullptr) {
      state->opening = false;
      state->product = id;
      state->before = RoadAccount::Hold();
      return RoadDriver::Outcome::Done;
    }
    *why = "the purchase page of product " + id + " does not open";
    // The flag lets one request through, so the retries do not open a second page.
    if (!state->opening) {
      state->opening = true;
      WindowPurchaseZuvPointItemPage::Open(WindowPurchaseZuvPointItemPage::ParentType::Main, 0, shopId, nullptr);
    }
    return RoadDriver::Outcome::Wait;
  });
  driver.AddOperation("pay.done", [state, echo](const std::string&, std::string* why) {
    if (engine::FindObjectOfType<WindowPurchaseZuvPointItemPage>() != nullptr) {
      *why = "the purchase page stays open";
      return RoadDriver::Outcome::Wait;
    }
    if (echo) echo("pay: product " + state->product + ": " + RoadAccount::Changes(state->before, RoadAccount::Hold()));
    return RoadDriver::Outcome::Done;
  });
}
