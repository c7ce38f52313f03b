/*
 * Looks up the text for the given message and puts it in the label, if bound.
 */
#include "boot/title/cooperation/DataCooperationRequestFailurePopup.h"

#include "engine/ui/Text.h"
#include "masterdata/messages/cMessageExpand.h"

void DataCooperationRequestFailurePopup::Setup(eMessage msg) {
  if (messageText != nullptr) messageText->SetText(cMessageExpand::GetMessage(msg).message());
}
