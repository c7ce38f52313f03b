/*
 * Draws the images shared by icon views and supplies their optional parts. GetParts looks for a
 * part by name under the option anchor and instantiates it from the cached template only when none
 * is found. The center and right-top getters build on it and remember the component, while the
 * check mark looks its part up on each call.
 */
#include "ui/icons/views/SummonIcon.h"

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

void SummonIcon::SetupBase(const cIconKeysData& iconData) {
  if (m_icon == nullptr) return;
  m_icon->Setup(iconData.BackPath(), IsOriginIcon ? iconData.IconOriginPath() : iconData.IconPath(), iconData.FramePath(),
                iconData.EffectPath());
}

engine::Ref<engine::GameObject> SummonIcon::GetParts(eIconParts parts) {
  const std::string name = cIconParts::GetPartsName(parts);
  if (m_option == nullptr || name.empty()) return nullptr;
  engine::Transform* found = nullptr;
  // Searches direct children only and takes the first with the name, so names under the anchor
  // must stay unique.
  for (engine::Transform* child : m_option->transform()->children()) {
    if (child->gameObject()->name() == name) {
      found = child;
      break;
    }
  }
  engine::Ref<engine::GameObject> part;
  if (found != nullptr) {
    part = engine::Ref<engine::GameObject>(found->gameObject());
  } else {
    const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
    const auto stock =
        loader != nullptr ? loader->LoadAssetFromCache<engine::Template>(cIconParts::GetPrefabName(parts)) : nullptr;
    if (stock == nullptr) {
      engine::Debug::LogError("icon part not in the stock: " + cIconParts::GetPrefabName(parts));
      return nullptr;
    }
    part = stock->Instantiate(m_option->transform());
    if (part == nullptr) return nullptr;
    // The instance takes the lookup name, without which the next call would miss it and create a
    // second one.
    part->SetName(name);
  }
  // Asking for a part also shows it, even if it had been switched off.
  if (!part->activeSelf()) part->SetActive(true);
  return part;
}

engine::Ref<cIconPartsCenter> SummonIcon::IconCenter() {
  // Only a found component is remembered; after a failure the next call tries again.
  if (m_iconCenter == nullptr) {
    if (const auto part = GetParts(eIconParts::CenterText))
      m_iconCenter = part->GetComponentInChildren<cIconPartsCenter>(true);
  }
  return m_iconCenter;
}

engine::Ref<cIconPartsRightTop> SummonIcon::IconRightTop() {
  if (m_iconRightTop == nullptr) {
    if (const auto part = GetParts(eIconParts::RightTopText))
      m_iconRightTop = part->GetComponentInChildren<cIconPartsRightTop>(true);
  }
  return m_iconRightTop;
}

void SummonIcon::ShowCheckMark(bool isShow) {
  const auto part = GetParts(eIconParts::Check);
  if (part == nullptr) return;
  // Only the inner object is toggled, since GetParts has just activated the part itself.
  if (engine::Transform* check = part->transform()->Find("Check")) check->gameObject()->SetActive(isShow);
}
