/*
 * Loads warning templates by index, then creates, repositions and removes the warnings made from
 * them. Preload must have finished for an index before CreateOmenData can use it. A warning stays
 * in the list until its animation ends or Delete runs. The m_alive token tells a suspended routine
 * or a late callback whether the manager still exists before it touches a member.
 */
#include "battle/scene/warnings/OmenDataManager.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"

engine::Routine OmenDataManager::Preload(int index) {
  const std::string path = engine::text::Format(OmenPrefabPath, index);
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("omen: no resource loader for " + path);
    co_return;
  }
  // Shared with the load: the manager may be gone when it answers.
  auto result = std::make_shared<std::pair<bool, std::shared_ptr<engine::Template>>>();
  // The flag marks that an answer came; a null template alone could not be told from one still
  // loading.
  loader->LoadAssetAsync<engine::Template>(path, [result](std::shared_ptr<engine::Template> art) {
    *result = {true, std::move(art)};
  });
  // Taken before the first wait, while the manager is certain to exist.
  const std::weak_ptr<int> alive = m_alive;
  while (!result->first) co_yield nullptr;
  if (alive.expired()) co_return;
  if (result->second == nullptr) {
    engine::Debug::LogError("omen: " + path + " is missing");
    co_return;
  }
  m_cache[index] = std::move(result->second);
}

engine::Transform* OmenDataManager::OmenObjectCanvas() {
  if (m_omenObjectCanvas == nullptr) m_omenObjectCanvas = Global::CreateLocalCanvas(OmenCanvasName, OmenSortLayer);
  return m_omenObjectCanvas;
}

void OmenDataManager::CreateOmenData(int index, engine::Vector2 pos, engine::Vector2 appPos) {
  const auto it = m_cache.find(index);
  if (it == m_cache.end() || it->second == nullptr) {
    engine::Debug::LogError("omen: kind " + std::to_string(index) + " was not preloaded; no warning is shown");
    return;
  }
  engine::Ref<engine::GameObject> obj = it->second->Instantiate(OmenObjectCanvas());
  if (obj == nullptr) return;
  engine::Ref<OmenData> omen = obj->GetComponent<OmenData>();
  if (omen == nullptr) omen = obj->AddComponent<OmenData>();
  omen->Setup(pos, appPos);
  m_omenDataList.push_back(omen);
  // Must follow Setup, which creates the timeline that this function is attached to.
  omen->SetAnimationEndFunction([this, alive = std::weak_ptr<int>(m_alive), omen] {
    if (!alive.expired()) std::erase(m_omenDataList, omen);
  });
}

void OmenDataManager::UpdatePosition() {
  for (const auto& omen : m_omenDataList)
    if (omen != nullptr) omen->UpdatePosition();
}

// Drops the templates too, so new warnings need another Preload first.
void OmenDataManager::Delete() {
  for (const auto& omen : m_omenDataList)
    if (omen != nullptr && omen->gameObject() != nullptr) engine::Destroy(omen->gameObject());
  m_omenDataList.clear();
  m_cache.clear();
}
