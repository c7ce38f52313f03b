/*
 * Shows or hides the event portal's buttons and forwards their clicks. Setup stores the page and
 * the action before ActSetup, where each kind of button decides its visibility; OnClick passes the
 * button itself to the action, if there is one.
 */
#include "quest/pages/portal/EventPortalButtons.h"

#include "engine/core/GameObject.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/pages/portal/cQuestStatePageEventPortal.h"

void EventPortalButtonBase::Setup(engine::Ref<cQuestStatePageEventPortal> ownerPage, ClickAction onClick) {
  m_ownerPage = std::move(ownerPage);
  m_onClickAction = std::move(onClick);
  ActSetup();
}

void EventPortalButtonBase::OnClick() {
  if (m_onClickAction) m_onClickAction(*this);
}

void EventPortalQuestChapterButton::ActSetup() {
  gameObject()->SetActive(!QuestDataBase::Instance()->GetQuestFromChapter(eQuestCategory::Event, m_chapter).empty());
}

// A pass id without a record hides the button, just as a pass outside its term does.
void EventPortalBonusPassButton::ActSetup() {
  const cBonusPassData* pass = BonusPassDataBase::Instance()->Get(m_passId);
  gameObject()->SetActive(pass != nullptr && pass->IsInTerm());
}
