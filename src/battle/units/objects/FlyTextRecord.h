#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/SpareBlocks.h"

class BattleObject;

namespace FlyText {

enum class eType : int { None = 0, Default = 1, Status = 2, Damage = 3, Heal = 4, Normal = 5 };
enum class eAnimType : int { None = 0, Up = 1, Down = 2 };
enum class eGiveType : int { None = 0, Add = 1, Remove = 2 };
enum class eBuffType : int { None = -1, Normal = 0, Buff = 1, Debuff = 2 };
enum class eSizeType : int { None = 0, S = 1, M = 2, L = 3, Critical = 4 };

// What one floating text over a unit says: the battle raises it, the HUD picks its template.
class DataBase {
 public:
  virtual ~DataBase() = default;

  eType Type = eType::None;
  eAnimType Anim = eAnimType::None;
  std::optional<std::string> Text;

 protected:
  DataBase(eType type, eAnimType anim, std::optional<std::string> text) : Type(type), Anim(anim), Text(std::move(text)) {}
  // A record with no text.
  DataBase(eType type, eAnimType anim) : Type(type), Anim(anim) {}
};

// A damage or heal number.
class DataDamage : public DataBase {
 public:
  DataDamage(eType type, eAnimType anim, eSizeType size, std::string text)
      : DataBase(type, anim, std::move(text)), Size(size) {}

  eSizeType Size = eSizeType::None;
};

// A plain text: buff texts and deploy-cost gains and losses.
class DataNormal : public DataBase {
 public:
  DataNormal(eType type, eAnimType anim, eGiveType give, eBuffType buff, std::string text)
      : DataBase(type, anim, std::move(text)), Give(give), Buff(buff) {}

  eGiveType Give = eGiveType::None;
  eBuffType Buff = eBuffType::None;
};

// A status word; its template shows the status, so there is no text.
class DataStatus : public DataBase {
 public:
  DataStatus(eType type, eAnimType anim, uint32_t status) : DataBase(type, anim), Status(status) {}

  uint32_t Status = 0;
};

// A battle makes and drops a floating text's records (its data, its instance handle) several
// times a second, always the same few sizes: their blocks are kept for the next record.
template <std::size_t Size>
using RecordBlocks = engine::SpareBlocks<Size>;

// A shared record whose memory is reused once it is dropped.
template <class T, class... Args>
std::shared_ptr<T> MakeRecord(Args&&... args) {
  return engine::MakeSpareShared<T>(std::forward<Args>(args)...);
}

// The texts one object raised, as the HUD keeps them: shown one at a time, the object's interval
// of actions apart. The object tells it of each text and each action; the HUD makes one per
// object that raises a text.
class Lane {
 public:
  virtual ~Lane() = default;
  // Shows the text at once when the interval is over, else keeps it for its turn.
  virtual void Raise(std::shared_ptr<const DataBase> data) = 0;
  // One action of the object while the interval runs: the next kept text shows when it is over.
  virtual void Acted() = 0;
  // Drops the kept texts (the object is gone, or back).
  virtual void Clear() = 0;
  virtual int StockCount() const = 0;
  virtual int IntervalCounter() const = 0;

 protected:
  // Whether the interval runs, kept on the object, which reads it on every action: the object
  // tells the lane of its actions only while it is set. The lane sets it whenever that changes.
  static void SetWaiting(BattleObject& object, bool waiting);
};

// Who makes the objects' lanes: the battle scene installs the HUD's at its start; with none, the
// texts an object raises are not shown.
class Lanes {
 public:
  using Maker = std::function<std::unique_ptr<Lane>(BattleObject& object)>;
  // Replaces the calling thread's maker (an empty one: no text is shown).
  static void Set(Maker maker);
  static std::unique_ptr<Lane> Make(BattleObject& object);
};

}  // namespace FlyText
