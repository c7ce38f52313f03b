/*
 * Leads from a list of movies to the browser in two steps. The scroll view gets a handler that
 * passes a row's data to OnPlayButton, which checks the address and raises a dialog naming its
 * host. Accepting there calls OpenMovieUrl, which tests the address again, so a caller that skips
 * the dialog meets the https rule too.
 */
#include "ui/dialogs/WindowMovieLinkPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/net/UrlPolicy.h"
#include "engine/platform/Browser.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/dialogs/MovieLinkConfirmDialog.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> WindowMovieLinkPopup::Open(std::shared_ptr<MovieLinkViewLog> viewLog,
                                                            std::function<void()> popupCloseProcess) {
  return WindowPageManager::CreateWindowAsync<WindowMovieLinkPopup>(
      PrefabPath,
      [viewLog, popupCloseProcess](engine::Ref<WindowMovieLinkPopup> page) {
        page->AddStartCloseFunction(popupCloseProcess);
        // The close function and the list are in place before OpenPage; without a page manager the
        // page is set up but not opened.
        page->Setup(viewLog);
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

void WindowMovieLinkPopup::Setup(std::shared_ptr<MovieLinkViewLog> viewLog) {
  engine::Ref<WindowMovieLinkPopup> self(this);
  UiNeighbourServices::InitMovieLinkScrollView()(
      m_scrollView,
      [self](const cMovieLinkData& data) {
        // A press may arrive after the page is gone; the Ref then compares equal to null and the
        // press is dropped, which a captured raw this could not detect.
        if (self != nullptr) self->OnPlayButton(data);
      },
      std::move(viewLog));
}

void WindowMovieLinkPopup::OnPlayButton(const cMovieLinkData& data) {
  // The dialog answers later, when the row data behind this reference may no longer exist, so its
  // callbacks capture copies of the address and host.
  const std::string url = data.url;
  // The question names the host the address leads to; an address that is not https names none
  // and is never offered.
  const engine::net::UrlCheck check = engine::net::CheckUrl(url);
  if (!check.allowed || check.scheme != "https" || check.host.empty()) {
    engine::Debug::LogError("movie link " + std::to_string(data.id) + " refused: not an https address");
    return;
  }
  const std::string host = check.host;
  WindowPageManager::CreateWindowAsync<MovieLinkConfirmDialog>(
      ConfirmDialogPath, [url, host](engine::Ref<MovieLinkConfirmDialog> dialog) {
        dialog->SetHost(host);
        dialog->OnOpenMovie = [url] { OpenMovieUrl(url); };
        if (auto manager = WindowPageManager::Instance()) {
          manager->OpenPage(dialog, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main);
        }
      });
}

bool WindowMovieLinkPopup::OpenMovieUrl(const std::string& url) {
  // The opener also takes the app's own schemes; an address from downloaded data never may.
  std::string scheme = url.substr(0, std::min<std::size_t>(url.size(), 8));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "https://") {
    engine::Debug::LogError("movie link refused: not an https address");
    return false;
  }
  return engine::platform::Browser::OpenUrl(url);
}
