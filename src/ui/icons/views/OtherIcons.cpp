/*
 * Fills the icon views for non-player units, enemies, items and unique weapons from a key object,
 * and handles the enemy icon's button and click. The inherited Setup stores the key in Data and
 * then calls DoSetup, which casts the key where kind-specific fields are needed and lets SetupBase
 * draw the images before the face or effect is adjusted. The Id methods read Data back, so they
 * give 0 until a key of the matching kind has been set. Item marks and counts belong after setup,
 * because an item's DoSetup clears the face status.
 */
#include "ui/icons/views/OtherIcons.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/icons/IconNeighbourHooks.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/icons/data/cIconKeysDataNpc.h"
#include "ui/icons/data/cIconKeysDataUniqueWeapon.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageHelp.h"
#include "ui/pages/WindowPageManager.h"

namespace {
// Compares with the current state first, so SetActive is called only on a real change.
void Show(engine::GameObject* obj, bool show) {
  if (obj != nullptr && obj->activeSelf() != show) obj->SetActive(show);
}
}  // namespace

int NpcIcon::Id() const {
  const auto* key = dynamic_cast<const cIconKeysDataNpc*>(Data.get());
  return key != nullptr ? key->NpcId : 0;
}

void NpcIcon::DoSetup(const std::shared_ptr<cIconKeysData>& iconData) {
  const auto* key = dynamic_cast<const cIconKeysDataNpc*>(iconData.get());
  // A key of another kind leaves the old images in place, while Id already gives 0 because Setup
  // stored the new key before this ran.
  if (key == nullptr) return;
  SetupBase(*key);
  if (m_face == nullptr) return;
  m_face->SetJob(key->GetJobIconPath(), true);
  m_face->SetAttr(key->GetAttributePath(), true);
}

void NpcIcon::ShowFooterStatus(const std::vector<eNpcIconFaceType>& types) {
  if (m_face == nullptr) return;
  for (const eNpcIconFaceType type : types) {
    if (type != eNpcIconFaceType::StoryRewardCounter) continue;
    // The count is looked up by Id, so Data must hold a non-player key by now; a count of 0 passes
    // false and hides the counter.
    const std::int64_t count = UiNeighbourServices::NpcStoryRewardCount()(Id());
    m_face->ShowStatus(type, count > 0, std::optional<std::int64_t>(count), std::nullopt);
  }
}

int EnemyIcon::Id() const {
  const auto* key = dynamic_cast<const cIconKeysDataEnemy*>(Data.get());
  return key != nullptr ? key->Id : 0;
}

void EnemyIcon::DoSetup(const std::shared_ptr<cIconKeysData>& iconData) {
  if (const auto* key = dynamic_cast<const cIconKeysDataEnemy*>(iconData.get())) SetupBase(*key);
}

void EnemyIcon::SetHelpWindowId(int id) {
  m_helpWindowId = id;
  if (m_selectButton != nullptr) Show(m_selectButton->gameObject(), id > 0);
  Show(m_helpObject.get(), id > 0);
}

void EnemyIcon::OnSelectButton() {
  if (m_helpWindowId <= 0) return;
  IconNeighbourHooks::SuspendBattle()();
  // The id is copied so that the callback does not touch this icon, which may be gone or hold
  // another id when the window arrives.
  const int helpId = m_helpWindowId;
  WindowPageManager::CreateWindowAsync<WindowPageHelp>(
      WindowPageHelp::PrefabPath,
      [helpId](engine::Ref<WindowPageHelp> page) {
        if (page == nullptr) return;
        page->Setup("");
        page->SetHelpWindowId(helpId);
        // The page is put on unscaled time so that it keeps moving while the game's time scale is
        // zero.
        page->SetCarouselIgnoreTimeScale(true);
        page->AddFinishCloseFunction([] { IconNeighbourHooks::ResumeBattle()(); });
        page->SetPlayableTimeUpdateModeInUnscaledGameTime();
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void EnemyIcon::OnClick() {
  if (ClickAction) ClickAction(engine::Ref<EnemyIcon>(this));
}

void ItemIcon::DoSetup(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData == nullptr) return;
  SetupBase(*iconData);
  // This must follow SetupBase, which hands the key's effect path to the same icon.
  if (m_icon != nullptr) m_icon->ShowEffect(false);
  if (m_face != nullptr) m_face->ClearStatus();
}

void ItemIcon::RegistFadeObject(cTimelineIconPartsFadeController* controller) {
  if (controller != nullptr && m_face != nullptr) controller->Regist(engine::Ref<IconFadeBase>(m_face.get()));
}

void ItemIcon::SetItemMark(eItemIconFaceType info) {
  if (m_face != nullptr) m_face->ShowStatus(info, true, std::string());
}

void ItemIcon::SetItemCount(eItemIconFaceType type, eItemCountFormat format, std::int64_t leftNum, std::int64_t rightNum) {
  if (m_face == nullptr) return;
  // With 3 and 10, the two pair formats write "3/10", while Count writes "3" and ignores rightNum.
  const bool pair = format == eItemCountFormat::CountFour || format == eItemCountFormat::CountNeed;
  m_face->ShowStatus(type, true, pair ? std::to_string(leftNum) + "/" + std::to_string(rightNum) : std::to_string(leftNum));
}

void UniqueWeaponIcon::DoSetup(const std::shared_ptr<cIconKeysData>& iconData) {
  if (iconData == nullptr) return;
  SetupBase(*iconData);
  if (m_icon != nullptr && iconData->EffectPath().empty()) m_icon->ShowEffect(false);
}

void UniqueWeaponIcon::UpdateIconText(bool set, eRightTopText textType) {
  if (const auto rightTop = IconRightTop()) rightTop->ShowStatus(textType, set, std::string());
}
