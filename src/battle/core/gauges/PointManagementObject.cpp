/*
 * Keeps a gauge's points in range and turns each change into what is seen: SetPoint clamps and
 * stores the value, DrawUpdate scales the slot's mask, and ChangeDrawState shows the gauge and
 * starts a countdown if it is full. The owner's step reaches StepViewTime, which hides the gauge
 * once the countdown ends. Countdown changes go through SetViewCount, which keeps the owner's
 * quiet mirror in step. Bars, masks and slots are looked up once, in Create.
 */
#include "battle/core/gauges/PointManagementObject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/GameSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

// Percents and sums are worked out in 64 bits and clipped here, so 3000000000 becomes 2147483647
// instead of wrapping.
int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The child at a key path, none without one.
engine::Ref<engine::GameObject> FindPart(const engine::Ref<engine::GameObject>& root, const char* key) {
  engine::Transform* found = root->transform()->Find(key);
  return found != nullptr ? engine::Ref<engine::GameObject>(found->gameObject()) : engine::Ref<engine::GameObject>();
}

void SetScaleX(const engine::Ref<engine::GameObject>& part, float x) {
  engine::Vector3 scale = part->transform()->localScale();
  scale.x = x;
  part->transform()->SetLocalScale(scale);
}

// The parts at the keys, in key order, into `parts`; answers their count.
template <std::size_t N, std::size_t M>
std::size_t FindParts(const engine::Ref<engine::GameObject>& root, const std::array<const char*, N>& keys,
                      std::array<engine::Ref<engine::GameObject>, M>& parts) {
  // The count is that of the keys, not of the parts found: a missing part leaves a null entry, so
  // indexes keep matching the keys and loops over the parts have to test for null.
  static_assert(N <= M);
  for (std::size_t i = 0; i < N; ++i) parts[i] = FindPart(root, keys[i]);
  return N;
}

// The template path of a bar type, made once: a gauge is made for every object that enters.
const std::string& PrefabPath(eBarType type) {
  static const std::array<std::string, 7> paths = [] {
    std::array<std::string, 7> made;
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = cBarTypeExpand::GetPrefabPath(static_cast<eBarType>(i));
    return made;
  }();
  // An unknown value gives the bare folder, as None does.
  const auto index = static_cast<std::size_t>(type);
  return index < paths.size() ? paths[index] : paths[static_cast<std::size_t>(eBarType::None)];
}

}  // namespace

engine::Ref<PointManagementObject> PointManagementObject::Create(
    eBarType type, const std::function<void(engine::Ref<PointManagementObject>)>& callback) {
  const std::shared_ptr<engine::Template> cached = GameSystem::Instance()->GetCacheObject(PrefabPath(type));
  // With no cached template, or when instantiating gives nothing, the gauge is a bare object
  // without bars or masks, but it still has one slot for its points.
  engine::Ref<engine::GameObject> obj = cached != nullptr ? cached->Instantiate() : nullptr;
  const bool fromTemplate = obj != nullptr;
  if (!fromTemplate) obj = engine::GameObject::Create("PointManagementObject");
  engine::Ref<PointManagementObject> gauge = obj->AddComponent<PointManagementObject>();
  gauge->m_barType = type;
  obj->SetActive(false);
  BattleSizedObjects::RegisterImmutableSize(obj);

  if (fromTemplate) {
    if (engine::Ref<engine::GameObject> icon = FindPart(obj, TypeIconName))
      gauge->m_typeSpriteRenderer = icon->GetComponent<engine::SpriteRenderer>();
    if (type == eBarType::Skill) {
      gauge->m_barCount = FindParts(obj, SKILL_BAR_KEYS, gauge->m_barObjects);
    } else if (type == eBarType::ClassAction) {
      gauge->m_barCount = FindParts(obj, CLASSACTION_BAR_KEYS, gauge->m_barObjects);
    }
    for (std::size_t i = 0; i < gauge->m_barCount; ++i) {
      const auto& bar = gauge->m_barObjects[i];
      if (bar == nullptr) continue;
      engine::Ref<FlickeringObject> flicker = bar->AddComponent<FlickeringObject>();
      flicker->Setup(bar->GetComponent<engine::SpriteRenderer>());
      gauge->m_barFlickeringObjects[i] = flicker;
    }
    gauge->m_maskCount = type == eBarType::Skill ? FindParts(obj, SKILL_MASK_KEYS, gauge->m_maskObjects)
                                                 : FindParts(obj, NORMAL_MASK_KEYS, gauge->m_maskObjects);
    // SetPoint returns early while the value stays 0, so a new gauge would keep the template's
    // mask width if the mask were not emptied here.
    for (const auto& mask : gauge->MaskObjects())
      if (mask != nullptr) SetScaleX(mask, 0.f);
    gauge->m_slotCount = gauge->m_maskCount;
  }
  if (callback) callback(gauge);
  return gauge;
}

