/*
 * Fills a unit header, and a dialog that wraps it, from a PlayerData or from an inventory id. The
 * id overloads control visibility, look the unit up through OwnedUnit and hand it to the pointer
 * overloads, which write to whichever elements are set. The dialog passes the same unit on to its
 * nested header before filling its own texts.
 */
#include "unit/status/cUnitStatusView.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/utils/cDisplayUtl.h"

namespace {

// Goes from the user data to the owned unit and builds a PlayerData from it; null when either the
// user data or the unit is not there.
std::shared_ptr<PlayerData> OwnedUnit(int invId) {
  const auto& user = UserData::Instance();
  const auto basis = user != nullptr ? user->GetPossUnitFromInvId(invId) : nullptr;
  return basis != nullptr ? GameDataBuilders::CreatePlayerData(basis.get(), false) : nullptr;
}

void Show(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}

}  // namespace

// A null unit returns before anything is written, so the elements keep their earlier content.
void cUnitStatusView::Setup(const PlayerData* unit) {
  if (unit == nullptr) return;
  if (m_rarity) {
    cImageUtl::LoadStockOfImageSprite(
        m_rarity, engine::text::Format("ImgData/Rarity_Logo/Rarity_Logo_{0}.png", unit->RarityData().idName), nullptr,
        false);
  }
  if (m_attributeIcon) {
    const AttributeData* attribute = unit->Attribute();
    // Attribute id 0 counts as no attribute: the icon is hidden and no sprite is requested for it.
    const bool shown = attribute != nullptr && attribute->Id() != 0;
    m_attributeIcon->gameObject()->SetActive(shown);
    if (shown) {
      cImageUtl::LoadStockOfImageSprite(
          m_attributeIcon, engine::text::Format("Icon/Icon_Type/Icon_Type_{0}.png", attribute->Id()), nullptr, false);
    }
  }
  if (m_classIcon) {
    const bool shown = unit->ClassId() != 0;
    m_classIcon->gameObject()->SetActive(shown);
    if (shown) {
      cImageUtl::LoadStockOfImageSprite(
          m_classIcon, engine::text::Format("Icon/Icon_Job/Icon_Job_{0:D3}.png", unit->ClassId()), nullptr, false);
    }
  }
  // The rate is a percentage, so 45 gives an x scale of 0.45 while y and z stay at 1.
  if (m_expBar) m_expBar->SetLocalScale({unit->GetNowExpRate() / 100.f, 1.f, 1.f});
  if (m_unitName) m_unitName->SetText(unit->Nickname().empty() ? unit->Name() : unit->FullName());
  if (m_className) m_className->SetText(unit->JobName().empty() ? std::string(kNoClassName) : unit->JobName());
  if (m_level) m_level->SetText(std::to_string(unit->Level()));
  // At the maximum level the next-level text and its title give way to the max text. Below it, the
  // reverse applies.
  const bool atMax = unit->Level() == unit->MaxLevel();
  Show(m_nextLevel, !atMax);
  if (m_maxText) m_maxText->SetActive(atMax);
  if (m_nextLevel && !atMax) m_nextLevel->SetText(unit->NextLevelExpText());
  if (m_maxLevel) m_maxLevel->SetText(std::to_string(unit->MaxLevel()));
  Show(m_nextLevelTitle, !atMax);
  if (m_unitParamsView) m_unitParamsView->Setup(unit);
}

// The object's visibility follows the id, and -1 hides it without a lookup. The local shared
// pointer keeps the built unit alive while the other overload reads it.
void cUnitStatusView::Setup(int unitIndex) {
  if (gameObject() == nullptr) return;
  gameObject()->SetActive(unitIndex != -1);
  if (unitIndex == -1) return;
  const auto unit = OwnedUnit(unitIndex);
  Setup(unit.get());
}

void cUnitStatusView::OnCloned(const engine::CloneMap& map) {
  // The loop goes over pointers to the members, so the mapped reference is written back into each
  // field. A text reference added to the class needs an entry here.
  for (auto* text : {&m_unitName, &m_className, &m_level, &m_nextLevel, &m_maxLevel, &m_nextLevelTitle}) *text = map(*text);
  m_attributeIcon = map(m_attributeIcon);
  m_rarity = map(m_rarity);
  m_classIcon = map(m_classIcon);
  m_expBar = map(m_expBar);
  m_unitParamsView = map(m_unitParamsView);
  m_maxText = map(m_maxText);
}

void cUnitStatusDialog::Setup(PlayerData* unit) {
  if (unit == nullptr) return;
  if (m_unitStatusView) m_unitStatusView->Setup(unit);
  if (m_tribeAbilityName) m_tribeAbilityName->SetText(m_tribeTextPrefix + unit->TribeAbilityName());
  if (m_tribeText) m_tribeText->SetText(unit->TribeAbilityDesc());
  if (m_classText) m_classText->SetText(unit->JobText());
}

void cUnitStatusDialog::Setup(int unitIndex) {
  if (gameObject() == nullptr) return;
  gameObject()->SetActive(unitIndex != -1);
  if (unitIndex == -1) return;
  const auto unit = OwnedUnit(unitIndex);
  Setup(unit.get());
}

void cUnitStatusDialog::OnCloned(const engine::CloneMap& map) {
  m_unitStatusView = map(m_unitStatusView);
  m_tribeAbilityName = map(m_tribeAbilityName);
  m_tribeText = map(m_tribeText);
  m_classText = map(m_classText);
}
