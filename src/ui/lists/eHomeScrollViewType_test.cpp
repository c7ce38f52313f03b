/*
 * Runs both lookups over a table holding each declared list kind, including None and Max, so a
 * kind moved to another switch branch shows up as a mismatch.
 */
#include "ui/lists/eHomeScrollViewType.h"

#include <gtest/gtest.h>

namespace {

TEST(HomeScrollViewTypeTest, TemplatesAndIconKindsPerListKind) {
  using T = eHomeScrollViewType;
  // The vectors are compared element by element, so the order of the icon kinds is fixed here as
  // well as their presence.
  const std::vector<eIconType> units = {eIconType::Unit,         eIconType::PictureUnit, eIconType::NovelUnit,
                                        eIconType::FollowerUnit, eIconType::UnitList,    eIconType::EnemyPicture};
  const std::vector<eIconType> items = {eIconType::PossItem, eIconType::PossEquip};
  struct Case {
    T type;
    std::string path;
    std::optional<std::vector<eIconType>> icons;
  };
  const std::vector<Case> cases = {
      {T::Normal, "UI/ScrollView/ScrollView_Home.prefab", units},
      {T::Picture, "UI/ScrollView/ScrollView_Picture.prefab", units},
      {T::Item, "UI/ScrollView/ScrollView_Home.prefab", items},
      {T::Interact, "UI/ScrollView/ScrollView_Home.prefab", units},
      {T::PresentBox, "", std::nullopt},
      {T::None, "", std::nullopt},
      {T::Max, "", std::nullopt},
  };
  for (const auto& c : cases) {
    // The kind is printed as a number because a scoped enum has no stream output of its own.
    EXPECT_EQ(cHomeScrollViewTypeExpand::GetPrefabPath(c.type), c.path) << static_cast<int>(c.type);
    EXPECT_EQ(cHomeScrollViewTypeExpand::GetDisplayItem(c.type), c.icons) << static_cast<int>(c.type);
  }
}

}  // namespace
