/*
 * Puts an entrance banner into its locked or unlocked look, after loading its picture if a path is
 * given, and switches the guide line while the pointer is over a button. The picture variant of
 * Setup ends in the plain one, so the lock look is decided in one place.
 */
#include "quest/pages/entrance/QuestEntranceEventButton.h"

#include "foundation/utils/cDisplayUtl.h"
#include "quest/pages/entrance/cQuestStatePageEntrance.h"
#include "ui/pages/WindowPage.h"

// Each part is optional. A locked button is greyed and shows the message; an unlocked one clears
// it.
void QuestEntranceEventButton::Setup(bool unlocked, const std::string& lockedMessage) {
  if (button != nullptr) button->SetInteractable(unlocked);
  if (image != nullptr) image->SetColor(unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1));
  if (lockedObject != nullptr) lockedObject->SetActive(!unlocked);
  if (lockedText != nullptr) lockedText->SetText(unlocked ? std::string() : lockedMessage);
}

void QuestEntranceEventButton::Setup(const std::string& imagePath, bool unlocked, const std::string& lockedMessage) {
  // Without an image there is nothing to wait for, so the lock state is applied at once.
  if (image == nullptr) {
    Setup(unlocked, lockedMessage);
    return;
  }
  engine::Ref<QuestEntranceEventButton> self(this);
  cImageUtl::LoadStockOfImageSprite(
      image, imagePath,
      [self, unlocked, lockedMessage](engine::Ref<engine::Image>) {
        // The load can finish after the button is gone.
        if (self == nullptr) return;
        // A picture arriving for a page that has started to close is left alone.
        engine::Ref<WindowPage> page = self->GetComponentInParent<WindowPage>(true);
        if (page != nullptr && page->IsStartClosing()) return;
        self->Setup(unlocked, lockedMessage);
      },
      false);
}

// Points the copy at its own parts instead of those of the source.
void QuestEntranceEventButton::OnCloned(const engine::CloneMap& map) {
  image = map(image);
  button = map(button);
  lockedObject = map(lockedObject);
  lockedText = map(lockedText);
}

// A failed platform condition disables the component, and both pointer handlers then ignore their
// events.
void QuestEntranceHoverHandler::Awake() { SetEnabled(platformCondition.IsOk()); }

void QuestEntranceHoverHandler::OnPointerEnter(engine::PointerEventData&) {
  if (isActiveAndEnabled() && entrance != nullptr) entrance->SetGuideMessage(message);
}

void QuestEntranceHoverHandler::OnPointerExit(engine::PointerEventData&) {
  if (isActiveAndEnabled() && entrance != nullptr) entrance->SetGuideMessage(eQuestGuideType::Recommended);
}

void QuestEntranceHoverHandler::OnCloned(const engine::CloneMap& map) { entrance = map(entrance); }
