#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "masterdata/talents/cAbilityDataTable.h"

class DeckData;
class cIconKeysDataEquip;
class cShopData;

// The unit screens' windows that home and the deck screens open: the my-page unit choice, the
// unit-select ticket's choice, a deck unit's sub-skill dialog, the quests that give a piece of
// equipment, and whether a unit detail window is up. The unit screens implement it; the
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
  // The sub-skill dialog of a deck's unit over the main pages, at a position of its slot holding
  // current (none when empty); changed runs after each change.
  virtual void OpenDeckAttachAbility(int unitInvId, int position, std::optional<cAbilityData> current,
                                     std::shared_ptr<DeckData> deck, std::function<void()> changed) = 0;
  // The quests where the equipment can be obtained, over the main pages (the item page's
  // Equipment tab).
  virtual void OpenEquipItemQuest(std::shared_ptr<cIconKeysDataEquip> equip) = 0;
};
