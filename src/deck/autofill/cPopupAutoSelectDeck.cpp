/*
 * Asks the player which attributes an automatic fill may use and passes the answer on as a
 * predicate. The window is created asynchronously, gets one toggle per attribute from the unit
 * list's filter options, and then opens as a page. The decide button hands the popup to the stored
 * action, and the service at the end turns it into the predicate, sorting order and close callback
 * of the interface. Once an action is set, deciding does not close the popup; the receiver does
 * that.
 */
#include "deck/autofill/cPopupAutoSelectDeck.h"

#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/filters/SearchContext.h"
#include "ui/filters/conditions/oConditionBase.h"
#include "ui/pages/WindowPageManager.h"

void cPopupAutoSelectDeck::Open(DecideAction onDecideAction) {
  WindowPageManager::CreateWindowAsync<cPopupAutoSelectDeck>(
      IAutoSelectDeckPopup::PrefabPath,
      [onDecideAction = std::move(onDecideAction)](engine::Ref<cPopupAutoSelectDeck> popup) {
        // Without a popup the action is never called, so a caller must not wait for a decision.
        if (popup == nullptr) return;
        // The toggles are built before the page opens.
        popup->Setup(onDecideAction);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                            WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void cPopupAutoSelectDeck::Setup(DecideAction onDecideAction) {
  m_onDecideAction = std::move(onDecideAction);
  // Setup can run again on the same popup: the old toggle objects are destroyed first, because
  // clearing the list alone would leave them on the screen.
  for (auto& state : m_filterStateList) {
    if (state.Button != nullptr) engine::Destroy(state.Button->gameObject());
  }
  m_filterStateList.clear();
  if (m_filterButtonBase == nullptr) {
    engine::Debug::LogError("auto-fill popup: no toggle template; every unit is a candidate");
    return;
  }
  // The template stays hidden; each clone is switched on once its image and text are set.
  m_filterButtonBase->gameObject()->SetActive(false);
  auto context = Filter::SearchContextFactory::CreateUnitSearchContext();
  context->LoadOptions();
  if (context->FilterOption() == nullptr) return;
  for (const auto& item : context->FilterOption()->Items()) {
    if (item == nullptr || item->Category() != eFilterCategory::Attribute) continue;
    engine::Ref<cToggleButton> button = engine::Instantiate(m_filterButtonBase, m_filterButtonBase->transform()->parent());
    if (button == nullptr) continue;
    // The number is the toggle's index in m_filterStateList. Skipped items use none: if the second
    // of three attributes gives no button, the other two get 0 and 1.
    button->Setup(item->Enabled(), static_cast<int>(m_filterStateList.size()));
    if (!item->IconPath().empty()) button->SetImage(item->IconPath());
    button->SetText(item->Name());
    button->gameObject()->SetActive(true);
    m_filterStateList.push_back(FilterState{item, button});
  }
}

bool cPopupAutoSelectDeck::IsTargetData(const PlayerData& data) const {
  bool anyOn = false;
  for (const auto& state : m_filterStateList) anyOn = anyOn || (state.Button != nullptr && state.Button->ButtonState());
  // All toggles off means no restriction, not an empty choice.
  if (!anyOn) return true;
  for (const auto& state : m_filterStateList) {
    // Only a toggle that is off can refuse a unit. With one attribute on and another off, a unit
    // matching the second is refused, while a unit matching neither passes.
    if (state.Button == nullptr || state.Button->ButtonState() || state.Item == nullptr) continue;
    // Attribute conditions judge the unit itself.
    const auto condition = std::dynamic_pointer_cast<const Filter::oCharacterConditionBase>(state.Item->Condition());
    if (condition != nullptr && condition->IsMatch(static_cast<const CharacterDataBase&>(data))) return false;
  }
  return true;
}

void cPopupAutoSelectDeck::OnDecideButton() {
  // The popup stays open here, so the receiver can refuse the choice and let the player change it.
  if (m_onDecideAction) {
    m_onDecideAction(engine::Ref<cPopupAutoSelectDeck>(this));
    return;
  }
  Close();
}

void cPopupAutoSelectDeck::OnCancelButton() { Close(); }

int cPopupAutoSelectDeck::SortingOrder() const {
  auto canvas = GetComponent<engine::Canvas>();
  return canvas != nullptr ? canvas->sortingOrder() : 0;
}

void AutoSelectDeckPopup::Open(Decide onDecide) {
  cPopupAutoSelectDeck::Open([onDecide = std::move(onDecide)](engine::Ref<cPopupAutoSelectDeck> popup) {
    if (popup == nullptr || !onDecide) return;
    // Both callbacks keep this reference and may run after the popup is gone. It is tested at each
    // call: the predicate then admits every unit, and closing does nothing.
    engine::Ref<cPopupAutoSelectDeck> held = popup;
    onDecide([held](const PlayerData& unit) { return held == nullptr || held->IsTargetData(unit); }, popup->SortingOrder(),
             [held] {
               if (held != nullptr) held->Close();
             });
  });
}
