#pragma once

#include "deck/organise/IDeckPickPages.h"

// Stands in for the deck screen's rental-unit detail window until its own work builds it: logs
// the window it would open and, for any window the real ones do not know, closes it at once
// unchanged.
class DeckDetailWindowsStandIn : public IDeckPickPages {
 public:
  void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                    std::function<void()> startClose) override;
  void OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                         std::function<void(const std::string&)> decide) override;
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) override;
};
