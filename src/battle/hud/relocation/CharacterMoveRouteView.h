#pragma once

#include <memory>
#include <vector>

#include "battle/stage/relocation/CharacterMovement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/LineRenderer.h"

class Player;
class SummonPoint;

// Draws the route to a chosen deploy point as scrolling lines, one per stretch between warps,
// with warp icons, while a touch is held on a highlighted point or a held unit snaps onto one.
class CharacterMoveRouteView : public engine::Behaviour {
 public:
  enum class ShowRouteMode : int { None = 0, Touch = 1, Snap = 2 };
  using Polyline = std::vector<engine::Vector3>;

  static constexpr const char* PrefabPath = "Battle/Btl_Route/Btl_MoveRoute.prefab";
  static constexpr const char* WarpIconPath = "Battle/Btl_Route/Btl_WarpIcon.prefab";
  static constexpr int LineDepth = -400;
  static constexpr float ScrollSpeed = -2.f;
  static constexpr std::size_t CacheCapacity = 8;

  // Lets the route template name this view (it reads its line from its own children).
  static void RegisterTemplateType();
  void Setup();
  void ShowMoveRouteOnSnap(Player* unit, std::shared_ptr<SummonPoint> point);
  void ShowMoveRouteOnTouch(Player* unit, std::shared_ptr<SummonPoint> point);
  bool ShowMoveRouteGuide(Player* unit, std::shared_ptr<SummonPoint> point);
  void EndMoveRouteGuide();
  void RefreshMoveRoute();
  void Clear();
  void SetActiveRouteGuide(bool set);
  static std::vector<Polyline> GetMoveRoutePoint(const CharacterMovement::Route& route);
  engine::Ref<engine::LineRenderer> GetMoveLineCache(int index);
  engine::Ref<engine::GameObject> GetWarpIconCache(int index);
  void SetWarpMoveIcon(const CharacterMovement::Route& route);

  ShowRouteMode Mode() const { return m_ShowRouteMode; }
  int UseSubLineNum() const { return m_UseSubLineNum; }
  int UseWarpIconNum() const { return m_UseWarpIconNum; }
  const engine::Ref<engine::LineRenderer>& MainLine() const { return m_MoveRouteLine; }
  const std::vector<engine::Ref<engine::LineRenderer>>& SubLines() const { return m_SubLineCache; }
  const std::vector<engine::Ref<engine::GameObject>>& WarpIcons() const { return m_WarpIcons; }
  // The offset of the lines' shared material, moved by the scroll.
  engine::Vector2 MaterialOffset() const { return m_materialOffset; }

 private:
  static engine::Routine RouteLineScroll(engine::Ref<CharacterMoveRouteView> self);
  static engine::Routine SummonPointCollisionCheck(engine::Ref<CharacterMoveRouteView> self,
                                                   std::shared_ptr<SummonPoint> point);
  static void SetLine(engine::LineRenderer& line, const Polyline& positions);
  void ClearMoveRouteCache();

  engine::Ref<engine::LineRenderer> m_MoveRouteLine;
  engine::Ref<engine::GameObject> m_LineParent;
  std::vector<engine::Ref<engine::LineRenderer>> m_SubLineCache;
  std::vector<engine::Ref<engine::GameObject>> m_WarpIcons;
  engine::RoutineHandle m_CoRouteAnim;
  engine::RoutineHandle m_CoTouchCheck;
  int m_UseSubLineNum = 0;
  int m_UseWarpIconNum = 0;
  engine::Ref<Player> m_touchPlayer;
  std::shared_ptr<SummonPoint> m_GoalPoint;
  ShowRouteMode m_ShowRouteMode = ShowRouteMode::None;
  engine::Vector2 m_materialOffset;
};
