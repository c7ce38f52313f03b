#include "unit/state/HomeUnitPages.h"

#include <utility>

#include "ui/pages/WindowPageManager.h"
#include "unit/detail/HomeWindowPageUnitDetailRework.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/pick/HomeWindowPageMyPageUnitSelect.h"
#include "unit/select/WindowPageUnitSelectTicket.h"

void HomeUnitPages::OpenMyPageUnitSelect(std::function<void()> ended) {
  HomeWindowPageMyPageUnitSelect::Open(std::move(ended));
}

void HomeUnitPages::OpenUnitSelectTicket(const std::string& ticketId, int sortingOrder,
                                         std::function<void(const cShopData&)> decided) {
  WindowPageUnitSelectTicket::Open(ticketId, sortingOrder,
                                   [decided = std::move(decided)](engine::Ref<WindowPageUnitSelectTicket> choice) {
                                     if (choice == nullptr) return;
                                     choice->OnDecisionAction = decided;
                                   });
}

bool HomeUnitPages::IsUnitDetailOpen() const {
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  return manager != nullptr && manager->IsOpened<HomeWindowPageUnitDetailRework>();
}

void HomeUnitPages::OpenDeckAttachAbility(int unitInvId, int position, std::optional<cAbilityData> current,
                                          std::shared_ptr<DeckData> deck, std::function<void()> changed) {
  UnitGrowthScreens::OpenAttachAbility(unitInvId, position, std::move(current), std::move(deck),
                                       AttachAbilityDialog::ParentType::Main,
                                       [changed = std::move(changed)](const std::shared_ptr<UnitBasisData>&) {
                                         if (changed) changed();
                                       });
}
