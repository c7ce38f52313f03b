/*
 * Saves two small values on the device: the last played stage id and the fast-play switch. The
 * switch is one JSON record under one save kind that also names its event, so saving it for
 * another event replaces it.
 */
#include "account/states/events/SugorokuState.h"

#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "foundation/save/cSaveUtl.h"

ENGINE_JSON_FIELDS(SugorokuState::PlaySetting, EventId, FastMode)

void SugorokuState::SetPlayId(std::int32_t id) {
  m_playId = id;
  // 0 changes only the id in memory.
  if (id == 0) return;
  if (!cSaveUtl::Save(static_cast<int>(id), cSaveUtl::SaveKind::SugorokuLastPlayId)) {
    engine::Debug::LogError("the last board-game play id could not be saved");
  }
}

std::int32_t SugorokuState::GetLastPlayId() { return cSaveUtl::Load<int>(cSaveUtl::SaveKind::SugorokuLastPlayId, 0); }

bool SugorokuState::TryLoadPlaySetting(int eventId, bool& fastMode) {
  // Cleared first, so each return of false leaves the caller with fastMode off, whatever was
  // passed in.
  fastMode = false;
  const std::string text = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::SugorokuPlaySetting, std::string());
  if (text.empty()) return false;
  const auto setting = engine::json::FromText<PlaySetting>(text);
  if (!setting.has_value()) {
    engine::Debug::LogError("the board-game play setting could not be read");
    return false;
  }
  // With event 5 saved, a question about event 6 gets false.
  if (setting->EventId != eventId) return false;
  fastMode = setting->FastMode;
  return true;
}

void SugorokuState::SavePlaySetting(int eventId, bool fastMode) {
  if (!cSaveUtl::Save(engine::json::ToText(PlaySetting{eventId, fastMode}), cSaveUtl::SaveKind::SugorokuPlaySetting)) {
    engine::Debug::LogError("the board-game play setting could not be saved");
  }
}
