/*
 * Decides whether a target lies in a circle, rectangle or cross round a centre and, for a range
 * with a style, loads and sizes the sprites that show it. Lengths are hundredths of a world unit,
 * and the size rate is applied at each test, so the rules need no update when it changes. The
 * centre is a stored position, or the owner's through a pointer until LeaveOwner freezes it. A
 * style starts a routine that waits for the sprite templates and then hangs the pieces below one
 * centre object.
 */
#include "battle/core/ranges/RangeData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/core/math/BattleMath.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SpareBlocks.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/ExtraDefine.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Shared by the loader's callback and the waiting routine, so either may end first. Done with no
// figure means that the load failed.
struct TemplateSlot {
  bool done = false;
  std::shared_ptr<engine::Template> figure;
};

// Starts loading one sprite template; the slot is done when the loader answered (or there is none).
std::shared_ptr<TemplateSlot> LoadTemplate(const std::string& path) {
  auto slot = std::make_shared<TemplateSlot>();
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("range sprite not loaded, no resource loader: " + path);
    // Without this the routine would wait forever for an answer nobody gives.
    slot->done = true;
    return slot;
  }
  loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>([slot](std::shared_ptr<engine::Template> figure) {
        slot->figure = std::move(figure);
        slot->done = true;
      }));
  return slot;
}

// A missing template still takes its place, as an empty object, so the sprite indexes hold.
engine::Ref<engine::GameObject> Instantiate(const TemplateSlot& slot, const std::string& path) {
  engine::Ref<engine::GameObject> obj = slot.figure != nullptr ? slot.figure->Instantiate() : nullptr;
  if (obj == nullptr) {
    engine::Debug::LogWarning("range sprite template missing: " + path);
    obj = engine::GameObject::Create(path);
  }
  return obj;
}

}  // namespace

RangeData::RangeData() = default;

RangeData::~RangeData() {
  if (m_setupSpriteRoutine != nullptr) m_setupSpriteRoutine->Dispose();
  // The pieces are destroyed one by one because they get the centre object as parent only at the
  // end of the setup. Until then, destroying the centre would leave them behind.
  for (const auto& obj : m_drawObjects)
    if (obj != nullptr) engine::Destroy(obj);
  if (m_centerObject != nullptr) engine::Destroy(m_centerObject);
}

std::shared_ptr<RangeData> RangeData::Create(eRangeShape shape, eRangeStyle style) {
  // One with every spawn and every blast, dropped with it: the block is kept for the next.
  auto range = engine::MakeSpareShared<RangeData>();
  // Read first, so that a new cross starts with the default arm width.
  range->m_crossCenterRange = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_CrossCenterRange);
  range->SetShape(shape);
  range->SetStyle(style);
  return range;
}

// Takes only what the shape uses: a circle ignores breadth and rotation, a square uses blastRange
// for both sides, and a cross keeps the default arm width instead of blastBreadth. Other shapes
// come back without a range set.
std::shared_ptr<RangeData> RangeData::CreateShapeRange(eRangeShape shape, eRangeStyle style, int blastRange,
                                                       int blastBreadth, int blastRotate) {
  auto range = Create(shape, style);
  switch (shape) {
    case eRangeShape::Circle:
      if (blastRange != range->m_range) range->SetRange(blastRange, range->m_breadth);
      return range;
    case eRangeShape::Rect:
    case eRangeShape::Laser: range->SetRange(blastRange, blastBreadth); break;
    case eRangeShape::Square:
      // A square keeps equal sides; its breadth would otherwise stay at the empty range it was made with.
      range->SetRange(blastRange, blastRange);
      break;
    case eRangeShape::Cross:
      if (blastRange != range->m_range) range->SetRange(blastRange, range->m_breadth);
      break;
    default: return range;
  }
  range->SetAngle(blastRotate);
  return range;
}

void RangeData::SetShape(eRangeShape shape) {
  if (shape == m_shape) return;
  m_shape = shape;
  // This overwrites the breadth for all but Rect and Laser, so the shape has to be set before the
  // range. SetRange(200, 80) followed by a change to Square leaves a breadth of 200.
  switch (shape) {
    case eRangeShape::Square: m_breadth = m_range; break;
    case eRangeShape::Cross: m_breadth = m_crossCenterRange; break;
    case eRangeShape::Rect:
    case eRangeShape::Laser: break;
    default: m_breadth = 0; break;
  }
  RestartSetupSprite();
}

void RangeData::SetStyle(eRangeStyle style) {
  // None is ignored, so a range that has a style keeps one. An unchanged style does not load the
  // sprites again.
  if (style == eRangeStyle::None || style == m_style) return;
  m_style = style;
  RestartSetupSprite();
}

