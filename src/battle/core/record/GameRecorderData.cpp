/*
 * Converts a battle log between its in-memory form and compact JSON text, and unit records between
 * the server's form and the log's. Write builds ordered JSON objects, so the order of its
 * statements is the key order of the text. Read goes through size, syntax, header, team and
 * actions, and last compares the expected battle version and quest; a refusal returns a fresh
 * result without the data read so far. Unit fields come from one shared list that four functions
 * expand, with overloads chosen by the field's type. The helpers at the end make and parse
 * parameter texts independently of the locale.
 */
#include "battle/core/record/GameRecorderData.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <limits>
#include <utility>

#include "battle/core/record/cUserRecordTypeExpand.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "masterdata/ExtraDefine.h"

namespace {

using engine::json::Json;
using engine::json::OrderedJson;
using Limits = GameRecorderData::Limits;
using Status = GameRecorderData::eImportStatus;

// ---- writing ----

template <class T>
OrderedJson Array(const std::vector<T>& values) {
  // Starts as an array rather than a default value, so that an empty list still comes out as [].
  OrderedJson a = OrderedJson::array();
  for (const auto& v : values) a.push_back(static_cast<T>(v));
  return a;
}

// One field of a unit record: a number as it is, a list as an array of its elements.
template <class T>
void WriteUnitField(OrderedJson& j, const char* key, const T& value) {
  // For an exact match the compiler prefers the plain overloads below to this template, so the
  // list types they name do not get here.
  j[key] = value;
}
void WriteUnitField(OrderedJson& j, const char* key, const std::vector<int32_t>& values) { j[key] = Array(values); }
void WriteUnitField(OrderedJson& j, const char* key, const std::vector<bool>& values) {
  OrderedJson a = OrderedJson::array();
  for (bool b : values) a.push_back(b);
  j[key] = std::move(a);
}
void WriteUnitField(OrderedJson& j, const char* key, const std::vector<GameRecorderData::Equipment>& values) {
  OrderedJson a = OrderedJson::array();
  for (const auto& e : values) {
    OrderedJson ej = OrderedJson::object();
    ej["count"] = e.count;
    ej["invId"] = e.invId;
    ej["equipmentId"] = e.equipmentId;
    ej["exp"] = e.exp;
    a.push_back(std::move(ej));
  }
  j[key] = std::move(a);
}
void WriteUnitField(OrderedJson& j, const char* key, const std::vector<GameRecorderData::UniqueWeapon>& values) {
  OrderedJson a = OrderedJson::array();
  for (const auto& w : values) {
    OrderedJson wj = OrderedJson::object();
    wj["id"] = w.id;
    wj["level"] = w.level;
    a.push_back(std::move(wj));
  }
  j[key] = std::move(a);
}

// Expands the shared field list into one call per field. The member name becomes the JSON key
// through #name, so renaming or moving an entry in the list changes the log's text. An overload
// for a new field type has to be declared above this function, or the call would fall to the
// template.
OrderedJson WriteUnit(const GameRecorderData::Unit& u) {
  OrderedJson j = OrderedJson::object();
#define PAV_RECORD_UNIT_FIELD(type, name) WriteUnitField(j, #name, u.name);
#include "battle/core/record/GameRecorderUnitFields.inc"
#undef PAV_RECORD_UNIT_FIELD
  return j;
}

// ---- reading ----

// Reads typed fields of one JSON object; a present value of the wrong type marks it bad.
class FieldReader {
 public:
  // Both arguments are kept as references, so the JSON object and the limits must outlive the
  // reader. The two flags are set and never cleared: a caller reads a batch of keys, then asks
  // once. A missing key sets neither and leaves the caller's default in place.
  FieldReader(const Json& object, const Limits& limits) : m_object(object), m_limits(limits) {}

  bool bad() const { return m_bad; }
  bool tooMany() const { return m_tooMany; }

