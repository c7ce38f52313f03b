#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "foundation/widgets/tween/OriginBasedBezierSetting.h"
#include "foundation/widgets/tween/cTweener.h"
#include "foundation/widgets/views/LabeledView.h"
#include "masterdata/event/training/UniqueWeaponDataBase.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "unit/weapon/UniqueWeaponReinforceItemView.h"

class CoroutineRunner;
class UniqueWeaponNameView;
namespace ServerData {
class ReinforceUniqueWeaponResponseData;
}

// Raises a created unique weapon by one level: the player puts items in, their rates add up to
// the success chance (at most 100), and the game server rolls the attempt.
class UniqueWeaponReinforcePopup : public engine::Cloneable<UniqueWeaponReinforcePopup, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/UniqueWeapon_ReinforcePopup.prefab";
  static constexpr int MaxRate = 100;
  static constexpr int OverRatePopupOrder = 1710;
  static constexpr const char* GlowTrackPrefix = "IconGlow";

  struct RateFontSetting {
    int Min = 0;
    int Max = 0;
    engine::Ref<engine::Text> Text;
  };
  struct GlowColorSetting {
    std::string Rarity = "C1";
    engine::Color Color = engine::Color::white();
  };

  // The entry of the unit detail window and the unit list's weapon tab.
  static std::shared_ptr<CoroutineRunner> Open(int id, std::function<void()> reinforcedCallback);

  void Setup(int id, std::function<void()> reinforcedCallback);
  bool IsMaxLevel() const { return m_nextLevelData == nullptr; }
  // Redraws the rate and the button without recomputing the rate.
  void UpdateUi();
  void OnReinforceButton();
  void OnBulletTweenStart();
  void OnBulletTween(float t);
  void OnBulletTweenEnd();

  // One row per reinforcement item, in table order (also used by Setup).
  engine::Ref<UniqueWeaponReinforceItemView> AddItemRow(std::shared_ptr<cIconKeysData> iconData,
                                                        const cUniqueWeaponReinforceItemData& row);
  // Binds the glow tracks of the used rows and plays the reinforcement timeline.
  void PlayReinforceEffect();

  int Rate() const { return m_rate; }
  const std::vector<engine::Ref<UniqueWeaponReinforceItemView>>& ItemViews() const { return m_itemViewList; }
  const cUniqueWeaponData* CurrentLevelData() const { return m_currentLevelData; }
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<UniqueWeaponNameView> m_nameView;
  engine::Ref<ExpandComponent::ExpandButton> m_reinforceButton;
  engine::Ref<engine::Text> m_currentReinforceCount;
  engine::Ref<engine::Text> m_afterReinforceCount;
  engine::Ref<LabeledView> m_lifeView, m_powerView, m_defenseView, m_magicResistView, m_attackRangeView, m_attackSpeedView,
      m_attackIntervalView;
  engine::Ref<engine::Transform> m_itemArea;
  engine::Ref<UniqueWeaponReinforceItemView> m_itemOriginal;
  engine::Ref<ToastFastObject> m_toast;
  std::string m_invalidParamLabel = "--";
  std::vector<RateFontSetting> m_rateFontSettings;
  engine::Ref<engine::PlayableDirector> m_playable;
  engine::Ref<engine::Transform> m_glowBulletTarget;
  OriginBasedBezierSetting m_glowBulletBezierSetting;
  std::vector<GlowColorSetting> m_glowColorSettings;

 private:
  void UpdateParam();
  void ResetUi(bool keepUseNum);
  void SetupItemIconData();
  void OnChangeUseNum();
  void RecalcRate();
  void UpdateRateView();
  void UpdateReinforceButton();
  bool ValidateChangeUseNum(UniqueWeaponReinforceItemView& view, int value);
  void PlayToast(const std::string& message);
  engine::Routine coReinforce();
  engine::Routine coReinforceResult(bool isSuccess);

  const cUniqueWeaponData* m_currentLevelData = nullptr;
  const cUniqueWeaponData* m_nextLevelData = nullptr;
  int m_rate = 0;
  std::vector<engine::Ref<UniqueWeaponReinforceItemView>> m_itemViewList;
  struct BulletTween {
    cTweener Tween;
    engine::Ref<UniqueWeaponReinforceItemView> Row;
  };
  // Made on first use; a template copy starts with none of its own.
  std::vector<std::shared_ptr<BulletTween>> m_bulletTweens;
  std::function<void()> m_reinforcedCallback;
  std::string m_lastToast;
};
