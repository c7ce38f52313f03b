/*
 * Shows a list of enemy icons and the status of the selected one. Open creates the page, puts it
 * on the page stack and passes it to the caller's callback, where Setup can supply the icons.
 * Setup fills the list and picks a first enemy; after that, taps and long presses arrive through
 * the list's callbacks. Every choice goes through Select, which keeps m_selected, the list's mark
 * and the status view in step.
 */
#include "quest/detail/WindowPageEnemyDetail.h"

#include "account/states/units/PictureBookData.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Labels are optional in a template, so a null one is skipped here instead of at each caller.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace

void EnemyStatusView::Setup(const std::shared_ptr<EnemyData>& enemyData) {
  if (enemyData == nullptr) return;
  SetLabel(m_enemyNameText, enemyData->FullName());
  SetLabel(m_hpText, std::to_string(enemyData->Life()));
  SetLabel(m_attackText, std::to_string(enemyData->Power()));
  SetLabel(m_defenceText, std::to_string(enemyData->Defense()));
  SetLabel(m_magicResistText, std::to_string(enemyData->MagicDefense()));
  if (std::optional<PictureBookData> book = PictureBookData::GetPictureBookData(enemyData->PictureTextId())) {
    SetLabel(m_pictureText, book->Text);
  }
}

// A copied view would otherwise go on writing into the labels of its source. Each reference is
// exchanged for its counterpart in the copy, so a new label member needs a line here too.
void EnemyStatusView::OnCloned(const engine::CloneMap& map) {
  m_enemyNameText = map(m_enemyNameText);
  m_hpText = map(m_hpText);
  m_attackText = map(m_attackText);
  m_defenceText = map(m_defenceText);
  m_magicResistText = map(m_magicResistText);
  m_pictureText = map(m_pictureText);
}

std::shared_ptr<CoroutineRunner> WindowPageEnemyDetail::Open(
    std::function<void(engine::Ref<WindowPageEnemyDetail>)> onComplete, int orderInLayer) {
  return WindowPageManager::CreateWindowAsync<WindowPageEnemyDetail>(
      PrefabPath,
      [onComplete, orderInLayer](engine::Ref<WindowPageEnemyDetail> page) {
        // Without a page the caller's callback is not run, so callers cannot count on it firing.
        if (page == nullptr) return;
        // A negative order leaves the canvas as the prefab has it; 0 and above are applied before
        // the page is opened.
        if (orderInLayer >= 0 && page->m_canvasOrderController != nullptr) {
          page->m_canvasOrderController->SetupUICanvas(orderInLayer);
        }
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (pages == nullptr) {
          engine::Debug::LogError("quest: no page manager to open the enemy detail");
          return;
        }
        pages->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::TopPopup);
        // Runs after OpenPage, so the caller receives a page that is already on the stack.
        if (onComplete) onComplete(page);
      },
      CanvasCoverManager::Type::None, true);
}

void WindowPageEnemyDetail::Setup(const std::vector<std::shared_ptr<cIconKeysDataEnemy>>& enemyIcons, int selectEnemyId) {
  m_defaultSelectEnemyId = selectEnemyId;
  // Setup may run again on the same page, so the icons and the selection of the previous call are
  // dropped first.
  m_icons.clear();
  m_selected = nullptr;
  std::vector<cIconKeysDataPtr> entries;
  for (const auto& icon : enemyIcons) {
    if (icon == nullptr) continue;
    // The opener's exclude marks do not hide an enemy here.
    icon->Exclude = false;
    // The icons are shared with the opener, not copied, so these resets are visible there as well.
    icon->Selected = false;
    m_icons.push_back(icon);
    // Both lists hold the same objects. OnSelectIcon relies on that when it compares a tapped icon
    // with m_selected by pointer.
    entries.push_back(icon);
  }
  if (m_enemyScrollView != nullptr) {
    m_enemyScrollView->Setup(eHomeScrollViewType::Normal, nullptr);
    // The callbacks hold a reference and test it before each call, so they do nothing once it has
    // become null.
    engine::Ref<WindowPageEnemyDetail> self(this);
    HomeSummonIconController::AddInfo info;
    info.IconData = entries;
    info.IconSelectAction = [self](const cIconKeysDataPtr& icon) {
      if (self != nullptr) self->OnSelectIcon(icon);
    };
    info.IconLongSelectAction = [self](const cIconKeysDataPtr& icon) {
      if (self != nullptr) self->OnLongSelectIcon(icon);
    };
    info.DrawIconFunction = [](engine::Ref<cIconBase>) {};
    m_enemyScrollView->SetData(info);
  }
  // Comes after SetData because selecting also marks and scrolls to the icon in the list.
  SelectFistIcon();
}

