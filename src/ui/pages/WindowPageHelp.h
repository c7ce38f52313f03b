#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/carousel/Carousel.h"
#include "masterdata/tables/HelpWindowDataBase.h"
#include "ui/pages/WindowCreatePage.h"

// The help window: one carousel page per help record of a topic, each showing the record's title
// and its body made into UI objects.
class WindowPageHelp : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Common/Common_HelpWindow.prefab";
  static constexpr const char* HelpTableAsset = "help_window_data.asset";

  static std::shared_ptr<CoroutineRunner> Open(const std::string& helpId, std::function<void()> complete) {
    return Open(HelpWindowSettings(helpId, 0), std::move(complete));
  }
  static std::shared_ptr<CoroutineRunner> Open(const HelpWindowSettings& settings, std::function<void()> complete);

  void Setup(const std::string& helpId) { Setup(helpId, 0); }
  void Setup(const std::string& helpId, int defaultIndex);
  // Used when the topic is given by a help record's id instead.
  void SetHelpWindowId(int id) { m_helpWindowId = id; }
  void EnableUnloadAssets() { m_enableUnloadAssets = true; }
  void SetCarouselIgnoreTimeScale(bool flag);
  // Images the body loaded from local assets; released when the window has closed.
  void OnLocalImageLoaded(std::shared_ptr<engine::Sprite> sprite);

  // The pages made for the records, in record order.
  const std::vector<engine::Ref<engine::GameObject>>& contentPages() const { return m_contents; }
  bool IsBuilt() const { return m_isBuilt; }

  // Set on the screen template.
  engine::Ref<Carousel> m_carousel;
  engine::Ref<engine::GameObject> m_contentSource;
  engine::Ref<engine::Text> m_textSource;

 protected:
  void ActFinishCloseFunction() override;

 private:
  engine::Routine Build();
  void BuildFrom(const cHelpWindowDataTable& table);

  int m_helpWindowId = 0;
  std::string m_helpWindowHelpId;
  int m_defaultIndex = 0;
  bool m_enableUnloadAssets = false;
  bool m_setupDone = false;
  bool m_isBuilt = false;
  std::vector<std::shared_ptr<engine::Sprite>> m_unloadAssets;
  std::vector<engine::Ref<engine::GameObject>> m_contents;
};
