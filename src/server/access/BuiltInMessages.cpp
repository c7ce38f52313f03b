/*
 * Supplies dialog texts from a fixed table in the code whenever the message table has no usable
 * text. Get asks the message table first, then looks for the key with Find, and wraps the row it
 * finds in a MessageData together with the caller's arguments.
 */
#include "server/access/BuiltInMessages.h"

#include <array>
#include <memory>

namespace {

// Kept in step with the sample message table, which a real table replaces.
const std::array<cMessageData, 12>& Rows() {
  // The array size must be kept equal to the number of rows: one row too many does not compile,
  // and a size that is too large leaves default-made entries that Find still compares.
  // Placeholders are numbered by argument position, so in the API status row the HTTP status comes
  // first and the code second.
  static const std::array<cMessageData, 12> rows{{
      {eMessage::NETWORK_ERROR_UNKNOWN, "Communication error", "The server's answer could not be handled."},
      {eMessage::NETWORK_ERROR_WITH_HTTP_STATUS_CODE, "Communication error",
       "The server answered with an error (HTTP {0})."},
      {eMessage::NETWORK_ERROR_WITH_API_STATUS_CODE, "Communication error",
       "The server answered with an error (HTTP {0}, code {1})."},
      {eMessage::ASSET_BUNDLE_VERSION_UPDATED, "Update", "New game data is available. Returning to the title."},
      {eMessage::GAME_DATE_CHANGED, "Date changed", "The game day has changed. Returning to the home screen."},
      {eMessage::CANCEL_TEXT, "", "The request was cancelled."},
      {eMessage::TITLE_APPLICATION_UPDATE, "Update", "A new version of the app is available. Please update it."},
      {eMessage::TITLE_MAINTENANCE, "Maintenance", "{0} is under maintenance. Please try again later."},
      {eMessage::NETWORK_ERROR_WITH_HTTP_STATUS_CODE_0, "Communication error",
       "The server could not be reached (HTTP {0}). Check the connection and try again."},
      {eMessage::MICRO_MAINTENANCE_MESSAGE, "Maintenance", "Some features are under maintenance."},
      {eMessage::MICRO_MAINTENANCE_MESSAGE_IN_MY_PAGE, "Maintenance", "Some features are under maintenance."},
      {eMessage::COMMON_BUTTON_OK, "", "OK"},
  }};
  return rows;
}

}  // namespace

const cMessageData* BuiltInMessages::Find(eMessage key) {
  for (const auto& row : Rows()) {
    if (row.id == key) return &row;
  }
  return nullptr;
}

MessageData BuiltInMessages::Get(eMessage key, cMessageExpand::Args args) {
  // The arguments are passed on as a copy here, because the built-in row at the end still needs
  // them.
  MessageData fromTable = cMessageExpand::GetMessage(key, args);
  if (fromTable.IsEnable()) return fromTable;
  const cMessageData* row = Find(key);
  // With no row either, the caller gets the table's own answer, so it must be ready for a message
  // that is not enabled.
  if (row == nullptr) return fromTable;
  // The rows live for the process; the pointer owns nothing.
  return MessageData(std::shared_ptr<const cMessageData>(std::shared_ptr<const cMessageData>(), row), std::move(args));
}
