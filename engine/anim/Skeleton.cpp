/*
 * Keeps one skeleton's pose over shared, read-only data and turns its local bone values into world
 * ones. Construction copies the setup pose and runs a first world pass; afterwards callers write
 * bones, slots, skin or scale and ask for another pass. Writable access to bones sets posed_,
 * which lets UpdateWorldTransformIfPosed skip a pass that would change nothing. Slots and skin
 * play no part in world values, so changing them sets no mark.
 */
#include "engine/anim/Skeleton.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
}  // namespace

float Bone::worldRotationX() const { return std::atan2(c, a) * kRadToDeg; }
// Length of the matrix's first column, so it is never negative: a flip shows in a to d but not
// here.
float Bone::worldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::worldScaleY() const { return std::sqrt(b * b + d * d); }

void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.reserve(data_->bones().size());
  for (const BoneData& bd : data_->bones()) {
    Bone b;
    // Points into the SkeletonData that data_ shares, which keeps the target alive as long as this
    // skeleton.
    b.data = &bd;
    b.parent = bd.parent;
    b.SetToSetupPose();
    bones_.push_back(b);
  }
  slots_.reserve(data_->slots().size());
  for (const SlotData& sd : data_->slots()) slots_.push_back({&sd, sd.attachment});
  skin_ = data_->defaultSkin();
  UpdateWorldTransform();
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  for (const Bone& b : bones_)
    if (b.data->name == name) return &b;
  return nullptr;
}

Bone* Skeleton::FindBone(std::string_view name) {
  const Bone* b = std::as_const(*this).FindBone(name);
  if (b == nullptr) return nullptr;
  // Marked only once a bone is found: a failed lookup hands out nothing to write through and costs
  // no pass.
  posed_ = true;
  return &bones_[static_cast<std::size_t>(b - bones_.data())];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const Slot& s : slots_)
    if (s.data->name == name) return &s;
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const Slot* s = std::as_const(*this).FindSlot(name);
  return s != nullptr ? &slots_[static_cast<std::size_t>(s - slots_.data())] : nullptr;
}

bool Skeleton::HasAttachment(std::string_view slot, std::string_view attachment) const {
  if (skin_ && skin_->Has(slot, attachment)) return true;
  const SkinData* def = data_->defaultSkin();
  return def && def->Has(slot, attachment);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  Slot* s = FindSlot(slot);
  if (!s) return false;
  if (!attachment.empty() && !HasAttachment(slot, attachment)) return false;
  s->attachment = std::string(attachment);
  return true;
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkinData* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  // Must follow the change of skin_, because HasAttachment looks in the current skin before the
  // default one.
  SetSlotsToSetupPose();
  return true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) {
    const std::string& setup = s.data->attachment;
    s.attachment = !setup.empty() && HasAttachment(s.data->name, setup) ? setup : std::string();
  }
}

void Skeleton::SetToSetupPose() {
  posed_ = true;
  for (Bone& b : bones_) b.SetToSetupPose();
  SetSlotsToSetupPose();
}

bool Skeleton::UpdateWorldTransformIfPosed() {
  // Compared as bits, so -0 after 0 counts as a change (it can alter the sign of a zero result),
  // while an unchanged NaN does not force a pass every time.
  if (!posed_ && std::bit_cast<std::uint32_t>(scaleX) == std::bit_cast<std::uint32_t>(passScaleX_) &&
      std::bit_cast<std::uint32_t>(scaleY) == std::bit_cast<std::uint32_t>(passScaleY_))
    return false;
  UpdateWorldTransform();
  return true;
}

void Skeleton::UpdateWorldTransform() {
  // Read once: the bones' stores could otherwise alias them.
  const float sx = scaleX, sy = scaleY;
  passScaleX_ = sx;
  passScaleY_ = sy;
  posed_ = false;
  Bone* const bones = bones_.data();
  for (Bone& b : bones_) {
    // Same bits, same cosine and sine: the memo changes no result.
    const std::uint32_t key = std::bit_cast<std::uint32_t>(b.rotation);
    if (key != b.rotationKey) {
      const float r = b.rotation * kDegToRad;
      b.rotationCos = std::cos(r);
      b.rotationSin = std::sin(r);
      b.rotationKey = key;
    }
    const float cs = b.rotationCos, sn = b.rotationSin;
    const float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
    if (b.parent < 0) {
      // The skeleton's scale enters only at bones without a parent; the others inherit it through
      // the parent's matrix. With scaleX -1, a root's child at x 10 lands at worldX -10.
      b.a = la * sx;
      b.b = lb * sx;
      b.c = lc * sy;
      b.d = ld * sy;
      b.worldX = b.x * sx;
      b.worldY = b.y * sy;
    } else {
      // The parent must come earlier in the list, so that its world values are already this
      // pass's; a later one would still hold the previous pass's.
      const Bone& p = bones[b.parent];
      b.a = p.a * la + p.b * lc;
      b.b = p.a * lb + p.b * ld;
      b.c = p.c * la + p.d * lc;
      b.d = p.c * lb + p.d * ld;
      // With the parent at (10, 0) turned 90 degrees, a is about 0 and c is 1, so a child at x 5
      // lands at about (10, 5).
      b.worldX = p.a * b.x + p.b * b.y + p.worldX;
      b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
  }
}

}  // namespace engine
