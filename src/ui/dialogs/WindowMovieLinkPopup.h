#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/tables/cTextTables.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowCreatePage.h"

// The list of movies published on outside pages; a row's play button asks before the movie's page
// opens in the browser.
class WindowMovieLinkPopup : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/MovieLinkPopup.prefab";
  static constexpr const char* ConfirmDialogPath = "UI/Menu/MovieLinkConfirmDialog.prefab";

  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<MovieLinkViewLog> viewLog,
                                               std::function<void()> popupCloseProcess);
  void Setup(std::shared_ptr<MovieLinkViewLog> viewLog);
  void OnPlayButton(const cMovieLinkData& data);

  // Opens a movie address taken from downloaded data: only https, and then only what the
  // device's opener accepts (configured hosts). False when refused.
  static bool OpenMovieUrl(const std::string& url);

  // Set on the screen template.
  engine::Ref<engine::GameObject> m_scrollView;
};
