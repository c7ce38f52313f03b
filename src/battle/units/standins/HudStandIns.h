#pragma once

// STAND-INS for the battle HUD and effect helpers that battle objects call: the pooled fly texts
// (kept as plain objects that carry their data and return to the pool after playing once) and
// the bone lookups on a skeleton's art. The HUD and effect issues replace this file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

namespace FlyText {

enum class Type : int { None = 0, Buff = 1, Status = 2, Damage = 3, Heal = 4 };
enum class AnimType : int { None = 0, Up = 1, Down = 2 };
enum class SizeType : int { None = 0, S = 1, M = 2, L = 3, Critical = 4 };

struct Data {
  virtual ~Data() = default;
  Type type = Type::None;
  AnimType anim = AnimType::None;
  std::string text;
};

struct DataDamage : Data {
  DataDamage(Type t, AnimType a, SizeType s, std::string value) : size(s) {
    type = t;
    anim = a;
    text = std::move(value);
  }
  SizeType size = SizeType::None;
};

// A status fly text: the flag that began, as its bit value.
struct DataStatus : Data {
  DataStatus(Type t, AnimType a, uint32_t statusFlag) : status(statusFlag) {
    type = t;
    anim = a;
  }
  uint32_t status = 0;
};

// One fly text on the map; plays once for a fixed number of ticks, then returns to the pool.
class Info : public engine::Behaviour {
 public:
  static constexpr int PlayTicks = 30;
  std::shared_ptr<const Data> data;
  void Play(std::function<void()> onEnd);
  bool IsPlaying() const { return m_playing; }

 protected:
  void FixedUpdate() override;

 private:
  bool m_playing = false;
  int m_counter = 0;
  std::function<void()> m_onEnd;
};

class Creator {
 public:
  // Rents a pooled instance for the data and hands it over at once; none data hands none.
  static void Create(std::shared_ptr<const Data> data, const std::function<void(engine::Ref<Info>)>& callback);
};

class Cache {
 public:
  static void Return(engine::Ref<Info> info);
  static void ReturnOnEnd(engine::Ref<Info> info);
  static int PooledCount();
};

}  // namespace FlyText

class SkeletonBoneSearcher {
 public:
  // The bone's offset from the object, divided by the size rate, z 0; zero without skeleton or bone.
  static engine::Vector3 GetBonePosition(const engine::GameObject& target, const std::string& boneName);
  // The bone's x scale times the size rate; 0 without skeleton or bone.
  static float GetBoneSize(const engine::GameObject& target, const std::string& boneName);
};
