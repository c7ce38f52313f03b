#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/icons/fade/IconFadeBase.h"
#include "ui/icons/parts/cIcon.h"
#include "ui/icons/parts/cIconFaces.h"
#include "ui/icons/parts/cIconParts.h"

// The base of every icon view: the four images and an anchor under which optional parts are
// created once, on first need, from the loader's stock.
class SummonIcon : public engine::Behaviour {
 public:
  engine::Ref<cIcon> m_icon;
  engine::Ref<engine::GameObject> m_option;
  // The key last set up; shared with the list that holds it.
  std::shared_ptr<cIconKeysData> Data;
  // Show the unit's picture before any change of look.
  bool IsOriginIcon = false;

  void Setup(std::shared_ptr<cIconKeysData> iconData) {
    Data = iconData;
    DoSetup(iconData);
  }
  void SetupBase(const cIconKeysData& iconData);
  // The part's object under the option anchor, made when missing; none (logged) when the anchor
  // or the part's template is missing.
  engine::Ref<engine::GameObject> GetParts(eIconParts parts);
  engine::Ref<cIconPartsCenter> IconCenter();
  engine::Ref<cIconPartsRightTop> IconRightTop();
  void ShowCheckMark(bool isShow);

  virtual void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) = 0;
  virtual void RegistFadeObject(cTimelineIconPartsFadeController* partsFadeController) = 0;

 protected:
  engine::Ref<cIconPartsCenter> m_iconCenter;
  engine::Ref<cIconPartsRightTop> m_iconRightTop;
};
