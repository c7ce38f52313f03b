/*
 * Loads the sortie counter from its template and refreshes its numbers from the battle's
 * singletons. Create writes the maximum once, while Update rewrites the deploy points and
 * remaining sorties.
 */
#include "battle/hud/target/SortieDataView.h"

#include <string>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/pages/cPageTemplateLoader.h"

engine::Routine SortieDataView::Create(Callback callback) {
  std::shared_ptr<const engine::Template> loaded;
  // The lambda may write to the local by reference because the coroutine's frame keeps it alive
  // across the wait.
  co_yield cPageTemplateLoader::Load(PrefabPath,
                                     [&loaded](std::shared_ptr<const engine::Template> t) { loaded = std::move(t); });
  engine::Ref<SortieDataView> view;
  if (loaded != nullptr) {
    engine::Ref<engine::GameObject> object = loaded->Instantiate();
    view = object != nullptr ? object->GetComponent<SortieDataView>() : nullptr;
    if (view == nullptr) {
      engine::Debug::LogError(std::string("SortieDataView: the template has no counter: ") + PrefabPath);
      if (object != nullptr) engine::Destroy(object.get());
    } else if (view->m_SortieMaxText) {
      // With a count of 9 this text stays "9" while the remaining text follows later changes.
      view->m_SortieMaxText->SetText(std::to_string(GameSystem::Instance()->SortieCount()));
    }
  }
  // Called on failure too, with a null view, so the waiting caller always gets an answer.
  if (callback) callback(view);
}

void SortieDataView::Delete() { engine::Destroy(gameObject()); }

void SortieDataView::Update() {
  if (m_SortieCostText) m_SortieCostText->SetText(std::to_string(SortieCostManager::Instance()->GetPoint()));
  if (m_SortieRemainText) m_SortieRemainText->SetText(std::to_string(GameSystem::Instance()->SortieCount()));
}