  template <class I>
  void Int(const char* key, I& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_number_integer()) return Fail();
    // Values held as unsigned are compared as unsigned, since one above the int64_t range would
    // wrap if read as signed. For an int32_t target 9999999999 is over 2147483647 and fails,
    // leaving `out` untouched.
    if (v->is_number_unsigned()) {
      const auto u = v->get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return Fail();
      out = static_cast<I>(u);
      return;
    }
    const auto s = v->get<int64_t>();
    if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return Fail();
    out = static_cast<I>(s);
  }

  void Bool(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail();
    out = v->get<bool>();
  }

  void Text(const char* key, std::string& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_string()) return Fail();
    out = v->get<std::string>();
    // Four times the parameter cap, so 256 bytes with the default limits. The text is stored all
    // the same; it is the caller's tooMany() check that rejects it.
    if (out.size() > m_limits.maxParamLength * 4) m_tooMany = true;
  }

  // An array whose elements are read by `element(json, out)`; false from it marks the field bad.
  template <class T, class F>
  void List(const char* key, std::vector<T>& out, std::size_t cap, F element) {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail();
    // Checked before an element is read, so an overlong list costs no copying; `out` then keeps
    // its earlier content.
    if (v->size() > cap) {
      m_tooMany = true;
      return;
    }
    out.clear();
    for (const auto& e : *v) {
      T item{};
      // Stops at the first bad element with the ones before it already in `out`, so the list may
      // be used only after bad() has been checked.
      if (!element(e, item)) return Fail();
      out.push_back(std::move(item));
    }
  }

  template <class I>
  void IntList(const char* key, std::vector<I>& out) {
    List(key, out, m_limits.maxListLength, [](const Json& e, I& item) {
      if (!e.is_number_integer()) return false;
      const auto s = e.get<int64_t>();
      if (s < std::numeric_limits<I>::min() || s > std::numeric_limits<I>::max()) return false;
      item = static_cast<I>(s);
      return true;
    });
  }

  // Treats a null value like a missing key, so "questId":null leaves the default 0. The pointer
  // leads into the parsed tree and is valid just as long as that tree.
  const Json* Find(const char* key) const {
    const auto it = m_object.find(key);
    if (it == m_object.end() || it->is_null()) return nullptr;
    return &*it;
  }

  void Fail() { m_bad = true; }

 private:
  const Json& m_object;
  const Limits& m_limits;
  bool m_bad = false;
  bool m_tooMany = false;
};

// One field of a unit record, by its type.
template <class I>
void ReadUnitField(FieldReader& r, const char* key, I& out, const Limits&) {
  r.Int(key, out);
}
void ReadUnitField(FieldReader& r, const char* key, std::vector<int32_t>& out, const Limits&) { r.IntList(key, out); }
void ReadUnitField(FieldReader& r, const char* key, std::vector<bool>& out, const Limits& limits) {
  // Read into a local list and then moved, so a missing key gives an empty list instead of keeping
  // what `out` held.
  std::vector<bool> unlocked;
  r.List(key, unlocked, limits.maxListLength, [](const Json& e, bool& item) {
    if (!e.is_boolean()) return false;
    item = e.get<bool>();
    return true;
  });
  out = std::move(unlocked);
}
void ReadUnitField(FieldReader& r, const char* key, std::vector<GameRecorderData::Equipment>& out, const Limits& limits) {
  r.List(key, out, limits.maxListLength, [&](const Json& e, GameRecorderData::Equipment& item) {
    if (!e.is_object()) return false;
    FieldReader er(e, limits);
    er.Int("count", item.count);
    er.Int("invId", item.invId);
    er.Text("equipmentId", item.equipmentId);
    er.Int("exp", item.exp);
    // The equipment id is a text and can set tooMany, so both flags count here. Either one makes
    // the equipment list bad, and with it the whole unit.
    return !er.bad() && !er.tooMany();
  });
}
void ReadUnitField(FieldReader& r, const char* key, std::vector<GameRecorderData::UniqueWeapon>& out, const Limits& limits) {
  r.List(key, out, limits.maxListLength, [&](const Json& e, GameRecorderData::UniqueWeapon& item) {
    if (!e.is_object()) return false;
    FieldReader wr(e, limits);
    wr.Int("id", item.id);
    wr.Int("level", item.level);
    return !wr.bad();
  });
}

