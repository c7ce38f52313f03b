/*
 * Keeps a HUD panel in step with one selected unit until that unit is cancelled, lost or warping,
 * or the panel is destroyed. Selecting registers a lost call on the unit, resets the view flags
 * and fills the panel; ActUpdate then refreshes the texts and hides the panel once no unit is
 * held. Deselection ends in ClearSelectPlayer, which reports it and drops move points and target
 * pointers but leaves the panel visible until the next ActUpdate. While a token is enchanted onto
 * the unit, UpdatePlayer can draw that token's status instead.
 */
#include "battle/hud/info/PlayerInfoZone.h"

#include <algorithm>
#include <utility>

#include "account/battle/TokenData.h"
#include "battle/hud/info/HudSelectRule.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/standins/DefenceLayerStandIns.h"
#include "battle/units/tokens/Token.h"
#include "battle/units/tokens/TokenManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetNumber(const engine::Ref<engine::Text>& label, int value) { SetText(label, std::to_string(value)); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Turns a percentage into a fill share, so 45 becomes 0.45.
void SetFill(const engine::Ref<engine::Image>& image, int percent) {
  if (image) image->SetFillAmount(static_cast<float>(percent) / 100.f);
}

// A selected Player can itself carry token data of the Enchant category; UpdatePlayer then shows
// its block count and move speed as 0.
bool IsEnchantTokenData(const BattleObject& object) {
  const auto token = std::dynamic_pointer_cast<TokenData>(object.Data);
  return token != nullptr && token->TokenType() == eTokenCategory::Enchant;
}

}  // namespace

std::string PlayerInfoZone::GetTargetNumText(int targetNum) { return targetNum == -1 ? "ALL" : std::to_string(targetNum); }

void PlayerInfoZone::Setup(SelectAction selectPlayerAction) {
  m_SelectPlayerAction = std::move(selectPlayerAction);
  SetZoneActive(false);
}

void PlayerInfoZone::SelectPlayer(Player* player) {
  if (player != nullptr && HudSelectRule::CanSelect()) SetSelectPlayer(player);
}

void PlayerInfoZone::SetSelectPlayer(Player* player) {
  // Selecting the held unit again changes nothing, so the callback is not repeated and an open
  // token view stays open.
  if (player == nullptr || player == m_SelectPlayer.get()) return;
  SetZoneActive(true);
  // The old unit is released before the new one is stored, so a switch between two units reports
  // false and then true.
  CancelSelectPlayer();
  m_SelectPlayer = engine::Ref<Player>(player);
  if (m_SelectPlayerAction) m_SelectPlayerAction(true);
  // The id is kept so that CancelSelectPlayer can take the call back; the lambda captures this and
  // must not outlive the panel.
  m_lostCallId = player->AddLostCall([this](Character&) { ClearSelectPlayer(); });
  SetupIcon(*player);
  // A unit with BomData uses the left skill box; other units use the right one, with the base
  // right and left zone objects shown. UpdateSkillText picks its box by this flag, so the flag is
  // set before that call.
  m_isDrawLeftSkillInfo = std::dynamic_pointer_cast<BomData>(player->Data) != nullptr;
  SetShown(m_BaseRightObject, !m_isDrawLeftSkillInfo);
  SetShown(m_LeftZoneObject, !m_isDrawLeftSkillInfo);
  if (mLeftSkillInfo) mLeftSkillInfo->gameObject()->SetActive(m_isDrawLeftSkillInfo);
  if (mRightSkillInfo) mRightSkillInfo->gameObject()->SetActive(!m_isDrawLeftSkillInfo);
  // Forgetting the last token makes UpdatePlayer load the switch button for a token that is
  // already enchanted. With both view flags false it sees no view change, which is why SetupIcon
  // is called separately above.
  m_EnchantToken = nullptr;
  m_StatusViewToken = false;
  m_OldStatusViewToken = false;
  UpdateSkillText();
  UpdatePlayer();
  transform()->SetAsFirstSibling();
}

void PlayerInfoZone::ActUpdate() {
  // A warping unit loses its selection here, and the check below then hides the panel in the same
  // update.
  if (m_SelectPlayer != nullptr && m_SelectPlayer->IsWarping()) CancelSelectPlayer();
  if (m_SelectPlayer == nullptr) {
    SetZoneActive(false);
    return;
  }
  UpdateSkillText();
  UpdatePlayer();
}

void PlayerInfoZone::CancelSelectPlayer() {
  if (m_SelectPlayer != nullptr && m_lostCallId >= 0) m_SelectPlayer->RemoveLostCall(m_lostCallId);
  ClearSelectPlayer();
}

// Also runs as the lost call itself, so it forgets the id without removing the call. Without a
// held unit it returns early, and a repeated cancel reports nothing.
void PlayerInfoZone::ClearSelectPlayer() {
  const bool hadUnit = m_SelectPlayer != nullptr;
  m_lostCallId = -1;
  m_SelectPlayer = nullptr;
  if (!hadUnit) return;
  if (m_SelectPlayerAction) m_SelectPlayerAction(false);
  CharacterMovement::DropoffMovePoint();
  PlayerManager::Instance()->ClearTargetPointer();
  EnemyManager::Instance()->ClearTargetPointer();
  TokenManager::Instance()->ClearTargetPointer();
}

// Takes the lost call off the unit, which may live on after the panel.
void PlayerInfoZone::OnDestroy() { CancelSelectPlayer(); }

