/*
 * Declares the panel that joins one EX skill view with a list of sub-skill views that grows on
 * demand. Callbacks given to Setup are kept for the panel's lifetime or until the next Setup, and
 * every one may be empty. SetupSkill can then be called again for each unit shown.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "unit/status/cUnitSkillView.h"
#include "unit/status/cUnitSubSkillView.h"

class ExSkillDialog;
class PlayerData;

// The skill panel of the unit detail window: the EX skill and the sub-skill slots.
class cUnitSkillDialog : public engine::Cloneable<cUnitSkillDialog> {
 public:
  void Setup(cUnitSubSkillView::DecideAction callback, std::function<void()> onReinExskill,
             std::function<void(int)> onChangeExSkill, std::function<void(engine::Ref<ExSkillDialog>)> openExSkillAction,
             std::function<bool()> openExSkillFunc);
  // unitInvId: the owned unit shown, whose EX skill the dialog raises (0 when it is not owned).
  void SetupSkill(std::shared_ptr<PlayerData> playerData, int unitInvId = 0);
  // Affects only the attention mark; the EX skill button does not consult the permission.
  void RestrictionUnitCustomSetting(bool isPermit);
  void OnExSkillButton();
  void OnReinExSkillButton();
  void OnChangeExSkillButton(int skillIndex);

  const std::vector<engine::Ref<cUnitSubSkillView>>& SubSkillViews() const { return m_subSkillViews; }

  engine::Ref<cUnitSkillView> m_exSkillTextBox;
  engine::Ref<engine::Transform> m_parent;
  // Template for the sub-skill views; it is needed only when m_subSkillViews has fewer entries
  // than there are slots.
  engine::Ref<cUnitSubSkillView> m_subSkillView;
  engine::Ref<engine::GameObject> m_exSkillAttention;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void RefreshAttention();

  std::function<bool()> m_openExSkillFunc;
  std::function<void(engine::Ref<ExSkillDialog>)> m_openExSkillAction;
  // The index is the slot number, so the order must be kept.
  std::vector<engine::Ref<cUnitSubSkillView>> m_subSkillViews;
  cUnitSubSkillView::DecideAction m_onDecideAction;
  std::function<void()> m_onReinExskill;
  std::function<void(int)> m_onChangeExSkill;
  // Shared ownership keeps the unit available for a later button press.
  std::shared_ptr<PlayerData> m_player;
  int m_unitInvId = 0;
  bool m_isPermitUnitCustom = true;
};