// Fills `u`; false when the element is no unit record (wrong types or too long lists).
bool ReadUnit(const Json& j, GameRecorderData::Unit& u, const Limits& limits) {
  if (!j.is_object()) return false;
  FieldReader r(j, limits);
#define PAV_RECORD_UNIT_FIELD(type, name) ReadUnitField(r, #name, u.name, limits);
#include "battle/core/record/GameRecorderUnitFields.inc"
#undef PAV_RECORD_UNIT_FIELD
  // Missing keys are no error, so {} reads as a unit of zeros and empty lists. On false `u` may be
  // half filled, so callers should read into a temporary.
  return !r.bad() && !r.tooMany();
}

// One field copied between the server's unit record and the log's: as it is, but for the
// equipment (the log leaves empty slots out) and the unique weapons (their own record type).
template <class D, class S>
void CopyUnitField(D& to, const S& from) {
  to = from;
}
void CopyUnitField(std::vector<GameRecorderData::Equipment>& to,
                   const std::array<std::shared_ptr<ServerData::PlayerEquipment>, 4>& from) {
  // Appends without clearing, so `to` must come in empty, as it does from FromPlayerUnit. Slot
  // positions are lost: equipment in slot 2 alone becomes entry 0.
  for (const auto& e : from) {
    if (e) to.push_back({e->count, e->invId, e->equipmentId, e->exp});
  }
}
void CopyUnitField(std::array<std::shared_ptr<ServerData::PlayerEquipment>, 4>& to,
                   const std::vector<GameRecorderData::Equipment>& from) {
  to = {};
  // Fills from slot 0 on and leaves the rest null. The log's list may be longer than the four
  // slots; entries past the fourth are dropped.
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
    auto e = std::make_shared<ServerData::PlayerEquipment>();
    e->count = from[i].count;
    e->invId = from[i].invId;
    e->equipmentId = from[i].equipmentId;
    e->exp = from[i].exp;
    to[i] = std::move(e);
  }
}
void CopyUnitField(std::vector<GameRecorderData::UniqueWeapon>& to,
                   const std::vector<ServerData::PlayerUniqueWeapon>& from) {
  for (const auto& w : from) to.push_back({w.id, w.level});
}
void CopyUnitField(std::vector<ServerData::PlayerUniqueWeapon>& to,
                   const std::vector<GameRecorderData::UniqueWeapon>& from) {
  to.clear();
  for (const auto& w : from) to.push_back({w.id, w.level});
}

// Logs the reason and returns a new result holding the status alone, so whatever Read had filled
// by then is discarded.
GameRecorderData::ImportResult Refuse(Status status, std::string_view why) {
  engine::Debug::LogError("battle log refused: " + std::string(why));
  GameRecorderData::ImportResult result;
  result.status = status;
  return result;
}

}  // namespace

GameRecorderData::Unit GameRecorderData::Unit::FromPlayerUnit(const ServerData::PlayerUnit& p) {
  Unit u;
#define PAV_RECORD_UNIT_FIELD(type, name) CopyUnitField(u.name, p.name);
#include "battle/core/record/GameRecorderUnitFields.inc"
#undef PAV_RECORD_UNIT_FIELD
  return u;
}

// Members of the server's record outside the shared field list keep their defaults, so a round
// trip through the log's form does not restore them.
ServerData::PlayerUnit GameRecorderData::Unit::ToPlayerUnit() const {
  ServerData::PlayerUnit p;
#define PAV_RECORD_UNIT_FIELD(type, name) CopyUnitField(p.name, name);
#include "battle/core/record/GameRecorderUnitFields.inc"
#undef PAV_RECORD_UNIT_FIELD
  return p;
}

