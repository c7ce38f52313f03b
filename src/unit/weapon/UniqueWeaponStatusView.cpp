/*
 * Shows one weapon's table row: its name, its ability text and a signed line for each parameter
 * bonus. Setup looks the row up first and switches the whole object off if there is none; widgets
 * that are not bound are skipped.
 */
#include "unit/weapon/UniqueWeaponStatusView.h"

#include <array>

#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/GameObject.h"
#include "foundation/utils/cTextUtl.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"

void UniqueWeaponStatusView::Setup(int id) {
  const cUniqueWeaponData* row = UniqueWeaponDataBase::Instance()->GetData(id);
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // An earlier Setup with an unknown id may have hidden the object, so it is switched on again.
  gameObject()->SetActive(true);
  if (m_nameView != nullptr) m_nameView->Setup(id);
  if (m_abilityText != nullptr) {
    const cAbilityData* ability = AbilityDataBase::Instance()->GetUniqueWeaponAbilityData(row->ability_id);
    // Hiding the text keeps the ability of a previously shown weapon from staying on screen.
    m_abilityText->gameObject()->SetActive(ability != nullptr);
    if (ability != nullptr) m_abilityText->SetText(ability->text);
  }
  const std::array<std::pair<engine::Ref<LabeledView>, int>, 7> lines = {{{m_lifeView, row->life},
                                                                          {m_powerView, row->power},
                                                                          {m_defenseView, row->defense},
                                                                          {m_magicResistView, row->magic_resist},
                                                                          {m_attackRangeView, row->range},
                                                                          {m_attackSpeedView, row->attack_speed},
                                                                          {m_attackIntervalView, row->attack_interval}}};
  for (const auto& [view, bonus] : lines) {
    if (view == nullptr) continue;
    // Only a zero bonus hides its line; a negative one is still shown, with its sign.
    view->gameObject()->SetActive(bonus != 0);
    if (bonus != 0 && view->m_label != nullptr) cTextUtl::SetSignedNumberText(*view->m_label, bonus, 0);
  }
}
