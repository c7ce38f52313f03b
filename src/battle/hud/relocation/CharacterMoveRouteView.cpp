/*
 * Draws the route a unit would take to a deploy point, as one line for each stretch between warps
 * plus icons at the warps. Setup must run first, since it finds the line that the others are
 * copied from. The snap and touch entries share ShowMoveRouteGuide, which stores the unit and the
 * goal so that RefreshMoveRoute can draw the same request again. In touch mode a routine also
 * hides and shows the guide as the finger leaves and returns to the point. Copied lines and icons
 * are kept for reuse until the cache is cleared.
 */
#include "battle/hud/relocation/CharacterMoveRouteView.h"

#include "battle/core/system/GameSystem.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/units/players/Player.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

namespace {

// Takes null, so cached icons can be passed in without a test at the call.
void SetActive(engine::GameObject* obj, bool set) {
  if (obj != nullptr) obj->SetActive(set);
}

}  // namespace

void CharacterMoveRouteView::RegisterTemplateType() {
  // Looked up first, so calling this again does not register the type twice.
  if (engine::ComponentRegistry::Find("CharacterMoveRouteView") == nullptr)
    engine::ComponentRegistry::Register<CharacterMoveRouteView>("CharacterMoveRouteView", {});
}

void CharacterMoveRouteView::Setup() {
  m_MoveRouteLine = gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
  if (engine::Transform* parent = transform()->Find("LineParent")) {
    m_LineParent = engine::Ref<engine::GameObject>(parent->gameObject());
  } else {
    // Without a child of that name the view itself becomes the parent, so the line copies have
    // somewhere to go.
    m_LineParent = engine::Ref<engine::GameObject>(gameObject());
  }
  if (m_MoveRouteLine == nullptr) return;
  engine::GameObject* line = m_MoveRouteLine->gameObject();
  line->SetActive(false);
  engine::Vector3 p = line->transform()->localPosition();
  // Only the depth is replaced; x and y stay as the template set them.
  p.z = static_cast<float>(LineDepth);
  line->transform()->SetLocalPosition(p);
}

void CharacterMoveRouteView::ShowMoveRouteOnSnap(Player* unit, std::shared_ptr<SummonPoint> point) {
  if (ShowMoveRouteGuide(unit, std::move(point))) {
    m_ShowRouteMode = ShowRouteMode::Snap;
  } else {
    EndMoveRouteGuide();
  }
}

void CharacterMoveRouteView::ShowMoveRouteOnTouch(Player* unit, std::shared_ptr<SummonPoint> point) {
  if (!ShowMoveRouteGuide(unit, point)) {
    EndMoveRouteGuide();
    return;
  }
  m_ShowRouteMode = ShowRouteMode::Touch;
  // A refresh comes through here again while the finger is still down, and must not start a second
  // check beside the running one. ShowMoveRouteGuide was given a copy of the point, so it can
  // still be moved from here.
  if (!m_CoTouchCheck.IsRunning())
    m_CoTouchCheck = StartRoutine(SummonPointCollisionCheck(engine::Ref<CharacterMoveRouteView>(this), std::move(point)));
}

bool CharacterMoveRouteView::ShowMoveRouteGuide(Player* unit, std::shared_ptr<SummonPoint> point) {
  // Each refusal, here and for a missing route, comes before anything is changed. A false result
  // therefore leaves the old guide on screen, and both callers end it themselves.
  if (unit == nullptr || unit->IsMoveWarp() || unit->IsMoveBan()) return false;
  const bool directMove = unit->IsMoveFly() || unit->IsMoveWarp();
  const std::optional<CharacterMovement::Route> route =
      CharacterMovement::GetMoveRoute(unit, point.get(), directMove, false);
  if (!route) return false;
  const std::vector<Polyline> lines = GetMoveRoutePoint(*route);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first stretch uses the template line and stretch i uses copy i - 1: three stretches take
    // the template and copies 0 and 1, and the sub line count below becomes 2.
    engine::Ref<engine::LineRenderer> line = i == 0 ? m_MoveRouteLine : GetMoveLineCache(static_cast<int>(i) - 1);
    if (line == nullptr) continue;
    SetLine(*line, lines[i]);
    line->gameObject()->SetActive(true);
  }
  if (!m_CoRouteAnim.IsRunning()) m_CoRouteAnim = StartRoutine(RouteLineScroll(engine::Ref<CharacterMoveRouteView>(this)));
  m_UseSubLineNum = static_cast<int>(lines.size()) - 1;
  SetWarpMoveIcon(*route);
  m_touchPlayer = engine::Ref<Player>(unit);
  m_GoalPoint = std::move(point);
  return true;
}

