/*
 * Keeps scene markers and the 2-vectors of a record in step, in both directions. Setup creates a
 * marker, files it by name in m_objects and hooks it up: each update copies the record to the
 * scene through SetPropertyTo3dPos, while presses and drags copy the marker back through SetPoint
 * and SetVector3ToProperty. The shared TouchObject holds what both directions need and also
 * identifies the marker when it is renamed. Conversions given to Setup take precedence over those
 * of the battle map.
 */
#include "battle/scene/designer/DrawEditorObject.h"

#include "battle/stage/map/manager/MapManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/utils/cMathUtl.h"

namespace {

using TouchObject = DrawEditorObject::TouchObject;

std::shared_ptr<MapManager> BattleMap(const DrawEditorObject::CommonEditObjectTouch& marker) {
  const std::shared_ptr<GameSystem> battle = marker.Battle();
  return battle != nullptr ? battle->MapManager() : nullptr;
}

// Tries the marker's own conversion, then the battle map. With neither, the position is passed
// through unchanged and an error is logged.
engine::Vector3 ToScene(const DrawEditorObject::CommonEditObjectTouch& marker, engine::Vector3 position) {
  const TouchObject& touch = *marker.m_data;
  if (touch.ConvertFunc) return touch.ConvertFunc(position);
  if (const std::shared_ptr<MapManager> map = BattleMap(marker)) return map->ConvertOriginalPosToOperatePos(position);
  engine::Debug::LogError("DrawEditorObject: no battle map to convert the marker position");
  return position;
}

// Inverse of ToScene with the same order of choice. A marker given only one of the two conversions
// would use the map for the other, so they need to be passed as a pair that undoes each other.
engine::Vector3 ToRecord(const DrawEditorObject::CommonEditObjectTouch& marker, engine::Vector3 position) {
  const TouchObject& touch = *marker.m_data;
  if (touch.InversConvertFunc) return touch.InversConvertFunc(position);
  if (const std::shared_ptr<MapManager> map = BattleMap(marker)) {
    return map->InversConvertOriginalPosToOperatePos(position);
  }
  engine::Debug::LogError("DrawEditorObject: no battle map to convert the marker position");
  return position;
}

// The stored value the marker edits: the 2-vector property, or its array element. None for an
// array element that does not exist; the zero vector when the record has no such property.
engine::Vector2* StoredValue(const TouchObject& touch, bool* missing) {
  *missing = false;
  if (touch.Data == nullptr) {
    *missing = true;
    return nullptr;
  }
  if (engine::Vector2* value = touch.Data->FindVector2(touch.Property)) return value;
  if (std::vector<engine::Vector2>* array = touch.Data->FindVector2Array(touch.Property)) {
    // With two elements, index 3 or -1 returns null while missing stays false; that flag is how
    // callers tell an absent element from an absent property. The pointer refers into the record's
    // vector and must not be kept once that may be resized.
    if (touch.Index >= 0 && touch.Index < static_cast<int>(array->size())) return &(*array)[touch.Index];
    return nullptr;
  }
  engine::Debug::LogError("DrawEditorObject: the record has no 2-vector property \"" + touch.Property + "\"");
  *missing = true;
  return nullptr;
}

// Depth is left out, since the record stores only x and y.
bool Differs(engine::Vector3 a, engine::Vector3 b) {
  return !cMathUtl::Approximately(a.x, b.x) || !cMathUtl::Approximately(a.y, b.y);
}

engine::Ref<GeneralDrawObject> TargetDraw(const TouchObject& touch) {
  return touch.GetTargetDraw ? touch.GetTargetDraw() : engine::Ref<GeneralDrawObject>();
}

}  // namespace

