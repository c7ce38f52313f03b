/*
 * Switches a unit slot between its icon and its empty marker, showing one and hiding the other.
 * SetupBeforeLoad gives the empty look; Setup then decides by whether icon data came and returns
 * that decision.
 */
#include "feeds/banners/BattleLogBannerUnitSlot.h"

#include "engine/core/GameObject.h"
#include "ui/icons/views/UnitIcon.h"

void BattleLogBannerUnitSlot::SetupBeforeLoad() {
  if (m_icon != nullptr) m_icon->gameObject()->SetActive(false);
  if (m_emptyIcon != nullptr) m_emptyIcon->SetActive(true);
}

bool BattleLogBannerUnitSlot::Setup(std::shared_ptr<cIconKeysData> iconData, cIconBase::Action onSelectIcon,
                                    cIconBase::Action onLongSelectIcon) {
  const bool shown = iconData != nullptr;
  if (m_emptyIcon != nullptr) m_emptyIcon->SetActive(!shown);
  // Even without an icon object the caller learns whether there was data.
  if (m_icon == nullptr) return shown;
  m_icon->gameObject()->SetActive(shown);
  if (!shown) return false;
  m_icon->Setup(std::move(iconData));
  m_icon->OnIconSelectAction = std::move(onSelectIcon);
  m_icon->OnIconLongSelectAction = std::move(onLongSelectIcon);
  // Only a UnitIcon view has its footer switched to the level; other views stay as Setup left
  // them.
  if (auto view = engine::RefCast<UnitIcon>(m_icon->GetIcon())) view->ShowFooterStatus(eUnitIconFaceType::Level);
  return true;
}

void BattleLogBannerUnitSlot::SetInteractable(bool interactable) {
  if (m_iconButton != nullptr) m_iconButton->SetInteractable(interactable);
}
