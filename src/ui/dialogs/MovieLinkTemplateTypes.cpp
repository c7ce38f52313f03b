/*
 * Makes the movie list usable from screen templates and links it to the neighbouring pages.
 * RegisterMovieLinkTemplateTypes binds field names to members and allows the row's play handler.
 * BindMovieLinkScrollView installs a function in a shared UiNeighbourServices slot, through which
 * a caller holding only a GameObject can fill the list.
 */
#include "ui/dialogs/MovieLinkTemplateTypes.h"

#include "engine/core/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "ui/dialogs/MovieLinkScrollView.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/UiNeighbourServices.h"

void RegisterMovieLinkTemplateTypes() {
  using template_registration::Member;
  {
    using T = MovieLinkScrollContent;
    // The string keys tie template fields to members, so change one only together with the
    // templates that use it.
    engine::ComponentRegistry::Register<T>(
        "MovieLinkScrollContent",
        {Member<T>("titleText", &T::m_titleText), Member<T>("thumbnailImage", &T::m_thumbnailImage),
         Member<T>("loadingMaskImage", &T::m_loadingMaskImage)});
    template_registration::Allow<T>("UI.MovieLink.OnPlayButton", [](T& row) { row.OnPlayButton(); });
  }
  {
    using T = MovieLinkScrollView;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "MovieLinkScrollView",
        {F::Value<engine::Ref<engine::ScrollRect>>("scroll",
                                                   [](T& l, engine::Ref<engine::ScrollRect> v) { l.m_scroll = v; }),
         F::Value<int>("lineMaxNum", [](T& l, int v) { l.m_lineMaxNum = v; }), Member<T>("contentRoot", &T::m_contentRoot),
         Member<T>("contentOrgin", &T::m_contentOrgin), Member<T>("nothingText", &T::m_nothingText)});
  }
}

void BindMovieLinkScrollView() {
  UiNeighbourServices::InitMovieLinkScrollView() = [](engine::Ref<engine::GameObject> view,
                                                      std::function<void(const cMovieLinkData&)> onPlay,
                                                      std::shared_ptr<MovieLinkViewLog> viewLog) {
    // A null view and a view without the component both end in the logged error, and Init is not
    // called.
    engine::Ref<MovieLinkScrollView> list = view != nullptr ? view->GetComponent<MovieLinkScrollView>() : nullptr;
    if (list == nullptr) {
      engine::Debug::LogError("movie list: the template's list has no movie list view");
      return;
    }
    list->Init(std::move(onPlay), viewLog);
  };
}
