/*
 * Turns skeleton JSON into a SkeletonData object and looks up its parts by name. Parse reads
 * bones, slots, skins and animations in that order, because later sections refer to bones and
 * slots by name and the Find methods resolve those names against what the half-built object
 * already holds. Slots and timelines keep the resulting indices instead of names. The first error
 * is reported with a path to the offending element and drops the whole object, so a caller gets
 * either a complete skeleton or null.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/anim/JsonRead.h"
#include "engine/json/Json.h"

namespace engine {

using namespace media_json;

// A slot the skin does not mention gives the same false as a slot that lacks this attachment.
bool SkinData::Has(std::string_view slot, std::string_view attachment) const {
  auto it = attachments.find(slot);
  return it != attachments.end() && std::find(it->second.begin(), it->second.end(), attachment) != it->second.end();
}

// Linear search that returns -1 when nothing matches. Parse also calls it while bones_ is still
// growing, and then it sees only the bones added so far.
int SkeletonData::FindBoneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The result points into skins_, so it must not outlive this object. If two skins share a name,
// the earlier one is found.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

// Null when the data has no skin of that name, so check the result before use.
const SkinData* SkeletonData::defaultSkin() const { return FindSkin("default"); }

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

namespace {

// Equal neighbouring times pass: 0, 0.5, 0.5 is accepted, while 0.5, 0.2 is not.
template <class Key>
bool SortedByTime(const std::vector<Key>& keys) {
  return std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The caller must set tl.kind first, since it decides which fields are read and their defaults. On
// failure tl may already hold some keys, so it has to be discarded.
bool ParseBoneKeys(const Json& arr, BoneTimeline& tl, const std::string& path, std::string* err) {
  // The comma operator runs Fail for its message and then makes the return value false; the same
  // form is used throughout, with nullptr in Parse.
  if (!arr.is_array()) return Fail(err, path, "must be an array"), false;
  for (std::size_t i = 0; i < arr.size(); ++i) {
    const Json& k = arr[i];
    const std::string kpath = path + "[" + std::to_string(i) + "]";
    if (!k.is_object()) return Fail(err, kpath, "must be an object"), false;
    BoneTimeline::Key key;
    // Set before the fields are read, so that a scale key giving only "x": 2 ends up as a = 2, b =
    // 1 and leaves the other axis unscaled.
    if (tl.kind == BoneTimeline::Kind::Scale) key.a = key.b = 1.f;
    if (!Float(k, "time", key.time, err, kpath)) return false;
    if (key.time < 0.f) return Fail(err, kpath, "'time' must not be negative"), false;
    // Rotation uses only a, while the other kinds store x in a and y in b. The last arm covers
    // both reads, because && binds tighter than the conditional.
    bool ok = tl.kind == BoneTimeline::Kind::Rotate ? Float(k, "angle", key.a, err, kpath)
                                                    : Float(k, "x", key.a, err, kpath) && Float(k, "y", key.b, err, kpath);
    if (!ok) return false;
    tl.keys.push_back(key);
  }
  // ParseAnimation relies on this order when it takes the last key's time as the latest one.
  if (!SortedByTime(tl.keys)) return Fail(err, path, "keys must be in time order"), false;
  return true;
}

bool ParseAnimation(const Json& a, const SkeletonData& data, SkeletonAnimationData& anim, const std::string& path,
                    std::string* err) {
  if (!a.is_object()) return Fail(err, path, "must be an object"), false;
  if (!String(a, "name", anim.name, err, path)) return false;
  if (anim.name.empty()) return Fail(err, path, "needs a name"), false;
  // A negative start value marks "not given"; it is resolved at the end, once all times are known.
  float duration = -1.f;
  if (!Float(a, "duration", duration, err, path)) return false;
  // Collects the greatest time among events, bone keys and attachment keys, as a fallback for the
  // duration.
  float latest = 0.f;

  const Json* events = nullptr;
  if (!Array(a, "events", events, err, path)) return false;
  if (events) {
    for (std::size_t i = 0; i < events->size(); ++i) {
      const Json& e = (*events)[i];
      const std::string epath = path + ".events[" + std::to_string(i) + "]";
      if (!e.is_object()) return Fail(err, epath, "must be an object"), false;
      SkeletonEvent ev;
      if (!String(e, "name", ev.name, err, epath) || !Float(e, "time", ev.time, err, epath) ||
          !Int(e, "int", ev.intValue, err, epath) || !Float(e, "float", ev.floatValue, err, epath) ||
          !String(e, "string", ev.stringValue, err, epath))
        return false;
      if (ev.time < 0.f) return Fail(err, epath, "'time' must not be negative"), false;
      latest = std::max(latest, ev.time);
      anim.events.push_back(std::move(ev));
    }
    // Unlike keys, events may be listed in any order. The stable sort keeps events with equal
    // times in their listed order.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
  }

  if (auto it = a.find("bones"); it != a.end() && !it->is_null()) {
    if (!it->is_object()) return Fail(err, path, "'bones' must be an object"), false;
    for (auto b = it->begin(); b != it->end(); ++b) {
      const std::string bpath = path + ".bones." + b.key();
      const int bone = data.FindBoneIndex(b.key());
      if (bone < 0) return Fail(err, bpath, "unknown bone"), false;
      if (!b->is_object()) return Fail(err, bpath, "must be an object"), false;
      // The table order also fixes the order of a bone's timelines: translate, rotate, scale.
      // Other members of the bone object are ignored.
      static const std::pair<const char*, BoneTimeline::Kind> kKinds[] = {{"translate", BoneTimeline::Kind::Translate},
                                                                          {"rotate", BoneTimeline::Kind::Rotate},
                                                                          {"scale", BoneTimeline::Kind::Scale}};
      for (const auto& [key, kind] : kKinds) {
        auto k = b->find(key);
        if (k == b->end() || k->is_null()) continue;
        BoneTimeline tl;
        tl.bone = bone;
        tl.kind = kind;
        if (!ParseBoneKeys(*k, tl, bpath + "." + key, err)) return false;
        // An empty key array is legal but adds no timeline. This makes back() valid here and
        // guarantees that every stored bone timeline has at least one key.
        if (!tl.keys.empty()) {
          latest = std::max(latest, tl.keys.back().time);
          anim.bones.push_back(std::move(tl));
        }
      }
    }
  }

  if (auto it = a.find("attachments"); it != a.end() && !it->is_null()) {
    if (!it->is_object()) return Fail(err, path, "'attachments' must be an object"), false;
    for (auto s = it->begin(); s != it->end(); ++s) {
      const std::string spath = path + ".attachments." + s.key();
      const int slot = data.FindSlotIndex(s.key());
      if (slot < 0) return Fail(err, spath, "unknown slot"), false;
      if (!s->is_array()) return Fail(err, spath, "must be an array"), false;
      AttachmentTimeline tl;
      tl.slot = slot;
      for (std::size_t i = 0; i < s->size(); ++i) {
        const Json& k = (*s)[i];
        const std::string kpath = spath + "[" + std::to_string(i) + "]";
        if (!k.is_object()) return Fail(err, kpath, "must be an object"), false;
        AttachmentTimeline::Key key;
        if (!Float(k, "time", key.time, err, kpath) || !String(k, "name", key.name, err, kpath)) return false;
        if (key.time < 0.f) return Fail(err, kpath, "'time' must not be negative"), false;
        tl.keys.push_back(std::move(key));
      }
      if (!SortedByTime(tl.keys)) return Fail(err, spath, "keys must be in time order"), false;
      // As with bones, slots without keys leave no timeline behind.
      if (!tl.keys.empty()) {
        latest = std::max(latest, tl.keys.back().time);
        anim.attachments.push_back(std::move(tl));
      }
    }
  }

  // Without a duration the animation ends at its latest entry: an event at 0.8, a bone key at 1.2
  // and an attachment key at 0.5 give 1.2. A duration written as -2 is an error and does not
  // trigger this fallback.
  if (duration < 0.f) {
    if (a.contains("duration")) return Fail(err, path, "'duration' must not be negative"), false;
    duration = latest;
  }
  anim.duration = duration;
  // An event exactly at the end is accepted. Only events are checked, so bone and attachment keys
  // may lie beyond an explicit duration.
  for (const auto& ev : anim.events)
    if (ev.time > duration) return Fail(err, path, "event '" + ev.name + "' lies after the end"), false;
  return true;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view jsonText, std::string* error) {
  // Cleared up front so that a message from an earlier call does not survive a successful parse.
  if (error) error->clear();
  // Gives the helpers a valid string to write to when the caller passes no error pointer.
  std::string local;
  std::string* err = error ? error : &local;
  auto parsed = json::Parse(jsonText);
  if (!parsed.ok()) return Fail(err, "skeleton", parsed.error), nullptr;
  const Json& root = *parsed.value;
  if (!root.is_object()) return Fail(err, "skeleton", "must be an object"), nullptr;
  auto d = std::make_shared<SkeletonData>();
  if (!String(root, "name", d->name_, err, "skeleton")) return nullptr;

  const Json* bones = nullptr;
  if (!Array(root, "bones", bones, err, "skeleton")) return nullptr;
  if (!bones || bones->empty()) return Fail(err, "skeleton", "needs at least one bone"), nullptr;
  for (std::size_t i = 0; i < bones->size(); ++i) {
    const Json& b = (*bones)[i];
    const std::string path = "bones[" + std::to_string(i) + "]";
    if (!b.is_object()) return Fail(err, path, "must be an object"), nullptr;
    BoneData bone;
    std::string parent;
    if (!String(b, "name", bone.name, err, path) || !String(b, "parent", parent, err, path) ||
        !Float(b, "x", bone.x, err, path) || !Float(b, "y", bone.y, err, path) ||
        !Float(b, "rotation", bone.rotation, err, path) || !Float(b, "scaleX", bone.scaleX, err, path) ||
        !Float(b, "scaleY", bone.scaleY, err, path))
      return nullptr;
    if (bone.name.empty()) return Fail(err, path, "needs a name"), nullptr;
    // Unique names keep each lookup by name unambiguous. The check must come before the push, or
    // the bone would find itself.
    if (d->FindBoneIndex(bone.name) >= 0) return Fail(err, path, "repeats the bone '" + bone.name + "'"), nullptr;
    if (!parent.empty()) {
      // Parents come first, so one pass in order computes world placements.
      bone.parent = d->FindBoneIndex(parent);
      // The current bone is not in bones_ yet, so naming itself as parent fails here too, as does
      // any parent on the first bone.
      if (bone.parent < 0) return Fail(err, path, "parent '" + parent + "' is not an earlier bone"), nullptr;
    } else if (i != 0) {
      // Together with the parent check this leaves exactly one root, at index 0.
      return Fail(err, path, "only the first bone may have no parent"), nullptr;
    }
    d->bones_.push_back(std::move(bone));
  }

  const Json* slots = nullptr;
  if (!Array(root, "slots", slots, err, "skeleton")) return nullptr;
  if (slots) {
    for (std::size_t i = 0; i < slots->size(); ++i) {
      const Json& s = (*slots)[i];
      const std::string path = "slots[" + std::to_string(i) + "]";
      if (!s.is_object()) return Fail(err, path, "must be an object"), nullptr;
      SlotData slot;
      std::string bone;
      if (!String(s, "name", slot.name, err, path) || !String(s, "bone", bone, err, path) ||
          !String(s, "attachment", slot.attachment, err, path))
        return nullptr;
      if (slot.name.empty()) return Fail(err, path, "needs a name"), nullptr;
      if (d->FindSlotIndex(slot.name) >= 0) return Fail(err, path, "repeats the slot '" + slot.name + "'"), nullptr;
      // A slot that names no bone hangs on the root, which exists because an empty bone list was
      // rejected above.
      slot.bone = bone.empty() ? 0 : d->FindBoneIndex(bone);
      if (slot.bone < 0) return Fail(err, path, "unknown bone '" + bone + "'"), nullptr;
      d->slots_.push_back(std::move(slot));
    }
  }

  const Json* skins = nullptr;
  if (!Array(root, "skins", skins, err, "skeleton")) return nullptr;
  if (skins) {
    for (std::size_t i = 0; i < skins->size(); ++i) {
      const Json& s = (*skins)[i];
      const std::string path = "skins[" + std::to_string(i) + "]";
      if (!s.is_object()) return Fail(err, path, "must be an object"), nullptr;
      SkinData skin;
      if (!String(s, "name", skin.name, err, path)) return nullptr;
      if (skin.name.empty()) return Fail(err, path, "needs a name"), nullptr;
      if (auto it = s.find("attachments"); it != s.end() && !it->is_null()) {
        if (!it->is_object()) return Fail(err, path, "'attachments' must be an object"), nullptr;
        for (auto a = it->begin(); a != it->end(); ++a) {
          if (d->FindSlotIndex(a.key()) < 0) return Fail(err, path, "unknown slot '" + a.key() + "'"), nullptr;
          if (!a->is_array()) return Fail(err, path, "attachments of '" + a.key() + "' must be an array"), nullptr;
          // Creates the entry even for an empty array, so the slot is then listed in the skin with
          // no attachments.
          auto& names = skin.attachments[a.key()];
          for (const Json& n : *a) {
            if (!n.is_string()) return Fail(err, path, "attachment names must be texts"), nullptr;
            names.push_back(n.get<std::string>());
          }
        }
      }
      d->skins_.push_back(std::move(skin));
    }
  }

  const Json* anims = nullptr;
  if (!Array(root, "animations", anims, err, "skeleton")) return nullptr;
  if (anims) {
    for (std::size_t i = 0; i < anims->size(); ++i) {
      SkeletonAnimationData anim;
      // Bones and slots are complete by now, so timelines can be resolved to their final indices.
      if (!ParseAnimation((*anims)[i], *d, anim, "animations[" + std::to_string(i) + "]", err)) return nullptr;
      d->animations_.push_back(std::move(anim));
    }
  }
  return d;
}

}  // namespace engine
