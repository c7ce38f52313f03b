/*
 * Runs the common page setup and fades the standing picture from one character to the next.
 * m_standResourceId records the picture last asked for, so a repeated request is ignored until
 * DeleteStandUnit sets it back to 0.
 */
#include "story/pages/StoryPageStateBase.h"

#include <algorithm>

#include "account/mirror/UserData.h"

void StoryPageStateBase::Setup(StoryPageStateData data) {
  cStateBasePage<StoryPageStateData>::Setup(data);
  if (canvasOrderController != nullptr) canvasOrderController->SetupUICanvas(data.sortOrder);
  DoSetup(m_stateData);
  engine::Ref<StoryPageStateBase> self(this);
  AddOnEnableFunction([self] {
    if (self != nullptr) self->OnPageEnable();
  });
}

void StoryPageStateBase::SetupStandUnit(int resourceId, CharacterType::DrawIllust type, int sortingOrder) {
  if (m_standUnit == nullptr || resourceId == m_standResourceId) return;
  m_standResourceId = resourceId;
  m_standUnit->Setup(resourceId, type, sortingOrder);
  engine::Ref<StoryPageStateBase> self(this);
  m_standUnit->DestroyObject([self] {
    // By the time the old picture is gone the page may be closing or destroyed, so both are
    // checked again before the new one is drawn.
    if (self == nullptr || self->IsStartClosing() || self->m_standUnit == nullptr) return;
    self->m_standUnit->CreateCharacter(eStandPictureAnimType::In, nullptr);
  });
}

void StoryPageStateBase::DeleteStandUnit() {
  m_standResourceId = 0;
  if (m_standUnit != nullptr) m_standUnit->DestroyObject();
}

void StoryPageStateBase::OnCloned(const engine::CloneMap& map) {
  cStateBasePage<StoryPageStateData>::OnCloned(map);
  canvasOrderController = map(canvasOrderController);
  m_standUnit = map(m_standUnit);
}

int StoryPageStateBase::FirstNotOwnedIconId() {
  // With inventory ids 3 and 9 the result is 10.
  const std::vector<int> ids = UserData::Instance()->GetAllPossUnitInvIds();
  return ids.empty() ? 1 : *std::max_element(ids.begin(), ids.end()) + 1;
}
