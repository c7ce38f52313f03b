#pragma once

#include <functional>
#include <memory>
#include <string>

#include "home/states/cDeckViewStateData.h"

class PlayerData;

// The pages the deck organisation screen opens over itself, by template path: the unit,
// multi-unit, support-unit and rental-unit pick pages, the unit and support-unit detail windows,
// the sub-skill dialog and the deck-name popup.
class IDeckPickPages {
 public:
  static constexpr const char* kServiceName = "deck pick pages";
  virtual ~IDeckPickPages() = default;

  // The page is set up with the state data; startClose runs when it starts closing. The unit and
  // support-unit detail windows (for the state's selectUnitIndex) give no closing hook.
  virtual void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                            std::function<void()> startClose) = 0;
  // decide gets the text the player entered.
  virtual void OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                                 std::function<void(const std::string&)> decide) = 0;
  // The unit detail window for another player's unit lent as a rental.
  virtual void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) = 0;
};
