/*
 * Builds and shows the result of a weapon creation from two snapshots of the same unit. Open loads
 * the prefab, fills the page through Setup and only then hands it to the page manager. Setup
 * compares the snapshots, starts an asynchronous load of the unit's figure and registers a
 * start-open function. That function runs PlayVoiceLater, which reads the after snapshot kept in
 * the page.
 */
#include "unit/weapon/UniqueWeaponCreateCompletePopup.h"

#include <utility>

#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "battle/units/characters/CharacterState.h"
#include "engine/ui/Canvas.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> UniqueWeaponCreateCompletePopup::Open(std::shared_ptr<PlayerData> before,
                                                                       std::shared_ptr<PlayerData> after,
                                                                       std::optional<int> sortingOrder) {
  // The callback captures by value because the window is created asynchronously; the shared
  // pointers keep both snapshots alive until then.
  return WindowPageManager::CreateWindowAsync<UniqueWeaponCreateCompletePopup>(
      kPrefabPath,
      [=](engine::Ref<UniqueWeaponCreateCompletePopup> page) {
        // Both snapshots are required: without either one the page is neither filled nor opened.
        if (page == nullptr || before == nullptr || after == nullptr) return;
        // Setup must precede OpenPage, since it registers the start-open function that starts the
        // voice.
        page->Setup(*before, after, sortingOrder);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::LoadingText, true);
}

void UniqueWeaponCreateCompletePopup::Setup(const PlayerData& before, std::shared_ptr<PlayerData> after,
                                            std::optional<int> sortingOrder) {
  // Kept in a member because the voice routine reads it after Setup has returned; the reference
  // below points into the same object.
  m_afterPlayerData = std::move(after);
  if (m_afterPlayerData == nullptr) return;
  const PlayerData& now = *m_afterPlayerData;
  if (sortingOrder && m_sortingController != nullptr) m_sortingController->SetValue(*sortingOrder);
  const auto& weapon = now.GetUniqueWeaponData();
  if (m_messageText != nullptr) {
    m_messageText->SetText(cMessageExpand::GetMessage(eMessage::UNIQUE_WEAPON_CREATE_COMPLETE_POPUP,
                                                      {now.Name(), weapon ? weapon->Name : std::string()})
                               .message());
  }
  const std::optional<cAbilityData> ability = now.GetUniqueWeaponAbilityData();
  if (m_abilityText != nullptr) {
    m_abilityText->gameObject()->SetActive(ability.has_value());
    if (ability) m_abilityText->SetText(ability->text);
  }
  // Each row pairs a view with its before and after values. Power going from 100 to 120 shows both
  // numbers, while an equal pair hides its view. A parameter whose view is not assigned is
  // skipped.
  const std::pair<engine::Ref<MultiLabeledView>, std::pair<int, int>> params[] = {
      {m_lifeView, {before.Life(), now.Life()}},
      {m_powerView, {before.Power(), now.Power()}},
      {m_defenseView, {before.Defense(), now.Defense()}},
      {m_magicDefenseView, {before.MagicDefense(), now.MagicDefense()}},
      {m_attackRangeView, {before.AttackRange(), now.AttackRange()}},
      {m_attackSpeedView, {before.AttackSpeed(), now.AttackSpeed()}},
      {m_attackIntervalView, {before.AttackInterval(), now.AttackInterval()}},
  };
  for (const auto& [view, values] : params) {
    if (view == nullptr) continue;
    const bool changed = values.first != values.second;
    view->gameObject()->SetActive(changed);
    if (!changed) continue;
    const auto& labels = view->LabelTexts();
    // Label 0 takes the old value and label 1 the new one; a view with fewer labels shows what it
    // has room for.
    if (labels.size() > 0 && labels[0] != nullptr) labels[0]->SetText(std::to_string(values.first));
    if (labels.size() > 1 && labels[1] != nullptr) labels[1]->SetText(std::to_string(values.second));
  }
  if (m_sdRoot != nullptr) {
    // The root stays hidden until a figure with a skeleton has arrived, so a failed load shows no
    // empty frame.
    m_sdRoot->gameObject()->SetActive(false);
    auto canvas = gameObject()->GetComponent<engine::Canvas>();
    // An explicit order is used as it is, and the + 1 applies only to the fallback: a given 5
    // stays 5, a canvas at 5 gives 6, and no canvas gives 1.
    const int order = sortingOrder ? *sortingOrder : (canvas != nullptr ? canvas->sortingOrder() : 0) + 1;
    // The load callback holds its own reference to the root and tests it again, as it may run
    // after Setup has returned.
    engine::Ref<engine::Transform> root = m_sdRoot;
    GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
        now.Id(), m_sdRoot, order, [root](engine::Ref<engine::GameObject> figure) {
          if (root == nullptr || figure == nullptr) return;
          auto skeleton = figure->GetComponentInChildren<SkeletonDrawObject>(true);
          if (skeleton == nullptr) return;
          root->gameObject()->SetActive(true);
          skeleton->ChangeAnimation(CharacterState::GetData(CharacterState::Type::Victory).animName(),
                                    SkeletonDrawObject::LoopType::Midway, false);
        });
  }
  engine::Ref<UniqueWeaponCreateCompletePopup> self(this);
  // The voice is tied to the opening of the page, not to Setup, which runs before the page is
  // opened.
  AddStartOpenFunction([self] {
    if (self != nullptr) self->StartRoutine(self->PlayVoiceLater());
  });
}

engine::Routine UniqueWeaponCreateCompletePopup::PlayVoiceLater() {
  // A wait of zero or less skips the yield, so the voice is requested as soon as the routine runs.
  if (m_voiceWaitSeconds > 0.f) co_yield engine::WaitForSeconds{m_voiceWaitSeconds};
  auto sound = SoundManager::Instance();
  if (sound != nullptr && m_afterPlayerData != nullptr) {
    sound->PlayVoice(m_afterPlayerData->ResourceId(), static_cast<int>(m_afterPlayerData->IconDrawIllust()), m_voiceType);
  }
}