bool PointManagementObject::ReportMissingSlot(int index) const {
  m_missingSlotsLogged |= MissingSlotBit(index);
  engine::Debug::LogError("gauge: slot " + std::to_string(index) + " does not exist on this gauge");
  return false;
}

// Rounds down, and passes 100 when a forced value exceeds the maximum: 2 of 3 gives 66, 150 of 100
// gives 150. The test for 0 avoids the division.
int PointManagementObject::GetRealPercent(int index) const {
  const int max = GetMaxPoint(index);
  return max == 0 ? 0 : Saturate(static_cast<int64_t>(GetPoint(index)) * 100 / max);
}

int PointManagementObject::GetPercent(int index) const { return std::min(GetRealPercent(index), 100); }

// Forcing lifts only the upper bound: with a maximum of 100, 150 is stored as 100, or as 150 when
// forced, and -5 becomes 0 either way. An unchanged value leaves early, so it neither redraws nor
// shows the gauge.
void PointManagementObject::SetPoint(int point, bool isForce, int barIndex) {
  const int slot = GetMaskTypeIndex(barIndex);
  if (!HasSlot(slot)) return;
  int value = std::max(point, 0);
  if (!isForce) value = std::min(value, m_maxPoint[static_cast<std::size_t>(slot)]);
  if (value == m_point[static_cast<std::size_t>(slot)]) return;
  m_point[static_cast<std::size_t>(slot)] = value;
  DrawUpdate(slot);
}

// Keeps the fill ratio: 50 of 100 with the maximum raised to 200 becomes 100. With it lowered to
// 40 the ratio gives 20, so the old 50 is forced back and stands above the maximum.
void PointManagementObject::ChangeMaxPoint(int set, int barIndex) {
  const int slot = GetMaskTypeIndex(barIndex);
  if (!HasSlot(slot) || m_maxPoint[static_cast<std::size_t>(slot)] == set) return;
  const int before = m_point[static_cast<std::size_t>(slot)];
  const int percent = GetRealPercent(slot);
  m_maxPoint[static_cast<std::size_t>(slot)] = set;
  SetPoint(Saturate(static_cast<int64_t>(set) * percent / 100), false, barIndex);
  // Raising the maximum raises the value with it; lowering it never lowers the value.
  if (m_point[static_cast<std::size_t>(slot)] < before) SetPoint(before, true, barIndex);
  // SetPoint may just have shown the gauge; one that was exactly full is hidden again, unless
  // passive mode keeps it up.
  if (percent == 100) ChangeDrawState(false, slot);
}

void PointManagementObject::MaxReset(int index) { SetPoint(GetMaxPoint(index)); }

void PointManagementObject::SetPercent(int percent, int index) {
  SetPoint(Saturate(static_cast<int64_t>(percent) * GetMaxPoint(index) / 100));
}

