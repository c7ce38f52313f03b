/*
 * Sums buff parameters per buff type into one ordered map and hands the totals on to enemies.
 * Setup comes first: it empties the map and picks the buff set that both activation methods read
 * and pass to Apply, list by list. Totals below FirstAddedBuffType reach an enemy through
 * ApplyStatusAbility, the rest through OnEnemyEntered, so it takes both calls to give an enemy
 * everything.
 */
#include "battle/stage/endless/EndlessChallengeBuffs.h"

#include "account/battle/EnemyData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/buffs/BuffBase.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/enemies/Enemy.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/event/EndlessChallengeBuffDataBase.h"
#include "masterdata/messages/cMessageExpand.h"

void EndlessChallengeBuffs::Setup(const std::optional<QuestData>& quest) {
  mChallengeBuff.reset();
  mActivateBuffData.clear();
  if (!quest || !quest->IsEndless()) return;
  mChallengeBuff = EndlessChallengeBuffDataBase::Instance()->GetChallengeBuff(quest->BuffId());
}

// The returned reference is the `text` argument itself and lasts no longer than it. A type's total
// starts from 0: parameters 10 and then 5 on type 1 give 15.
const std::string& EndlessChallengeBuffs::Apply(const std::vector<cBuffData>& list, const std::string& text) {
  for (const cBuffData& buff : list) {
    if (buff.buffType == 0) continue;
    mActivateBuffData[buff.buffType] += buff.buffParam;
  }
  return text;
}

void EndlessChallengeBuffs::ActivateChallengeBuff(int wave) {
  if (!mChallengeBuff) return;
  // Each list applied replaces this, so the toast shows the last one's text, and none appears when
  // that text is empty.
  std::string text;
  if (const cWaveBuffList* list = mChallengeBuff->GetWaveBuffList(wave)) text = Apply(list->buffList, list->text);
  for (const cAssignBuffList* list : mChallengeBuff->GetAssignWaveBuffList(wave)) text = Apply(list->buffList, list->text);
  const int kills = GameSystem::Instance()->TargetKillCount();
  if (kills > 0) {
    for (const cAssignBuffList* list : mChallengeBuff->GetAssignCountBuffList(kills))
      text = Apply(list->buffList, list->text);
  }
  if (!text.empty()) (void)cToastTypeExpand::MakeToast(eToastType::ChallengeBuff, text);
}

// Both ranges start at 1 and include their end. The sums go on top of the totals already held, so
// a repeated call counts the same lists again.
void EndlessChallengeBuffs::ActivateAllChallengeBuff(int wave, int targetCount) {
  if (!mChallengeBuff) return;
  for (int w = 1; w <= wave; ++w) {
    if (const cWaveBuffList* list = mChallengeBuff->GetWaveBuffList(w)) Apply(list->buffList, list->text);
    for (const cAssignBuffList* list : mChallengeBuff->GetAssignWaveBuffList(w)) Apply(list->buffList, list->text);
  }
  for (int c = 1; c <= targetCount; ++c) {
    for (const cAssignBuffList* list : mChallengeBuff->GetAssignCountBuffList(c)) Apply(list->buffList, list->text);
  }
}

void EndlessChallengeBuffs::ApplyStatusAbility(EnemyData& enemyData) const {
  for (const auto& [type, value] : mActivateBuffData) {
    if (type < FirstAddedBuffType) enemyData.ModifyBaseParameter(static_cast<eBuffType>(type), value);
  }
}

void EndlessChallengeBuffs::OnEnemyEntered(Enemy& enemy) const {
  if (mActivateBuffData.empty()) return;
  engine::Ref<Enemy> self(&enemy);
  enemy.SetOnTriggerTouchCollider([self] {
    if (self == nullptr || self->IsAwakeBuffEffect) return;
    // Set before the wait begins, so further touches start no second aura.
    self->IsAwakeBuffEffect = true;
    // The enemy is passed as a parameter because the coroutine frame keeps parameters, while a
    // capture would die with this temporary lambda before the wait ends.
    CoroutineRunner::Run([](engine::Ref<Enemy> target) -> engine::Routine {
      co_yield engine::WaitForSeconds{AuraDelaySeconds};
      if (target == nullptr) co_return;
      if (const auto particles = ParticleResourceLoader::Instance()) particles->Generate(AuraEffectName, target.get());
    }(self));
  });
  for (const auto& [type, value] : mActivateBuffData) {
    if (type < FirstAddedBuffType) continue;
    BuffParamData::Params params;
    params.Timing = BuffParamData::BuffTiming::Normal;
    params.Param = value;
    params.ReferenceType = BuffParamData::ReferenceType::None;
    params.FlyText = 1;
    if (auto buff =
            cBuffTypeExpand::CreateBuff(static_cast<eBuffType>(type), params, -1, nullptr, CharacterStatus::Type::None)) {
      enemy.AddBuff(std::move(buff));
    }
  }
}

std::vector<std::string> EndlessChallengeBuffs::GetBuffInfos() const {
  std::vector<std::string> infos;
  for (const auto& [type, value] : mActivateBuffData)
    infos.push_back(cMessageExpand::GetBuffMessage(static_cast<eBuffType>(type), {value}).message());
  return infos;
}
