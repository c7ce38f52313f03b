#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"

// One server-stored preference document: its top-level keys in table order, and the copy at the
// last Commit. Keys the client does not know survive and are sent back unchanged.
class Prefs {
 public:
  using Table = engine::json::OrderedJson;

  static constexpr std::string_view Category_HomeFavorite = "home_favorite";
  static constexpr std::string_view Category_GameOption = "game_option";
  static constexpr std::string_view Category_Tutorial = "tutorial_browsing";
  static constexpr std::string_view Category_BeginnerPanelMissionComplete = "beginner_panel_mission_complete";
  static constexpr std::string_view Category_BomCutinOption = "bom_cutin";
  static constexpr std::string_view Category_PanelMissionComplete = "panel_mission_complete";
  static constexpr std::string_view Category_BattleLogMission = "battle_log_mission";

  Prefs();
  virtual ~Prefs();
  Prefs(const Prefs& other);
  Prefs& operator=(const Prefs& other);

  // The category's own class for the seven names, a plain document otherwise; filled from json
  // and committed when json is not empty. None (logged) when json does not parse or repeats a name.
  static std::shared_ptr<Prefs> Create(std::optional<std::string_view> category, std::string_view json);

  // A plain document answers none.
  virtual std::optional<std::string> Category() const { return std::nullopt; }
  const std::string& OwnerDomain() const { return m_ownerDomain; }
  const std::string& OwnerId() const { return m_ownerId; }

  // Sets every top-level key of an object text; false (table unchanged, error filled) when the
  // text does not parse or repeats a name. A root that is not an object changes nothing.
  bool TryUpdate(std::string_view json, std::string* error = nullptr);
  // As TryUpdate, logging a failure.
  Prefs& Update(std::string_view json);
  Prefs& Update(const std::string& key, Table value);
  Prefs& Update(const Table& source);
  Prefs& Update(const Prefs& prefs);
  void Commit();
  // Compact, keys in table order.
  std::string ToJson() const;

  int GetAsInt(const std::string& key, int elseValue) const;
  bool GetAsBool(const std::string& key, bool elseValue) const;
  std::optional<std::vector<int>> GetAsIntArray(const std::string& key,
                                                const std::optional<std::vector<int>>& elseValue) const;
  std::optional<std::vector<int>> GetAsIntList(const std::string& key,
                                               const std::optional<std::vector<int>>& elseValue) const {
    return GetAsIntArray(key, elseValue);
  }

  const Table& GetTable() const { return *m_table; }
  const Table& CommittedTable() const { return *m_prevTable; }

 protected:
  static std::optional<int> AsInt(const Table& value);
  // The key's list into out; false when the key holds no list.
  bool TryGetInts(const std::string& key, std::vector<int>& out) const;

  // Held apart so that the account mirror, which keeps the categories by value, does not open the
  // JSON library; never null.
  std::unique_ptr<Table> m_table;
  std::unique_ptr<Table> m_prevTable;

 private:
  std::string m_ownerDomain = "player";
  std::string m_ownerId = "@me";
};

// favourite and home-screen unit cards
class HomePrefs : public Prefs {
 public:
  std::optional<std::string> Category() const override { return std::string(Category_HomeFavorite); }
  int FavoriteUnitCardId() const { return GetAsInt("fav_unit_card", 0); }
  std::optional<std::vector<int>> MyPageUnitCardIds() const { return GetAsIntArray("my_page_unit_cards", {}); }
};

class GameOptionPrefs : public Prefs {
 public:
  std::optional<std::string> Category() const override { return std::string(Category_GameOption); }
  bool BattleShareCheck() const { return GetAsBool("battlelog_share_ckeck", false); }
};

class TutorialPrefs : public Prefs {
 public:
  static const std::vector<std::string>& AllBrowsingKeys();
  std::optional<std::string> Category() const override { return std::string(Category_Tutorial); }
  bool IsBrowsing(const std::string& key) const { return GetAsBool(key, false); }
  TutorialPrefs& UpdateBrowsing(const std::string& key, bool isBrowsing);
};

class BeginnerPanelMissionPrefs : public Prefs {
 public:
  std::optional<std::string> Category() const override { return std::string(Category_BeginnerPanelMissionComplete); }
};

class PanelMissionPrefs : public Prefs {
 public:
  // The two lists of panel content ids whose presentation was shown.
  static constexpr const char* Key_DisplayedPanelUnlock = "displayed_panel_unlock";
  static constexpr const char* Key_DisplayedPanelComplete = "displayed_panel_complete";
  std::optional<std::string> Category() const override { return std::string(Category_PanelMissionComplete); }
  bool IsDisplayed(const std::string& key, int panelContentId) const;
  PanelMissionPrefs& UpdateDisplayed(const std::string& key, int panelContentId, bool isDisplayed);
};

// The "displayed_<id>" flags shared by the bom cut-in and battle-log mission documents.
class DisplayedFlagPrefs : public Prefs {
 public:
  bool IsDisplayed(int id) const { return GetAsBool(Key(id), false); }
  // False when the flag already holds isDisplayed; otherwise sets it and answers true.
  bool UpdateDisplayed(int id, bool isDisplayed);

 private:
  static std::string Key(int id) { return "displayed_" + std::to_string(id); }
};

class BomCutinPrefs : public DisplayedFlagPrefs {
 public:
  std::optional<std::string> Category() const override { return std::string(Category_BomCutinOption); }
  int Mode() const { return GetAsInt("mode", 0); }
  void SetMode(int mode);
  bool EnableCutin(int id) const;
};

class BattleLogMissionPrefs : public DisplayedFlagPrefs {
 public:
  std::optional<std::string> Category() const override { return std::string(Category_BattleLogMission); }
};
