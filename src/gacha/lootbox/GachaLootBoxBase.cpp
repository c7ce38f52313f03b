/*
 * Creates the chest popup, loads the effect for the rarity, and closes the popup when the effect
 * raises its end event. Loading and page opening run independently, so m_opened records whether
 * the page is ready to be closed. Each failure to get a playable chest leads to the same
 * CloseWhenOpen as the normal end, which closes at once or queues the close for when the page has
 * opened.
 */
#include "gacha/lootbox/GachaLootBoxBase.h"

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/lootbox/GachaLootBoxAnimation.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> GachaLootBoxBase::Open(const Rarity& rarity, int sortingOrder,
                                                        std::function<void(engine::Ref<GachaLootBoxBase>)> callback) {
  return WindowPageManager::CreateWindowAsync<GachaLootBoxBase>(
      PrefabPath,
      [rarity, sortingOrder, callback](engine::Ref<GachaLootBoxBase> page) {
        if (page == nullptr) return;
        page->SetupCanvas(sortingOrder);
        // Registered before OpenPage, so that the end of the opening cannot pass unnoticed.
        page->AddFinishOpenFunction([page] {
          if (page != nullptr) page->m_opened = true;
        });
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup);
        }
        // The caller gets the page before the animation starts, so Effect() is still null at this
        // moment.
        if (callback) callback(page);
        page->StartAnimation(rarity);
      },
      CanvasCoverManager::Type::None, true, true);
}

void GachaLootBoxBase::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(sortingOrder);
}

void GachaLootBoxBase::StartAnimation(const Rarity& rarity) {
  const std::string path = rarity.GetLootBoxEffectPath();
  auto loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    // Having no loader is handled like a failed load, so the popup still closes.
    OnEffectLoaded(nullptr, path);
    return;
  }
  engine::Ref<GachaLootBoxBase> self(this);
  loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([self, path](std::shared_ptr<engine::Template> t) {
        // The load may finish after the popup is gone; the reference is tested before the member
        // call.
        if (self != nullptr) self->OnEffectLoaded(t, path);
      }));
}

void GachaLootBoxBase::OnEffectLoaded(const std::shared_ptr<engine::Template>& effect, const std::string& path) {
  // A chest that cannot play would leave the player waiting behind the popup: close it instead.
  if (effect == nullptr) {
    engine::Debug::LogError("GachaLootBoxBase: the chest effect " + path + " did not load; the popup closes");
    CloseWhenOpen();
    return;
  }
  m_effect = effect->Instantiate(transform());
  auto animation = m_effect != nullptr ? m_effect->GetComponentInChildren<GachaLootBoxAnimation>(true) : nullptr;
  engine::Ref<GachaLootBoxBase> self(this);
  // The order of the test matters: the end event is hooked up only when the component exists, and
  // a false result means that no event would ever close the popup.
  if (animation == nullptr || !animation->SetAnimationEventFunc([self] {
        if (self != nullptr) self->CloseWhenOpen();
      })) {
    engine::Debug::LogError("GachaLootBoxBase: the chest effect " + path + " has no end event; the popup closes");
    CloseWhenOpen();
  }
}

// A close asked for before the page has opened would be dropped by its controller.
void GachaLootBoxBase::CloseWhenOpen() {
  // An effect from a quick load can end, or fail, while the page is still opening; m_opened tells
  // the two situations apart.
  if (m_opened) {
    Close();
    return;
  }
  engine::Ref<GachaLootBoxBase> self(this);
  AddFinishOpenFunction([self] {
    if (self != nullptr) self->Close();
  });
}
