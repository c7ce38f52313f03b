/*
 * Loads the saved user id once, at construction; an empty one leaves playerId unset.
 */
#include "server/records/client/ServerDataBase.h"

#include "foundation/save/cSaveUtl.h"

namespace ServerData {

Base::Base() {
  auto id = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::UserId, std::string());
  if (!id.empty()) playerId = std::move(id);
}

}  // namespace ServerData
