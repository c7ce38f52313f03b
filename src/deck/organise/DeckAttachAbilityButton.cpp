/*
 * Switches a button between three exclusive looks, attached, empty and locked, by turning one root
 * on and the other two off. A click hands the button itself to the listener, in the locked look
 * too, so the listener has to look at the lock state.
 */
#include "deck/organise/DeckAttachAbilityButton.h"

#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

void DeckAttachAbilityButton::Setup(int abilityId) {
  m_abilityId = abilityId;
  m_locked = false;
  Show(m_abilityRoot, abilityId != 0);
  Show(m_emptyRoot, abilityId == 0);
  Show(m_lockedRoot, false);
  if (abilityId == 0) return;
  const cAttachAbilityData* record = AbilityDataBase::Instance()->GetAttachAbilityData(abilityId);
  if (m_text != nullptr) m_text->SetText(record != nullptr ? record->name : std::string());
  // The last rarity outlives empty and locked looks: rarity 1, then empty, then rarity 1 again
  // loads one frame. An id without a record blanks the name and leaves the frame alone.
  if (m_abilityFrameImage == nullptr || record == nullptr || record->rarity == m_lastRarity) return;
  m_lastRarity = record->rarity;
  const auto& rarities = GameDataFactory::Instance()->GearRarityTable;
  if (rarities == nullptr) return;
  ++m_frameLoads;
  cImageUtl::LoadStockOfImageSprite(m_abilityFrameImage, (*rarities)[m_lastRarity].GetDeckSubSkillBackPath(), nullptr,
                                    false);
}

// The id from an earlier Setup is kept, so callers should test IsLocked before relying on
// AbilityId.
void DeckAttachAbilityButton::SetupLocked() {
  m_locked = true;
  Show(m_abilityRoot, false);
  Show(m_emptyRoot, false);
  Show(m_lockedRoot, true);
}

void DeckAttachAbilityButton::OnClick() {
  if (OnClickAction) OnClickAction(engine::Ref<DeckAttachAbilityButton>(this));
}
