#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace FlyText {

enum class eType : int { None = 0, Default = 1, Status = 2, Damage = 3, Heal = 4, Normal = 5 };
enum class eAnimType : int { None = 0, Up = 1, Down = 2 };
enum class eGiveType : int { None = 0, Add = 1, Remove = 2 };
enum class eBuffType : int { None = -1, Normal = 0, Buff = 1, Debuff = 2 };
enum class eSizeType : int { None = 0, S = 1, M = 2, L = 3, Critical = 4 };

std::string ToName(eAnimType value);
std::string ToName(eGiveType value);
std::string ToName(eSizeType value);
// The constant name of a character status flag ("Stun"); empty for a value that is not one flag.
std::string StatusName(uint32_t status);

// What one floating text shows; the record picks its template.
class DataBase {
 public:
  virtual ~DataBase() = default;
  virtual std::string GetPrefabPath() const = 0;
  virtual bool IsSamePrefabData(const DataBase* other) const = 0;

  eType Type = eType::None;
  eAnimType Anim = eAnimType::None;
  std::optional<std::string> Text;

 protected:
  DataBase(eType type, eAnimType anim, std::optional<std::string> text) : Type(type), Anim(anim), Text(std::move(text)) {}
  // A record with no text.
  DataBase(eType type, eAnimType anim) : Type(type), Anim(anim) {}
  // Both records select the same path format.
  bool IsSameFormat(const DataBase& other) const;
};

// A damage or heal number.
class DataDamage : public DataBase {
 public:
  DataDamage(eType type, eAnimType anim, eSizeType size, std::string text)
      : DataBase(type, anim, std::move(text)), Size(size) {}
  std::string GetPrefabPath() const override;
  bool IsSamePrefabData(const DataBase* other) const override;

  eSizeType Size = eSizeType::None;
};

// A plain text: buff texts and deploy-cost gains and losses.
class DataNormal : public DataBase {
 public:
  DataNormal(eType type, eAnimType anim, eGiveType give, eBuffType buff, std::string text)
      : DataBase(type, anim, std::move(text)), Give(give), Buff(buff) {}
  std::string GetPrefabPath() const override;
  bool IsSamePrefabData(const DataBase* other) const override;

  eGiveType Give = eGiveType::None;
  eBuffType Buff = eBuffType::None;
};

// A status word; the template itself shows the status, so there is no text.
class DataStatus : public DataBase {
 public:
  DataStatus(eType type, eAnimType anim, uint32_t status) : DataBase(type, anim), Status(status) {}
  std::string GetPrefabPath() const override;
  bool IsSamePrefabData(const DataBase* other) const override;

  uint32_t Status = 0;
};

}  // namespace FlyText
