/*
 * Shows the guide character and plays its lines, one at a time. Say picks a line and starts Speak,
 * which plays the voice, fades the balloon in, waits for the voice to finish and fades the balloon
 * out.
 */
#include "shop/top/ShopMainUnit.h"

#include "foundation/clock/ClientTime.h"
#include "foundation/sound/SoundManager.h"

void ShopMainUnit::Setup(int unitResourceId) {
  resourceId = unitResourceId;
  if (fadeSpeech != nullptr) fadeSpeech->UpdateView(0.f, fadeSpeech->FadeOutScale());
  if (standingPicture != nullptr) {
    standingPicture->Setup(unitResourceId, CharacterType::DrawIllust::Normal, StandingPictureOrder);
    standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
  }
}

void ShopMainUnit::Say(eShopGuideType type) {
  if (guideMessageSet == nullptr) guideMessageSet = ShopGuideMessageSet::Create(ClientTime::Now());
  ShopGuideMessageSet::Line line = guideMessageSet->GetMessage(type);
  if (line.first == eVoiceType::None || line.second.empty()) return;
  // Stops the previous routine so that two do not drive the same balloon. Its voice runs on until
  // Speak stops it.
  if (m_speech) StopRoutine(m_speech);
  if (!isActiveAndEnabled()) return;
  m_speech = StartRoutine(Speak(engine::Ref<ShopMainUnit>(this), type, std::move(line)));
}

void ShopMainUnit::StopVoice() {
  if (voicePlayer != nullptr && voicePlayer->IsPlaying()) voicePlayer->Stop(0.f);
}

engine::Routine ShopMainUnit::Speak(engine::Ref<ShopMainUnit> self, eShopGuideType type, ShopGuideMessageSet::Line line) {
  if (type == eShopGuideType::Start) co_yield engine::WaitForEndOfFrame{};
  // The unit may be destroyed while the routine is suspended, so self is checked again after a
  // wait before it is used.
  if (self == nullptr) co_return;
  self->StopVoice();
  if (auto sound = SoundManager::Instance()) self->voicePlayer = sound->PlayVoice(self->resourceId, 0, line.first);
  if (self->balloonText != nullptr) self->balloonText->SetText(line.second);
  if (self->fadeSpeech != nullptr) co_yield self->fadeSpeech->FadeIn();
  while (self != nullptr && self->voicePlayer != nullptr && self->voicePlayer->IsUsing()) co_yield nullptr;
  if (self == nullptr) co_return;
  if (self->fadeSpeech != nullptr) co_yield self->fadeSpeech->FadeOut();
}
