#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

class CoroutineRunner;
struct cEffectData;

class SkeletonArt;

// What the rules ask of a drawn object they keep: the end of its animation (deploy points and
// their treasure boxes wait for it, the weather ends on it), fades (the cores flash, the weather
// comes and goes), looping and pausing. The battle scene's draw objects answer it.
class BattleArt : public engine::Component {
 public:
  using EndCall = std::function<void()>;

  virtual int AddAnimationEndCall(EndCall callback) = 0;
  virtual void StartFade(engine::Color startColor, engine::Color endColor, int interval, int repeat, EndCall finishCall) = 0;
  virtual void FadeIn(int interval, EndCall finishCall = nullptr) = 0;
  virtual void FadeOut(int interval, EndCall finishCall = nullptr) = 0;
  virtual void SetLoopFlag(bool flag) = 0;
  virtual void PauseAnim() = 0;
  virtual void ResumeAnim() = 0;

  // What the art shows, for the ways a figure leaves with its unit.
  enum class Look : int { Plain = 0, Sprite = 1, Particles = 2, Skeleton = 3 };
  virtual Look DrawnLook() const { return Look::Plain; }
  // Missiles' and effects' pictures: whether a sprite draws it (a missile's sprite picture is
  // placed by its height).
  bool IsSprite() const { return DrawnLook() == Look::Sprite; }

  // --- The units' figures: what their adapter asks of the art on every tick. ---
  // The skeleton's own surface; none when the art is no skeleton.
  virtual SkeletonArt* AsSkeleton() { return nullptr; }
  virtual void ChangeAnimation(const std::string& name, bool loop, bool instant) = 0;
  virtual void LookAtRight(bool flag) = 0;
  // Once the facing was set, setting the same one again would write nothing.
  virtual bool RepeatedFacingIsIdle() const = 0;
  virtual bool IsLookAtRight() const = 0;
  virtual engine::Ref<engine::GameObject> GetSeparateObject(std::string_view name) const = 0;
  virtual void SetColor(engine::Color color) = 0;
  virtual void ChangeTimeScale(float scale) = 0;
  // Counts the times any art's separate objects were handed out for changing, on this thread: what
  // a repeated facing of an art does changes with them (see RepeatedFacingIsIdle).
  static std::uint64_t SeparateObjectEditsOfAll() { return tSeparateEditsOfAll; }

 protected:
  static void CountSeparateObjectEdit() { ++tSeparateEditsOfAll; }

 private:
  static inline thread_local std::uint64_t tSeparateEditsOfAll = 0;
  // --- end of the units' figures ---
};

// Makes the drawn objects the rules keep. The battle scene names the maker when it starts;
// without one nothing is dressed and the rules keep plain objects.
class BattleArtFactory {
 public:
  virtual ~BattleArtFactory() = default;

  // Suitable: the drawing that suits what the object shows; Sprite, Particles: that one.
  enum class Kind : int { Suitable = 0, Sprite = 1, Particles = 2 };

  // Gives `object` its drawing (or the one it has) and returns it.
  virtual engine::Ref<BattleArt> Dress(engine::Ref<engine::GameObject> object, Kind kind = Kind::Suitable) const = 0;
  // A copy of `art` at the top of the scene; none when there is nothing to copy.
  virtual engine::Ref<BattleArt> Copy(const engine::Ref<BattleArt>& art) const = 0;

  // Missiles' and effects' pictures. The battle keeps one loaded template of each missile and
  // effect picture; the loaders copy them for every shot and effect.
  enum class Kept : int { Missile = 1, Effect = 2 };
  // The kept template of (kind, id); none before it is loaded.
  virtual engine::Ref<BattleArt> KeptTemplate(Kept kind, int id) const = 0;
  // Starts loading an effect's template into the kept ones; none when nothing is loaded.
  virtual std::shared_ptr<CoroutineRunner> PreLoadEffect(const cEffectData& effect) const = 0;
  // A copy of an effect's template, shown once: a sequence plays once and goes when it ends.
  virtual engine::Ref<BattleArt> CopyEffect(const engine::Ref<BattleArt>& art) const = 0;

  // The calling thread's maker; none until the battle scene names one.
  static const BattleArtFactory* Current() { return Named().factory.get(); }
  static void Set(std::unique_ptr<BattleArtFactory> factory) { Named().factory = std::move(factory); }
  // `object`'s drawing by the current maker; none without a maker or an object.
  static engine::Ref<BattleArt> DressOrNone(engine::Ref<engine::GameObject> object, Kind kind = Kind::Suitable) {
    const BattleArtFactory* factory = Current();
    return factory != nullptr && object != nullptr ? factory->Dress(std::move(object), kind) : engine::Ref<BattleArt>();
  }

  // --- The units' figures. ---
  // The drawing of a unit's figure, `owner` naming the unit; without a maker a logged error and
  // none (the unit then stands undrawn and does not animate).
  static engine::Ref<BattleArt> DressFigure(engine::Ref<engine::GameObject> object, std::string_view owner);
  // --- end of the units' figures ---

 private:
  // Kept across resets of the statics, as the scene names it at each start.
  struct NamedFactory {
    std::unique_ptr<BattleArtFactory> factory;
  };
  static NamedFactory& Named() { return engine::ThreadStatic<NamedFactory>(); }
};
