#pragma once

#include <functional>
#include <memory>

class BattleObject;

// What the battle's rules let be heard: a unit's voice and the sound effects of its moments. The
// scene installs the listener that plays them at each battle start; without one nothing is heard.
// Nothing the rules decide depends on it.
namespace BattleSounds {

// One object's voice: a new voice stops the one still playing, and so does the object's end.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Play(int voiceType) = 0;
  virtual void Stop() = 0;
};

class Listener {
 public:
  virtual ~Listener() = default;
  // The voice of one object, made at its first voice; none leaves the object silent.
  virtual std::unique_ptr<Voice> MakeVoice(BattleObject& object) = 0;
  virtual void Se(int seId) = 0;
};

// Kept for the thread; none silences the battle.
void Set(std::shared_ptr<Listener> listener);
Listener* Installed();

std::unique_ptr<Voice> MakeVoice(BattleObject& object);
void Se(int seId);

}  // namespace BattleSounds
