#pragma once

#include <memory>

#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/views/SummonIcon.h"

// The base of the unit views; takes unit and unit-skin keys, leaves itself unchanged otherwise.
class UnitIconBase : public SummonIcon {
 public:
  engine::Ref<cIconFaceItem> m_iconFaceItem;

  void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
  const std::shared_ptr<CharacterDataBase>& UnitData() const { return m_unitData; }
  virtual void SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData);
  virtual void SetData(const std::shared_ptr<cIconKeysDataUnitSkin>& unitSkinData);
  void SetItemMark(eItemIconFaceType info);

 protected:
  std::shared_ptr<CharacterDataBase> m_unitData;
};

// The picture-unit template's view.
class UnitIconPicture : public engine::Cloneable<UnitIconPicture, UnitIconBase> {};