// Keys other than tickCall are written even when zero or empty, so a log without a bom still
// carries a full bom record of zeros.
std::string GameRecorderData::Write(const Format& f) {
  OrderedJson j = OrderedJson::object();
  j["version"] = f.version;
  j["battleVersion"] = f.battleVersion;
  j["questId"] = f.questId;
  j["questMode"] = f.questMode;
  j["seed"] = f.seed;
  j["tMenuRank"] = f.tMenuRank;
  j["tMenus"] = Array(f.tMenus);
  OrderedJson team = OrderedJson::object();
  OrderedJson units = OrderedJson::array();
  for (const auto& u : f.team.units) units.push_back(WriteUnit(u));
  team["units"] = std::move(units);
  team["bom"] = WriteUnit(f.team.bom);
  team["rented"] = f.team.rented;
  OrderedJson buff = OrderedJson::object();
  buff["enabled"] = f.team.bomStaticBuff.enabled;
  buff["possNum"] = f.team.bomStaticBuff.possNum;
  buff["lvSum"] = f.team.bomStaticBuff.lvSum;
  team["bomStaticBuff"] = std::move(buff);
  j["team"] = std::move(team);
  OrderedJson actions = OrderedJson::array();
  for (const auto& a : f.action) {
    // Unknown ids and kinds that are not commands are left out, so a log that was read with such
    // actions is written back shorter.
    const auto kind = cUserRecordTypeExpand::FromId(a.type);
    if (!kind || !cUserRecordTypeExpand::IsCommand(*kind)) continue;
    const auto count = static_cast<std::size_t>(cUserRecordTypeExpand::WrittenParamCount(*kind));
    OrderedJson aj = OrderedJson::object();
    aj["type"] = a.type;
    aj["frame"] = a.frame;
    OrderedJson params = OrderedJson::array();
    // Cuts or pads to the kind's count: type 2 has two, so {"4","17","3","[ID:4]Knight"} gives
    // ["4","17"], and type 22 with {"0"} gives ["0",""].
    for (std::size_t i = 0; i < count; ++i) params.push_back(i < a.param.size() ? a.param[i] : std::string());
    aj["param"] = std::move(params);
    if (a.tickCall > 0) aj["tickCall"] = a.tickCall;
    actions.push_back(std::move(aj));
  }
  j["action"] = std::move(actions);
  OrderedJson possession = OrderedJson::array();
  for (const auto& p : f.possessionUnitDatas) {
    OrderedJson pj = OrderedJson::object();
    pj["cardId"] = p.cardId;
    possession.push_back(std::move(pj));
  }
  j["possessionUnitDatas"] = std::move(possession);
  return engine::json::Dump(j);
}

GameRecorderData::Limits GameRecorderData::DefaultLimits() {
  Limits limits;
  // A zero or negative sheet value keeps the built-in cap of 4 MiB. The other caps do not depend
  // on the sheet.
  const int maxSize = ExtraDefine::GetDefineData(ExtraDefine::Int::Game_BattleLog_MaxSize);
  if (maxSize > 0) limits.maxBytes = static_cast<std::size_t>(maxSize);
  return limits;
}

GameRecorderData::ImportResult GameRecorderData::Read(std::string_view text, const Expect& expect) {
  return Read(text, expect, DefaultLimits());
}

