/*
 * Formats seconds as a clock text and keeps a label in step with the counter's updates.
 */
#include "battle/hud/TimeLimitText.h"

#include "battle/core/cores/GameTimeLimitCounter.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TimeLimitText {

// 125 seconds give 02:05. Minutes are not capped, so 6000 seconds give 100:00.
std::string Of(int secondsLeft) { return engine::text::Format("{0:D2}:{1:D2}", secondsLeft / 60, secondsLeft % 60); }

void Show(GameTimeLimitCounter& counter) {
  const engine::Ref<engine::GameObject> object = counter.GetObject();
  if (object == nullptr) return;
  const engine::Ref<engine::Text> text = object->GetComponentInChildren<engine::Text>(true);
  if (text == nullptr) return;
  text->SetText(Of(counter.GetSecondsLeft()));
  // The handler holds its own reference and tests it again, since the label may be destroyed
  // before the counter's next update.
  counter.OnTimeShown().Add([text](int secondsLeft) {
    if (text != nullptr) text->SetText(Of(secondsLeft));
  });
}

}  // namespace TimeLimitText
