#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CoverPanels.h"
#include "masterdata/unit/presentation/cGameStartLoadingImageTable.h"

// The picture show of the game start: cross-fades between the in-period pictures of the loading
// image table, each with its caption; a tap moves on to the next. The cover manager shows and
// hides it. Fades count unscaled time, so they run while the game is paused.
class GameStartLoadingScreen : public CoverPictureShow {
 public:
  // One picture of a showing, loaded from the built-in resources the first time it is shown.
  class ImageResource {
   public:
    ImageResource(std::string path, std::string message) : Path(std::move(path)), Message(std::move(message)) {}
    // Starts the load unless the picture is there or its load is pending; waits for it.
    static engine::Routine Load(std::shared_ptr<ImageResource> self);
    // Waits while a load is pending, then releases the picture.
    static engine::Routine Unload(std::shared_ptr<ImageResource> self);
    bool IsLoading() const { return m_loading; }
    const std::shared_ptr<engine::Sprite>& Picture() const { return m_picture; }

    std::string Path;
    std::string Message;

   private:
    std::shared_ptr<engine::Sprite> m_picture;
    bool m_loading = false;
  };

  void SetParts(engine::Ref<engine::Image> backImage, engine::Ref<engine::Image> foreImage,
                engine::Ref<engine::Text> messageText, engine::Ref<engine::CanvasGroup> group,
                engine::Ref<engine::Button> tapButton);

  // Nothing when already active (also while hiding); else activates and fades in.
  void Show() override;
  // Fades out, waits for a running change, releases the pictures and deactivates.
  void Hide() override;
  // Ignored while a change runs; an index outside the list is ignored too.
  void Change(int index);
  // The next picture; nothing without pictures.
  void OnClick();
  // The in-period rows, by sort order (ties in table order), as pictures of resourceDirectory.
  std::vector<std::shared_ptr<ImageResource>> MakeImageResources(const cGameStartLoadingImageTable& table) const;

  bool IsHiding() const { return m_hideTask.IsRunning(); }
  bool IsChanging() const { return m_changeTask.IsRunning(); }
  int ImageIndex() const { return imageIndex; }
  const std::vector<std::shared_ptr<ImageResource>>& ImageResources() const { return imageResources; }

  // Set in the screen template.
  float imageChangeDuration = 0.5f;
  std::string resourceDirectory = "GameStartLoading";

 private:
  static engine::Routine ShowTask(engine::Ref<GameStartLoadingScreen> self);
  static engine::Routine ChangeTask(engine::Ref<GameStartLoadingScreen> self, int index);
  static engine::Routine HideTask(engine::Ref<GameStartLoadingScreen> self);
  static void ClearLayer(engine::Image& layer);
  void SetGroupAlpha(float alpha);

  engine::Ref<engine::Image> back;
  engine::Ref<engine::Image> fore;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::CanvasGroup> m_group;
  engine::Ref<engine::Button> button;
  int imageIndex = 0;
  std::vector<std::shared_ptr<ImageResource>> imageResources;
  engine::RoutineHandle m_showTask;
  engine::RoutineHandle m_hideTask;
  engine::RoutineHandle m_changeTask;
};
