#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/record/UserRecordData.h"
#include "server/records/client/player/PlayerUnit.h"

// The battle log: header, sortie team, seed and recorded commands, as one compact JSON object
// whose keys and their order are fixed, because every client replays every other's logs.
class GameRecorderData {
 public:
  struct Equipment {
    int32_t count = 0;
    int32_t invId = 0;
    std::string equipmentId;
    int64_t exp = 0;
    bool operator==(const Equipment&) const = default;
  };
  struct UniqueWeapon {
    int32_t id = 0;
    int32_t level = 0;
    bool operator==(const UniqueWeapon&) const = default;
  };
  // The server's unit record without its dates and the equipment owner id.
  struct Unit {
#define PAV_RECORD_UNIT_FIELD(type, name) type name{};
#include "battle/core/record/GameRecorderUnitFields.inc"
#undef PAV_RECORD_UNIT_FIELD
    bool operator==(const Unit&) const = default;

    // Empty equipment slots are left out.
    static Unit FromPlayerUnit(const ServerData::PlayerUnit& unit);
    ServerData::PlayerUnit ToPlayerUnit() const;
  };
  struct BomStaticBuff {
    bool enabled = false;
    int32_t possNum = 0;
    int32_t lvSum = 0;
    bool operator==(const BomStaticBuff&) const = default;
  };
  struct Team {
    std::vector<Unit> units;  // deck order; the rental unit last when rented
    Unit bom;                 // cardId 0: no bom
    bool rented = false;
    BomStaticBuff bomStaticBuff;
    bool operator==(const Team&) const = default;
  };
  struct Action {
    int type = 0;
    int frame = 0;
    std::vector<std::string> param;
    // Which of the tick calls sharing the battle time `frame` (frozen ticks) the command belongs
    // to; written only when not 0, so ordinary logs keep their fixed form.
    int tickCall = 0;
    bool operator==(const Action&) const = default;
  };
  struct PossessionUnitData {
    int32_t cardId = 0;
    bool operator==(const PossessionUnitData&) const = default;
  };
  struct Format {
    std::string version;
    int32_t battleVersion = 0;
    int32_t questId = 0;
    int32_t questMode = 0;
    int32_t seed = 0;
    int32_t tMenuRank = 0;
    std::vector<int32_t> tMenus;
    Team team;
    std::vector<Action> action;
    std::vector<PossessionUnitData> possessionUnitDatas;
    bool operator==(const Format&) const = default;
  };

  // Outside data is read under these caps.
  struct Limits {
    std::size_t maxBytes = 4 * 1024 * 1024;  // replaced by the property-sheet size when it is set
    int maxDepth = 16;
    std::size_t maxActions = 100000;
    std::size_t maxParams = 8;
    std::size_t maxParamLength = 64;
    std::size_t maxUnits = 32;
    std::size_t maxListLength = 256;  // any other array (skills, equipment, ids, menus)
  };

  // What the reader checks the log against; an absent value is not checked.
  struct Expect {
    std::optional<int32_t> battleVersion;
    std::optional<int32_t> questId;
  };

  enum class eImportStatus {
    Success,
    TooLarge,
    InvalidJson,
    BadSchema,
    TooManyEntries,
    UnknownActionType,
    BattleVersionMismatch,
    QuestMismatch,
  };

  struct ImportResult {
    eImportStatus status = eImportStatus::InvalidJson;
    Format format;                                         // filled on success
    std::vector<std::unique_ptr<UserRecordData>> records;  // one per action, on success
    bool ok() const { return status == eImportStatus::Success; }
  };

  // Compact text, keys in their fixed order. Only command kinds are written, each cut to its
  // written parameter count.
  static std::string Write(const Format& format);
  // The caps from the property sheet (its battle-log size, when set) over the defaults.
  static Limits DefaultLimits();
  static ImportResult Read(std::string_view text, const Expect& expect, const Limits& limits);
  static ImportResult Read(std::string_view text, const Expect& expect = {});

  // Parameter texts. Integers are plain decimal; coordinates have eight decimals with '.' on
  // every device. An empty or non-numeric integer parameter reads as 0.
  static std::string FormatCoordinate(float value);
  static float ParseCoordinate(std::string_view text);
  static int ParseInt(std::string_view text);
  // An empty point id means no point (a free placement), never point 0.
  static std::optional<int> ParsePointId(std::string_view text);

  // Kept-only descriptive texts of a live record: "[ID:{0}]{1}" with the battle index and the
  // display name, and "({0}, {1})" with the position times 100 cut to integers.
  static std::string LogName(int appIndex, std::string_view displayName);
  static std::string LogPosition(float x, float y);

  // The five written parameters of a summon: at a deploy point, or freely at a position.
  static std::vector<std::string> SummonParams(int standbyIndex, int pointId, bool addedMember);
  static std::vector<std::string> SummonParams(int standbyIndex, float x, float y, bool addedMember);
};
