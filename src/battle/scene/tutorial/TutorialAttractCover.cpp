/*
 * Points the player at one button through a hole in the cover and lets a guide character speak
 * beside it. Both SetupButtonCover overloads end in the one taking a rectangle, which passes it on
 * as local or world. SetupCharacter remembers the key, shows the guide, hands the text to
 * SetupSpeech and then moves the balloon to its place from a fixed table. A part that the screen
 * template left null is skipped.
 */
#include "battle/scene/tutorial/TutorialAttractCover.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

struct BalloonPosition {
  eMessage message;
  engine::Vector2 position;
};

// Searched from the top, first match wins. The five quest 5 keys use the same places as their
// quest 4 counterparts.
constexpr BalloonPosition kPositions[] = {
    {eMessage::TUTORIAL_QUEST_4_FOOTER, {77.f, -200.f}}, {eMessage::TUTORIAL_QUEST_4_ENTRANCE, {430.f, -20.f}},
    {eMessage::TUTORIAL_QUEST_4_SELECT, {415.f, 70.f}},  {eMessage::TUTORIAL_QUEST_4_ENTER, {440.f, -65.f}},
    {eMessage::TUTORIAL_QUEST_4_START, {140.f, -250.f}}, {eMessage::TUTORIAL_QUEST_4_CLEAR_BACK_HOME, {240.f, -200.f}},
    {eMessage::TUTORIAL_GACHA_FOOTER, {240.f, -200.f}},  {eMessage::TUTORIAL_GACHA_SELECT, {420.f, -90.f}},
    {eMessage::TUTORIAL_GACHA_START, {160.f, -5.f}},     {eMessage::TUTORIAL_GACHA_END, {-70.f, -80.f}},
    {eMessage::TUTORIAL_DECK_FOOTER, {-260.f, -200.f}},  {eMessage::TUTORIAL_DECK_SLOT, {420.f, 0.f}},
    {eMessage::TUTORIAL_DECK_CHARACTER, {30.f, 45.f}},   {eMessage::TUTORIAL_DECK_ENTER, {-220.f, -100.f}},
    {eMessage::TUTORIAL_QUEST_5_FOOTER, {77.f, -200.f}}, {eMessage::TUTORIAL_QUEST_5_ENTRANCE, {430.f, -20.f}},
    {eMessage::TUTORIAL_QUEST_5_SELECT, {415.f, 70.f}},  {eMessage::TUTORIAL_QUEST_5_ENTER, {440.f, -65.f}},
    {eMessage::TUTORIAL_QUEST_5_START, {140.f, -250.f}},
};

}  // namespace

// On false, position is left as it was, so callers must check the result before using it.
bool TutorialAttractCover::TryGetPosition(eMessage message, engine::Vector2& position) {
  for (const BalloonPosition& entry : kPositions) {
    if (entry.message != message) continue;
    position = entry.position;
    return true;
  }
  return false;
}

void TutorialAttractCover::Setup(engine::Rect target, bool isLocal) { SetupButtonCover(target, isLocal); }

void TutorialAttractCover::SetupButtonCover(engine::Rect rectangle, bool isLocal) {
  if (m_tutorialButtonCover == nullptr) return;
  if (isLocal) {
    m_tutorialButtonCover->SetupLocalRect(rectangle, true);
  } else {
    m_tutorialButtonCover->SetupWorldRect(rectangle, true);
  }
}

void TutorialAttractCover::SetupButtonCover(const engine::RectTransform* rectTransform, bool isLocal) {
  if (rectTransform == nullptr) return;
  // Corners 0 and 2 serve as minimum and maximum: (10, 20) and (110, 60) give a hole 100 wide and
  // 40 high.
  const auto corners = engine::RectTransformUtility::GetWorldCorners(*rectTransform);
  SetupButtonCover(engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), isLocal);
}

void TutorialAttractCover::SetupCharacter(eMessage message) {
  // Stored before the null check, so CharacterMessage answers even without a guide object.
  m_characterMessage = message;
  if (m_characterRoot == nullptr) return;
  if (message == eMessage::NONE) {
    m_characterRoot->SetActive(false);
    return;
  }
  m_characterRoot->SetActive(true);
  // The guide is a picture only: touches go to the hole.
  if (auto image = m_characterRoot->GetComponentInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  if (auto button = m_characterRoot->GetComponentInChildren<engine::Button>(true)) button->SetInteractable(false);
  const MessageData text = cMessageExpand::GetMessage(message);
  // Without an enabled text the guide stays visible and keeps its former words and place.
  if (!text.IsEnable()) return;
  SetupSpeech(text.message());
  engine::Vector2 position;
  if (!TryGetPosition(message, position)) return;
  // Looks at direct children only and stops at the first one named Speech.
  for (engine::Transform* child : m_characterRoot->transform()->children()) {
    if (child->gameObject()->name() != "Speech") continue;
    if (auto rect = child->gameObject()->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition(position);
    } else {
      // A plain transform has no anchored position, so x and y are set locally and z is kept.
      child->SetLocalPosition({position.x, position.y, child->localPosition().z});
    }
    break;
  }
}

void TutorialAttractCover::SetupStandingPicture(int resourceId, int sortingOrder, int drawType) {
  if (m_standingPicture == nullptr) return;
  m_standingPicture->Setup(resourceId, drawType, sortingOrder);
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void TutorialAttractCover::SetupSpeech(const std::string& text) {
  // Triggered for each new text, so the frame's animation is requested again even while the guide
  // is already shown.
  if (m_speechFrameAnimation != nullptr) m_speechFrameAnimation->SetTrigger("Show");
  if (m_speechText != nullptr) m_speechText->SetText(text);
}

void TutorialAttractCover::OnCloseCharacter() {
  // Hides the guide only; CharacterMessage still returns the last key.
  if (m_characterRoot != nullptr) m_characterRoot->SetActive(false);
}
