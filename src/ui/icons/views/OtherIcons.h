#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "ui/icons/views/SummonIcon.h"

// How a count pair is written on an item face.
enum class eItemCountFormat : int { Count = 0, CountFour = 1, CountNeed = 2 };

// A non-player unit with its class and attribute marks.
class NpcIcon : public engine::Cloneable<NpcIcon, SummonIcon> {
 public:
  engine::Ref<cIconFaceNpc> m_face;

  int Id() const;
  void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
  void ShowFooterStatus(const std::vector<eNpcIconFaceType>& types);
};

// An enemy; with a help window id its select button opens the enemy's help.
class EnemyIcon : public engine::Cloneable<EnemyIcon, SummonIcon> {
 public:
  engine::Ref<cIconFaceEnemy> m_face;
  engine::Ref<engine::Button> m_selectButton;
  engine::Ref<engine::GameObject> m_helpObject;
  std::function<void(engine::Ref<EnemyIcon>)> ClickAction;

  int Id() const;
  void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
  void SetHelpWindowId(int id);
  int HelpWindowId() const { return m_helpWindowId; }
  // Suspends the battle while the help window is open.
  void OnSelectButton();
  void OnClick();

 private:
  int m_helpWindowId = 0;
};

// An item, wallet, equipment, sub-skill or shop entry with its item face.
class ItemIcon : public engine::Cloneable<ItemIcon, SummonIcon> {
 public:
  engine::Ref<cIconFaceItem> m_face;

  void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController* controller) override;
  void SetItemMark(eItemIconFaceType info);
  void SetItemCount(eItemIconFaceType type, eItemCountFormat format, std::int64_t leftNum, std::int64_t rightNum);
};

class UniqueWeaponIcon : public engine::Cloneable<UniqueWeaponIcon, SummonIcon> {
 public:
  void DoSetup(const std::shared_ptr<cIconKeysData>& iconData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
  void UpdateIconText(bool set, eRightTopText textType);
};

// The blank first entry: shows what its template shows.
class RemoveIcon : public engine::Cloneable<RemoveIcon, SummonIcon> {
 public:
  void DoSetup(const std::shared_ptr<cIconKeysData>&) override {}
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
};
