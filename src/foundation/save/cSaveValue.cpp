/*
 * Turns a value tree into the plain bytes of a save file and back. cSaveValueWriter and
 * cSaveValueReader mirror each other: a tag byte, then a body, with containers recursing into
 * Value, so a change to the layout on one side needs the same change on the other. The writer
 * takes its input as given, while the reader checks each length and count against the bytes left.
 * Read goes through marker, one value, then padding, and yields either a value or an error text.
 */
#include "foundation/save/cSaveValue.h"

#include <utility>

namespace {

constexpr uint8_t kMagic[] = {'S', 'V', 0x01};

}  // namespace

// Defaulted here because the structs hold vectors of cSaveValue, which is still incomplete inside
// its own class. Maps compare in stored order, so the same entries in a different order are
// unequal.
bool cSaveValue::MapData::operator==(const MapData&) const = default;
bool cSaveValue::RecordData::operator==(const RecordData&) const = default;
bool cSaveValue::ListData::operator==(const ListData&) const = default;

cSaveValue cSaveValue::Flag(bool value) { return cSaveValue(Variant(value)); }
cSaveValue cSaveValue::Int(int32_t value) { return cSaveValue(Variant(value)); }
cSaveValue cSaveValue::Text(std::string value) { return cSaveValue(Variant(std::move(value))); }
cSaveValue cSaveValue::IntList(std::vector<int32_t> value) { return cSaveValue(Variant(std::move(value))); }
cSaveValue cSaveValue::List(std::vector<cSaveValue> items) { return cSaveValue(Variant(ListData{std::move(items)})); }
cSaveValue cSaveValue::Map(MapData entries) { return cSaveValue(Variant(std::move(entries))); }
cSaveValue cSaveValue::Record(std::string name, std::vector<cSaveValue> fields) {
  return cSaveValue(Variant(RecordData{std::move(name), std::move(fields)}));
}

cSaveValue::Tag cSaveValue::GetTag() const {
  // Indexed by the position in Variant, so both orders must match: an int32_t is alternative 1 and
  // gives Tag::Int, which is written as byte 2.
  static constexpr Tag kTags[] = {Tag::Flag, Tag::Int, Tag::Text, Tag::IntList, Tag::List, Tag::Map, Tag::Record};
  return kTags[m_value.index()];
}

const std::vector<cSaveValue>* cSaveValue::AsList() const {
  const ListData* list = std::get_if<ListData>(&m_value);
  return list == nullptr ? nullptr : &list->items;
}

const std::vector<cSaveValue>* cSaveValue::AsRecord(std::string_view name, size_t fieldCount) const {
  const RecordData* record = std::get_if<RecordData>(&m_value);
  // The exact field count lets decoders index the fields without a check of their own. It also
  // means that a record type that gains a field no longer decodes its older files.
  if (record == nullptr || record->name != name || record->fields.size() != fieldCount) return nullptr;
  return &record->fields;
}

class cSaveValueWriter {
 public:
  std::vector<uint8_t> out;