void CharacterMoveRouteView::EndMoveRouteGuide() {
  // Has to come before the counts are set to zero, because it hides only as many icons as the
  // count says; afterwards the icons would stay on screen.
  SetActiveRouteGuide(false);
  if (m_MoveRouteLine != nullptr) m_MoveRouteLine->SetPositionCount(0);
  m_materialOffset = {};
  StopRoutine(m_CoRouteAnim);
  // Goes through the whole cache, not just the lines in use, so copies left over from a longer
  // route are emptied as well.
  for (const auto& line : m_SubLineCache) {
    if (line == nullptr) continue;
    line->SetPositionCount(0);
    line->gameObject()->SetActive(false);
  }
  StopRoutine(m_CoTouchCheck);
  m_UseSubLineNum = 0;
  m_UseWarpIconNum = 0;
  m_touchPlayer = nullptr;
  m_GoalPoint = nullptr;
  m_ShowRouteMode = ShowRouteMode::None;
}

void CharacterMoveRouteView::RefreshMoveRoute() {
  switch (m_ShowRouteMode) {
    // The stored unit and point are passed by value. If the route is now refused,
    // EndMoveRouteGuide can clear the members without pulling the arguments away from the call in
    // progress.
    case ShowRouteMode::Snap: ShowMoveRouteOnSnap(m_touchPlayer.get(), m_GoalPoint); break;
    case ShowRouteMode::Touch: ShowMoveRouteOnTouch(m_touchPlayer.get(), m_GoalPoint); break;
    case ShowRouteMode::None: break;
  }
}

void CharacterMoveRouteView::ClearMoveRouteCache() {
  for (const auto& line : m_SubLineCache)
    if (line != nullptr) engine::Destroy(line->gameObject());
  for (const auto& icon : m_WarpIcons)
    if (icon != nullptr) engine::Destroy(icon.get());
  // The lists are emptied along with the objects, or later lookups would hand out entries whose
  // objects were destroyed.
  m_SubLineCache.clear();
  m_WarpIcons.clear();
}

// Destroys the copies and icons, where EndMoveRouteGuide only hides them for the next route.
void CharacterMoveRouteView::Clear() {
  ClearMoveRouteCache();
  StopRoutine(m_CoRouteAnim);
  StopRoutine(m_CoTouchCheck);
  m_UseSubLineNum = 0;
  m_UseWarpIconNum = 0;
  m_touchPlayer = nullptr;
  m_GoalPoint = nullptr;
  m_ShowRouteMode = ShowRouteMode::None;
}

void CharacterMoveRouteView::SetActiveRouteGuide(bool set) {
  if (m_MoveRouteLine != nullptr) m_MoveRouteLine->gameObject()->SetActive(set);
  // The list size is tested as well as the count, since ClearMoveRouteCache empties the lists
  // without resetting the counts.
  for (int i = 0; i < m_UseSubLineNum && i < static_cast<int>(m_SubLineCache.size()); ++i)
    if (m_SubLineCache[static_cast<std::size_t>(i)] != nullptr)
      m_SubLineCache[static_cast<std::size_t>(i)]->gameObject()->SetActive(set);
  for (int i = 0; i < m_UseWarpIconNum && i < static_cast<int>(m_WarpIcons.size()); ++i)
    SetActive(m_WarpIcons[static_cast<std::size_t>(i)].get(), set);
}

std::vector<CharacterMoveRouteView::Polyline> CharacterMoveRouteView::GetMoveRoutePoint(
    const CharacterMovement::Route& route) {
  // Starting with one line keeps the result from ever being empty, so the caller's size minus one
  // can't fall below zero. For points A, B, C, D with warp values 0, 0, 1, 0 the lines are A-B and
  // C-D.
  std::vector<Polyline> lines(1);
  for (const cMapPointData1& record : route) {
    // A warp jump is not drawn: the line starts again where the unit comes out.
    if (record.m_warp > 0) lines.emplace_back();
    lines.back().push_back({record.m_pos.x, record.m_pos.y, 0.f});
  }
  return lines;
}

