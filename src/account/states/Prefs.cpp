/*
 * Keeps a preference document as an ordered JSON table and reads typed values out of it. Create
 * picks the class for a category, parses the text and commits it; later updates touch only the
 * working table until Commit copies it over the previous one. The updates from text, table or
 * another document all end in the same key-by-key merge. The typed readers never fail: a missing
 * key or a value of the wrong type gives the caller's default.
 */
#include "account/states/Prefs.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

Prefs::Prefs() : m_table(std::make_unique<Table>(Table::object())), m_prevTable(std::make_unique<Table>(Table::object())) {}

// Defined here because deleting the tables needs the complete JSON type, which the header only
// forward-declares.
Prefs::~Prefs() = default;

// Copies the tables themselves, so the two documents share nothing. Declaring the copy operations
// also suppresses the implicit moves, so a moved-from document still has both tables.
Prefs::Prefs(const Prefs& other)
    : m_table(std::make_unique<Table>(*other.m_table)),
      m_prevTable(std::make_unique<Table>(*other.m_prevTable)),
      m_ownerDomain(other.m_ownerDomain),
      m_ownerId(other.m_ownerId) {}

Prefs& Prefs::operator=(const Prefs& other) {
  *m_table = *other.m_table;
  *m_prevTable = *other.m_prevTable;
  m_ownerDomain = other.m_ownerDomain;
  m_ownerId = other.m_ownerId;
  return *this;
}

void Prefs::Commit() { *m_prevTable = *m_table; }

// No category and an unknown one both give a plain document. A text that parses but is not an
// object still gives a document, an empty one.
std::shared_ptr<Prefs> Prefs::Create(std::optional<std::string_view> category, std::string_view json) {
  std::shared_ptr<Prefs> prefs;
  const std::string_view name = category.value_or("");
  if (!category)
    prefs = std::make_shared<Prefs>();
  else if (name == Category_HomeFavorite)
    prefs = std::make_shared<HomePrefs>();
  else if (name == Category_GameOption)
    prefs = std::make_shared<GameOptionPrefs>();
  else if (name == Category_Tutorial)
    prefs = std::make_shared<TutorialPrefs>();
  else if (name == Category_BeginnerPanelMissionComplete)
    prefs = std::make_shared<BeginnerPanelMissionPrefs>();
  else if (name == Category_BomCutinOption)
    prefs = std::make_shared<BomCutinPrefs>();
  else if (name == Category_PanelMissionComplete)
    prefs = std::make_shared<PanelMissionPrefs>();
  else if (name == Category_BattleLogMission)
    prefs = std::make_shared<BattleLogMissionPrefs>();
  else
    prefs = std::make_shared<Prefs>();
  if (!json.empty()) {
    std::string error;
    if (!prefs->TryUpdate(json, &error)) {
      engine::Debug::LogError("preference document " + std::string(name) + " is unreadable: " + error);
      return nullptr;
    }
    // Makes the loaded content the committed state, so a fresh document shows no difference
    // between its two tables.
    prefs->Commit();
  }
  return prefs;
}

bool Prefs::TryUpdate(std::string_view json, std::string* error) {
  engine::json::ParseOptions options;
  options.rejectDuplicateKeys = true;
  // The whole text is parsed before the table is touched, so a failure cannot leave half an update
  // behind.
  auto parsed = engine::json::ParseOrdered(json, options);
  if (!parsed.ok()) {
    if (error != nullptr) *error = parsed.error;
    return false;
  }
  if (parsed.value->is_object()) Update(*parsed.value);
  return true;
}

Prefs& Prefs::Update(std::string_view json) {
  std::string error;
  if (!TryUpdate(json, &error)) engine::Debug::LogError("preference document is unreadable: " + error);
  return *this;
}

Prefs& Prefs::Update(const std::string& key, Table value) {
  (*m_table)[key] = std::move(value);
  return *this;
}

Prefs& Prefs::Update(const Table& source) {
  if (!source.is_object()) return *this;
  // The merge is shallow: an incoming nested object replaces the old one whole, and keys missing
  // from the source stay.
  for (auto it = source.begin(); it != source.end(); ++it) (*m_table)[it.key()] = it.value();
  return *this;
}

