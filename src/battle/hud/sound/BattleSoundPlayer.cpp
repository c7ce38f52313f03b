/*
 * Connects the battle's sound hooks to the sound manager, which is looked up again for each sound
 * and may be absent, in which case nothing plays. Install registers the listener, MakeVoice then
 * gives a unit its own voice object, and PlayingVoice looks back through that object to the
 * running player.
 */
#include "battle/hud/sound/BattleSoundPlayer.h"

#include <memory>

#include "battle/units/objects/BattleObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundPlayer.h"

namespace {

// One unit's voice through the sound manager; the player is dropped when the voice ends.
class BattleObjectVoice final : public BattleSounds::Voice {
 public:
  explicit BattleObjectVoice(BattleObject& object) : m_object(&object), m_player(std::make_shared<Playing>()) {}
  ~BattleObjectVoice() override = default;

  void Play(int voiceType) override {
    Stop();
    const engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (sound == nullptr || m_object == nullptr || m_object->Data == nullptr) return;
    // The end callback may run after this voice is destroyed. A weak pointer lets it find that
    // out, and does not keep the holder alive.
    const std::weak_ptr<Playing> playing = m_player;
    m_player->player = sound->PlayVoice(m_object->Data->ResourceId(), static_cast<int>(m_object->Data->SdCharaDrawIllust()),
                                        voiceType, [playing] {
                                          if (const std::shared_ptr<Playing> p = playing.lock()) p->player = nullptr;
                                        });
  }
  void Stop() override {
    if (m_player->player != nullptr) m_player->player->Stop(0.f);
    m_player->player = nullptr;
  }
  const std::shared_ptr<cSoundPlayer>& Player() const { return m_player->player; }

 private:
  // Held by shared pointer so that the end callback can clear the player without touching the
  // voice itself.
  struct Playing {
    std::shared_ptr<cSoundPlayer> player;
  };
  BattleObject* m_object;  // the owner, which holds this voice
  std::shared_ptr<Playing> m_player;
};

}  // namespace

void BattleSoundPlayer::Install() { BattleSounds::Set(std::make_shared<BattleSoundPlayer>()); }

std::shared_ptr<cSoundPlayer> BattleSoundPlayer::PlayingVoice(const BattleObject& object) {
  // The cast gives null both for a unit without a voice and for a voice of another listener.
  const auto* voice = dynamic_cast<const BattleObjectVoice*>(object.VoiceOf());
  return voice != nullptr ? voice->Player() : nullptr;
}

std::unique_ptr<BattleSounds::Voice> BattleSoundPlayer::MakeVoice(BattleObject& object) {
  return std::make_unique<BattleObjectVoice>(object);
}

void BattleSoundPlayer::Se(int seId) {
  if (const auto sound = SoundManager::Instance()) sound->PlaySe(seId);
}