void RangeData::SetRange(int range, int breadth) {
  m_range = range;
  m_breadth = breadth;
  // A cross must reach at least as far as its centre is wide: range 30 with breadth 50 becomes 51,
  // while 50 with 50 is kept.
  if (m_shape == eRangeShape::Cross && m_range < m_breadth) m_range = m_breadth + 1;
  ApplySpriteScales();
}

void RangeData::SetAngle(int angle) {
  if (angle == m_angle) return;
  // The remainder keeps its sign: 370 is stored as 10 and -450 as -90. A full turn becomes 0, for
  // which the rectangle test skips the rotation.
  m_angle = angle % 360;
  if (m_centerObject != nullptr) m_centerObject->transform()->SetLocalRotationZ(static_cast<float>(m_angle));
}

void RangeData::SetCenterPosition(engine::Vector2 pos, bool stayPos) {
  // LeaveOwner writes m_centerPosition itself, so it has to run before the new position is stored
  // or it would overwrite it.
  if (m_ownerPosition != nullptr) LeaveOwner();
  m_centerPosition = pos;
  // With stayPos only the centre used by the rules moves and the drawn object remains where it is.
  if (stayPos || m_centerObject == nullptr) return;
  engine::Transform* t = m_centerObject->transform();
  t->SetLocalPosition({pos.x, pos.y, t->localPosition().z});
}

// Both pointers are kept and not owned: what they point to must stay valid until LeaveOwner or
// another FollowOwner replaces them.
void RangeData::FollowOwner(const engine::Vector3* position, bool* ownerPlaces) {
  m_centerPosition = CenterPosition();
  m_ownerPosition = position;
  m_ownerPlaces = ownerPlaces;
}

void RangeData::LeaveOwner() {
  if (m_ownerPosition == nullptr) return;
  // Read while the owner's pointer is still set, so the range stays at the owner's last place. The
  // flag then tells the owner that it has to place the range itself from now on.
  m_centerPosition = CenterPosition();
  if (m_ownerPlaces != nullptr) *m_ownerPlaces = true;
  m_ownerPosition = nullptr;
  m_ownerPlaces = nullptr;
}

// SizeRateAt keeps the rule; a range that does not scale gives it any rate, and the battle's is then
// not looked up.
float RangeData::SizeRate() const { return SizeRateAt(m_useLargeSizeRate ? BattleSizeRate::Get() : 1.f); }

int RangeData::GetRangeLargeSizeRateInfluence() const { return ScaleByRate(m_range, SizeRate()); }

int RangeData::GetBreadthLargeSizeRateInfluence() const { return ScaleByRate(m_breadth, SizeRate()); }

bool RangeData::InRange(engine::Vector3 target, int receiveRange) const {
  // A negative range holds nothing. A range of 0 is still tested, so a target can be reached
  // through its receiveRange alone.
  if (m_range < 0) return false;
  return InShape(target, ScaleByRate(receiveRange, SizeRate()));
}

// The receive value must already be scaled by the rate, as InRange does. Each shape that has no
// rectangles is tested as a circle.
bool RangeData::InShape(engine::Vector3 target, int receive) const {
  // Chosen by the shape on each call rather than through a stored callable: this runs per
  // attacker per candidate and per area buff per object each tick.
  RectParts rect;
  if (MakeRectParts(SizeRate(), rect)) return rect.Holds(target, receive);
  return CircleTest(target, receive);
}

int RangeData::ScaledProduct(int value, float rate) { return BattleTruncToInt(static_cast<float>(value) * rate); }

bool RangeData::CircleTest(engine::Vector3 t, int receiveRange) const {
  // Added in 64 bits, so two large ranges cannot overflow an int.
  const int64_t reachUnits = static_cast<int64_t>(receiveRange) + GetRangeLargeSizeRateInfluence();
  return CircleReaches(t, CenterPosition(), reachUnits);
}

// Returns false and leaves `out` untouched for shapes without rectangles. The sides are measured
// from the centre, so they are half lengths: a scaled range of 150 and breadth of 50 give 1.5 and
// 0.5, a rectangle of 3 by 1 world units.
bool RangeData::MakeRectParts(float sizeRate, RectParts& out) const {
  const bool cross = m_shape == eRangeShape::Cross;
  if (!cross && m_shape != eRangeShape::Square && m_shape != eRangeShape::Rect && m_shape != eRangeShape::Laser)
    return false;
  const float side = static_cast<float>(ScaleByRate(m_range, sizeRate)) / 100.f;
  const float breadth = static_cast<float>(ScaleByRate(m_breadth, sizeRate)) / 100.f;
  out.center = CenterPosition();
  // A cross's upright rectangle is tested first.
  out.first = cross ? RectParts::Sides{breadth, side} : RectParts::Sides{side, breadth};
  out.second = {side, breadth};
  out.cross = cross;
  out.turned = m_angle != 0;
  if (out.turned) {
    // The angle is negated because Holds turns the target back instead of turning the rectangle.
    // The cosine and sine are set only for a turned range, and Holds reads them only then.
    const float rad = -static_cast<float>(m_angle) * kDegToRad;
    out.cos = std::cos(rad);
    out.sin = std::sin(rad);
  }
  return true;
}

