#pragma once

#include <memory>

#include "deck/organise/IDeckPickPages.h"

// The deck screen's windows that are not pick pages: the unit, support-unit and rental-unit detail
// windows go through the unit screens' opener, the deck-name popup and the sub-skill dialog are
// made from their templates.
class DeckDetailWindows : public IDeckPickPages {
 public:
  void OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                    std::function<void()> startClose) override;
  // Created with the loading cover; the name is checked for forbidden words.
  void OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                         std::function<void(const std::string&)> decide) override;
  // Another player's unit, from its own data, in the Rental pattern.
  void OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) override;

 private:
  // The selected slot's sub-skill at the selected position; `changed` runs after each change.
  static void OpenAttachAbility(std::shared_ptr<cDeckViewStateData> stateData, std::function<void()> changed);
};
