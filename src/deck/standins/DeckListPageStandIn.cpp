/*
 * Logs the first request and ignores later ones; the created callback is never run, so the caller
 * gets no page to show.
 */
#include "deck/standins/DeckListPageStandIn.h"

#include "engine/core/Debug.h"

void DeckListPageStandIn::Create(std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo,
                                 std::function<void(engine::Ref<WindowPage>)>) {
  if (m_told) return;
  m_told = true;
  engine::Debug::Log(std::string("deck: the deck list page is a stand-in; nothing opens") +
                     (copyDeckTeamInfo != nullptr ? " and the team to copy is dropped" : ""));
}
