#pragma once

#include <memory>

#include "deck/organise/IDeckPickPages.h"

// Opens the deck screen's pick pages (unit, units, support unit, rental unit) from their
// templates; every other window of the screen goes to the service given for the rest.
class DeckPickPages : public IDeckPickPages {
 public:
  explicit DeckPickPages(std::shared_ptr<IDeckPickPages> others) : m_others(std::move(others)) {}

  // The page is dropped when the menu state changes while it loads; once made it is set up with
  // the state data and opened, and startClose runs when it starts closing.
  void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                    std::function<void()> startClose) override;
  void OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                         std::function<void(const std::string&)> decide) override;
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) override;

  static bool IsPickPage(const std::string& path);

 private:
  std::shared_ptr<IDeckPickPages> m_others;
};
