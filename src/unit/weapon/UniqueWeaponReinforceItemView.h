/*
 * Declares an item row that holds the chosen and held counts of one reinforcement item and exposes
 * its rate and glow parts to the owner. The owner supplies a validator that can veto a step and a
 * callback that runs after an accepted one. The counts are changed only through OnAddUseNum and
 * ResetUi, apart from the held count, which Setup also reads.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysData.h"

// One reinforcement item row: how many pieces of one item kind go into the attempt.
class UniqueWeaponReinforceItemView : public engine::Cloneable<UniqueWeaponReinforceItemView> {
 public:
  using ChangeCallback = std::function<void()>;
  using ValidateFunc = std::function<bool(UniqueWeaponReinforceItemView&, int)>;

  // Either function may be empty: without a validator only the row's own limits apply, and without
  // a callback nobody is told of a change. The use number is left as it was.
  void Setup(std::shared_ptr<cIconKeysData> iconKeysData, const cUniqueWeaponReinforceItemData& itemData,
             ChangeCallback onChangeUseNum, ValidateFunc validateChange);
  // Bound to the row's step controls.
  void OnAddUseNum(int value);
  // Re-reads the held count; keeps the use number (trimmed to it) or drops it to 0.
  void ResetUi(bool keepUseNum);
  // Colours the frame at once and sets the start colour of the glow particles.
  void SetGlowColor(engine::Color color);
  void SetGlowBulletEmission(bool enabled);

  int UseNum() const { return m_useNum; }
  int64_t PossNum() const { return m_possNum; }
  // The rate of a single piece; the row's share of the total is this times UseNum.
  int Rate() const { return m_itemData.rate; }
  int Id() const { return m_itemData.id; }
  engine::Ref<engine::Animator> GlowAnimator() const { return m_glowAnimator; }
  engine::Ref<engine::GameObject> GlowBullet() const { return m_glowBullet; }
  const std::shared_ptr<cIconKeysData>& IconKeysData() const { return m_iconKeysData; }
  // Not const, since the first call fills the cache. The list is empty while there is no glow
  // object.
  const std::vector<engine::Ref<engine::ParticleSystem>>& GlowBullets();

  engine::Ref<engine::GameObject> m_useNumRoot;
  engine::Ref<engine::Text> m_useNumText;
  engine::Ref<engine::Text> m_possNumText;
  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Button> m_itemIconButton;
  engine::Ref<engine::Animator> m_glowAnimator;
  engine::Ref<engine::Image> m_glowFrame;
  engine::Ref<engine::GameObject> m_glowBullet;

 private:
  void UpdateUi();

  cUniqueWeaponReinforceItemData m_itemData;
  // Stays at 0 or above, since OnAddUseNum refuses a step below it and ResetUi clamps it.
  int m_useNum = 0;
  // A copy of the held count from the last Setup or ResetUi; it does not follow the holdings by
  // itself.
  int64_t m_possNum = 0;
  ChangeCallback m_onChangeUseNumCallback;
  ValidateFunc m_validateChangeFunc;
  std::shared_ptr<cIconKeysData> m_iconKeysData;
  // Filled once by GlowBullets and reused, so particle systems added under the glow object later
  // are not picked up.
  std::vector<engine::Ref<engine::ParticleSystem>> m_glowBullets;
  bool m_glowBulletsGathered = false;
};
