/*
 * Creates the popup asynchronously and fills it with one icon per listed unit, each cloned from a
 * template icon that is part of the page. Open keeps the icon data in its callback until the page
 * exists, then runs Setup before handing the page to the window manager, so the icons are in place
 * when it opens.
 */
#include "deck/copy/cDeckViewNotPossUnitPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"

void cDeckViewNotPossUnitPopup::Open(const std::string& path, std::vector<std::shared_ptr<cIconKeysDataUnit>> icons) {
  WindowPageManager::CreateWindowAsync<cDeckViewNotPossUnitPopup>(
      path,
      [icons = std::move(icons)](engine::Ref<cDeckViewNotPossUnitPopup> page) {
        if (page == nullptr) return;
        page->Setup(icons);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(engine::Ref<WindowPage>(page.get()), WindowPageManager::Adjunct::PanelBackNoTouch,
                            WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText);
}

void cDeckViewNotPossUnitPopup::Setup(const std::vector<std::shared_ptr<cIconKeysDataUnit>>& iconKeysDataList) {
  if (m_originIcon == nullptr) {
    engine::Debug::LogError("deck copy: the missing-unit popup has no icon template");
    return;
  }
  engine::GameObject* origin = m_originIcon->gameObject();
  engine::Transform* parent = origin->transform()->parent();
  for (const auto& data : iconKeysDataList) {
    // The copies go under the template's own parent, so they share its place in the layout.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(engine::Ref<engine::GameObject>(origin), parent);
    engine::Ref<UnitIcon> icon = copy != nullptr ? copy->GetComponent<UnitIcon>() : nullptr;
    if (icon == nullptr) continue;
    // A copy takes over the template's active state, so it is switched on explicitly in case the
    // template is already hidden.
    copy->SetActive(true);
    icon->SetData(data);
    icon->ShowLevel(0);  // level hidden
    m_icons.push_back(icon);
  }
  // The template is hidden after the loop so that just the copies show; an empty list therefore
  // shows no icon.
  origin->SetActive(false);
}
