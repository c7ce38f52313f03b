#pragma once

#include <functional>
#include <string>

#include "RoadDriver.h"

// The paid stone purchase as a player makes it: "pay.open ID" opens the purchase page of that
// stone product (the page the shop's stone list opens), the script then taps its purchase button,
// and "pay.done" waits until the page has closed after the grant, echoing what the account gained.
class RoadPurchase {
 public:
  static void Install(RoadDriver& driver, std::function<void(const std::string&)> echo);
};
