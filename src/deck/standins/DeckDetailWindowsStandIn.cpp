/*
 * Logs each request for a window and changes no deck data. OpenPickPage also runs the caller's
 * close callback, so a caller waiting for the window to end can go on.
 */
#include "deck/standins/DeckDetailWindowsStandIn.h"

#include "engine/core/Debug.h"

void DeckDetailWindowsStandIn::OpenPickPage(const std::string& path, std::shared_ptr<cDeckViewStateData> stateData,
                                            std::function<void()> startClose) {
  // Missing state data is tolerated and logged as unit 0.
  engine::Debug::Log("deck: the window " + path + " is a stand-in; unit " +
                     std::to_string(stateData != nullptr ? stateData->selectUnitIndex : 0) + " stays as it is");
  if (startClose) startClose();
}

void DeckDetailWindowsStandIn::OpenDeckNameInput(const std::string& path, const std::string&, int,
                                                 std::function<void(const std::string&)>) {
  // The decide callback is not called, so the caller receives no new name.
  engine::Debug::Log("deck: the window " + path + " is a stand-in; the name stays as it is");
}

void DeckDetailWindowsStandIn::OpenRentalUnitDetail(std::shared_ptr<PlayerData> unit) {
  engine::Debug::Log(std::string("deck: the rental unit's detail window is a stand-in") +
                     (unit == nullptr ? "; there is no rental unit" : ""));
}
