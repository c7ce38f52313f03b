#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "home/profile/LendUnitStateData.h"
#include "home/profile/ProfileMain.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"

class PlayerData;

// The player's own profile: the texts and their edits, the lent units, the home-stand unit and
// the way to the friends page.
class MyProfilePage : public engine::Cloneable<MyProfilePage, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_My_Profile.prefab";
  static constexpr int FriendsPageOrder = 500;

  engine::Ref<ProfileMain> m_profileMain;
  engine::Ref<StandingPicture> m_standingPicture;
  engine::Ref<ToastFastObject> m_FastToast;
  engine::Ref<CanvasOrderController> m_canvasOrderController;

  // userCode is the account's own nickname.
  static std::shared_ptr<CoroutineRunner> Open(const std::string& userCode, int orderInLayer,
                                               std::function<void(engine::Ref<MyProfilePage>)> callback);

  void SetupCanvas(int orderInLayer);
  virtual void Setup(const std::string& userCode);
  // Whether this page shows the player's own profile (its key is then the own nickname).
  virtual bool IsOwnProfile() const { return true; }
  virtual void DoSetup();

  void OnFriendTransition();
  void OnSelectHomeStandUnit();
  void PlayToast(const std::string& text);
  void PlayIdCopyToast();
  void PlayToastNotExSkillOpen(const std::string& text);

  const std::shared_ptr<LendUnitStateData>& LendUnitState() const { return m_lendUnitStateData; }
  // The unit the portrait shows; none without one.
  const std::shared_ptr<PlayerData>& PortraitUnit() const { return m_portraitUnit; }

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  // Puts the parent of the top-popup layer on the current scene's top-popup canvas and opens the
  // page there.
  void OpenOnTopPopup();
  void ShowPortrait(std::shared_ptr<PlayerData> unit, CharacterType::DrawIllust drawType);

  bool m_isOriginal = false;
  std::shared_ptr<LendUnitStateData> m_lendUnitStateData;

 private:
  std::shared_ptr<PlayerData> m_portraitUnit;
};
