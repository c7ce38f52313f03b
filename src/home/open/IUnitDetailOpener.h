#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "boot/jumps/StateCommandKinds.h"
#include "ui/icons/data/cIconKeysData.h"

class cIconKeysDataUnit;
class cIconKeysDataSubSkillRecipe;
class PlayerData;

// The windows the unit box opens over itself: the unit and support-unit detail windows, the
// unique-weapon popups and the sub-skill combine popup.
class IUnitDetailOpener {
 public:
  static constexpr const char* kServiceName = "unit detail windows";
  // The neighbouring icon shift places away in the opener's list.
  using ShiftFunction = std::function<std::shared_ptr<cIconKeysDataUnit>(const cIconKeysDataPtr&, int)>;
  // What the unit detail window opens at once: the growth dialog of key (and slot), or with a
  // material id its unique-weapon popup with that material.
  struct FollowUp {
    UnitStateCmd::Key key = UnitStateCmd::Key::None;
    int equipSlotId = -1;
    std::string uniqueWeaponMaterialId;
  };
  // A unit the player does not own (another player's, or one shown for information), opened from
  // its own data: read-only, never looked up as the player's unit of the same number.
  struct OtherUnit {
    enum class Pattern { Rental, View };
    std::shared_ptr<PlayerData> unit;
    Pattern pattern = Pattern::Rental;
    // Steps over icons that carry their own unit data.
    ShiftFunction shift;
    bool isOrigin = false;
    // The background sprite; none leaves the background off.
    std::optional<std::string> background;
    std::optional<int> headerCustomId;
    std::optional<std::string> helpId;
  };

  virtual ~IUnitDetailOpener() = default;
  virtual void OpenUnitDetail(int invId, ShiftFunction shift, std::optional<FollowUp> followUp) = 0;
  virtual void OpenBomDetail(int invId, ShiftFunction shift) = 0;
  virtual void OpenOtherUnitDetail(OtherUnit unit) = 0;
  // Another player's support unit, view only.
  virtual void OpenOtherBomDetail(std::shared_ptr<PlayerData> bom, std::optional<int> headerCustomId,
                                  std::optional<std::string> helpId) = 0;
  virtual void OpenUniqueWeaponCreate(int uniqueWeaponId, const std::string& materialId, int unitInvId,
                                      std::function<void()> created) = 0;
  virtual void OpenUniqueWeaponReinforce(int uniqueWeaponId, std::function<void()> reinforced) = 0;
  virtual void OpenSubSkillCombine(std::shared_ptr<cIconKeysDataSubSkillRecipe> recipe) = 0;
};
