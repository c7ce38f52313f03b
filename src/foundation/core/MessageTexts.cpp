/*
 * Holds one non-owning pointer to the registered message texts in a resettable static, null until
 * someone registers.
 */
#include "foundation/core/MessageTexts.h"

#include "engine/core/StaticReset.h"

namespace {
struct MessageTextsSlot {
  const IMessageTexts* texts = nullptr;
};
const IMessageTexts*& RegisteredMessageTexts() { return engine::ResettableStatic<MessageTextsSlot>().texts; }
}  // namespace

const IMessageTexts* IMessageTexts::Current() { return RegisteredMessageTexts(); }

void IMessageTexts::Register(const IMessageTexts* texts) { RegisteredMessageTexts() = texts; }

void IMessageTexts::Unregister(const IMessageTexts* texts) {
  // The comparison keeps a late leaver from removing a newer registration.
  if (RegisteredMessageTexts() == texts) RegisteredMessageTexts() = nullptr;
}
