#pragma once

#include <optional>
#include <string>
#include <string_view>

// Keys of the message table. The values are stored in the downloaded rows, so they never change.
enum class eMessage : int {
#define PAV_MESSAGE_KEY(name, value) name = value,
#include "foundation/messages/eMessageKeys.inc"
#undef PAV_MESSAGE_KEY
};

// The key's name ("GAME_TITLE"); a value without a name reads as its decimal digits.
std::string MessageKeyName(eMessage key);
// The key of a name, none for a text that names no key.
std::optional<eMessage> MessageKeyFromName(std::string_view name);