engine::Ref<engine::LineRenderer> CharacterMoveRouteView::GetMoveLineCache(int index) {
  if (index < 0) return nullptr;
  while (static_cast<int>(m_SubLineCache.size()) <= index) {
    if (m_MoveRouteLine == nullptr) return nullptr;
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(engine::Ref<engine::GameObject>(m_MoveRouteLine->gameObject()), m_LineParent->transform());
    // A failed copy is stored as null, so the list still grows, the loop ends and later indexes
    // keep their places.
    m_SubLineCache.push_back(copy != nullptr ? copy->GetComponent<engine::LineRenderer>() : nullptr);
  }
  return m_SubLineCache[static_cast<std::size_t>(index)];
}

engine::Ref<engine::GameObject> CharacterMoveRouteView::GetWarpIconCache(int index) {
  if (index < 0) return nullptr;
  if (index < static_cast<int>(m_WarpIcons.size())) return m_WarpIcons[static_cast<std::size_t>(index)];
  const std::shared_ptr<engine::Template> art = GameSystem::Instance()->GetCacheObject(WarpIconPath);
  if (art == nullptr) return nullptr;
  engine::Ref<engine::GameObject> icon = art->Instantiate(m_LineParent != nullptr ? m_LineParent->transform() : nullptr);
  if (icon == nullptr) return nullptr;
  engine::Vector3 p = icon->transform()->localPosition();
  p.z = static_cast<float>(LineDepth);
  icon->transform()->SetLocalPosition(p);
  // Adds one icon at the end whatever the index, so indexes must be asked for in order without
  // gaps. SetWarpMoveIcon does so by counting up only after an icon was found.
  m_WarpIcons.push_back(icon);
  return icon;
}

void CharacterMoveRouteView::SetWarpMoveIcon(const CharacterMovement::Route& route) {
  int used = 0;
  auto place = [&](const cMapPointData1& record) {
    engine::Ref<engine::GameObject> icon = GetWarpIconCache(used);
    if (icon == nullptr) return;
    const float z = icon->transform()->localPosition().z;
    icon->transform()->SetLocalPosition({record.m_pos.x, record.m_pos.y, z});
    icon->SetActive(true);
    ++used;
  };
  for (std::size_t i = 0; i < route.size(); ++i) {
    if (route[i].m_warp <= 0) continue;
    place(route[i]);
    // A following record that warps too is left to its own turn, so no record gets two icons. Warp
    // values 0, 1, 1, 0 place one icon each on the second, third and fourth records.
    if (i + 1 < route.size() && route[i + 1].m_warp <= 0) place(route[i + 1]);
  }
  m_UseWarpIconNum = used;
}

void CharacterMoveRouteView::SetLine(engine::LineRenderer& line, const Polyline& positions) {
  line.SetPositionCount(static_cast<int>(positions.size()));
  for (std::size_t i = 0; i < positions.size(); ++i) line.SetPosition(static_cast<int>(i), positions[i]);
}

engine::Routine CharacterMoveRouteView::RouteLineScroll(engine::Ref<CharacterMoveRouteView> self) {
  while (self != nullptr) {
    self->m_materialOffset.x += ScrollSpeed * engine::Time::deltaTime();
    co_yield engine::NextFrame{};
  }
}

engine::Routine CharacterMoveRouteView::SummonPointCollisionCheck(engine::Ref<CharacterMoveRouteView> self,
                                                                  std::shared_ptr<SummonPoint> point) {
  // Starts true because the guide has just been shown; from then on the guide is switched only
  // when this state changes, not every frame.
  bool inRange = true;
  while (self != nullptr && point != nullptr && engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 screen{touch.position.x, touch.position.y, 0.f};
    const engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
    const engine::Vector3 at = point->GetPosition();
    const float dx = world.x - at.x;
    const float dy = world.y - at.y;
    const float range = SummonPointManager::SummonPointRange;
    // Squared lengths are compared, which spares a square root, and the edge counts as inside:
    // with a range of 5, an offset of (3, 4) gives 25 <= 25.
    const bool nowIn = dx * dx + dy * dy <= range * range;
    const bool canMove = self->m_touchPlayer != nullptr && self->m_touchPlayer->IsMovePossible();
    // Leaving the circle or losing the ability to move is enough to hide the guide, but showing it
    // again needs both. Hiding keeps the lines and icons, so a returning finger needs no new
    // route.
    if (inRange && (!nowIn || !canMove)) {
      self->SetActiveRouteGuide(false);
      inRange = false;
    } else if (!inRange && nowIn && canMove) {
      self->SetActiveRouteGuide(true);
      inRange = true;
    }
    co_yield engine::NextFrame{};
  }
}
