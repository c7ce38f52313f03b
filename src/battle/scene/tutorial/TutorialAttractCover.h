#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/buttons/TutorialButtonCover.h"
#include "ui/widgets/standing/StandingPicture.h"

// The out-of-battle tutorial's cover: a hole over the one button to press and the guide
// character with a speech balloon beside it.
class TutorialAttractCover : public engine::Cloneable<TutorialAttractCover> {
 public:
  virtual void Setup(engine::Rect target, bool isLocal);
  virtual void SetupButtonCover(engine::Rect rectangle, bool isLocal);
  virtual void SetupButtonCover(const engine::RectTransform* rectTransform, bool isLocal);
  virtual void SetupCharacter(eMessage message);
  virtual void SetupStandingPicture(int resourceId, int sortingOrder, int drawType);
  virtual void SetupSpeech(const std::string& text);
  void OnCloseCharacter();
  // The message the guide character was last set up with.
  eMessage CharacterMessage() const { return m_characterMessage; }

  // The balloon's place for a message key; false for a key without one.
  static bool TryGetPosition(eMessage message, engine::Vector2& position);

  // Set by the screen template.
  engine::Ref<TutorialButtonCover> m_tutorialButtonCover;
  engine::Ref<engine::GameObject> m_characterRoot;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<engine::Animator> m_speechFrameAnimation;
  engine::Ref<engine::Text> m_speechText;

 private:
  eMessage m_characterMessage = eMessage::NONE;
};
