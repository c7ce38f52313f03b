/*
 * Turns the boot record into JSON text and back, using the field list declared in the header.
 */
#include "battle/scene/entry/BootGameData.h"

#include "engine/core/Debug.h"
#include "engine/json/Record.h"

std::string BootGameData::ToJson() const { return engine::json::ToText(*this); }

std::optional<BootGameData> BootGameData::FromJson(std::string_view text) {
  std::vector<std::string> errors;
  std::optional<BootGameData> data = engine::json::FromText<BootGameData>(text, &errors);
  if (!data) {
    engine::Debug::LogError("battle boot record: not a record");
    return std::nullopt;
  }
  // Errors in single fields are only warned about; the record is still returned.
  for (const std::string& error : errors) engine::Debug::LogWarning("battle boot record: " + error);
  return data;
}
