#pragma once

#include <vector>

class cShopData;
class cShopTab;

// The shop rows the event lookup reads, taken from the table manager's cache. Only products
// for this build are answered.
class EventShopLookup {
 public:
  static const cShopTab* GetShopTabData(int tabId);
  // The tab's products, in table order.
  static std::vector<const cShopData*> GetTabShopData(int tabId);
  // Those of them within their term.
  static std::vector<const cShopData*> GetTabTermShopData(int tabId);
};
