/*
 * Shows a unit's level gauge at once and its figure when the figure has loaded. Setup writes the
 * values from before the quest, hides the figure's parent and starts the load; OnFigureLoaded then
 * reveals it, fades it in and plays the victory motion. SetParam can be called again with later
 * values to move the gauge, and the level-up events add a timed effect or repeat the motion.
 * Fading in and out uses one timeline whose two colours are swapped.
 */
#include "quest/result/views/ResultSDParamView.h"

#include <algorithm>
#include <string>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/GameDataDrawCharacter.h"
#include "account/battle/PlayerData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "battle/units/characters/CharacterState.h"
#include "boot/CanvasManager.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/routines/CoroutineRunner.h"

void ResultSDParamView::Setup(std::shared_ptr<const UnitBasisData> before, std::shared_ptr<const UnitBasisData> after,
                              engine::Ref<engine::GameObject> effect) {
  m_before = std::move(before);
  m_after = std::move(after);
  m_levelUpEffectPrefab = std::move(effect);
  // The new units and effect are already stored here, so without a unit from before, the labels
  // and gauge keep what they last showed.
  if (m_before == nullptr) return;
  SetParam(GameDataBuilders::CreatePlayerData(m_before.get(), false));
  if (m_unitContent == nullptr) return;
  // Hidden until the load answers, so an unfinished figure is not seen. OnFigureLoaded shows it
  // again even when the figure is null.
  m_unitContent->SetActive(false);
  engine::Ref<ResultSDParamView> self(this);
  GameDataDrawCharacter::LoadPlayerUnitSDAsyncToUI(
      m_before->CharaId, engine::Ref<engine::Transform>(m_unitContent->transform()), UnitOrderInLayer,
      [self](engine::Ref<engine::GameObject> figure) {
        if (self != nullptr) self->OnFigureLoaded(figure);
      },
      UnitDrawSizeOption(MaxUnitDrawSize, false, true, DefaultUnitDrawSize));
}

void ResultSDParamView::OnFigureLoaded(engine::Ref<engine::GameObject> figure) {
  if (figure != nullptr) {
    if (auto skeleton = figure->GetComponent<SkeletonDrawObject>()) m_spineObj = skeleton;
  }
  if (m_unitContent != nullptr) m_unitContent->SetActive(true);
  Fade(true);
  PlayVictory();
}

void ResultSDParamView::SetParam(const std::shared_ptr<PlayerData>& data) {
  if (data == nullptr) return;
  const GameDataFactory& factory = *GameDataFactory::Instance();
  const int level = data->Level();
  if (m_slider != nullptr && factory.UnitExperience != nullptr) {
    const int rarity = data->Rarity();
    // Both bounds are exp totals, not amounts inside the level. For rarity 1 in the test tables,
    // level 2 runs from 100 to 300, and a unit with 150 exp puts the slider at 150.
    const auto max = factory.UnitExperience->GetDifferenceExp(rarity, level + 1, 0);
    // Level 1 begins at 0 without a table lookup.
    const auto min = level <= 1 ? 0 : factory.UnitExperience->GetDifferenceExp(rarity, level, 0);
    m_slider->SetMinValue(static_cast<float>(min));
    // Keeps the range from turning over if the lookup for the level above gives less than the
    // current level's start.
    m_slider->SetMaxValue(static_cast<float>(std::max(max, min)));
    m_slider->SetValue(static_cast<float>(data->LevelExp()));
  }
  if (m_level != nullptr) m_level->SetText(std::to_string(level));
  // A negative remainder is shown as 0.
  if (m_exp != nullptr) m_exp->SetText(std::to_string(std::max<int64_t>(data->NextLevelExp(), 0)));
}

void ResultSDParamView::OnLevelupEvent() {
  if (m_levelUpEffectPrefab == nullptr) return;
  engine::Ref<engine::GameObject> effect = engine::Instantiate(m_levelUpEffectPrefab, transform());
  if (effect == nullptr) return;
  effect->SetActive(true);
  // The wait runs on the CanvasManager instead of this view. The effect is a child of the view and
  // may be gone before the wait ends, which is why the routine tests it again.
  CanvasManager::RunHosted(TimeEndDestroy(effect, LevelUpEffectSeconds));
}

void ResultSDParamView::OnFirstLevelupEvent() { PlayVictory(); }

void ResultSDParamView::OnClose() { Fade(false); }

engine::Routine ResultSDParamView::TimeEndDestroy(engine::Ref<engine::GameObject> obj, float time) {
  co_yield engine::WaitForSeconds{time};
  if (obj != nullptr) engine::Destroy(obj);
}

void ResultSDParamView::Fade(bool in) {
  if (m_fadeRegister != nullptr) {
    const engine::Color clear{1.f, 1.f, 1.f, 0.f};
    // Stopped before the colours change, so that the Play below starts with the new pair. Without
    // a register the timeline plays with whatever colours it has.
    if (m_animation != nullptr) m_animation->Stop();
    if (in) {
      m_fadeRegister->SetData(clear, engine::Color::white());
    } else {
      m_fadeRegister->SetData(engine::Color::white(), clear);
    }
  }
  if (m_animation != nullptr) m_animation->Play();
}

void ResultSDParamView::PlayVictory() {
  // Reached on a level-up too, which can come before the figure has loaded.
  if (m_spineObj == nullptr) return;
  m_spineObj->ChangeAnimation(CharacterState::GetData(CharacterState::Type::Victory).animName(),
                              SkeletonDrawObject::LoopType::Midway, false);
}
