/*
 * Fills one quest-list row from a cQuestContentData node and reports clicks on it. Setup stores
 * the node, then writes the name, stars, badge, level, cost, highlight and key character. The cost
 * step is virtual: consumption rows add an item icon to it, and dungeon rows add a sub-skill on
 * top of that. Cloning a row remaps its references and drops the source row's node and click
 * action. A click hands the stored node to OnQuestStartAction, which is assigned from outside.
 */
#include "quest/state/cQuestContent.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/talents/AbilityDataBase.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/utils/cDisplayUtl.h"
#include "masterdata/event/EveryonesKillEventDataBase.h"
#include "masterdata/event/training/cSubSkillPrizeTable.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (label != nullptr) label->SetText(std::move(text));
}

void Show(const engine::Ref<engine::Text>& label, bool on) {
  if (label != nullptr) label->gameObject()->SetActive(on);
}

}  // namespace

// Called on every Setup but adds the listener once per row, since a second one would run
// OnContentButton twice per click. With no button assigned the flag stays false, so a later Setup
// tries again.
void cQuestContent::BindButton() {
  if (m_buttonBound || m_button == nullptr) return;
  m_buttonBound = true;
  engine::Ref<cQuestContent> self(this);
  m_button->onClick().AddListener([self] {
    if (self != nullptr) self->OnContentButton();
  });
}

void cQuestContent::OnCloned(const engine::CloneMap& map) {
  m_name = map(m_name);
  for (auto& star : m_starts) star = map(star);
  m_clearStatus = map(m_clearStatus);
  m_stamina = map(m_stamina);
  m_battleMember = map(m_battleMember);
  m_questCharaName = map(m_questCharaName);
  for (auto& obj : m_select) obj = map(obj);
  for (auto& obj : m_unSelect) obj = map(obj);
  m_recommendLevelText = map(m_recommendLevelText);
  m_button = map(m_button);
  // A true flag copied from the source row would make BindButton return early, and this row would
  // never get a listener that refers to itself.
  m_buttonBound = false;
  // A copy is a new row: it shows no node until it is set up.
  m_data = nullptr;
  OnQuestStartAction = nullptr;
}

void cQuestContentConsumption::OnCloned(const engine::CloneMap& map) {
  cQuestContent::OnCloned(map);
  m_keyImage = map(m_keyImage);
  // Forgets the source row's path; otherwise a copy whose first item matches it would skip the
  // load in SetupChallengeCost.
  m_itemImagePath.clear();
}

void cQuestContentDungeon::OnCloned(const engine::CloneMap& map) {
  cQuestContentConsumption::OnCloned(map);
  m_uniqueSubSkillText = map(m_uniqueSubSkillText);
  m_prizeSubSkillGetImage = map(m_prizeSubSkillGetImage);
  m_featuredSubSkillText = map(m_featuredSubSkillText);
}

void cQuestContentEveryonesKillEvent::OnCloned(const engine::CloneMap& map) {
  cQuestContent::OnCloned(map);
  m_enemyCountText = map(m_enemyCountText);
}

// Null detaches the row from its node but leaves the visuals as they were; a click then reports
// null.
bool cQuestContent::Setup(const std::shared_ptr<cQuestContentData>& data) {
  BindButton();
  m_data = data;
  if (m_data == nullptr) return false;
  const QuestData& quest = m_data->Data;
  const int rank = quest.Rank();
  // Quest names come from master data, which may carry markup of its own.
  SetLabel(m_name, quest.Name());
  // Star i needs rank i + 1: with rank 2, stars 0 and 1 show as complete and star 2, which needs
  // 3, does not.
  for (size_t i = 0; i < m_starts.size(); ++i) {
    if (m_starts[i] != nullptr) m_starts[i]->SetComplete(rank >= static_cast<int>(i) + 1);
  }
  if (m_clearStatus != nullptr) {
    // Clear and complete exclude each other. A cleared quest of rank 3 shows complete if its
    // category can be skipped and clear if it cannot; at rank 2 it shows clear either way.
    const bool canSkip = quest.CanSkipQuestCategory();
    const bool isNew = !quest.IsPlayed();
    const bool isClear = quest.IsClear() && (rank <= 2 || !canSkip);
    const bool isComplete = quest.IsClear() && rank > 2 && canSkip;
    m_clearStatus->Setup(isNew, isClear, isComplete);
  }
  if (m_recommendLevelText != nullptr) m_recommendLevelText->SetText(std::to_string(quest.RecommendLevel()));
  SetupChallengeCost(quest);
  UpdateSelect();
  KeyCharaSetting();
  return false;
}

void cQuestContent::SetupChallengeCost(const QuestData& questData) { SetLabel(m_stamina, std::to_string(questData.mana())); }

