/*
 * Puts a unit's status values and marks on one board. The footer entries run through the base
 * class: GetObject hands it m_footer, ShowStatus finds the entry of a type, fills and toggles it
 * and rebuilds the fade list, and then ActLateShowStatus lets the face react. The new, lock and
 * point-up marks bypass that path and are toggled directly, so they do not enter the fade list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "masterdata/unit/presentation/eUnitIconFaceType.h"
#include "ui/icons/parts/IconStatus.h"
#include "ui/icons/parts/cIconPartsBase.h"

// The face board under a unit icon: footer values, rank, attribute and class marks, the new,
// point-up and lock marks and the top count.
class cIconFaceUnit : public engine::Cloneable<cIconFaceUnit, cIconPartsBase<eUnitIconFaceType>> {
 public:
  using IconStatus = ::IconStatus;
  static constexpr const char* TOP_ICON_NUM_ANIMATION_DEFAULT = "NoAnimation";
  static constexpr const char* TOP_ICON_NUM_ANIMATION_IN = "Icon_Num";

  // The order here is the order of the fade list, whatever order the values are shown in.
  std::vector<engine::Ref<IconObject>> m_footer;
  engine::Ref<IconObject> m_rank;
  engine::Ref<engine::Image> m_attrImage;
  engine::Ref<engine::Image> m_jobImage;
  engine::Ref<engine::GameObject> m_new;
  engine::Ref<engine::GameObject> m_pointUp;
  engine::Ref<engine::GameObject> m_lock;
  engine::Ref<engine::Image> m_storyRewardCounterImage;
  engine::Ref<engine::Image> m_footerBase;
  engine::Ref<engine::GameObject> m_topIconNumRoot;
  engine::Ref<engine::Image> m_topIconNumImage;
  engine::Ref<engine::Text> m_topIconNumText;
  engine::Ref<engine::Animator> m_topIconNumAnimator;
  IconStatus m_attrStatus;
  IconStatus m_jobStatus;
  IconStatus m_topIconNumStatus;

  void ClearStatus() override;
  void SetLevel(int level);
  void SetAttr(const std::string& path, bool isShow);
  void SetJob(const std::string& path, bool isShow);
  void SetRank(std::optional<int> rank, bool isShow);
  // The mark may be left unset: SetActive skips null and an object already in the wanted state.
  void SetNew(bool isShow) { SetActive(m_new.get(), isShow); }
  void SetLock(bool isShow) { SetActive(m_lock.get(), isShow); }
  void SetPointUp(bool isShow) { SetActive(m_pointUp.get(), isShow); }
  void SetStoryRewardCounterWhite();
  void SetTopIconNum(bool isActive, std::int64_t num, const std::string& iconPath);
  void SetTopIconNumAnimation(bool isAnimation);

 protected:
  // The base asks once, on the first ShowStatus or FindObject, and keeps the answer, so entries
  // added to m_footer later are not seen.
  std::vector<engine::Ref<IconObjectBase>> GetObject() const override {
    return AsStatusObjects<eUnitIconFaceType>(m_footer);
  }
  // Runs at the end of ShowStatus, when the fade list is already rebuilt, and also for a type that
  // has no entry in m_footer.
  void ActLateShowStatus(eUnitIconFaceType drawType, bool isShow) override;

 private:
  void UpdateFooterBase();
};

// The label texts of the unit face values.
class UnitIconFaceTypeExtension {
 public:
  // "" for the values without a label.
  static std::string GetLabel(eUnitIconFaceType type);
};