GameRecorderData::ImportResult GameRecorderData::Read(std::string_view text, const Expect& expect, const Limits& limits) {
  if (text.size() > limits.maxBytes) return Refuse(Status::TooLarge, "larger than the size limit");
  engine::json::ParseOptions options;
  options.maxDepth = limits.maxDepth;
  auto parsed = engine::json::Parse(text, options);
  if (!parsed.ok()) return Refuse(Status::InvalidJson, parsed.error);
  // References and pointers taken below lead into `parsed`, which therefore has to stay alive to
  // the end of the function.
  const Json& root = *parsed.value;
  if (!root.is_object()) return Refuse(Status::BadSchema, "not an object");

  ImportResult result;
  Format& f = result.format;
  FieldReader r(root, limits);
  // Header fields are optional: an absent one stays 0 or empty. Faults gather in `r` and are asked
  // for once, after the last field.
  r.Text("version", f.version);
  r.Int("battleVersion", f.battleVersion);
  r.Int("questId", f.questId);
  r.Int("questMode", f.questMode);
  r.Int("seed", f.seed);
  r.Int("tMenuRank", f.tMenuRank);
  r.IntList("tMenus", f.tMenus);
  r.List("possessionUnitDatas", f.possessionUnitDatas, limits.maxListLength, [&](const Json& e, PossessionUnitData& item) {
    if (!e.is_object()) return false;
    FieldReader pr(e, limits);
    pr.Int("cardId", item.cardId);
    return !pr.bad();
  });
  // Asked before bad(), so a log with both faults is reported as TooManyEntries.
  if (r.tooMany()) return Refuse(Status::TooManyEntries, "a list is too long");
  if (r.bad()) return Refuse(Status::BadSchema, "a header field has the wrong type");

  const Json* team = r.Find("team");
  // Unlike the header fields, the team and the action list are required, though either may be
  // empty.
  if (!team || !team->is_object()) return Refuse(Status::BadSchema, "no team");
  const Json* actions = r.Find("action");
  if (!actions || !actions->is_array()) return Refuse(Status::BadSchema, "no action list");

  FieldReader tr(*team, limits);
  tr.Bool("rented", f.team.rented);
  if (const Json* buff = tr.Find("bomStaticBuff")) {
    if (!buff->is_object()) return Refuse(Status::BadSchema, "bomStaticBuff is no object");
    FieldReader br(*buff, limits);
    br.Bool("enabled", f.team.bomStaticBuff.enabled);
    br.Int("possNum", f.team.bomStaticBuff.possNum);
    br.Int("lvSum", f.team.bomStaticBuff.lvSum);
    if (br.bad()) return Refuse(Status::BadSchema, "bomStaticBuff has the wrong types");
  }
  if (tr.bad()) return Refuse(Status::BadSchema, "team has the wrong types");
  if (const Json* bom = tr.Find("bom")) {
    Unit unit;
    // A bom that fails to read is not fatal: the team keeps its default one. The temporary keeps
    // half-read fields out of the team.
    if (ReadUnit(*bom, unit, limits)) {
      f.team.bom = std::move(unit);
    } else {
      engine::Debug::LogWarning("battle log: the bom record does not read; the team goes without it");
    }
  }
  if (const Json* units = tr.Find("units")) {
    if (!units->is_array()) return Refuse(Status::BadSchema, "units is no list");
    if (units->size() > limits.maxUnits) return Refuse(Status::TooManyEntries, "too many units");
    for (std::size_t i = 0; i < units->size(); ++i) {
      Unit unit;
      // Skipping closes the gap: when entry 1 is bad, entry 2 is stored at index 1. The warning
      // gives the position in the text, not the stored index.
      if (ReadUnit((*units)[i], unit, limits)) {
        f.team.units.push_back(std::move(unit));
      } else {
        engine::Debug::LogWarning("battle log: unit " + std::to_string(i) + " does not read and is skipped");
      }
    }
  }

  if (actions->size() > limits.maxActions) return Refuse(Status::TooManyEntries, "too many actions");
  for (const auto& a : *actions) {
    if (!a.is_object()) return Refuse(Status::BadSchema, "an action is no object");
    Action action;
    FieldReader ar(a, limits);
    ar.Int("type", action.type);
    ar.Int("frame", action.frame);
    ar.Int("tickCall", action.tickCall);
    ar.List("param", action.param, limits.maxParams, [&](const Json& e, std::string& item) {
      if (!e.is_string()) return false;
      item = e.get<std::string>();
      return true;
    });
    // The order of these checks decides the status when several faults meet: too many or too long
    // comes before wrong types, and those come before an unknown kind.
    if (ar.tooMany()) return Refuse(Status::TooManyEntries, "an action has too many parameters");
    for (const auto& param : action.param) {
      if (param.size() > limits.maxParamLength) return Refuse(Status::TooManyEntries, "a parameter is too long");
    }
    if (ar.bad()) return Refuse(Status::BadSchema, "an action has the wrong types");
    // Kinds that are not commands get a record too, although Write would drop them. A missing type
    // has stayed 0, which is no known kind, and is refused here.
    auto record = cUserRecordTypeExpand::CreateRecordData(action.type);
    if (!record) return Refuse(Status::UnknownActionType, "action type " + std::to_string(action.type));
    record->m_frame = action.frame;
    record->m_param = action.param;
    result.records.push_back(std::move(record));
    // Moved last, since the record takes its copy of the parameters first. Both lists grow
    // together, so records[i] belongs to f.action[i].
    f.action.push_back(std::move(action));
  }

  // Compared after the whole log has been read, so a damaged log of another version reports its
  // damage and not the mismatch.
  if (expect.battleVersion && f.battleVersion != *expect.battleVersion) {
    return Refuse(Status::BattleVersionMismatch, "battle version " + std::to_string(f.battleVersion));
  }
  if (expect.questId && f.questId != *expect.questId) {
    return Refuse(Status::QuestMismatch, "quest " + std::to_string(f.questId));
  }
  result.status = Status::Success;
  return result;
}

