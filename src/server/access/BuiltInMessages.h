#pragma once

#include "foundation/messages/eMessage.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageExpand.h"

// The texts of the server dialogs when the message table cannot give them: before the master
// data is loaded (the title's first requests) or when a table lacks the row. A dialog with an
// empty text would leave the player no clue what went wrong.
class BuiltInMessages {
 public:
  // The table's row when it has a text; else the built-in one; else the (empty) table answer.
  static MessageData Get(eMessage key, cMessageExpand::Args args = {});
  // The built-in row of a key; null for keys without one.
  static const cMessageData* Find(eMessage key);
};