  void U32(uint32_t v) {
    // Lowest byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Str(const std::string& s) {
    U32(static_cast<uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  void Value(const cSaveValue& v) {
    out.push_back(static_cast<uint8_t>(v.GetTag()));
    // Overload resolution picks the Body for the alternative held, so a new alternative needs its
    // own Body.
    std::visit([this](const auto& x) { Body(x); }, v.m_value);
  }

 private:
  void Body(bool b) { out.push_back(b ? 1 : 0); }
  void Body(int32_t i) { U32(static_cast<uint32_t>(i)); }
  void Body(const std::string& s) { Str(s); }
  void Body(const std::vector<int32_t>& list) {
    U32(static_cast<uint32_t>(list.size()));
    for (int32_t i : list) U32(static_cast<uint32_t>(i));
  }
  void Body(const cSaveValue::ListData& list) {
    U32(static_cast<uint32_t>(list.items.size()));
    for (const cSaveValue& item : list.items) Value(item);
  }
  // Entries are written as key, value, key, value, so both vectors must be equally long. Keys must
  // be unique, because the reader refuses a repeat.
  void Body(const cSaveValue::MapData& map) {
    U32(static_cast<uint32_t>(map.keys.size()));
    for (size_t i = 0; i < map.keys.size(); ++i) {
      Value(map.keys[i]);
      Value(map.values[i]);
    }
  }
  void Body(const cSaveValue::RecordData& record) {
    Str(record.name);
    U32(static_cast<uint32_t>(record.fields.size()));
    for (const cSaveValue& field : record.fields) Value(field);
  }
};

std::vector<uint8_t> cSaveValue::Bytes() const {
  cSaveValueWriter writer;
  writer.out.assign(std::begin(kMagic), std::end(kMagic));
  writer.Value(*this);
  // A member isn't moved implicitly on return; without std::move the buffer would be copied.
  return std::move(writer.out);
}

// Reads forward through a buffer it doesn't own, which must outlive it. m_pos never passes the
// end, so the unsigned size - m_pos can't wrap.
class cSaveValueReader {
 public:
  explicit cSaveValueReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

  std::optional<cSaveValue> Value(int depth) {
    // Each level is a recursive call, so the limit bounds the stack. The root has depth 0, and
    // depth 33 is refused.
    if (depth > cSaveValue::kMaxDepth) return Fail("values nested too deeply");
    uint8_t tag = 0;
    if (!Byte(tag)) return std::nullopt;
    switch (static_cast<cSaveValue::Tag>(tag)) {
      case cSaveValue::Tag::Flag: {
        uint8_t b = 0;
        if (!Byte(b)) return std::nullopt;
        if (b > 1) return Fail("a flag that is neither 0 nor 1");
        return cSaveValue::Flag(b == 1);
      }
      case cSaveValue::Tag::Int: {
        uint32_t v = 0;
        if (!U32(v)) return std::nullopt;
        return cSaveValue::Int(static_cast<int32_t>(v));
      }
      case cSaveValue::Tag::Text: {
        std::string s;
        if (!Str(s)) return std::nullopt;
        return cSaveValue::Text(std::move(s));
      }
      case cSaveValue::Tag::IntList: {
        uint32_t count = 0;
        if (!Count(count, 4)) return std::nullopt;
        std::vector<int32_t> list(count);
        for (int32_t& item : list) {
          uint32_t v = 0;
          // Can't fail: Count has already checked that 4 bytes per item are left.
          U32(v);
          item = static_cast<int32_t>(v);
        }
        return cSaveValue::IntList(std::move(list));
      }
      case cSaveValue::Tag::List: {
        std::vector<cSaveValue> items;
        if (!Values(items, depth)) return std::nullopt;
        return cSaveValue::List(std::move(items));
      }
      case cSaveValue::Tag::Map: {
        uint32_t count = 0;
        // An entry takes at least 4 bytes: two values of a tag and a one-byte flag each.
        if (!Count(count, 4)) return std::nullopt;
        cSaveValue::MapData map;
        map.keys.reserve(count);
        map.values.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
          std::optional<cSaveValue> key = Value(depth + 1);
          if (!key) return std::nullopt;
          for (const cSaveValue& k : map.keys) {
            if (k == *key) return Fail("a map with a repeated key");
          }
          std::optional<cSaveValue> value = Value(depth + 1);
          if (!value) return std::nullopt;
          map.keys.push_back(std::move(*key));
          map.values.push_back(std::move(*value));
        }
        return cSaveValue::Map(std::move(map));
      }
      case cSaveValue::Tag::Record: {
        std::string name;
        if (!Str(name)) return std::nullopt;
        std::vector<cSaveValue> fields;
        if (!Values(fields, depth)) return std::nullopt;
        return cSaveValue::Record(std::move(name), std::move(fields));
      }
    }
    // Bytes outside the enum, such as 0 or 9, match no case and end up here.
    return Fail("unknown value tag " + std::to_string(tag));
  }

  bool Magic() {
    for (uint8_t expected : kMagic) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      if (b != expected) {
        Fail("not a save value (bad format marker)");
        return false;
      }
    }
    return true;
  }

  bool OnlyPadding() {
    const size_t rest = m_bytes.size() - m_pos;
    // A 13-byte value in a 32-byte block leaves 19 bytes, which must be zero; 32 or more are
    // refused even when zero.
    bool clean = rest <= cSaveValue::kMaxPadding;
    for (size_t i = m_pos; clean && i < m_bytes.size(); ++i) clean = m_bytes[i] == 0;
    if (!clean) Fail("data after the value");
    return clean;
  }

  const std::string& Error() const { return m_error; }

 private:
  // Every item takes at least one byte (an int list item four), so a count larger than the
  // bytes left is damage; checking before reserving keeps a damaged count from allocating.
  bool Count(uint32_t& count, size_t minItemSize) {
    if (!U32(count)) return false;
    // Multiplies in 64 bits: a count of 0x40000000 times 4 would wrap to 0 in 32 bits and pass.
    if (static_cast<uint64_t>(count) * minItemSize > m_bytes.size() - m_pos) {
      Fail("a count larger than the data");
      return false;
    }
    return true;
  }
  bool Values(std::vector<cSaveValue>& out, int depth) {
    uint32_t count = 0;
    // The smallest item is a flag of two bytes, tag and body.
    if (!Count(count, 2)) return false;
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      std::optional<cSaveValue> item = Value(depth + 1);
      if (!item) return false;
      out.push_back(std::move(*item));
    }
    return true;
  }
  bool Byte(uint8_t& b) {
    if (m_pos >= m_bytes.size()) {
      Fail("the data ends early");
      return false;
    }
    b = m_bytes[m_pos++];
    return true;
  }
  bool U32(uint32_t& v) {
    if (m_bytes.size() - m_pos < 4) {
      Fail("the data ends early");
      return false;
    }
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(m_bytes[m_pos++]) << (8 * i);
    return true;
  }
  bool Str(std::string& s) {
    uint32_t length = 0;
    if (!Count(length, 1)) return false;
    s.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), length);
    m_pos += length;
    return true;
  }
  // Keeps the first error, so a later one can't hide the cause. The nullopt lets Value return the
  // call directly; bool callers ignore it.
  std::nullopt_t Fail(std::string error) {
    if (m_error.empty()) m_error = std::move(error);
    return std::nullopt;
  }

  const std::vector<uint8_t>& m_bytes;
  size_t m_pos = 0;
  std::string m_error;
};

cSaveValue::ReadResult cSaveValue::Read(const std::vector<uint8_t>& bytes) {
  cSaveValueReader reader(bytes);
  ReadResult result;
  if (reader.Magic()) {
    std::optional<cSaveValue> value = reader.Value(0);
    // A value followed by other data is dropped, so damage after it isn't accepted.
    if (value && reader.OnlyPadding()) result.value = std::move(value);
  }
  if (!result.value) result.error = reader.Error().empty() ? "unreadable save value" : reader.Error();
  return result;
}