bool RangeData::RectParts::Holds(engine::Vector3 t, int receiveRange) const {
  const float r = static_cast<float>(receiveRange) / 100.f;
  const engine::Vector2 c = center;
  float x = t.x;
  float y = t.y;
  // At an angle of 90, a target 2 above the centre becomes one 2 to the right of it, which is then
  // compared with the unturned sides.
  if (turned) {
    const float dx = t.x - c.x;
    const float dy = t.y - c.y;
    x = c.x + dx * cos - dy * sin;
    y = c.y + dx * sin + dy * cos;
  }
  const auto holds = [&](const Sides& h) {
    // The target counts as a square of half side r, and touching edges count as inside. With half
    // sides 1.5 and 0.5 and r 0.25, a target at (1.75, 0.75) from the centre holds, although the
    // corner is about 0.35 away.
    return c.y - h.y <= y + r && c.y + h.y >= y - r && c.x + h.x >= x - r && c.x - h.x <= x + r;
  };
  return holds(first) || (cross && holds(second));
}

// --- Drawing ---

engine::Ref<engine::GameObject> RangeData::GetCenterObject() {
  if (m_centerObject == nullptr) {
    // Drawn, it is placed by whoever moves it: the owner's moves then write the centre.
    LeaveOwner();
    m_centerObject = engine::GameObject::Create(CenterObjectName);
    engine::Transform* t = m_centerObject->transform();
    t->SetLocalPosition({m_centerPosition.x, m_centerPosition.y, 0.f});
    t->SetLocalRotationZ(static_cast<float>(m_angle));
    // AdjustPosZ calls GetCenterObject again, so m_centerObject must be assigned before this or
    // the two would call each other without end.
    AdjustPosZ(0.f, false);
    // The pieces may already carry the rate from ApplySpriteScales. The tag makes a large
    // ancestor's update undo its own scale here, so that the rate does not count twice.
    BattleSizedObjects::RegisterImmutableSize(m_centerObject);
  }
  return m_centerObject;
}

void RangeData::SetParent(engine::Transform* parent) { GetCenterObject()->transform()->SetParent(parent, false); }

// Like SetParent and AdjustPosZ, this makes the centre object when there is none, even to hide it,
// and thereby ends the following of an owner.
void RangeData::SetActive(bool enable) { GetCenterObject()->SetActive(enable); }

void RangeData::AdjustPosZ(float adjust, bool fixation) {
  engine::Transform* t = GetCenterObject()->transform();
  const engine::Vector3 p = t->localPosition();
  // Both forms replace the old depth, so repeated calls do not add up.
  t->SetLocalPosition({p.x, p.y, fixation ? adjust : adjust + CenterObjectDepth});
}

void RangeData::DestroyDrawObjects() {
  for (const auto& obj : m_drawObjects)
    if (obj != nullptr) engine::Destroy(obj);
  m_drawObjects.clear();
}

void RangeData::DestroyObjects(bool isForce) {
  if (isForce && m_setupSpriteRoutine != nullptr) m_setupSpriteRoutine->Dispose();
  m_setupSpriteRoutine = nullptr;
  if (m_centerObject != nullptr) engine::Destroy(m_centerObject);
  // Once this is empty, the next GetCenterObject builds a new object at the kept position and
  // angle.
  m_centerObject = nullptr;
  DestroyDrawObjects();
}

void RangeData::RestartSetupSprite() {
  // Two setups running at once would both append to m_drawObjects and mix up the piece indexes.
  if (m_setupSpriteRoutine != nullptr) m_setupSpriteRoutine->Dispose();
  m_setupSpriteRoutine = nullptr;
  // Rule-only ranges (style None) draw nothing and start nothing.
  if (m_style == eRangeStyle::None || m_shape == eRangeShape::None) return;
  // The routine gets a weak pointer, so a pending load does not keep a dropped range alive. An
  // object that no shared_ptr holds gives an empty one, and the routine ends without drawing.
  m_setupSpriteRoutine = BattleRoutineHost::Run(SetupSpriteRoutine(weak_from_this()));
}

