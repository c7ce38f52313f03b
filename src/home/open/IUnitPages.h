#pragma once

#include <functional>
#include <string>

class cShopData;

// The unit screens' windows that home opens: the my-page unit choice, the unit-select ticket's
// choice, and whether a unit detail window is up. The unit screens implement it; the
// composition root binds it.
class IUnitPages {
 public:
  static constexpr const char* kServiceName = "unit pages of home";
  virtual ~IUnitPages() = default;
  // ended runs once the player has left the choice.
  virtual void OpenMyPageUnitSelect(std::function<void()> ended) = 0;
  // decided runs with the exchange product of the unit the player chose.
  virtual void OpenUnitSelectTicket(const std::string& ticketId, int sortingOrder,
                                    std::function<void(const cShopData&)> decided) = 0;
  virtual bool IsUnitDetailOpen() const = 0;
};