void PlayerInfoZone::UpdateSkillText() {
  const engine::Ref<SkillInfo> box = GetTargetSkillInfo();
  if (!box || m_SelectPlayer == nullptr) return;
  const Player& unit = *m_SelectPlayer;
  const Skill* skill = nullptr;
  switch (unit.GetSkillStatus()) {
    case Player::SkillStatus::NoHaveSkill: break;
    case Player::SkillStatus::ActiveSkill: skill = unit.GetSkill().get(); break;
    case Player::SkillStatus::ActiveSpecialSkill:
      skill = unit.GetSpecialSkill().get();
      // While the special skill is still charging, the normal skill is described instead, provided
      // the unit has one.
      if (unit.GetSkill() != nullptr && skill != nullptr && skill->GetStatus() == Skill::Status::Charge) {
        skill = unit.GetSkill().get();
      }
      break;
  }
  const int rarity = unit.Data != nullptr ? unit.Data->Rarity() : 0;
  box->SetSkillNameText(skill != nullptr ? skill->GetName() : "");
  box->SetSkillText(skill != nullptr ? skill->GetText(rarity) : "");
}

// Dereferences m_SelectPlayer without a check, so a unit must be selected; UpdatePlayer tests this
// first.
BattleObject* PlayerInfoZone::EnchantedToken() const {
  const auto& link = m_SelectPlayer->GetEnchantToken();
  return link != nullptr ? link->Token.get() : nullptr;
}

void PlayerInfoZone::UpdatePlayer() {
  if (m_SelectPlayer == nullptr) return;
  Player& unit = *m_SelectPlayer;
  BattleObject* token = EnchantedToken();
  if (m_ChangeBase) m_ChangeBase->gameObject()->SetActive(token != nullptr);
  // If the token goes away while its status is open, this turns false and the unit's numbers and
  // icon return, although m_StatusViewToken keeps its value.
  const bool tokenView = token != nullptr && m_StatusViewToken;
  const bool viewChanged = tokenView != m_OldStatusViewToken;
  const bool reloadChangeIcons = token != m_EnchantToken.get() || viewChanged;
  m_EnchantToken = engine::Ref<BattleObject>(token);
  SetShown(m_PlayerLifeBarObject, !tokenView);
  SetShown(m_TokenLifeBarObject, tokenView);

  BattleObject& shown = tokenView ? *token : static_cast<BattleObject&>(unit);
  SetText(m_NameText, shown.Name());
  SetNumber(m_LevelNumber, shown.Data != nullptr ? shown.Data->Level() : 0);
  SetNumber(m_LifeNumber, shown.Life());
  SetNumber(m_PowerNumber, shown.Power());
  SetNumber(m_DefenseNumber, shown.Defense());
  SetNumber(m_MagicResistNumber, shown.MagicDefense());
  if (tokenView) {
    const auto* asToken = dynamic_cast<const Token*>(token);
    SetText(m_AttackTargetNumber, GetTargetNumText(asToken != nullptr ? asToken->TargetNum() : 0));
    // A negative attack range is displayed as 0.
    SetNumber(m_RangeNumber, std::max(0, token->AttackRange()));
    SetFill(m_TokenLifeBarImage, token->LifePercent());
    SetText(m_BlockNumber, "0");
    SetText(m_MoveSppedNumber, "0");
  } else {
    const bool enchantAsUnit = IsEnchantTokenData(unit);
    SetText(m_AttackTargetNumber, GetTargetNumText(unit.TargetNum()));
    SetNumber(m_RangeNumber, unit.DrawRange());
    SetFill(m_PlayerLifeBarImage, unit.LifePercent());
    SetText(m_BlockNumber, enchantAsUnit ? "0" : std::to_string(unit.MaxBlockNum()));
    SetText(m_MoveSppedNumber, enchantAsUnit ? "0" : std::to_string(unit.MoveSpeed()));
  }
  // A negative life time means there is no limit to show.
  SetShown(m_TokenTimeLimitObject, shown.LifeTime() >= 0);
  if (shown.LifeTime() >= 0) SetNumber(m_TokenTimeLimitNumber, shown.LifeTimePerFrame());
  if (viewChanged) SetupIcon(shown);
  if (reloadChangeIcons && token != nullptr) LoadChangeIcons(tokenView, *token);
  m_OldStatusViewToken = tokenView;
}

void PlayerInfoZone::SetupIcon(BattleObject& shown) {
  if (!m_Icon || shown.Data == nullptr) return;
  m_Icon->SetData(std::make_shared<cIconKeysDataUnit>(eIconType::Player, shown.Data, shown.EntryId));
  const bool isBom = std::dynamic_pointer_cast<BomData>(shown.Data) != nullptr;
  m_Icon->ShowFooterStatus(isBom ? eUnitIconFaceType::Stock : eUnitIconFaceType::Cost);
}

void PlayerInfoZone::LoadChangeIcons(bool tokenView, BattleObject& token) {
  // The switch button shows the other object: the token from the unit's status, the unit from the token's.
  BattleObject& other = tokenView ? static_cast<BattleObject&>(*m_SelectPlayer) : token;
  if (other.Data == nullptr) return;
  const cIconKeysDataUnit keys(eIconType::Player, other.Data, other.EntryId);
  if (m_ChangeBase) m_ChangeBase->SetSprite(keys.BackPath());
  if (m_ChangeThumbnail) m_ChangeThumbnail->SetSprite(keys.IconPath());
  if (m_ChangeEffect) m_ChangeEffect->gameObject()->SetActive(tokenView);
  if (m_ChangeFrame) m_ChangeFrame->SetSprite(keys.FramePath());
}

void PlayerInfoZone::SetZoneActive(bool active) {
  if (gameObject()->activeSelf() != active) gameObject()->SetActive(active);
}
