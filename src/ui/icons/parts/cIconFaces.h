/*
 * Declares the status boards of the npc, enemy and item faces and of the centre and right-top
 * parts. Showing, hiding and the fade list all live in cIconPartsBase; a board supplies its
 * enumeration and, through GetObject, its list of entries. The npc face also has two image marks,
 * which are set by path and stay outside the fade list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "ui/icons/parts/IconStatus.h"
#include "ui/icons/parts/cIconPartsBase.h"
#include "ui/icons/parts/eIconPartsEnums.h"

// The npc face: footer values and the attribute and class marks.
class cIconFaceNpc : public engine::Cloneable<cIconFaceNpc, cIconPartsBase<eNpcIconFaceType>> {
 public:
  using IconStatus = ::IconStatus;
  // Must be filled before the first ShowStatus or FindObject, since the base takes the list once
  // and keeps it.
  std::vector<engine::Ref<IconObject>> m_footer;
  engine::Ref<engine::Image> m_attrImage;
  engine::Ref<engine::Image> m_jobImage;
  IconStatus m_attrStatus;
  IconStatus m_jobStatus;

  // Both hide for an empty path.
  void SetAttr(const std::string& path, bool isShow) { m_attrStatus.Set(m_attrImage, path, isShow && !path.empty()); }
  void SetJob(const std::string& path, bool isShow) { m_jobStatus.Set(m_jobImage, path, isShow && !path.empty()); }

 protected:
  // The enumeration is spelled out because AsStatusObjects names T only inside a nested type, from
  // which the compiler cannot deduce it.
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override { return AsStatusObjects<eNpcIconFaceType>(m_footer); }
};

class cIconFaceEnemy : public engine::Cloneable<cIconFaceEnemy, cIconPartsBase<eEnemyIconFaceType>> {
 public:
  std::vector<engine::Ref<IconObject>> m_footer;

 protected:
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override {
    return AsStatusObjects<eEnemyIconFaceType>(m_footer);
  }
};

// Showing one entry does not hide the others: with Count and Cost both shown, both are in the fade
// list until they are hidden or the board is cleared.
class cIconFaceItem : public engine::Cloneable<cIconFaceItem, cIconPartsBase<eItemIconFaceType>> {
 public:
  std::vector<engine::Ref<IconObject>> m_footer;

 protected:
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override {
    return AsStatusObjects<eItemIconFaceType>(m_footer);
  }
};

// The centre texts of a unit icon.
class cIconPartsCenter : public engine::Cloneable<cIconPartsCenter, cIconPartsBase<eIconCenterText>> {
 public:
  std::vector<engine::Ref<IconObject>> m_objs;

 protected:
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override { return AsStatusObjects<eIconCenterText>(m_objs); }
};

// The right-top marks of a unit icon.
class cIconPartsRightTop : public engine::Cloneable<cIconPartsRightTop, cIconPartsBase<eRightTopText>> {
 public:
  std::vector<engine::Ref<IconObject>> m_objs;

 protected:
  // Null entries are passed on as they are; the base skips them when it walks the list.
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override { return AsStatusObjects<eRightTopText>(m_objs); }
};
