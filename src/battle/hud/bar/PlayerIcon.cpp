/*
 * Fills a deploy-bar icon from a unit's standby entry and keeps it in step with the battle.
 * SetData stores the entry and prepares the token parts; ActUpdate then sets the grey state, cost,
 * counts and footer from it. Start hooks the pointer press, which reaches the owner through
 * m_onPointerDownAction with the icon's id.
 */
#include "battle/hud/bar/PlayerIcon.h"

#include "account/battle/PlayerData.h"
#include "account/units/GameDataFactory.h"
#include "battle/hud/bar/cIconKeysDataPlayer.h"
#include "battle/hud/info/SkillMeter.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/standby/CharacterStandbyData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/data/cUnitIconPaths.h"

namespace {

// An entry without data counts as neither token nor bom, so callers need not test for it first.
bool IsToken(const CharacterStandbyData& entry) {
  return entry.Data() != nullptr && cBattleObjectTypeExpand::IsToken(entry.Data()->ObjectType());
}
bool IsBom(const CharacterStandbyData& entry) {
  return entry.Data() != nullptr && cBattleObjectTypeExpand::IsBom(entry.Data()->ObjectType());
}

}  // namespace

void PlayerIcon::SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) {
  if (m_effectiveObject != nullptr) {
    // The component is found or added before the token parts are set up, since SetupTokenParts
    // adds their object to it.
    m_component = m_effectiveObject->GetComponent<EffectiveComponent>();
    if (m_component == nullptr) m_component = m_effectiveObject->AddComponent<EffectiveComponent>();
  }
  UnitIcon::SetData(unitData);
  ActiveShadowEffect(false);
  const auto player = std::dynamic_pointer_cast<cIconKeysDataPlayer>(unitData);
  // Key data of another kind gets the base icon setup and nothing more.
  if (player == nullptr) return;
  m_invId = player->Id;
  m_standbyData = player->StandbyData;
  // Boms are left out here, although ActUpdate treats them as a branch of the tokens.
  if (m_standbyData != nullptr && IsToken(*m_standbyData) && !IsBom(*m_standbyData)) SetupTokenParts();
  if (m_standbyMeter != nullptr) m_standbyMeter->Setup(false, SkillMeter::MeterType::CountNum);
}

void PlayerIcon::SetupTokenParts() {
  if (m_token == nullptr) {
    if (const auto parts = GetParts(eIconParts::Token)) m_token = parts->GetComponent<cIconPartsToken>();
  }
  // The token parts grey out with the icon.
  if (m_token != nullptr && m_component != nullptr) m_component->Add(m_token->gameObject());
  // Relies on the caller: SetData comes here only after IsToken has found an entry with data, so
  // the pointer is not null.
  const CharacterDataBase* unit = m_standbyData->Data().get();
  const std::string suffix = cIconTypeExpand::GetSuffix(eIconType::Player, unit);
  const AttributeData* attribute = unit->Attribute();
  // Both a missing attribute and an attribute without an effect path end as an empty path.
  const std::string effect = attribute != nullptr ? attribute->GetFaceIconEffectPath().value_or("") : "";
  SetupToken(cUnitIconPaths::AttributeBack(attribute, suffix), "",
             GameDataFactory::Instance()->GetRarity(CharacterType::RarityType::Unknown).GetFramePath(suffix), effect);
}

void PlayerIcon::SetupToken(const std::string& backPath, const std::string& imagePath, const std::string& framePath,
                            const std::string& effectPath) {
  // The part is looked up once and kept, so a call from SetupTokenParts finds it already set.
  if (m_token == nullptr) {
    if (const auto parts = GetParts(eIconParts::Token)) m_token = parts->GetComponent<cIconPartsToken>();
  }
  if (m_token != nullptr) m_token->Setup(backPath, imagePath, framePath, effectPath);
}

void PlayerIcon::ActUpdate() {
  // Nothing is drawn until SetData has supplied both the component and an entry.
  if (m_component == nullptr || m_standbyData == nullptr) return;
  m_component->SetEffective(IsSummonPossible());
  if (m_face != nullptr) m_face->SetRank(m_standbyData->SummonCost(), true);
  using T = eUnitIconFaceType;
  if (IsToken(*m_standbyData)) {
    if (m_token != nullptr) m_token->SetTokenCount(m_standbyData->StockCount());
    // Tokens that are not boms show stock and cost together. A bom shows its stock while either
    // count is above zero, for example stock 0 and standby 1.
    if (!IsBom(*m_standbyData)) {
      ShowFooterStatus(T::Stock2, T::Cost);
    } else if (m_standbyData->StockCount() > 0 || m_standbyData->StandbyCount() > 0) {
      ShowFooterStatus(T::Stock);
    } else {
      // With both counts at zero the footer is emptied; BomIconRecoverView shows its button under
      // the same condition.
      ShowFooterStatus(std::vector<T>{});
    }
  } else {
    ShowFooterStatus(T::Cost);
  }
  if (m_standbyMeter != nullptr) m_standbyMeter->SetSkillCountNumber(m_standbyData->StandbyCount());
}

bool PlayerIcon::IsSummonPossible() const {
  if (m_standbyData == nullptr) return false;
  // The tutorial can make an icon count as ready when its entry is not, so the grey state follows
  // this method and not IsReady alone.
  return m_standbyData->IsReady() || GameTutorialManager::Instance()->IsIconForceReady(*m_standbyData);
}

void PlayerIcon::SetEnableEventTrigger(bool flag) {
  // The group is added on first use. With the flag false, pointer events pass through the icon and
  // its children.
  engine::Ref<engine::CanvasGroup> group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(flag);
}

void PlayerIcon::ActiveShadowEffect(bool active) {
  if (m_shadowEffect != nullptr) m_shadowEffect->gameObject()->SetActive(active);
}

void PlayerIcon::OnPointerDown() {
  if (m_onPointerDownAction) m_onPointerDownAction(m_invId, this);
}

void PlayerIcon::Start() {
  engine::Ref<engine::EventTrigger> trigger = gameObject()->GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = gameObject()->AddComponent<engine::EventTrigger>();
  // The listener holds a Ref and tests it at each press, so a press does nothing once the icon is
  // gone.
  engine::Ref<PlayerIcon> self(this);
  trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
    if (self != nullptr) self->OnPointerDown();
  });
}
