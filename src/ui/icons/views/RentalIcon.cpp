/*
 * Extends the unit view for rentals, draws story marks for a unit, and switches a slot between a
 * unit and its empty image. The SetData overrides let the base version draw first and then add
 * their own labels, leaving these untouched when the key or its unit is null. Awakening counts and
 * ranks exist only for PlayerData units, and other kinds count as 0. A slot keeps its key after
 * Setup so that OpenDetail can later pass on the unit's id.
 */
#include "ui/icons/views/RentalIcon.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Markup.h"
#include "ui/icons/IconNeighbourHooks.h"
#include "ui/pages/UiNeighbourServices.h"

namespace {

// A null unit also gives 0, since dynamic_cast of a null pointer yields null.
int AwakeCount(const CharacterDataBase* unit) {
  const auto* player = dynamic_cast<const PlayerData*>(unit);
  return player != nullptr ? static_cast<int>(player->GetAwakeAbility().size()) : 0;
}

void ShowCount(const engine::Ref<engine::Text>& label, int count) {
  if (label == nullptr) return;
  // A count of 0 hides the whole label, whose old text stays in it until the next count above 0.
  label->gameObject()->SetActive(count != 0);
  if (count != 0) label->SetText(std::to_string(count));
}

void Show(engine::Component* c, bool show) {
  if (c != nullptr && c->gameObject()->activeSelf() != show) c->gameObject()->SetActive(show);
}

}  // namespace

void RentalIcon::SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) {
  UnitIcon::SetData(unitData);
  if (unitData == nullptr || unitData->UnitData == nullptr) return;
  ShowCount(m_awakeningNum, AwakeCount(unitData->UnitData.get()));
  if (m_skillName != nullptr) m_skillName->SetText(IconNeighbourHooks::UnitSkillName()(*unitData->UnitData));
}

void RentalIcon::SetFriendInfo(const std::string& friendName, int friendRank) {
  if (m_friendNameText != nullptr) m_friendNameText->SetText(engine::text::EscapeMarkup(friendName));
  if (m_friendPlayerRankText != nullptr) m_friendPlayerRankText->SetText(std::to_string(friendRank));
}

void RentalIcon::SetFriendFollowImage(bool IsMutuallyFollowing, bool IsFollwedByMe) {
  Show(m_mutuallyFollowImage.get(), IsMutuallyFollowing);
  // The mutual mark wins: when both flags are true, only that one shows.
  Show(m_follwedByMeImage.get(), IsFollwedByMe && !IsMutuallyFollowing);
}

void NovelUnitIcon::SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) {
  UnitIconBase::SetData(unitData);
  if (unitData == nullptr || unitData->UnitData == nullptr) return;
  const auto* player = dynamic_cast<const PlayerData*>(unitData->UnitData.get());
  const int rank = player != nullptr ? player->Rank() : 0;
  const auto& growth = UnitCommonDataManager::Instance();
  const std::vector<int> open = growth != nullptr ? growth->GetOpenInteractIndices(rank) : std::vector<int>{};
  const auto isOpen = [&](int story) { return std::find(open.begin(), open.end(), story) != open.end(); };
  // Story numbers start at 1 but list positions at 0, so open stories 1 and 3 give true, false,
  // true.
  DrawStoryContent(false, {isOpen(1), isOpen(2), isOpen(3)});
}

void NovelUnitIcon::DrawStoryContent(bool attention, const std::vector<bool>& storyStates) {
  if (m_face != nullptr) m_face->Setup(attention, storyStates);
}

void UnitSlotIcon::Setup(std::shared_ptr<cIconKeysDataUnit> unitIconKyeData) {
  // Taken before the key is moved into the member below, after which the parameter is null.
  const bool has = unitIconKyeData != nullptr;
  Show(m_empty.get(), !has);
  Show(m_icon.get(), has);
  if (m_awakeningNum != nullptr) Show(m_awakeningNum.get(), has);
  m_unitKeyData = std::move(unitIconKyeData);
  if (!has) return;
  if (m_icon != nullptr) {
    m_icon->Setup(m_unitKeyData);
    m_icon->ShowFooterStatus(eUnitIconFaceType::Level);
  }
  // Runs after the label was switched on above, and hides it again when the count is 0.
  ShowCount(m_awakeningNum, AwakeCount(m_unitKeyData->UnitData.get()));
}

void UnitSlotIcon::OpenDetail() {
  if (m_unitKeyData == nullptr || m_unitKeyData->UnitData == nullptr) return;
  UiNeighbourServices::OpenUnitDetail()(m_unitKeyData->UnitData->Id(), m_unitKeyData->IsBomUnitIcon());
}
