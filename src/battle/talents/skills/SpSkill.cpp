#include "battle/talents/skills/SpSkill.h"

#include "account/battle/PlayerData.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/skills/SpSkillCutinRequest.h"
#include "battle/units/objects/BattleObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"

void SpecialSkill::ActActivate() {
  if (const auto covers = CanvasCoverManager::Instance()) {
    m_cover = covers->CreateCoverScope(CanvasCoverManager::Type::CanvasCover);
  }
  GameSystem::Instance()->Suspend();
  const BattleObject* owner = Owner();
  const CharacterDataBase* data = owner != nullptr ? owner->Data.get() : m_ownerPlayerData;
  const int resourceId = data != nullptr ? data->ResourceId() : 0;
  const auto type = data != nullptr ? data->SdCharaDrawIllust() : CharacterType::DrawIllust::Normal;

  // The cut-in may outlive the skill (the battle closes under it): the end then only resumes.
  auto ended = std::make_shared<bool>(false);
  std::weak_ptr<Skill> weak = weak_from_this();
  auto cover = m_cover;
  auto end = [ended, weak, cover]() mutable {
    if (*ended) return;
    *ended = true;
    if (auto skill = std::dynamic_pointer_cast<SpecialSkill>(weak.lock())) {
      skill->EndFunction();
    } else {
      GameSystem::Instance()->Resume();
    }
    cover.reset();
  };
  // The cut-in is the HUD's: it is asked to show one and calls the end when it is over.
  std::shared_ptr<CoroutineRunner> runner;
  if (SpecialSkillCutins::IsSet()) {
    runner = BattleRoutineHost::Run(SpecialSkillCutins::Play({GetName(), resourceId, type}, end));
  }
  // A routine that could not run would leave the battle suspended for good.
  if (!*ended && (runner == nullptr || !runner->IsRunning())) end();
}

void SpecialSkill::EndFunction() {
  m_cover.reset();
  GameSystem::Instance()->Resume();
}
