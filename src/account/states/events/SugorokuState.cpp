#include "account/states/events/SugorokuState.h"

#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"

void SugorokuState::SetPlayId(std::int32_t id) {
  m_playId = id;
  if (id == 0) return;
  if (!cSaveUtl::Save(static_cast<int>(id), cSaveUtl::SaveKind::SugorokuLastPlayId)) {
    engine::Debug::LogError("the last board-game play id could not be saved");
  }
}

std::int32_t SugorokuState::GetLastPlayId() {
  return cSaveUtl::Load<int>(cSaveUtl::SaveKind::SugorokuLastPlayId, 0);
}
