#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/icons/parts/cIconPartsStory.h"
#include "ui/icons/views/UnitIcon.h"

// A friend's rental unit: the unit view with the friend's name and rank, follow marks, the
// awakening count and the skill name.
class RentalIcon : public engine::Cloneable<RentalIcon, UnitIcon> {
 public:
  engine::Ref<engine::Text> m_friendNameText;
  engine::Ref<engine::Text> m_friendPlayerRankText;
  engine::Ref<engine::Image> m_follwedByMeImage;
  engine::Ref<engine::Image> m_mutuallyFollowImage;
  engine::Ref<engine::Text> m_awakeningNum;
  engine::Ref<engine::Text> m_skillName;

  using UnitIcon::SetData;
  void SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) override;
  // The name is another player's text: shown with its markup escaped.
  void SetFriendInfo(const std::string& friendName, int friendRank);
  void SetFriendFollowImage(bool IsMutuallyFollowing, bool IsFollwedByMe);
};

// A unit with the marks of its interaction stories.
class NovelUnitIcon : public engine::Cloneable<NovelUnitIcon, UnitIconBase> {
 public:
  engine::Ref<cIconPartsStory> m_face;

  using UnitIconBase::SetData;
  void SetData(const std::shared_ptr<cIconKeysDataUnit>& unitData) override;
  void RegistFadeObject(cTimelineIconPartsFadeController*) override {}
  void DrawStoryContent(bool attention, const std::vector<bool>& storyStates);
};

// A deck slot showing one unit or the empty image.
class UnitSlotIcon : public engine::Cloneable<UnitSlotIcon> {
 public:
  engine::Ref<UnitIcon> m_icon;
  engine::Ref<engine::Text> m_awakeningNum;
  engine::Ref<engine::Image> m_empty;

  // None for an empty slot.
  void Setup(std::shared_ptr<cIconKeysDataUnit> unitIconKyeData);
  void OpenDetail();
  const std::shared_ptr<cIconKeysDataUnit>& Key() const { return m_unitKeyData; }

 private:
  std::shared_ptr<cIconKeysDataUnit> m_unitKeyData;
};
