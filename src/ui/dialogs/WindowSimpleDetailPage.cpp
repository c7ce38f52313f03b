/*
 * Fills a small popup from an icon key and leads on to the fuller detail pages. Open creates the
 * page, runs Setup, applies the extra canvas order, lets the caller adjust the page and then opens
 * it. Setup keeps the key in m_data, and the button handlers read it later to decide whether they
 * may act. Buttons are found by type in m_buttons, which the template set-up fills through
 * EntryOf.
 */
#include "ui/dialogs/WindowSimpleDetailPage.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool shown) {
  for (const auto& obj : objs) {
    if (obj != nullptr) obj->SetActive(shown);
  }
}

// Switches the whole game object of the component, so a hidden button or text leaves nothing of
// itself active.
void Show(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowSimpleDetailPage::Open(
    std::shared_ptr<const IconKey> iconData, int order,
    std::function<void(const IconKey&, engine::Ref<WindowSimpleDetailPage>)> onSetup) {
  if (iconData == nullptr) {
    engine::Debug::LogError("simple detail popup opened without an icon key");
    return nullptr;
  }
  return WindowPageManager::CreateWindowAsync<WindowSimpleDetailPage>(
      PrefabPath,
      [iconData, order, onSetup](engine::Ref<WindowSimpleDetailPage> page) {
        // The order of steps matters: the key's content goes in first, so onSetup can still
        // replace button actions, labels or the canvas order before the page is opened.
        page->Setup(iconData);
        if (order != 0) page->AddCanvasOrder(order);
        if (onSetup) onSetup(*iconData, page);
        // onSetup received the page and may have destroyed it; the Ref is then null and there is
        // nothing to open.
        if (page == nullptr) return;
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowSimpleDetailPage::Setup(std::shared_ptr<const IconKey> iconData) {
  m_data = std::move(iconData);
  // A null key leaves the widgets as they were, and both detail handlers then do nothing.
  if (m_data == nullptr) return;
  const IconKey& key = *m_data;
  if (m_title != nullptr) m_title->SetText(key.GetIconName());
  // An instant wallet shows "-" in place of its number. The text is written even when the key has
  // no held count, because the lines below hide it in that case.
  if (m_poss != nullptr) m_poss->SetText(key.IsInstantWallet() ? "-" : std::to_string(key.GetTotalPossNum()));
  const bool hasPoss = key.HasPossCountConcept();
  Show(m_possTitle.get(), hasPoss);
  Show(m_poss.get(), hasPoss);
  if (m_text != nullptr) m_text->SetText(key.GetText());
  if (m_icon != nullptr) UiNeighbourServices::SetupIconView()(m_icon, key);
  const bool unit = key.IsUnit();
  ShowAll(m_unitObjs, unit);
  ShowAll(m_otherObjs, !unit);
  Show(m_npcDetailButton.get(), key.CanNpcStatusView());
}

// Replaces the click action of one button type. A type without an entry is ignored, an empty
// clickAction leaves the button without listeners, and an empty message keeps the present label.
void WindowSimpleDetailPage::SetupButton(ButtonType buttonType, std::function<void()> clickAction,
                                         const std::string& message) {
  auto it =
      std::find_if(m_buttons.begin(), m_buttons.end(), [&](const ButtonData& b) { return b.buttonType == buttonType; });
  if (it == m_buttons.end()) return;
  if (it->button != nullptr) {
    // Without this the new action would be added to the earlier one, and one press would run both.
    it->button->onClick().RemoveAllListeners();
    if (clickAction) it->button->onClick().AddListener(std::move(clickAction));
  }
  if (!message.empty() && it->text != nullptr) it->text->SetText(message);
}

void WindowSimpleDetailPage::SetCanvasOrder(int order) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(order);
}

// Raises the order relative to the present base, where SetCanvasOrder replaces it: base 100 and
// order 5 give 105. The sum is made in 64 bits and clamped to the int range, so extreme orders
// cannot overflow.
void WindowSimpleDetailPage::AddCanvasOrder(int order) {
  if (m_canvasOrderController == nullptr) return;
  const std::int64_t sum = static_cast<std::int64_t>(order) + m_canvasOrderController->BaseCanvasSortingOrder();
  const std::int64_t clamped =
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  m_canvasOrderController->SetupUICanvas(static_cast<int>(clamped));
}

// Acts for unit keys only. The popup closes itself after asking for the unit page, unlike
// OpenNpcDetail, which leaves it open underneath.
void WindowSimpleDetailPage::OnInfoButton() {
  if (m_data == nullptr || !m_data->IsUnit()) return;
  UiNeighbourServices::OpenUnitDetail()(m_data->GetUnitId(), m_data->IsBom());
  Close();
}

void WindowSimpleDetailPage::OpenNpcDetail() {
  if (m_data == nullptr || !m_data->CanNpcStatusView()) return;
  // The next order after this popup's canvas puts the detail page above it; the fixed default
  // serves a template without a controller.
  const int order =
      m_canvasOrderController != nullptr ? m_canvasOrderController->NextCanvasSortingOrder() : DefaultNpcSortingOrder;
  UiNeighbourServices::OpenNpcDetail()(*m_data, order);
}

// The reference points into m_buttons, and adding an entry for another type can move the elements,
// so it must be used at once and not kept.
WindowSimpleDetailPage::ButtonData& WindowSimpleDetailPage::EntryOf(ButtonType type) {
  for (auto& b : m_buttons) {
    if (b.buttonType == type) return b;
  }
  m_buttons.push_back(ButtonData{type, nullptr, nullptr});
  return m_buttons.back();
}
