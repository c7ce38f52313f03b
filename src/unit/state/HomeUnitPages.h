/*
 * Gives callers that hold an IUnitPages a way into the unit windows. Choices and changes come back
 * through the callbacks passed in, and the class keeps no state between calls.
 */
#pragma once

#include "home/open/IUnitPages.h"

// The unit screens' own windows behind IUnitPages.
class HomeUnitPages : public IUnitPages {
 public:
  void OpenMyPageUnitSelect(std::function<void()> ended) override;
  void OpenUnitSelectTicket(const std::string& ticketId, int sortingOrder,
                            std::function<void(const cShopData&)> decided) override;
  bool IsUnitDetailOpen() const override;
  void OpenDeckAttachAbility(int unitInvId, int position, std::optional<cAbilityData> current,
                             std::shared_ptr<DeckData> deck, std::function<void()> changed) override;
  // Takes no callback, so the caller learns nothing of what happens in the popup.
  void OpenEquipItemQuest(std::shared_ptr<cIconKeysDataEquip> equip) override;
};
