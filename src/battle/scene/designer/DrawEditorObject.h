#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/scene/designer/MapEditorObjectTouch.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "foundation/core/SceneSingleton.h"

class GeneralDrawObject;

// A record a designer marker edits: its 2-vector and 2-vector array properties by name, none when
// it has no such property.
class IMapEditorRecord {
 public:
  virtual ~IMapEditorRecord() = default;
  virtual engine::Vector2* FindVector2(const std::string& name) = 0;
  virtual std::vector<engine::Vector2>* FindVector2Array(const std::string& name) = 0;
};

// The designer viewer's markers: each sits on the map at a position stored in a record and writes
// the position back when dragged. Markers are filed by name; a shared prefix groups them.
class DrawEditorObject : public SceneSingleton<DrawEditorObject> {
 public:
  using ConvertFunction = std::function<engine::Vector3(engine::Vector3)>;
  using TargetDrawFunction = std::function<engine::Ref<GeneralDrawObject>()>;

  struct TouchObject {
    std::shared_ptr<IMapEditorRecord> Data;
    std::string Property;
    engine::Ref<engine::GameObject> TouchPoint;
    engine::Ref<engine::Collider2D> TouchCollider;
    TargetDrawFunction GetTargetDraw;
    int Index = 0;
    std::function<void()> OnSetProperty;
    std::function<void()> OnEndDrag;
    // Record to scene and back; none means the map manager's conversion and its inverse.
    ConvertFunction ConvertFunc;
    ConvertFunction InversConvertFunc;
  };

  class CommonEditObjectTouch : public MapEditorObjectTouch<TouchObject> {};

  std::shared_ptr<TouchObject> Setup(const std::string& domein, std::shared_ptr<IMapEditorRecord> data,
                                     const std::string& property, engine::Transform* parent, const std::string& path,
                                     TargetDrawFunction getFunc = nullptr, int index = 0,
                                     std::function<void()> onSetProperty = nullptr, ConvertFunction convertFunc = nullptr,
                                     ConvertFunction inversConvertFunc = nullptr);
  void SetPropertyTo3dPos(CommonEditObjectTouch& marker);
  void SetVector3ToProperty(CommonEditObjectTouch& marker);
  void SetPoint(const engine::Ref<engine::GameObject>& object, const std::shared_ptr<TouchObject>& data);
  void SetPoint(const engine::Ref<engine::GameObject>& object, const std::shared_ptr<TouchObject>& data,
                engine::Vector3 position, engine::Vector3 movement);
  void Delete(const std::string& top_domein);
  // A listed marker takes its new name; one listed with no name is destroyed.
  void Rename(const std::vector<std::pair<std::shared_ptr<TouchObject>, std::optional<std::string>>>& changeList);
  void SetVisible(const std::string& domein, bool flag);
  void MovePositionReDraw(const std::string& domein);

  const std::map<std::string, engine::Ref<CommonEditObjectTouch>>& Objects() const { return m_objects; }

 private:
  engine::Ref<CommonEditObjectTouch> Find(const std::string& domein) const;

  std::map<std::string, engine::Ref<CommonEditObjectTouch>> m_objects;
};