void cQuestContent::UpdateSelect() {
  const bool selected = m_data != nullptr && m_data->Selected;
  for (const auto& obj : m_select)
    if (obj != nullptr) obj->SetActive(selected);
  for (const auto& obj : m_unSelect)
    if (obj != nullptr) obj->SetActive(!selected);
}

// The flag lives in the node, not the row, so a row set up later with the same node shows the
// highlight again.
void cQuestContent::SetSelected(bool isSelected) {
  if (m_data != nullptr) m_data->Selected = isSelected;
  UpdateSelect();
}

std::optional<std::string> cQuestContent::MissingKeyCharaText(int keyChara) {
  if (keyChara == 0) return std::nullopt;
  // Ownership is judged by the unit's card id, so one owned unit of that card is enough. The
  // search builds a unit for each inventory id until one matches.
  for (int invId : UserData::Instance()->GetAllPossUnitInvIds()) {
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit != nullptr && unit->Id() == keyChara) return std::nullopt;
  }
  std::shared_ptr<const cUnitCard> card = GameDataFactory::Instance()->GetUnitCard(keyChara, eBattleObjectType::Player);
  if (card == nullptr) {
    // The requirement still shows; only the name is unknown.
    engine::Debug::LogWarning("quest: no unit card " + std::to_string(keyChara) + " for the quest's key character");
  }
  const std::string name = card != nullptr ? card->charaName : std::string();
  return cMessageExpand::GetMessage(eMessage::COMMON_CONDITIONS_TEXT, {name}).message();
}

void cQuestContent::KeyCharaSetting() {
  if (m_battleMember == nullptr) return;
  // Hidden first, so that a met requirement or a missing node leaves no notice from the previous
  // quest.
  m_battleMember->SetActive(false);
  if (m_data == nullptr) return;
  std::optional<std::string> text = MissingKeyCharaText(m_data->Data.LimitMemberId());
  if (!text) return;
  m_battleMember->SetActive(true);
  SetLabel(m_questCharaName, *text);
}

void cQuestContent::OnContentButton() {
  if (OnQuestStartAction) OnQuestStartAction(m_data);
}

void cQuestContentConsumption::SetupChallengeCost(const QuestData& questData) {
  cQuestContent::SetupChallengeCost(questData);
  const auto item = questData.ConsumptionItem();
  const std::string path = item ? cWalletManager::GetPointIconPath(item->first, item->second) : std::string();
  if (path == m_itemImagePath) return;
  // A recycled row reloads the icon only when the item changes.
  if (m_keyImage != nullptr) cImageUtl::LoadStockOfImageSprite(m_keyImage, path, nullptr, false);
  m_itemImagePath = path;
}

void cQuestContentDungeon::SetupChallengeCost(const QuestData& questData) {
  cQuestContentConsumption::SetupChallengeCost(questData);
  std::shared_ptr<const cSubSkillPrizeTable> table = questData.GetSubSkillPrizeTable(true);
  // Both labels are hidden before the lookups, so the early returns below cannot leave the
  // previous quest's sub-skill name on a reused row.
  Show(m_uniqueSubSkillText, false);
  Show(m_featuredSubSkillText, false);
  if (table == nullptr) return;
  const AbilityDataBase& abilities = *AbilityDataBase::Instance();
  // A unique prize comes first; the featured one is tried only if there is no unique prize or its
  // ability has no data.
  if (const cSubSkillPrizeData* unique = table->FindUniqueSubSkillPrize()) {
    if (const cAttachAbilityData* ability = abilities.GetAttachAbilityData(unique->subSkillId)) {
      SetLabel(m_uniqueSubSkillText, ability->name);
      Show(m_uniqueSubSkillText, true);
      if (m_prizeSubSkillGetImage != nullptr)
        m_prizeSubSkillGetImage->SetActive(questData.GetAcquiredSubSkillCount(unique->subSkillId) > 0);
      return;
    }
  }
  if (const cSubSkillPrizeData* featured = table->FindFeaturedSubSkillPrize()) {
    if (const cAttachAbilityData* ability = abilities.GetAttachAbilityData(featured->subSkillId)) {
      SetLabel(m_featuredSubSkillText, ability->name);
      Show(m_featuredSubSkillText, true);
    }
  }
}

bool cQuestContentEveryonesKillEvent::Setup(const std::shared_ptr<cQuestContentData>& data) {
  if (m_enemyCountText != nullptr && data != nullptr) {
    const int count = EveryonesKillEventDataBase::Instance()->GetMaxTargetInEventQuest(data->Data.Id());
    // The format is read from the label once, because SetText overwrites it. A label "x{0}" with
    // count 5 becomes "x5", and reading that back for the next quest would find no placeholder.
    if (m_enemyCountTextFormat.empty()) m_enemyCountTextFormat = m_enemyCountText->text();
    m_enemyCountText->SetText(engine::text::TryFormat(m_enemyCountTextFormat, count).value_or(m_enemyCountTextFormat));
  }
  return cQuestContent::Setup(data);
}
