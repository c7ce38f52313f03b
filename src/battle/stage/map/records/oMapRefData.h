#pragma once

#include <vector>

#include "engine/json/RecordFields.h"

// Records the pack format defines for tools; the client reads them only as far as their fields.
struct oQuestEnemyData1 {
  int m_enemyId = 0;
  int m_count = 0;
  int m_order = 0;
  bool m_boss = false;
  bool m_secret = false;
  bool m_hidden = false;
  bool m_hideNum = false;
};
ENGINE_JSON_FIELDS(oQuestEnemyData1, m_enemyId, m_count, m_order, m_boss, m_secret, m_hidden, m_hideNum)

struct oQuestEnemyData {
  int m_stageId = 0;
  std::vector<oQuestEnemyData1> m_enemies;

  int StageId() const { return m_stageId; }
  const std::vector<oQuestEnemyData1>& Enemies() const { return m_enemies; }
};
ENGINE_JSON_FIELDS(oQuestEnemyData, m_stageId, m_enemies)

struct oMapRefData {
  int m_dataId = 0;
  std::vector<int> m_refId;

  int DataId() const { return m_dataId; }
  const std::vector<int>& RefIds() const { return m_refId; }
  // 0 outside the list.
  int GetId(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < m_refId.size() ? m_refId[static_cast<std::size_t>(i)] : 0;
  }
  void Setup(int n) { m_refId.assign(n > 0 ? static_cast<std::size_t>(n) : 0u, 0); }
};
ENGINE_JSON_FIELDS(oMapRefData, m_dataId, m_refId)

// A reference record whose data id is a layout id.
struct oMapLayoutRefData : oMapRefData {
  int LayoutId() const { return m_dataId; }
};
ENGINE_JSON_FIELDS(oMapLayoutRefData, m_dataId, m_refId)
