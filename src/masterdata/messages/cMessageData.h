#pragma once

#include <string>

#include "engine/json/RecordFields.h"
#include "foundation/messages/eMessage.h"

// One row of the message table; `message` may hold numbered placeholders "{0}", "{1}" ...
struct cMessageData {
  eMessage id = eMessage::NONE;
  std::string title;
  std::string message;
};
ENGINE_JSON_FIELDS(cMessageData, id, title, message)
