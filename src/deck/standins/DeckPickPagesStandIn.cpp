/*
 * Answers requests for pick pages and the name popup with a log line, leaving the deck as it is.
 */
#include "deck/standins/DeckPickPagesStandIn.h"

#include "engine/core/Debug.h"

void DeckPickPagesStandIn::OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                                        std::function<void()> startClose) {
  engine::Debug::Log("deck: the page " + path + " is a stand-in; slot " +
                     std::to_string(stateData != nullptr ? stateData->selectSlotIndex : 0) + " stays as it is");
  // Closing at once lets the caller continue as if the player had left without choosing.
  if (startClose) startClose();
}

void DeckPickPagesStandIn::OpenDeckNameInput(const std::string&, const std::string&, int, std::function<void(const std::string&)>) {
  engine::Debug::Log("deck: the deck-name popup is a stand-in; the name stays as it is");
}