// The limit is how far the value may pass the maximum: 95 + 30 with a maximum of 100 and a limit
// of 20 stops at 120. With limit 0 an overfilled gauge is left alone, since the cap would cut 150
// back to 100.
void PointManagementObject::Plus(int point, int limit, int index) {
  if (limit == 0 && GetPoint(index) >= GetMaxPoint(index)) return;
  const int64_t raised = static_cast<int64_t>(GetPoint(index)) + point;
  const int64_t cap = static_cast<int64_t>(GetMaxPoint(index)) + limit;
  SetPoint(Saturate(std::min(raised, cap)), true);
}

void PointManagementObject::Minus(int point, int index) {
  // Forced, so that taking 10 from an overfilled 150 of 100 leaves 140 rather than 100.
  SetPoint(Saturate(static_cast<int64_t>(GetPoint(index)) - point), true);
}

void PointManagementObject::StepViewTime() {
  const float left = m_viewCount - Global::DeltaTime();
  if (left <= 0.f) {
    SetViewCount(0.f);
    SetActiveBar(false);
  } else {
    SetViewCount(left);
  }
}

PointManagementObject::~PointManagementObject() { UnbindMirror(); }

void PointManagementObject::StepForMirror(QuietMirror& mirror, const engine::Object& owner) {
  Action();
  // Bound already, this gauge wrote the mirror when its count last came to 0 or left it: a quiet
  // gauge met here finds it written since by another, and a shown one has nothing to write.
  if (m_mirror.mirror != &mirror || m_viewCount <= 0.f) BindMirror(mirror, owner);
}

void PointManagementObject::BindMirror(QuietMirror& mirror, const engine::Object& owner) {
  if (m_mirror.mirror != &mirror || m_mirror.owner.get() != &owner) {
    // An owner out of the slot table could not be told gone: its gauge stays unbound.
    const engine::Ref<const engine::Object> held(&owner);
    if (held.get() != &owner) return;
    // Must come before the link is overwritten: the old mirror, which may still hold this gauge's
    // key, is reachable only through it.
    UnbindMirror();
    m_mirror.owner = held;
    m_mirror.mirror = &mirror;
  }
  WriteMirror();
}

// The mirror lives in the owner, so once the owner's handle no longer resolves the pointer is
// dropped without being followed.
void PointManagementObject::WriteMirror() {
  if (m_mirror.owner.get() == nullptr) {
    m_mirror.mirror = nullptr;
    return;
  }
  m_mirror.mirror->m_key = m_viewCount <= 0.f ? engine::Ref<PointManagementObject>(this).key() : QuietMirror::kNone;
}

void PointManagementObject::UnbindMirror() {
  QuietMirror* const mirror = m_mirror.mirror;
  m_mirror.mirror = nullptr;
  // Another gauge may have written its key to this mirror since; that key stays.
  if (mirror != nullptr && m_mirror.owner.get() != nullptr &&
      mirror->m_key == engine::Ref<PointManagementObject>(this).key())
    mirror->m_key = QuietMirror::kNone;
}

// Most calls find the gauge as it is asked to be: the engine's call is made only for a change.
void PointManagementObject::Show(bool on) {
  if (gameObject() != nullptr && gameObject()->activeSelf() != on) gameObject()->SetActive(on);
}

void PointManagementObject::ChangeDrawState(bool state, int index) {
  if (!state) {
    SetViewCount(0.f);
    SetActiveBar(false);
    return;
  }
  // A full gauge counts down from 120 and then hides; one below its maximum gets 0, which means no
  // countdown, and stays shown until something hides it.
  SetViewCount(GetIsMax(index) ? static_cast<float>(ViewTime) : 0.f);
  Show(true);
}

void PointManagementObject::SetActiveBar(bool set) { Show(set || m_passiveDrawMode); }

void PointManagementObject::SetPassiveDrawMode(bool set) {
  m_passiveDrawMode = set;
  Show(true);
}

// Hides even in passive mode, unlike SetActiveBar; the next changed point shows the gauge again.
void PointManagementObject::SetForceInactiveBar() { Show(false); }

