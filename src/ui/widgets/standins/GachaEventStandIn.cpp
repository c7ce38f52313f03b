/*
 * Keeps the unit and sorting order handed to set-up, and registers the component under its class
 * name.
 */
#include "ui/widgets/standins/GachaEventStandIn.h"

#include "engine/assets/ComponentRegistry.h"

engine::Routine cGachaEvent::Setup(std::shared_ptr<PlayerData> data, int orderInLayer) {
  m_unit = std::move(data);
  m_orderInLayer = orderInLayer;
  co_return;
}

void RegisterGachaEventStandIn() { engine::ComponentRegistry::Register<cGachaEvent>("cGachaEvent", {}); }
