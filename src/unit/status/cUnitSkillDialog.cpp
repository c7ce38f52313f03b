/*
 * Runs the skill panel: it builds the row of sub-skill views, fills them for a unit and opens the
 * EX skill dialog. Setup has to come before SetupSkill, because it stores the callbacks and
 * creates the views that SetupSkill fills. Choices made in the EX skill dialog return through this
 * panel's handlers, which forward them to the stored callbacks. The attention mark depends on both
 * the unit and the custom-setting permission, so a change to either one recomputes it.
 */
#include "unit/status/cUnitSkillDialog.h"

#include "account/battle/PlayerData.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "account/units/talents/AbilityDataBase.h"
#include "masterdata/ExtraDefine.h"
#include "unit/growth/ExSkillDialog.h"
#include "unit/growth/UnitGrowthScreens.h"

void cUnitSkillDialog::Setup(cUnitSubSkillView::DecideAction callback, std::function<void()> onReinExskill,
                             std::function<void(int)> onChangeExSkill,
                             std::function<void(engine::Ref<ExSkillDialog>)> openExSkillAction,
                             std::function<bool()> openExSkillFunc) {
  // A negative setting counts as zero slots, in which case the loop creates and touches nothing.
  const int slots = std::max(ExtraDefine::GetDefineData(ExtraDefine::Int::Game_PlayerProp_AttachAbilitySlots), 0);
  m_onDecideAction = std::move(callback);
  m_onReinExskill = std::move(onReinExskill);
  m_onChangeExSkill = std::move(onChangeExSkill);
  m_openExSkillAction = std::move(openExSkillAction);
  m_openExSkillFunc = std::move(openExSkillFunc);
  for (int slot = 0; slot < slots; ++slot) {
    // Views are reused and only the shortfall is created, so repeated calls do not add duplicates.
    // With 3 slots and 1 existing view, slot 0 reuses it and slots 1 and 2 are instantiated under
    // m_parent. Without a template the loop stops at the first slot that has no view.
    if (static_cast<std::size_t>(slot) >= m_subSkillViews.size()) {
      if (!m_subSkillView) break;
      m_subSkillViews.push_back(engine::Instantiate(m_subSkillView, m_parent.get()));
    }
    engine::Ref<cUnitSubSkillView> view = m_subSkillViews[static_cast<std::size_t>(slot)];
    if (!view) continue;
    // Each slot starts closed and without an ability until SetupSkill supplies the unit.
    view->Setup(slot, false, nullptr, m_onDecideAction);
    view->gameObject()->SetActive(true);
  }
}

void cUnitSkillDialog::SetupSkill(std::shared_ptr<PlayerData> playerData, int unitInvId) {
  m_player = std::move(playerData);
  m_unitInvId = unitInvId;
  if (m_player == nullptr) return;
  if (m_exSkillTextBox) m_exSkillTextBox->Setup(m_player.get());
  const std::vector<int>& ids = m_player->SubSkillSlots();
  const int open = m_player->OpenedSubSkillSlotCount();
  for (std::size_t i = 0; i < m_subSkillViews.size(); ++i) {
    if (!m_subSkillViews[i]) continue;
    // A slot past the end of the list counts as id 0, which means no ability and skips the lookup.
    // With ids {7, 0}, two opened slots and three views, the first shows ability 7, the second is
    // open but empty, and the third is closed and empty.
    const int id = i < ids.size() ? ids[i] : 0;
    const cAttachAbilityData* data = id != 0 ? AbilityDataBase::Instance()->GetAttachAbilityData(id) : nullptr;
    m_subSkillViews[i]->Setup(static_cast<int>(i), static_cast<int>(i) < open, data, m_onDecideAction);
  }
  RefreshAttention();
}

void cUnitSkillDialog::RestrictionUnitCustomSetting(bool isPermit) {
  m_isPermitUnitCustom = isPermit;
  RefreshAttention();
}

void cUnitSkillDialog::RefreshAttention() {
  if (!m_exSkillAttention) return;
  // The null test must stay ahead of CanExSkillReinforce, which is given the dereferenced unit.
  m_exSkillAttention->SetActive(m_isPermitUnitCustom && m_player != nullptr &&
                                PlayerGrowthCheck::CanExSkillReinforce(*m_player));
}

void cUnitSkillDialog::OnExSkillButton() {
  // A caller's function can take over the press: returning true suppresses the standard dialog,
  // while false or no function lets it open.
  if (m_openExSkillFunc && m_openExSkillFunc()) return;
  if (m_player == nullptr) return;
  // The three callbacks may run after this panel is gone, so each tests the Ref first.
  engine::Ref<cUnitSkillDialog> self(this);
  UnitGrowthScreens::OpenExSkill(
      m_player, m_unitInvId,
      [self] {
        if (self) self->OnReinExSkillButton();
      },
      [self](int index) {
        if (self) self->OnChangeExSkillButton(index);
      },
      [self](engine::Ref<ExSkillDialog> dialog) {
        if (self && dialog && self->m_openExSkillAction) self->m_openExSkillAction(dialog);
      });
}

void cUnitSkillDialog::OnReinExSkillButton() {
  if (m_onReinExskill) m_onReinExskill();
}

void cUnitSkillDialog::OnChangeExSkillButton(int skillIndex) {
  if (m_onChangeExSkill) m_onChangeExSkill(skillIndex);
}

void cUnitSkillDialog::OnCloned(const engine::CloneMap& map) {
  m_exSkillTextBox = map(m_exSkillTextBox);
  m_parent = map(m_parent);
  m_subSkillView = map(m_subSkillView);
  m_exSkillAttention = map(m_exSkillAttention);
  for (auto& view : m_subSkillViews) view = map(view);
}
