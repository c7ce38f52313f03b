/*
 * Fills one profile slot from a lent unit and lets its owner swap that unit's EX skill. Setup
 * chooses between the empty and the filled look, stores the slot and unit ids, and wires the
 * icon's taps to the slot's events. The button handlers then work from those stored ids and from
 * the greyed state that Setup left on the EX skill button. A skill change runs from the dialog's
 * callback through a coroutine to the server, and a successful answer redraws the skill view.
 */
#include "unit/status/UnitProfileStatus.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/icons/views/UnitIcon.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/growth/ExSkillChangeDialog.h"
#include "unit/growth/UnitGrowthScreens.h"
#include "unit/growth/UnitGrowthServer.h"

namespace {

// Looks the unit up in the user's data on every call, so the result reflects that data at the time
// of the call. Null comes back when there is no user data or the id matches no unit, and callers
// must expect it.
std::shared_ptr<PlayerData> RentalUnit(int invId) {
  const auto& user = UserData::Instance();
  const auto basis = user != nullptr ? user->GetPossUnitFromInvId(invId) : nullptr;
  return basis != nullptr ? GameDataBuilders::CreatePlayerData(basis.get(), true) : nullptr;
}

}  // namespace

void UnitProfileStatus::Setup(const UnitBasisData* unitBasisData, int slotId, bool isOtherUser, bool isOrigin) {
  // Stored before the null check because an empty slot also reports its id, through OnEmptyButton.
  m_slotId = slotId;
  if (unitBasisData == nullptr) {
    m_unitInvId = 0;
    m_IconKeysDataUnit = nullptr;
    if (m_unitParamView) m_unitParamView->Setup(nullptr);
    if (m_iconBase) m_iconBase->gameObject()->SetActive(false);
    if (m_unitSkillView) m_unitSkillView->gameObject()->SetActive(false);
    if (m_emptyButton) m_emptyButton->gameObject()->SetActive(true);
    return;
  }
  m_unitInvId = unitBasisData->InvId;
  if (m_iconBase) m_iconBase->gameObject()->SetActive(true);
  if (m_unitSkillView) m_unitSkillView->gameObject()->SetActive(true);
  if (m_emptyButton) m_emptyButton->gameObject()->SetActive(false);
  auto unit = GameDataBuilders::CreatePlayerData(unitBasisData, true);
  m_IconKeysDataUnit = std::make_shared<cIconKeysDataUnit>(eIconType::DeckUnit, unit, unitBasisData->CharaId);
  if (m_iconBase) {
    // The callback runs with the icon it is handed and captures only the flag, so it does not
    // depend on this slot.
    m_iconBase->Setup(m_IconKeysDataUnit, nullptr, [isOrigin](engine::Ref<SummonIcon> icon) {
      if (icon) icon->IsOriginIcon = isOrigin;
    });
    if (auto unitIcon = engine::Ref<UnitIcon>(dynamic_cast<UnitIcon*>(m_iconBase->GetIcon().get()))) {
      unitIcon->ShowFooterStatus(eUnitIconFaceType::Level);
    }
    // The icon's actions can outlive this slot, so they hold a Ref and test it before calling
    // back. Normal and long taps share one handler.
    engine::Ref<UnitProfileStatus> self(this);
    auto show = [self](const std::shared_ptr<cIconKeysData>&) {
      if (self) self->OnShowUnitButton();
    };
    m_iconBase->OnIconSelectAction = show;
    m_iconBase->OnIconLongSelectAction = show;
  }
  if (m_unitParamView) m_unitParamView->Setup(unit.get());
  if (m_unitSkillView) m_unitSkillView->Setup(unit.get());
  // Greyed in three cases: the slot belongs to another user, no unit could be built, or the unit
  // has no second skill to switch to. An own unit with a single skill is therefore grey and gets
  // the EX_SKILL_DETAIL message, while another user's unit gets the RENTAL one however many skills
  // it has.
  const bool grey = isOtherUser || unit == nullptr || !unit->HasMultipleSkill();
  if (m_exSkillButton) m_exSkillButton->SetGrayout(grey);
  m_notOpenExSkillMessage.clear();
  if (grey) {
    auto message = cMessageExpand::GetMessage(isOtherUser ? eMessage::UNIT_NOT_OPEN_SKILL_DETAIL_RENTAL
                                                          : eMessage::UNIT_NOT_OPEN_EX_SKILL_DETAIL);
    // Falls back to a general message when the chosen one is not enabled.
    if (!message.IsEnable()) message = cMessageExpand::GetMessage(eMessage::FOLLOW_TEXT_SEARCH_ERROR);
    m_notOpenExSkillMessage = message.message();
  }
}

void UnitProfileStatus::OnEmptyButton() {
  if (EmptyEvent) EmptyEvent(m_slotId);
}

void UnitProfileStatus::OnShowUnitButton() {
  if (ShowUnitEvent) ShowUnitEvent(m_slotId);
}

void UnitProfileStatus::OnExSkillButton() {
  // The greyed button still handles the press: it sends the stored explanation to NotOpenExSkill
  // instead of opening the dialog.
  if (m_exSkillButton && m_exSkillButton->IsGrayOut()) {
    if (NotOpenExSkill) NotOpenExSkill(m_notOpenExSkillMessage);
    return;
  }
  auto unit = RentalUnit(m_unitInvId);
  if (unit == nullptr) return;
  engine::Ref<UnitProfileStatus> self(this);
  WindowPageManager::CreateWindowAsync<ExSkillChangeDialog>(
      kExSkillChangePath,
      [self, unit](engine::Ref<ExSkillChangeDialog> dialog) {
        if (dialog == nullptr) return;
        dialog->Setup(*unit);
        // The dialog only reports the chosen index; the request itself is made by this slot,
        // provided it still exists when the choice is made.
        dialog->OnChange = [self](int index) {
          if (self) self->ChangeExSkill(index);
        };
        UnitGrowthScreens::OpenOnUnitDetail(engine::Ref<WindowPage>(dialog));
      },
      CanvasCoverManager::Type::None, true);
}

void UnitProfileStatus::ChangeExSkill(int skillIndex) {
  // Run receives this component as the routine's owner, and the returned runner is kept in
  // m_change.
  m_change = CoroutineRunner::Run(ChangeExSkillRoutine(skillIndex), engine::Ref<engine::Behaviour>(this));
}

engine::Routine UnitProfileStatus::ChangeExSkillRoutine(int skillIndex) {
  auto answer = std::make_shared<UnitGrowthAnswer<ServerData::EquipExSkillResponseData>>();
  // The answer is shared with the request, which fills it while this routine is suspended; it is
  // read only after the yield.
  co_yield UnitGrowthServices::Server().EquipRentalUnitExSkill(m_unitInvId, skillIndex, answer);
  if (!answer->ok) co_return;  // the slot keeps the previous skill
  // The unit is built again from user data because the one handed to the dialog predates the
  // change. If the lookup fails, the skill view is set up with null.
  auto unit = RentalUnit(m_unitInvId);
  if (m_unitSkillView) m_unitSkillView->Setup(unit.get());
}

void UnitProfileStatus::OnCloned(const engine::CloneMap& map) {
  m_iconBase = map(m_iconBase);
  m_unitParamView = map(m_unitParamView);
  m_unitSkillView = map(m_unitSkillView);
  m_exSkillButton = map(m_exSkillButton);
  m_emptyButton = map(m_emptyButton);
}
