/*
 * Fills the extra labels and buttons of the specialised list cells and of the cost icon. For the
 * cells, cIconBase::Setup stores the key and shows the view, then calls DoSetup, which reads
 * m_data and casts it to the key type it needs. Labels and buttons are optional: a null reference
 * is skipped.
 */
#include "ui/icons/cells/IconCells.h"

#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/TokenData.h"
#include "account/units/talents/TalentMaker.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageManager.h"

namespace {
// Comparing first avoids a redundant SetActive call, and the null check lets callers pass template
// fields that were left unset.
void SetShown(engine::GameObject* obj, bool show) {
  if (obj != nullptr && obj->activeSelf() != show) obj->SetActive(show);
}
void SetShown(const engine::Ref<engine::Text>& label, bool show) {
  if (label != nullptr) SetShown(label->gameObject(), show);
}
}  // namespace

void EnemyListIcon::DoSetup() {
  const auto* key = dynamic_cast<const cIconKeysDataEnemy*>(m_data.get());
  if (key == nullptr) return;
  // An enemy without data is treated as id 0, which hides the help button.
  SetHelpButton(key->EnemyData != nullptr ? key->EnemyData->HelpWindowId() : 0);
}

void EnemyListIcon::SetHelpButton(int id) {
  m_helpWindowId = id;
  SetShown(m_helpButton.get(), id > 0);
}

void EnemyListIcon::OpenHelpWindow() {
  // The window arrives in a later callback, so the id is copied. Capturing the cell instead would
  // tie the callback to an object that may be gone or showing another enemy by then.
  const int helpId = m_helpWindowId;
  WindowPageManager::CreateWindowAsync<WindowPageHelp>(
      WindowPageHelp::PrefabPath, [helpId](engine::Ref<WindowPageHelp> page) {
        if (page == nullptr) return;
        page->EnableUnloadAssets();
        page->Setup("");
        page->SetHelpWindowId(helpId);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      });
}

void EnemyListIcon::OnHelpButton() {
  // The flag is read before OnIconClick, whose action may change the selection. Help opens only if
  // the enemy was not yet selected, while the click is passed on either way.
  if (m_data != nullptr && !m_data->Selected) OpenHelpWindow();
  OnIconClick();
}

// Sets the text only; whether the label is visible is left to ActiveItemNumText.
void ShopItemIcon::SetupItemNumText(std::int64_t itemNum) {
  if (m_itemNumText != nullptr)
    m_itemNumText->SetText(cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {itemNum}).message());
}

void ShopItemIcon::ActiveItemNumText(bool isActive) { SetShown(m_itemNumText, isActive); }

void BomListIconBase::Init() {
  SetShown(m_bomNameText, false);
  SetShown(m_abilityNameText, false);
  SetShown(m_abilityText, false);
  SetShown(m_abilityLevelText, false);
}

void BomListIconBase::DoSetup() {
  // Everything is hidden first because a cell is reused for other keys: each early return below
  // then leaves no text of the previous key on show.
  Init();
  if (m_data == nullptr) return;
  const std::string name = m_data->IconName();
  if (m_bomNameText != nullptr) m_bomNameText->SetText(name);
  SetShown(m_bomNameText, !name.empty());
  const auto* key = dynamic_cast<const cIconKeysDataUnit*>(m_data.get());
  if (key == nullptr) return;
  const auto bom = GameDataBuilders::CreatePossBomFromInvId(key->Id);
  if (bom == nullptr) return;
  const auto abilities = bom->GetAbilityList();
  const auto maker = ServiceLocator::Find<TalentMaker>();
  // The order of the tests matters, as front() on an empty list is undefined.
  const bool hasAbility = maker != nullptr && !abilities.empty() && abilities.front() != nullptr;
  if (hasAbility) {
    const auto& ability = *abilities.front();
    if (m_abilityNameText != nullptr) {
      m_abilityNameText->SetText(cMessageExpand::GetMessage(eMessage::COMMON_BRACKETS, {maker->Name(ability)}).message());
    }
    if (m_abilityText != nullptr) m_abilityText->SetText(maker->Text(ability, bom.get()));
    if (m_abilityLevelText != nullptr) {
      m_abilityLevelText->SetText(
          cMessageExpand::GetMessage(eMessage::COMMON_SLASH_NUMBER, {bom->AbilityLevel(), bom->MaxAbilityLevel()})
              .message());
    }
  }
  SetShown(m_abilityNameText, hasAbility);
  SetShown(m_abilityText, hasAbility);
  SetShown(m_abilityLevelText, hasAbility);
}

void CostIcon::Setup(std::shared_ptr<cIconKeysData> data, std::int64_t costValue, std::int64_t possValue,
                     cTimelineIconPartsFadeController* partsFadeController) {
  // The view is set up before the numbers, but neither depends on the other, so SetupValueText can
  // be called alone when only the amounts change.
  if (m_iconBase != nullptr) m_iconBase->Setup(std::move(data), partsFadeController, nullptr, true);
  SetupValueText(costValue, possValue);
}

void CostIcon::SetupValueText(std::int64_t costValue, std::int64_t possValue) {
  if (m_costText != nullptr) m_costText->SetText(std::to_string(costValue));
  if (m_possText != nullptr) m_possText->SetText(std::to_string(possValue));
  if (m_shortagePossText != nullptr) m_shortagePossText->SetText(std::to_string(possValue));
  // Both labels carry the held amount and just one is shown. With a cost of 5, holding 4 shows the
  // shortage label and holding 5 shows the normal one.
  SetShown(m_possText, possValue >= costValue);
  SetShown(m_shortagePossText, possValue < costValue);
}

void CostIcon::OnClick() {
  // Goes straight to the key, so neither the cell's select action nor its Selectble check takes
  // part.
  if (m_iconBase != nullptr && m_iconBase->Data() != nullptr) m_iconBase->Data()->OpenSimpleDetailPage(100, nullptr);
}
