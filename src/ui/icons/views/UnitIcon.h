#pragma once

#include <array>
#include <string>
#include <vector>

#include "masterdata/unit/presentation/eUnitIconFaceType.h"
#include "ui/icons/parts/cIconFaceUnit.h"
#include "ui/icons/views/UnitIconBase.h"

class DeckData;

// The unit view most screens use: images, attribute and class marks, rank, footer values and the
// marks the screen sets.
class UnitIcon : public engine::Cloneable<UnitIcon, UnitIconBase> {
 public:
  engine::Ref<cIconFaceUnit> m_face;
  int MaxAwakingPoint = 0;

  int Id() const;
  using UnitIconBase::SetData;
  void SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController* controller) override;
  void ShowFooterStatus(const std::vector<eUnitIconFaceType>& types);
  void ShowFooterStatus(eUnitIconFaceType type);
  void ShowFooterStatus(eUnitIconFaceType type1, eUnitIconFaceType type2);
  void ShowGeneralNumber(std::int64_t number);
  void ActiveFooterStatus(eUnitIconFaceType type, bool active);
  void UpdateMaterialText(int targetIndex);
  void UpdateStateText(bool set, int deckId);
  void UpdateStateText(bool set, const DeckData& deckData);
  void UpdateSettingText(bool set) { UpdateIconText(set, eRightTopText::Setting); }
  void UpdateSelectedText(bool set) { UpdateIconText(set, eRightTopText::Selected); }
  void UpdateIconText(bool set, eRightTopText textType);
  void DrawLockObject(bool set);
  void DrawNewObject(bool set);
  void DrawPointUp(bool set);
  void ShowLevel(int level);
  void ShowAttr(bool isShow);
  void ShowJob(bool isShow);
  void SetCenterLimitText(const std::string& text);
  void SetTopItemNum(bool isShow, std::int64_t itemNum, const std::string& iconPath, bool isAnimation);

  // The Name footer text: the part after the last "】", shortened to six characters and "…" from
  // eight characters on.
  static std::string FooterName(const std::string& fullName);

 protected:
  void ShowFooterTypes(const eUnitIconFaceType* types, std::size_t count);
  // Scratch of the footer, one per thread.
  static thread_local std::array<eUnitIconFaceType, 2> s_faceTypeArray;
};
