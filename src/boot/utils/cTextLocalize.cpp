/*
 * Looks up the message named by the key when the component starts, and writes its title or base
 * text into the Text on the same object once the message data is delivered.
 */
#include "boot/utils/cTextLocalize.h"

#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"

void cTextLocalize::Start() {
  if (m_textKey.empty()) return;
  const std::optional<eMessage> key = MessageKeyFromName(m_textKey);
  if (!key) {
    engine::Debug::LogError("unknown message key for a label: " + m_textKey);
    return;
  }
  // The message can arrive after this component is gone, so the callback holds a reference and
  // tests it before use.
  engine::Ref<cTextLocalize> self(this);
  StartRoutine(GameDataFactory::Instance()->GetMessageDataAsync(*key, [self](MessageData message) {
    if (self == nullptr) return;
    auto label = self->GetComponent<engine::Text>();
    if (label == nullptr) return;
    const std::string text = self->m_useTitle ? message.title() : message.messageBase();
    if (!text.empty()) label->SetText(text);
  }));
}