std::shared_ptr<TouchObject> DrawEditorObject::Setup(const std::string& domein, std::shared_ptr<IMapEditorRecord> data,
                                                     const std::string& property, engine::Transform* parent,
                                                     const std::string& path, TargetDrawFunction getFunc, int index,
                                                     std::function<void()> onSetProperty, ConvertFunction convertFunc,
                                                     ConvertFunction inversConvertFunc) {
  engine::Ref<engine::GameObject> object = engine::GameObject::Create(domein);
  engine::Ref<CommonEditObjectTouch> marker = object->AddComponent<CommonEditObjectTouch>();

  // Shared between the marker and the caller, who passes it back to Rename to say which marker is
  // meant.
  auto touch = std::make_shared<TouchObject>();
  touch->Data = std::move(data);
  touch->Property = property;
  if (std::shared_ptr<engine::Template> visible = engine::Resources::Load<engine::Template>(path)) {
    touch->TouchPoint = visible->Instantiate(object->transform());
    if (touch->TouchPoint != nullptr) touch->TouchCollider = touch->TouchPoint->GetComponent<engine::Collider2D>();
  } else {
    engine::Debug::LogError("DrawEditorObject: no marker template at \"" + path + "\"");
  }
  touch->GetTargetDraw = std::move(getFunc);
  touch->OnSetProperty = std::move(onSetProperty);
  touch->ConvertFunc = std::move(convertFunc);
  touch->InversConvertFunc = std::move(inversConvertFunc);
  touch->Index = index;

  // The manager may go before its markers; they then stop writing back.
  engine::Ref<DrawEditorObject> self(this);
  auto move = [self](engine::Ref<engine::GameObject> o, std::shared_ptr<TouchObject> d, engine::Vector3 p,
                     engine::Vector3 m) {
    if (self != nullptr) self->SetPoint(o, d, p, m);
  };
  auto endMove = [self](engine::Ref<engine::GameObject> o, std::shared_ptr<TouchObject> d, engine::Vector3 p,
                        engine::Vector3 m) {
    if (self == nullptr) return;
    // The record is written before OnEndDrag runs, so the callback finds the final value in it.
    self->SetPoint(o, d, p, m);
    if (d != nullptr && d->OnEndDrag) d->OnEndDrag();
  };
  // A press only writes the record; unlike the drag handlers it passes no position and leaves the
  // drawn object where it is.
  auto down = [self](engine::Ref<engine::GameObject> o, std::shared_ptr<TouchObject> d) {
    if (self != nullptr) self->SetPoint(o, d);
  };
  marker->Setup(touch, move, endMove, down, nullptr, nullptr);

  m_objects[domein] = marker;
  // Parented before it is placed, because placing keeps the local depth and so puts the marker in
  // its parent's plane.
  object->transform()->SetParent(parent, false);
  SetPropertyTo3dPos(*marker);
  marker->IsUpdateCheck = true;
  engine::Ref<CommonEditObjectTouch> placed = marker;
  // Runs the placement again on updates, so a change made to the record elsewhere shows up in the
  // scene.
  marker->UpdateFunc = [self, placed](engine::Ref<engine::GameObject>) {
    if (self != nullptr && placed != nullptr) self->SetPropertyTo3dPos(*placed);
  };
  return touch;
}

void DrawEditorObject::SetPropertyTo3dPos(CommonEditObjectTouch& marker) {
  if (marker.m_data == nullptr) return;
  const TouchObject& touch = *marker.m_data;
  bool missing = false;
  const engine::Vector2* stored = StoredValue(touch, &missing);
  // An array element that is not there leaves the marker where it is.
  if (stored == nullptr && !missing) return;
  // A property the record lacks places the marker at the converted zero vector.
  const engine::Vector3 position = ToScene(marker, stored != nullptr ? engine::Vector3(*stored) : engine::Vector3{});
  engine::Transform* self = marker.transform();
  // An unchanged x and y ends here, so the drawn object is not touched either and keeps any depth
  // it was given since.
  if (!Differs(self->position(), position)) return;
  const float depth = self->localPosition().z;
  self->SetLocalPosition({position.x, position.y, depth});
  if (engine::Ref<GeneralDrawObject> draw = TargetDraw(touch)) {
    draw->transform()->SetLocalPosition({position.x, position.y, depth});
  }
}

