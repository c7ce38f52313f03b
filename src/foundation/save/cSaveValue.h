#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct cSaveReadResult;

// A value as the local save files hold it: a small tree over a closed set of kinds (flag, int,
// text, int list, list, map, named record). Bytes() and Read() are the file's plain text; a
// buffer naming any other kind, or damaged, does not read.
class cSaveValue {
 public:
  enum class Tag : uint8_t {
    Flag = 1,
    Int = 2,
    Text = 3,
    IntList = 4,
    List = 5,
    Map = 6,
    Record = 7,
  };

  struct MapData {
    std::vector<cSaveValue> keys;
    std::vector<cSaveValue> values;  // values[i] belongs to keys[i]
    bool operator==(const MapData&) const;
  };
  struct RecordData {
    std::string name;
    std::vector<cSaveValue> fields;  // in the record's field order
    bool operator==(const RecordData&) const;
  };

  static cSaveValue Flag(bool value);
  static cSaveValue Int(int32_t value);
  static cSaveValue Text(std::string value);
  static cSaveValue IntList(std::vector<int32_t> value);
  static cSaveValue List(std::vector<cSaveValue> items);
  static cSaveValue Map(MapData entries);
  static cSaveValue Record(std::string name, std::vector<cSaveValue> fields);

  Tag GetTag() const;

  // The contents when the value is of that kind, else null.
  const bool* AsFlag() const { return std::get_if<bool>(&m_value); }
  const int32_t* AsInt() const { return std::get_if<int32_t>(&m_value); }
  const std::string* AsText() const { return std::get_if<std::string>(&m_value); }
  const std::vector<int32_t>* AsIntList() const { return std::get_if<std::vector<int32_t>>(&m_value); }
  const std::vector<cSaveValue>* AsList() const;
  const MapData* AsMap() const { return std::get_if<MapData>(&m_value); }
  // The fields of a record of exactly that name with exactly `fieldCount` fields, else null.
  const std::vector<cSaveValue>* AsRecord(std::string_view name, size_t fieldCount) const;

  bool operator==(const cSaveValue& other) const { return m_value == other.m_value; }

  // Format: "SV" 0x01, then the value. Numbers are little-endian; a tag is one byte; texts
  // and counts are a 32-bit length followed by the items. Maps hold unique keys.
  std::vector<uint8_t> Bytes() const;

  using ReadResult = cSaveReadResult;
  // Reads one value. After it, only zero padding shorter than one cipher block (32 bytes) may
  // follow. Nesting deeper than kMaxDepth is refused.
  static ReadResult Read(const std::vector<uint8_t>& bytes);

  static constexpr int kMaxDepth = 32;
  static constexpr size_t kMaxPadding = 31;

 private:
  struct ListData {
    std::vector<cSaveValue> items;
    bool operator==(const ListData&) const;
  };
  using Variant = std::variant<bool, int32_t, std::string, std::vector<int32_t>, ListData, MapData, RecordData>;

  explicit cSaveValue(Variant value) : m_value(std::move(value)) {}

  Variant m_value;

  friend class cSaveValueWriter;
  friend class cSaveValueReader;
};

struct cSaveReadResult {
  std::optional<cSaveValue> value;
  std::string error;  // why the buffer does not read; empty on success
};
