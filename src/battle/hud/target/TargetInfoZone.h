#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/core/ranges/RangeData.h"
#include "battle/units/enemies/Enemy.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/icons/views/OtherIcons.h"

class SummonPoint;

// The panel of a tapped enemy (name, picture, status numbers, life and down gauges) with its
// normal and special ranges on the map and target pointers on everything inside them. It can
// also show a deploy point's name and info text.
class TargetInfoZone : public engine::Cloneable<TargetInfoZone> {
 public:
  static constexpr const char* PrefabPath = "UI/Game/Game_TargetInfoZone.prefab";
  using Callback = std::function<void(engine::Ref<TargetInfoZone>)>;
  using ActiveChangeCallback = std::function<void(TargetInfoZone&)>;

  // Loads and places the zone; none when the template does not load.
  static engine::Routine Create(Callback callback, bool isReplay);
  void Setup();
  void Delete();
  // Always false: the tap goes on to the other handlers.
  bool ActOnClick(const std::string& senderName);
  void SetSelectEnemy(Enemy* enemy);
  void SetSelectSummonPoint(const std::shared_ptr<SummonPoint>& summonPoint);
  void CancelSelect();
  bool IsInTargetRange(engine::Vector3 pos, int receiveRange) const;
  bool GetTargetInfoActive() const { return m_Control && m_Control->activeSelf(); }
  void SetActiveChangeCallBack(ActiveChangeCallback callback) { m_activeChangeCallBack = std::move(callback); }
  void SetReplay(bool isReplay) { m_IsReplay = isReplay; }

  Enemy* SelectedEnemy() const { return m_SelectEnemy.get(); }
  const std::shared_ptr<SummonPoint>& SelectedSummonPoint() const { return m_SelectSummonPoint; }
  const std::shared_ptr<RangeData>& NormalRangeData() const { return m_NormalRangeData; }
  const std::shared_ptr<RangeData>& SpecialRangeData() const { return m_SpecialRangeData; }

  engine::Ref<engine::GameObject> m_Control;
  engine::Ref<engine::Text> m_NameText;
  engine::Ref<engine::Text> m_InfoText;
  engine::Ref<engine::Text> m_LifeText;
  engine::Ref<engine::Text> m_PowerText;
  engine::Ref<engine::Text> m_DefenseText;
  engine::Ref<engine::Text> m_MagicResistText;
  engine::Ref<engine::Image> m_LifeBarImage;
  engine::Ref<engine::GameObject> m_DownZone;
  engine::Ref<engine::Slider> m_DownBarSlider;
  engine::Ref<engine::Text> m_DownImage;
  engine::Ref<engine::GameObject> m_EnemyZoneObject;
  engine::Ref<engine::GameObject> m_SummonPointZoneObject;
  engine::Ref<engine::GameObject> m_EnemyIconBaseObject;
  engine::Vector3 m_EnemyIconScale{1.f, 1.f, 1.f};

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ClearSelect();
  void UpdateSelect();
  void UpdateUnitRangeStatus();
  void ShowPanel(bool enemyPart);
  void NotifyActiveChange();
  void CreateEnemyIcon(Enemy& enemy);

  engine::Ref<Enemy> m_SelectEnemy;
  int m_lostCallId = -1;
  std::shared_ptr<SummonPoint> m_SelectSummonPoint;
  engine::Ref<EnemyIcon> m_EnemyIcon;
  bool m_IsReplay = false;
  ActiveChangeCallback m_activeChangeCallBack;
  engine::Ref<engine::GameObject> m_RangeObjects;
  std::shared_ptr<RangeData> m_NormalRangeData;
  std::shared_ptr<RangeData> m_SpecialRangeData;
  bool m_IsHideNormalRange = false;
  bool m_IsHideSpecialRange = false;
  std::optional<std::size_t> m_clickCallId;
};