// Reads the marker's transform, converts it and stores x and y.
void DrawEditorObject::SetVector3ToProperty(CommonEditObjectTouch& marker) {
  if (marker.m_data == nullptr) return;
  const TouchObject& touch = *marker.m_data;
  bool missing = false;
  engine::Vector2* stored = StoredValue(touch, &missing);
  if (stored != nullptr) {
    const engine::Vector3 back = ToRecord(marker, marker.transform()->position());
    // Skipping nearly equal values keeps rounding in the conversion from altering a record that
    // was not really edited.
    if (Differs(back, engine::Vector3(*stored))) *stored = engine::Vector2{back.x, back.y};
  }
  // Runs even when the value was unchanged or could not be stored, so it signals an attempt and
  // not a change.
  if (touch.OnSetProperty) touch.OnSetProperty();
}

void DrawEditorObject::SetPoint(const engine::Ref<engine::GameObject>& object, const std::shared_ptr<TouchObject>&) {
  if (object == nullptr) return;
  engine::Ref<CommonEditObjectTouch> marker = object->GetComponent<CommonEditObjectTouch>();
  if (marker == nullptr) {
    engine::Debug::LogError("DrawEditorObject: \"" + object->name() + "\" is not a marker");
    return;
  }
  SetVector3ToProperty(*marker);
}

// The record gets its value from the marker's transform; the position passed in serves only the
// drawn object, which keeps its own depth.
void DrawEditorObject::SetPoint(const engine::Ref<engine::GameObject>& object, const std::shared_ptr<TouchObject>& data,
                                engine::Vector3 position, engine::Vector3) {
  SetPoint(object, data);
  if (data == nullptr) return;
  if (engine::Ref<GeneralDrawObject> draw = TargetDraw(*data)) {
    engine::Transform* target = draw->transform();
    target->SetPosition({position.x, position.y, target->position().z});
  }
}

void DrawEditorObject::Delete(const std::string& top_domein) {
  for (auto it = m_objects.begin(); it != m_objects.end();) {
    // Plain text prefix: route_1 matches route_1_a and also route_10_a. Entries whose marker is
    // already destroyed are erased too.
    if (it->first.starts_with(top_domein)) {
      if (it->second != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(it->second->gameObject()));
      it = m_objects.erase(it);
    } else {
      ++it;
    }
  }
}

void DrawEditorObject::Rename(
    const std::vector<std::pair<std::shared_ptr<TouchObject>, std::optional<std::string>>>& changeList) {
  // Filing into a new map lets markers swap names, a to b and b to a, without one overwriting the
  // other halfway.
  std::map<std::string, engine::Ref<CommonEditObjectTouch>> renamed;
  for (auto& [name, marker] : m_objects) {
    if (marker == nullptr) continue;  // destroyed with its map
    std::string newName = name;
    bool drop = false;
    for (const auto& [touch, changed] : changeList) {
      // Compared by object identity, and the first matching entry wins.
      if (touch == nullptr || touch != marker->m_data) continue;
      if (changed.has_value()) {
        newName = *changed;
      } else {
        drop = true;
      }
      break;
    }
    if (drop) {
      engine::Destroy(engine::Ref<engine::GameObject>(marker->gameObject()));
      continue;
    }
    // The object's name follows the key, so both stay equal after a rename.
    marker->gameObject()->SetName(newName);
    renamed[newName] = marker;
  }
  m_objects = std::move(renamed);
}

void DrawEditorObject::SetVisible(const std::string& domein, bool flag) {
  if (engine::Ref<CommonEditObjectTouch> marker = Find(domein)) marker->gameObject()->SetActive(flag);
}

void DrawEditorObject::MovePositionReDraw(const std::string& domein) { Find(domein); }

// Returns a null reference for an unknown name, and may also return one for a filed marker that
// has since been destroyed, so callers test the result.
engine::Ref<DrawEditorObject::CommonEditObjectTouch> DrawEditorObject::Find(const std::string& domein) const {
  auto it = m_objects.find(domein);
  return it == m_objects.end() ? engine::Ref<CommonEditObjectTouch>() : it->second;
}