void PointManagementObject::SetAttribute(const AttributeData* attribute) {
  const bool same =
      attribute == m_attribute || (attribute != nullptr && m_attribute != nullptr && attribute->m_id == m_attribute->m_id);
  if (same) return;
  m_attribute = attribute;
  if (m_typeSpriteRenderer == nullptr || attribute == nullptr) return;
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("gauge: no resource loader for the type icon");
    return;
  }
  engine::Ref<engine::SpriteRenderer> renderer = m_typeSpriteRenderer;
  // The load may finish after the gauge is gone, so the callback holds the renderer's handle, not
  // the gauge, and tests it. A sprite rect of 250 by 100 gives a size of 2.5 by 1.
  loader->LoadAssetAsync<engine::Sprite>(attribute->GetTypeIconPath(), [renderer](std::shared_ptr<engine::Sprite> sprite) {
    if (renderer == nullptr || sprite == nullptr) return;
    const auto& rect = sprite->Rect();
    renderer->SetSprite(sprite->Name(), {rect.width / 100.f, rect.height / 100.f});
  });
}

void PointManagementObject::SetBarPosition(engine::Vector2 pos) {
  const float z = transform()->localPosition().z;
  transform()->SetLocalPosition({pos.x, pos.y, z});
}

void PointManagementObject::ChangeMainBarByIndexFlags(int indexFlags) {
  // Without bars the mask flags would come out as 0 and switch the gauge's mask off.
  if (m_barCount == 0) return;
  for (std::size_t i = 0; i < m_barCount; ++i) {
    const bool on = (indexFlags & (1 << i)) != 0;
    if (m_barObjects[i] != nullptr) m_barObjects[i]->SetActive(on);
    if (!on && m_barFlickeringObjects[i] != nullptr) m_barFlickeringObjects[i]->SetEnable(false);
  }
  const int maskFlags = GetUseMaskIndexFlags(indexFlags);
  for (std::size_t i = 0; i < m_maskCount; ++i)
    if (m_maskObjects[i] != nullptr) m_maskObjects[i]->SetActive((maskFlags & (1 << i)) != 0);
}

// Bars 0 and 1 share mask 0 and bar 2 has mask 1, the pairing GetMaskTypeIndex uses for slots:
// binary bar flags 101 give mask flags 11, and 011 give 01.
int PointManagementObject::GetUseMaskIndexFlags(int barBitFlags) const {
  int flags = 0;
  for (std::size_t i = 0; i < m_barCount; ++i)
    if ((barBitFlags & (1 << i)) != 0) flags |= i == 2 ? 1 << 1 : 1 << 0;
  return flags;
}

void PointManagementObject::EnableMainBarFlickering(int index, bool enable) {
  if (index < 0 || index >= static_cast<int>(m_barCount)) return;
  if (const auto& flicker = m_barFlickeringObjects[static_cast<std::size_t>(index)]) flicker->SetEnable(enable);
}

// Bars whose bits are not set keep their state, so switching to another bar takes a second call to
// stop the first.
void PointManagementObject::EnableBarFlickeringByIndexFlags(int indexFlags, bool enable) {
  for (std::size_t i = 0; i < m_barCount; ++i)
    if ((indexFlags & (1 << i)) != 0 && m_barFlickeringObjects[i] != nullptr) m_barFlickeringObjects[i]->SetEnable(enable);
}

// The fill moves in whole percents and stops at full width: 30 of 40 gives 0.75, 150 of 100 gives
// 1.
void PointManagementObject::DrawUpdate(int maskIndex) {
  if (maskIndex >= 0 && maskIndex < static_cast<int>(m_maskCount) &&
      m_maskObjects[static_cast<std::size_t>(maskIndex)] != nullptr)
    SetScaleX(m_maskObjects[static_cast<std::size_t>(maskIndex)], static_cast<float>(GetPercent(maskIndex)) / 100.f);
  ChangeDrawState(true, 0);
}