std::string GameRecorderData::FormatCoordinate(float value) {
  // Round on the float's own shortest digits, as a float's eight-decimal form does, so 3.2
  // writes 3.20000000 and not the widened double's 3.20000005.
  char shortest[64];
  // The to_chars and from_chars functions ignore the locale. 3.2f gives the text 3.2, and reading
  // that as a double gives the double nearest to 3.2 instead of the float's exact value.
  const auto s = std::to_chars(shortest, shortest + sizeof shortest, value);
  double widened = 0.0;
  std::from_chars(shortest, s.ptr, widened);
  // Room for the largest float, which needs 39 digits before the point, 8 after it, the point and
  // a sign.
  char out[128];
  const auto o = std::to_chars(out, out + sizeof out, widened, std::chars_format::fixed, 8);
  return std::string(out, o.ptr);
}

float GameRecorderData::ParseCoordinate(std::string_view text) {
  float value = 0.0f;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text has to be consumed to its end: "3,2" stops at the comma and gives 0, not 3. A value
  // out of range gives 0 as well.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0.0f;
  return value;
}

int GameRecorderData::ParseInt(std::string_view text) {
  int value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0;
  return value;
}

std::optional<int> GameRecorderData::ParsePointId(std::string_view text) {
  // Has to come before ParseInt, which turns an empty text into 0 and so into a real point.
  if (text.empty()) return std::nullopt;
  return ParseInt(text);
}

std::vector<std::string> GameRecorderData::SummonParams(int standbyIndex, int pointId, bool addedMember) {
  // The places are fixed: standby index, point id, x, y, added-member flag. A summon at a point
  // leaves x and y empty; a free one leaves the point id empty.
  return {std::to_string(standbyIndex), std::to_string(pointId), "", "", addedMember ? "1" : "0"};
}

std::vector<std::string> GameRecorderData::SummonParams(int standbyIndex, float x, float y, bool addedMember) {
  return {std::to_string(standbyIndex), "", FormatCoordinate(x), FormatCoordinate(y), addedMember ? "1" : "0"};
}

std::string GameRecorderData::LogName(int appIndex, std::string_view displayName) {
  // Every hit record of an attacker is named so, several a tick: written out directly rather
  // than through a parsed pattern (the index in plain decimal, the name as it is).
  constexpr std::string_view head = "[ID:";
  // digits10 is 9 for a 32-bit int; 3 more make room for the tenth digit and the sign, so the 11
  // characters of -2147483648 fit in 12.
  char digits[std::numeric_limits<int>::digits10 + 3];
  const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), appIndex);
  (void)ec;  // an int always fits
  std::string text;
  // Reserves the exact final length, so the appends do not reallocate. The 1 is the closing
  // bracket.
  text.reserve(head.size() + static_cast<std::size_t>(end - digits) + 1 + displayName.size());
  text.append(head).append(digits, end).append(1, ']').append(displayName);
  return text;
}

std::string GameRecorderData::LogPosition(float x, float y) {
  const float sx = x * 100.0f;
  const float sy = y * 100.0f;
  // The casts cut toward zero: 1.239 gives 123 and -0.5 gives -50.
  return engine::text::Format("({0}, {1})", static_cast<int>(sx), static_cast<int>(sy));
}
