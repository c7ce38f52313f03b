/*
 * Looks up a weapon row by id, builds a unit from the row's card to get the owner's name, and
 * fills the icon and texts from both. If either lookup fails the whole object is hidden, and a
 * later valid id shows it again.
 */
#include "unit/weapon/UniqueWeaponNameView.h"

#include <memory>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "engine/core/GameObject.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataUniqueWeapon.h"
#include "ui/icons/views/OtherIcons.h"

void UniqueWeaponNameView::Setup(int id) {
  // The id is stored before the lookup, so a repeated id returns here even if it had failed; only
  // a different id triggers a new lookup.
  if (id == m_id) return;
  m_id = id;
  const cUniqueWeaponData* row = UniqueWeaponDataBase::Instance()->GetData(id);
  std::shared_ptr<PlayerData> unit = row != nullptr ? GameDataBuilders::CreatePlayerData(row->card_id) : nullptr;
  if (row == nullptr || unit == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (m_icon != nullptr) {
    m_icon->Setup(std::make_shared<cIconKeysDataUniqueWeapon>(std::make_shared<UniqueWeaponData>(*row, true)));
  }
  if (m_ownerText != nullptr) {
    m_ownerText->SetText(cMessageExpand::GetMessage(eMessage::UNIQUE_WEAPON_OWNER, {unit->Name()}).message());
  }
  if (m_nameText != nullptr) {
    std::string name = row->name;
    // Level 1 is the weapon as created, so the suffix counts the levels above it: level 3 is shown
    // with 2.
    if (row->level > 1) {
      name += cMessageExpand::GetMessage(eMessage::UNIQUE_WEAPON_REINFORCE_LEVEL_FORMAT, {row->level - 1}).message();
    }
    m_nameText->SetText(name);
  }
}

void UniqueWeaponNameView::ShowIconText(bool set, eRightTopText type) {
  if (m_icon == nullptr) return;
  if (auto* view = dynamic_cast<UniqueWeaponIcon*>(m_icon->GetIcon().get())) view->UpdateIconText(set, type);
}
