/*
 * Routes the deck screen's remaining windows to whatever can open them. Unit, support-unit and
 * rental details go to the bound IUnitDetailOpener, the sub-skill dialog goes to the bound
 * IUnitPages, and the name popup is created here through the window manager. The services are
 * looked up at each call, so they have to be bound before a window is asked for; a missing one is
 * logged and nothing opens.
 */
#include "deck/organise/DeckDetailWindows.h"

#include "account/units/decks/DeckSlotData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "deck/organise/HomeDeckViewController.h"
#include "deck/organise/cDeckStateUtl.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IUnitDetailOpener.h"
#include "home/open/IUnitPages.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/naming/cPopupInputDeckName.h"

void DeckDetailWindows::OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                                     std::function<void()> startClose) {
  const bool unitDetail = path == HomeDeckViewController::UnitDetailPath;
  // For both detail windows selectUnitIndex carries an inventory id. startClose is not used on
  // this branch; the deck screen redraws when it comes back in front.
  if (unitDetail || path == HomeDeckViewController::BomDetailPath) {
    auto opener = ServiceLocator::Find<IUnitDetailOpener>();
    if (opener == nullptr || stateData == nullptr) {
      engine::Debug::LogError("deck: nothing opens the window " + path);
      return;
    }
    if (unitDetail) {
      opener->OpenUnitDetail(stateData->selectUnitIndex, nullptr, std::nullopt);
    } else {
      opener->OpenBomDetail(stateData->selectUnitIndex, nullptr);
    }
    return;
  }
  if (path == HomeDeckViewController::AttachAbilityPath) {
    // For the sub-skill dialog startClose takes the role of the change callback, so it runs on a
    // change and not on closing.
    OpenAttachAbility(std::move(stateData), std::move(startClose));
    return;
  }
  engine::Debug::LogError("deck: nothing opens the window " + path);
}

void DeckDetailWindows::OpenAttachAbility(std::shared_ptr<cDeckViewStateData> stateData, std::function<void()> changed) {
  if (stateData == nullptr) return;
  // A deck given in the state wins over the selected numbered deck. The shared pointer itself is
  // passed on, so the dialog works on that deck and not on a copy.
  auto deck = stateData->editDeckData != nullptr ? stateData->editDeckData : cDeckStateUtl::SelectedDeck();
  std::optional<cAbilityData> current;
  const auto slot = deck != nullptr ? deck->GetDeckSlot(stateData->selectSlotIndex) : nullptr;
  const int index = stateData->selectAbilityIndex;
  // With ids {0, 2, 0, 0} and index 1 the record of sub-skill 2 becomes current. An index out of
  // range, or an id without a record, leaves current empty and the dialog is still asked for.
  if (slot != nullptr && index >= 0 && index < static_cast<int>(slot->AttachAbilityIds.size())) {
    if (const auto* data = AbilityDataBase::Instance()->GetAttachAbilityData(slot->AttachAbilityIds[index])) {
      current = *data;
    }
  }
  auto units = ServiceLocator::Find<IUnitPages>();
  if (units == nullptr) {
    engine::Debug::LogError("deck: no unit pages to open the sub-skill dialog");
    return;
  }
  units->OpenDeckAttachAbility(stateData->selectUnitIndex, index, std::move(current), std::move(deck), std::move(changed));
}

// The name, limit and callback are captured by value because the popup is created after this call
// may have returned.
void DeckDetailWindows::OpenDeckNameInput(const std::string& path, const std::string& currentName, int limit,
                                          std::function<void(const std::string&)> decide) {
  WindowPageManager::CreateWindowAsync<cPopupInputDeckName>(
      path,
      [currentName, limit, decide = std::move(decide)](engine::Ref<cPopupInputDeckName> popup) {
        if (popup == nullptr) return;
        popup->Setup(eMessage::INPUT_TEAM_NAME, currentName, decide, limit);
        popup->SetNgWord(true);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText);
}

void DeckDetailWindows::OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) {
  auto opener = ServiceLocator::Find<IUnitDetailOpener>();
  // A rental press without a unit ends here with the same log entry as a missing opener.
  if (opener == nullptr || unit == nullptr) {
    engine::Debug::LogError("deck: nothing opens the rental unit's detail window");
    return;
  }
  IUnitDetailOpener::OtherUnit rental;
  rental.unit = std::move(unit);
  rental.pattern = IUnitDetailOpener::OtherUnit::Pattern::Rental;
  opener->OpenOtherUnitDetail(std::move(rental));
}
