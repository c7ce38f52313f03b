/*
 * Opens the unit screens' windows for callers that know only IUnitPages. Each method passes its
 * arguments to the window's own opener, or creates the popup itself, and adapts the caller's
 * callback where the window's callback has another shape. Nothing is stored here; what a callback
 * needs travels in its captures.
 */
#include "unit/state/HomeUnitPages.h"

#include <utility>

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"
#include "unit/select/WindowPageUnitSelectTicket.h"
#include "unit/weapon/EquipItemQuestPopup.h"

void HomeUnitPages::OpenMyPageUnitSelect(std::function<void()> ended) {
  HomeWindowPageMyPageUnitSelect::Open(std::move(ended));
}

void HomeUnitPages::OpenUnitSelectTicket(const std::string& ticketId, int sortingOrder,
                                         std::function<void(const cShopData&)> decided) {
  WindowPageUnitSelectTicket::Open(ticketId, sortingOrder,
                                   [decided = std::move(decided)](engine::Ref<WindowPageUnitSelectTicket> choice) {
                                     // The opener hands over the page, not the choice, so decided
                                     // is hung on the page here. Without a page it is not
                                     // attached.
                                     if (choice == nullptr) return;
                                     choice->OnDecisionAction = decided;
                                   });
}

bool HomeUnitPages::IsUnitDetailOpen() const {
  // With no page manager, the answer is false.
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  return manager != nullptr && manager->IsOpened<HomeWindowPageUnitDetailRework>();
}

void HomeUnitPages::OpenDeckAttachAbility(int unitInvId, int position, std::optional<cAbilityData> current,
                                          std::shared_ptr<DeckData> deck, std::function<void()> changed) {
  // The dialog reports the changed unit data, but the interface's callback takes no argument, so
  // the data is dropped. The check before the call is needed because calling an empty
  // std::function throws.
  UnitGrowthScreens::OpenAttachAbility(unitInvId, position, std::move(current), std::move(deck),
                                       AttachAbilityDialog::ParentType::Main,
                                       [changed = std::move(changed)](const std::shared_ptr<UnitBasisData>&) {
                                         if (changed) changed();
                                       });
}

void HomeUnitPages::OpenEquipItemQuest(std::shared_ptr<cIconKeysDataEquip> equip) {
  WindowPageManager::CreateWindowAsync<EquipItemQuestPopup>(
      EquipItemQuestPopup::PrefabPath,
      [equip = std::move(equip)](engine::Ref<EquipItemQuestPopup> popup) {
        if (popup == nullptr) return;
        // The popup gets its equip before OpenPage, so it is filled by the time it is opened.
        popup->Setup(equip);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(popup), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}
