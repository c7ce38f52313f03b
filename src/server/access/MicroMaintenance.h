#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <string_view>

#include "engine/tasks/Task.h"
#include "foundation/core/Singleton.h"
#include "masterdata/quest/eQuestCategory.h"
#include "server/access/eQuestStateType.h"
#include "ui/pages/eHomeStateData.h"

// The areas the server has closed one by one (partial maintenance), the tests screens ask before
// they open one, and the dialog that tells the player. Nothing is closed before the first check.
class cEventData;

class MicroMaintenance : public Singleton<MicroMaintenance> {
 public:
  enum class Category : int { None = 0, Quest = 1, Shop = 2, Gacha = 3, Mission = 4 };
  enum class SubCategory : int {
    None = 0,
    MainQuest = 1,
    EventQuest = 2,
    DailyQuest = 3,
    SubStory = 4,
    BossChallenge = 5,
    SpecialChallenge = 6,
    DungeonDefense = 7,
    StoneShop = 8,
    RecommendShop = 9,
    DungeonAttack = 10,
  };
  // Shop window types with an area of their own.
  static constexpr int ShopWindowStonePage = 1;
  static constexpr int ShopWindowRecommend = 4;

  // Asks the server which areas are closed and takes the answer; on failure the areas stay as
  // they were and onError is told.
  engine::Task<void> Update(std::function<void()> onError);

  // What a successful check found; duplicates collapse.
  void SetClosed(const std::vector<Category>& categories, const std::vector<SubCategory>& subCategories,
                 const std::vector<std::string>& gachaEnclosureIds);

  bool InMaintenance(Category category) const;
  bool InMaintenance(SubCategory subCategory) const;
  bool InGachaMaintenance(const std::optional<std::string>& gachaEnclosureId) const;

  bool ShowDialogIfInMaintenance(Category category);
  bool ShowDialogIfInMaintenance(SubCategory subCategory);
  bool ShowDialogIfInGachaMaintenance(const std::optional<std::string>& gachaEnclosureId);
  bool ShowDialogIfInShopMaintenance(int shopWindowType);
  bool ShowDialogIfInQuestMaintenance(eQuestStateType type, int questId, std::string_view eventTag);
  // A menu state change: the target state's area. A plain command names only its state; the
  // commands that also name a quest kind, shop page or enclosure come with those menus and are
  // asked about those too. An absent state is never closed.
  bool ShowDialogIfInMaintenance(std::optional<eHomeStateData> state);

  static Category GetCategory(SubCategory subCategory);
  static Category GetCategory(eHomeStateData state);
  static SubCategory GetSubCategory(int shopWindowType);
  // A quest state command: its own category only when it names no quest (id below 1), else the
  // master quest's; an id that names no master quest gives None.
  static SubCategory GetSubCategory(int questId, eQuestCategory questCategory, std::string_view option);
  // A quest menu screen with the selected quest and the state's option text.
  static SubCategory GetSubCategory(eQuestStateType type, int questId, std::string_view eventTag);
  // The event of the master quest when questId > 0, else the first event tagged eventTag.
  static const cEventData* GetEventData(int questId, std::string_view eventTag);
  static bool IsSubStory(int questId, std::string_view eventTag);
  static bool IsDungeonAttack(int questId, std::string_view eventTag);

  // 836 at home, else 835, with one OK button; OK outside home goes back home.
  void ShowDialog();

  const std::vector<Category>& categories() const { return m_categories; }
  const std::vector<SubCategory>& subCategories() const { return m_subCategories; }
  const std::vector<std::string>& gachaEnclosureIds() const { return m_gachaEnclosureIds; }

 private:
  std::vector<Category> m_categories;
  std::vector<SubCategory> m_subCategories;
  std::vector<std::string> m_gachaEnclosureIds;
};
