/*
 * Drives the parts of a unit's face icon: footer values, attribute and job marks, rank, and the
 * number at the top. Footer values go through the base class's status handling, after which the
 * footer background is matched to them. The optional images go through IconStatus, which keeps
 * their colours and paths.
 */
#include "ui/icons/parts/cIconFaceUnit.h"

#include "masterdata/messages/cMessageExpand.h"

// The background shows while at least one footer part has its status on; null entries are passed
// over.
void cIconFaceUnit::UpdateFooterBase() {
  if (m_footerBase == nullptr) return;
  bool any = false;
  for (const auto& obj : m_footer) any = any || (obj != nullptr && obj->m_status);
  m_footerBase->SetColor(any ? engine::Color::white() : engine::Color::clear());
}

// Ignores which status changed and rescans the whole footer, since another part may still need the
// background.
void cIconFaceUnit::ActLateShowStatus(eUnitIconFaceType, bool) { UpdateFooterBase(); }

void cIconFaceUnit::ClearStatus() {
  cIconPartsBase<eUnitIconFaceType>::ClearStatus();
  if (m_footerBase != nullptr) m_footerBase->SetColor(engine::Color::clear());
}

// A level of 0 or below turns the part off.
void cIconFaceUnit::SetLevel(int level) {
  ShowStatus(eUnitIconFaceType::Level, level > 0, std::to_string(level),
             UnitIconFaceTypeExtension::GetLabel(eUnitIconFaceType::Level));
}

// An empty path hides the mark even when isShow is true; SetJob has no such check and follows
// isShow alone.
void cIconFaceUnit::SetAttr(const std::string& path, bool isShow) {
  m_attrStatus.Set(m_attrImage, path, isShow && !path.empty());
}

void cIconFaceUnit::SetJob(const std::string& path, bool isShow) { m_jobStatus.Set(m_jobImage, path, isShow); }

// Sets the status and the object directly rather than through ShowStatus. Shown without a value,
// the rank has blank text; when hidden, the old text is left in place.
void cIconFaceUnit::SetRank(std::optional<int> rank, bool isShow) {
  if (m_rank == nullptr) return;
  m_rank->m_status = isShow;
  if (isShow && m_rank->m_text != nullptr) m_rank->m_text->SetText(rank ? std::to_string(*rank) : "");
  SetActive(BaseObject(engine::Ref<IconObjectBase>(m_rank.get())), isShow);
}

void cIconFaceUnit::SetStoryRewardCounterWhite() {
  if (m_storyRewardCounterImage == nullptr) return;
  m_storyRewardCounterImage->SetColor(engine::Color::white());
  // The true argument includes inactive children, so a hidden label is whitened too.
  if (auto label = m_storyRewardCounterImage->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->SetColor(engine::Color::white());
  }
}

// An empty iconPath leaves the image as it was, and a negative num keeps the previous text, so a
// caller can change one without the other.
void cIconFaceUnit::SetTopIconNum(bool isActive, std::int64_t num, const std::string& iconPath) {
  SetActive(m_topIconNumRoot.get(), isActive);
  if (!iconPath.empty()) m_topIconNumStatus.Set(m_topIconNumImage, iconPath, isActive);
  if (num >= 0 && m_topIconNumText != nullptr) m_topIconNumText->SetText(std::to_string(num));
}

void cIconFaceUnit::SetTopIconNumAnimation(bool isAnimation) {
  if (m_topIconNumAnimator == nullptr) return;
  m_topIconNumAnimator->Play(isAnimation ? TOP_ICON_NUM_ANIMATION_IN : TOP_ICON_NUM_ANIMATION_DEFAULT);
}

// Types without a label return from the default branch, before the unset key could be read.
std::string UnitIconFaceTypeExtension::GetLabel(eUnitIconFaceType type) {
  eMessage key;
  switch (type) {
    case eUnitIconFaceType::Level: key = eMessage::SORT_ICON_LABEL_LEVEL; break;
    case eUnitIconFaceType::PictureId: key = eMessage::SORT_ICON_LABEL_ID; break;
    case eUnitIconFaceType::ExSkillLevel: key = eMessage::SORT_ICON_LABEL_EX_SKILL_LEVEL; break;
    case eUnitIconFaceType::AwakingAbilityCount: key = eMessage::SORT_ICON_LABEL_AWAKING_ABILITY_COUNT; break;
    case eUnitIconFaceType::HP: key = eMessage::SORT_ICON_LABEL_HP; break;
    case eUnitIconFaceType::AttackPower: key = eMessage::SORT_ICON_LABEL_ATTACK_POWER; break;
    case eUnitIconFaceType::DefensePower: key = eMessage::SORT_ICON_LABEL_DEFENSE_POWER; break;
    case eUnitIconFaceType::MagicDefensePower: key = eMessage::SORT_ICON_LABEL_MAGIC_DEFENSE_POWER; break;
    case eUnitIconFaceType::BlockCount: key = eMessage::SORT_ICON_LABEL_BLOCK_COUNT; break;
    case eUnitIconFaceType::AttackRange: key = eMessage::SORT_ICON_LABEL_ATTACK_RANGE; break;
    case eUnitIconFaceType::AttackSpeed: key = eMessage::SORT_ICON_LABEL_ATTACK_SPEED; break;
    case eUnitIconFaceType::SortieCost: key = eMessage::SORT_ICON_LABEL_SORTIE_COST; break;
    default: return "";
  }
  return cMessageExpand::GetMessage(key).message();
}
