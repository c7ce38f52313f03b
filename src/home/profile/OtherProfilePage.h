#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/profile/MyProfilePage.h"

// Another player's profile: the same body read-only, with the follow state and the follow or
// unfollow button.
class OtherProfilePage : public engine::Cloneable<OtherProfilePage, MyProfilePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Other_Profile.prefab";
  static constexpr int FollowPopupOrder = 1600;

  engine::Ref<engine::GameObject> m_followButton;
  engine::Ref<engine::GameObject> m_removeFollowButton;
  engine::Ref<engine::Text> m_followNumText;
  engine::Ref<engine::Text> m_followNumMaxText;
  engine::Ref<engine::Text> m_playerLoginDateText;

  // The code must be one the account mirror's friend state holds.
  static std::shared_ptr<CoroutineRunner> Open(const std::string& friendPlayerCode, int orderInLayer,
                                               std::function<void(engine::Ref<OtherProfilePage>)> callback);

  void Setup(const std::string& friendPlayerCode) override;
  bool IsOwnProfile() const override { return false; }
  void DoSetup() override;
  void SetupFollowState();
  void OnFollow();
  void OnRemoveFollow();

  const std::string& FriendPlayerCode() const { return m_friendPlayerCode; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // The follow (follow true) or unfollow question; accepted runs after the server accepted it.
  virtual void OpenFollowQuestion(bool follow, const std::string& playerCode, const std::string& nickname,
                                  std::function<void()> accepted);

 private:
  std::string m_friendPlayerCode;
};
