/*
 * Describes the scenery placed on a map layout and, apart from it, a stage's settings for those
 * objects. The two are linked by the placement id: an addition names the object it applies to in
 * m_deployId, and GetAdd1 finds it. All are plain records read from JSON.
 */
#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/json/RecordFields.h"
#include "engine/json/VectorRecords.h"

// A placement object: scenery drawn over the ground, shown or hidden by its placement id.
struct oMapObjectData1 {
  static constexpr int TemplateType = 2;

  int m_deployId = 0;
  int m_objId = 0;
  engine::Vector2 m_footPos;
  engine::Vector2 m_drawPos;
  // Full size when absent; a partly or fully missing scale must not fall to zero by way of the
  // vector's default.
  engine::Vector2 m_scale{1.f, 1.f};
  engine::Vector3 m_rotate;
  int m_order = 0;
  // The default 1 differs from TemplateType, so an object with no stored type is not taken for
  // that type.
  int m_objType = 1;

  int DepId() const { return m_deployId; }
  int ObjId() const { return m_objId; }
  engine::Vector2 FootPos() const { return m_footPos; }
  engine::Vector2 DrawPos() const { return m_drawPos; }
  engine::Vector2 Scale() const { return m_scale; }
  engine::Vector3 Rotate() const { return m_rotate; }
  int Order() const { return m_order; }
  int Type() const { return m_objType; }
};
ENGINE_JSON_FIELDS(oMapObjectData1, m_deployId, m_objId, m_footPos, m_drawPos, m_scale, m_rotate, m_order, m_objType)

struct oMapObjectData {
  int m_layoutId = 0;
  std::vector<oMapObjectData1> m_objects;

  int LayoutId() const { return m_layoutId; }
  const std::vector<oMapObjectData1>& Objects() const { return m_objects; }
};
ENGINE_JSON_FIELDS(oMapObjectData, m_layoutId, m_objects)

// A stage's setting of one placement object.
struct oMapObjectAddData1 {
  int m_addId = 0;
  int m_deployId = 0;
  // An addition without this field reads as disabled, which is not the same as having no addition,
  // where GetAdd1 gives null.
  bool m_enabled = false;

  int DepId() const { return m_deployId; }
  bool Enabled() const { return m_enabled; }
};
ENGINE_JSON_FIELDS(oMapObjectAddData1, m_addId, m_deployId, m_enabled)

struct oMapObjectAddData {
  int m_stageId = 0;
  std::vector<oMapObjectAddData1> m_additions;

  int StageId() const { return m_stageId; }
  void StageId(int id) { m_stageId = id; }
  const std::vector<oMapObjectAddData1>& Adds() const { return m_additions; }
  // First match, or none.
  const oMapObjectAddData1* GetAdd1(int depId) const {
    // With two additions for one object the earlier wins. The pointer leads into m_additions, so
    // changing that list can invalidate it.
    for (const auto& add : m_additions)
      if (add.m_deployId == depId) return &add;
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(oMapObjectAddData, m_stageId, m_additions)