// Takes only the other document's working table; its committed copy and owner are not carried
// over.
Prefs& Prefs::Update(const Prefs& prefs) { return Update(*prefs.m_table); }

std::string Prefs::ToJson() const { return engine::json::Dump(*m_table); }

// Keeps the low 32 bits of an integer: 4294967297 is 2^32 + 1 and gives 1, while -2 stays -2.
// Booleans, fractions and text give none.
std::optional<int> Prefs::AsInt(const Table& value) {
  if (value.is_number_unsigned()) return static_cast<int>(static_cast<uint32_t>(value.get<uint64_t>()));
  if (value.is_number_integer()) return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value.get<int64_t>())));
  return std::nullopt;
}

int Prefs::GetAsInt(const std::string& key, int elseValue) const {
  const auto it = m_table->find(key);
  if (it == m_table->end()) return elseValue;
  return AsInt(*it).value_or(elseValue);
}

bool Prefs::GetAsBool(const std::string& key, bool elseValue) const {
  const auto it = m_table->find(key);
  return it != m_table->end() && it->is_boolean() ? it->get<bool>() : elseValue;
}

bool Prefs::TryGetInts(const std::string& key, std::vector<int>& out) const {
  const auto it = m_table->find(key);
  if (it == m_table->end() || !it->is_array()) return false;
  out.clear();
  // An element that is no integer becomes 0 and is not dropped, so positions are kept:
  // [1,"x",3.5,7] gives 1, 0, 0, 7.
  for (const auto& element : *it) out.push_back(AsInt(element).value_or(0));
  return true;
}

std::optional<std::vector<int>> Prefs::GetAsIntArray(const std::string& key,
                                                     const std::optional<std::vector<int>>& elseValue) const {
  std::vector<int> out;
  if (!TryGetInts(key, out)) return elseValue;
  return out;
}

const std::vector<std::string>& TutorialPrefs::AllBrowsingKeys() {
  static const std::vector<std::string> keys = {
      "class_change_unlock",       "boss_challenge_unlock", "sp_challenge_unlock", "sub_story_unlock",   "rental_unlock",
      "event_enter_everyoneskill", "dungeon_attack_unlock", "sugoroku_unlock",     "unit_lv_buff_unlock"};
  return keys;
}

bool PanelMissionPrefs::IsDisplayed(const std::string& key, int panelContentId) const {
  std::vector<int> ids;
  return TryGetInts(key, ids) && std::find(ids.begin(), ids.end(), panelContentId) != ids.end();
}

PanelMissionPrefs& PanelMissionPrefs::UpdateDisplayed(const std::string& key, int panelContentId, bool isDisplayed) {
  std::vector<int> ids;
  // The result can be ignored: without a list under the key, ids stays empty and a new list is
  // started.
  TryGetInts(key, ids);
  const auto it = std::find(ids.begin(), ids.end(), panelContentId);
  if (isDisplayed && it == ids.end()) ids.push_back(panelContentId);
  if (!isDisplayed && it != ids.end()) ids.erase(it);
  // Written back even when nothing changed, so removing an id from a missing list stores an empty
  // one.
  Update(key, Table(ids));
  return *this;
}

bool DisplayedFlagPrefs::UpdateDisplayed(int id, bool isDisplayed) {
  // A missing flag reads as false, so clearing one that was never set adds no key.
  if (IsDisplayed(id) == isDisplayed) return false;
  Update(Key(id), isDisplayed);
  return true;
}

// Mode 1 shows a cut-in until its id is flagged as displayed, and mode 2 shows none. Any other
// mode, including the 0 read when the key is missing, ignores the flags.
bool BomCutinPrefs::EnableCutin(int id) const {
  switch (Mode()) {
    case 1: return !IsDisplayed(id);
    case 2: return false;
    default: return true;
  }
}

TutorialPrefs& TutorialPrefs::UpdateBrowsing(const std::string& key, bool isBrowsing) {
  Update(key, isBrowsing);
  return *this;
}

void BomCutinPrefs::SetMode(int mode) { Update("mode", mode); }