// Picks the requested enemy, or else the first icon that can be selected. With ids 10, 20 and 30,
// a default of 20 selects 20, while 0 or an absent id selects 10. If no icon qualifies, nothing is
// selected.
void WindowPageEnemyDetail::SelectFistIcon() {
  std::shared_ptr<cIconKeysDataEnemy> first;
  for (const auto& icon : m_icons) {
    if (icon->Exclude || !icon->Selectble) continue;
    if (first == nullptr) first = icon;
    if (m_defaultSelectEnemyId != 0 && icon->Id == m_defaultSelectEnemyId) {
      Select(icon);
      return;
    }
  }
  if (first != nullptr) Select(first);
}

void WindowPageEnemyDetail::Select(const std::shared_ptr<cIconKeysDataEnemy>& icon) {
  if (icon == nullptr) return;
  m_selected = icon;
  if (m_enemyScrollView != nullptr) {
    // The redraw comes last, after the mark and the scroll position have been changed.
    m_enemyScrollView->SelectIcon(icon);
    m_enemyScrollView->ScrollTo(icon);
    m_enemyScrollView->UpdateDrawIcon();
  }
  // Outside the list check, so the status follows the selection even when the template has no
  // list.
  SetupEnemyStatusView(icon->EnemyData);
}

void WindowPageEnemyDetail::SetupEnemyStatusView(const std::shared_ptr<EnemyData>& enemyData) {
  if (m_enemyStatusView != nullptr) m_enemyStatusView->Setup(enemyData);
}

// Gives the icon's cell only if its help window can be opened. Null covers a missing list, a
// missing cell, a cell of another type and disabled help, so callers need just one test.
engine::Ref<EnemyListIcon> WindowPageEnemyDetail::HelpCell(const cIconKeysDataPtr& icon) const {
  if (m_enemyScrollView == nullptr) return nullptr;
  engine::Ref<EnemyListIcon> cell = engine::RefCast<EnemyListIcon>(m_enemyScrollView->GetIcon(icon));
  return cell != nullptr && cell->IsEnableHelpWindow() ? cell : nullptr;
}

void WindowPageEnemyDetail::OnSelectIcon(const cIconKeysDataPtr& icon) {
  auto enemy = std::dynamic_pointer_cast<cIconKeysDataEnemy>(icon);
  if (enemy == nullptr) return;
  // A tap on the enemy already selected opens its help instead of selecting it again. As Setup
  // selects one itself, the first tap on that icon already counts as the second.
  if (enemy == m_selected) {
    if (engine::Ref<EnemyListIcon> cell = HelpCell(icon)) cell->OpenHelpWindow();
  }
  Select(enemy);
}

void WindowPageEnemyDetail::OnLongSelectIcon(const cIconKeysDataPtr& icon) {
  auto enemy = std::dynamic_pointer_cast<cIconKeysDataEnemy>(icon);
  engine::Ref<EnemyListIcon> cell = HelpCell(icon);
  // A long press without available help changes nothing, not even the selection.
  if (enemy == nullptr || cell == nullptr) return;
  cell->OpenHelpWindow();
  Select(enemy);
}

void WindowPageEnemyDetail::OnCloned(const engine::CloneMap& map) {
  m_canvasOrderController = map(m_canvasOrderController);
  m_enemyScrollView = map(m_enemyScrollView);
  m_enemyStatusView = map(m_enemyStatusView);
  // The copy starts without icons or a selection and needs its own Setup, which also sets the
  // default enemy id anew.
  m_icons.clear();
  m_selected = nullptr;
}