engine::Routine RangeData::SetupSpriteRoutine(std::weak_ptr<RangeData> weak) {
  std::shared_ptr<RangeData> self = weak.lock();
  if (self == nullptr || self->m_style == eRangeStyle::None || self->m_shape == eRangeShape::None) co_return;
  self->DestroyDrawObjects();
  const eRangeShape shape = self->m_shape;
  const eRangeStyle style = self->m_style;
  // Released before each wait and locked again after it, since the range may be gone by then. The
  // copied shape and style stay right because a change of either restarts the routine.
  self = nullptr;
  const int count = cRangeStypeExpand::GetNeedSpriteCount(shape);
  const bool isCross = shape == eRangeShape::Cross;
  // A cross's arms first, then its centre piece.
  for (int i = 0; i < count + (isCross ? 1 : 0); ++i) {
    const eRangeShape pieceShape = i < count ? shape : eRangeShape::CrossCenter;
    const std::string path = cRangeStypeExpand::GetTemplatePath(pieceShape, style);
    const std::shared_ptr<TemplateSlot> slot = LoadTemplate(path);
    if (!slot->done) {
      // Named, not a temporary of the yield: the compiler mishandles captured temporaries there.
      const engine::WaitUntil loaded{[slot] { return slot->done; }};
      co_yield loaded;
    }
    self = weak.lock();
    if (self == nullptr) co_return;
    engine::Ref<engine::GameObject> sprite = Instantiate(*slot, path);
    // Arm i gets i quarter turns. ApplySpriteScales derives the arm's position from the same
    // index, so the order of the pieces matters.
    if (isCross && i < count) sprite->transform()->SetLocalRotationZ(90.f * static_cast<float>(i));
    self->m_drawObjects.push_back(sprite);
    self = nullptr;
  }
  self = weak.lock();
  if (self == nullptr) co_return;
  // Parenting waits until all pieces are there. If the centre object is made only now, this also
  // ends the following of an owner.
  engine::Transform* center = self->GetCenterObject()->transform();
  for (const auto& sprite : self->m_drawObjects)
    if (sprite != nullptr) sprite->transform()->SetParent(center, false);
  self->Redraw();
}

void RangeData::ApplySpriteScales() {
  if (m_drawObjects.empty()) return;
  const float s = SizeRate();
  const float half = SpriteSize * 0.5f;
  // The range is a half length, so it is divided by half the sprite's size: a scaled range equal
  // to SpriteSize gives a scale of 2.
  const float l = static_cast<float>(ScaleByRate(m_range, s)) / half;
  const float w = static_cast<float>(ScaleByRate(m_breadth, s)) / half;
  // An arm covers only what lies between the centre piece's edge and the range, so its full length
  // is range minus breadth. For 300 and 100 that is 200.
  const float a = (l - w) * 0.5f;
  for (size_t i = 0; i < m_drawObjects.size(); ++i) {
    engine::GameObject* sprite = m_drawObjects[i].get();
    if (sprite == nullptr) continue;
    switch (m_shape) {
      case eRangeShape::Circle:
      case eRangeShape::Square: ApplyScale(*sprite, l, l); break;
      case eRangeShape::Rect:
      case eRangeShape::Laser: ApplyScale(*sprite, l, w); break;
      case eRangeShape::Cross:
        if (i < 4) {
          ApplyScale(*sprite, w, a);
          // Each arm runs from the centre piece's edge outwards along its own direction.
          const float degrees = 90.f * static_cast<float>(i);
          // This is the arm's middle. At rate 1 with range 300 and a centre width of 100, it is 1
          // + 2 / 2 = 2, so the arm runs from 1 to 3. Arm 0 points up and arm 1 left.
          const float distance = s * static_cast<float>(m_crossCenterRange) / 100.f + a * SpriteSize / 100.f * 0.5f;
          const float rad = degrees * kDegToRad;
          sprite->transform()->SetLocalPosition({-std::sin(rad) * distance, std::cos(rad) * distance, 0.f});
        } else {
          // SetShape gives a cross its breadth without changing the range, so the range can still
          // be the smaller one here.
          const float m = std::min(l, w);
          sprite->transform()->SetLocalScale({m, m, 1.f});
        }
        break;
      default: break;
    }
  }
}

// A sliced image is resized through its rect, which keeps its borders from being stretched. The
// sprite itself is scaled when it has no children or at least one child that is not a sliced
// image.
void RangeData::ApplyScale(engine::GameObject& sprite, float x, float y) {
  bool scaleSelf = sprite.transform()->childCount() == 0;
  for (engine::Transform* child : sprite.transform()->children()) {
    const auto image = child->gameObject()->GetComponent<engine::Image>();
    if (image != nullptr && image->type() == engine::Image::Type::Sliced) {
      if (auto* rect = dynamic_cast<engine::RectTransform*>(child))
        rect->SetSizeDelta({x * SpriteSize / 100.f, y * SpriteSize / 100.f});
    } else {
      scaleSelf = true;
    }
  }
  if (scaleSelf) sprite.transform()->SetLocalScale({x, y, 1.f});
}
