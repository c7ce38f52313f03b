/*
 * Runs the loading screen shown at game start as a set of coroutines. Show builds the picture list
 * from the table rows now in their date range, then fades the group in while a separate change
 * task loads and fades in the first picture. Taps move to the next picture, and Hide fades out,
 * frees the pictures and deactivates the object. The tasks share the picture list, the current
 * index and the task handles, and they test self again after waiting because the screen may be
 * gone by then.
 */
#include "ui/loading/GameStartLoadingScreen.h"

#include <algorithm>

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/DataBaseManager.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// Writes the whole colour back with just the alpha replaced, so the tint survives a fade.
void SetAlpha(engine::Image& image, float alpha) {
  engine::Color c = image.color();
  c.a = alpha;
  image.SetColor(c);
}

// A failed load leaves a null picture, so null has its own branch instead of being dereferenced.
void ShowPicture(engine::Image& image, const std::shared_ptr<engine::Sprite>& picture) {
  if (picture == nullptr) {
    image.SetSprite("");
  } else {
    image.SetSprite(picture->Name(), engine::Vector2{picture->Rect().width, picture->Rect().height});
  }
}

}  // namespace

// Taking the shared pointer by value keeps the resource alive while the coroutine is suspended. A
// call during a running load returns at once without waiting for it; after a failed load the
// picture is still null, so a later call tries again.
engine::Routine GameStartLoadingScreen::ImageResource::Load(std::shared_ptr<ImageResource> self) {
  if (self->m_picture != nullptr || self->m_loading) co_return;
  // Set before the first wait, so that a second Load backs off and Unload knows to wait.
  self->m_loading = true;
  std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync<engine::Sprite>(self->Path);
  while (request != nullptr && !request->isDone()) co_yield nullptr;
  // Only a picture is taken; anything else leaves the resource without one.
  std::shared_ptr<engine::Sprite> picture = request != nullptr ? request->GetAssetAs<engine::Sprite>() : nullptr;
  // An asset that comes back as a plain texture is wrapped in a sprite.
  if (picture == nullptr && request != nullptr) {
    if (auto texture = request->GetAssetAs<engine::Texture2D>()) picture = engine::Sprite::FromTexture(texture);
  }
  if (picture == nullptr) engine::Debug::LogWarning("game-start loading screen: no picture at " + self->Path);
  self->m_picture = std::move(picture);
  self->m_loading = false;
}

// Waits for a running load first; otherwise that load would store its picture after the release
// and nothing would free it.
engine::Routine GameStartLoadingScreen::ImageResource::Unload(std::shared_ptr<ImageResource> self) {
  while (self->m_loading) co_yield nullptr;
  if (self->m_picture != nullptr) {
    // The texture is reached through the sprite, so it goes first.
    if (self->m_picture->Texture() != nullptr) engine::Resources::UnloadAsset(self->m_picture->Texture());
    engine::Resources::UnloadAsset(self->m_picture);
  }
  self->m_picture = nullptr;
}

void GameStartLoadingScreen::SetParts(engine::Ref<engine::Image> backImage, engine::Ref<engine::Image> foreImage,
                                      engine::Ref<engine::Text> messageText, engine::Ref<engine::CanvasGroup> group,
                                      engine::Ref<engine::Button> tapButton) {
  back = backImage;
  fore = foreImage;
  message = messageText;
  m_group = group;
  button = tapButton;
  if (button != nullptr) {
    // The listener may outlive the screen, so it holds a reference it can test instead of a bare
    // this.
    engine::Ref<GameStartLoadingScreen> self(this);
    button->onClick().AddListener([self] {
      if (self != nullptr) self->OnClick();
    });
  }
}

void GameStartLoadingScreen::Show() {
  // The object stays active until HideTask ends, so a Show during the hide fade does nothing.
  if (gameObject()->activeSelf()) return;
  gameObject()->SetActive(true);
  m_showTask = StartRoutine(ShowTask(engine::Ref<GameStartLoadingScreen>(this)));
}

void GameStartLoadingScreen::Hide() {
  if (!gameObject()->activeSelf() || m_hideTask.IsRunning()) return;
  m_hideTask = StartRoutine(HideTask(engine::Ref<GameStartLoadingScreen>(this)));
}

// Runs one change at a time: a request during a load or fade is dropped, not queued. The range
// check protects the unchecked index in ChangeTask.
void GameStartLoadingScreen::Change(int index) {
  if (m_changeTask.IsRunning()) return;
  if (index < 0 || index >= static_cast<int>(imageResources.size())) return;
  m_changeTask = StartRoutine(ChangeTask(engine::Ref<GameStartLoadingScreen>(this), index));
}

void GameStartLoadingScreen::OnClick() {
  // Without pictures there is nothing to move on to.
  if (imageResources.empty()) return;
  // Wraps after the last picture: with three, index 2 gives 3 % 3 = 0.
  Change((imageIndex + 1) % static_cast<int>(imageResources.size()));
}

// Builds entries without loading any picture; ChangeTask does that when one is first shown. The
// row pointers refer into the table and are used just within this call.
std::vector<std::shared_ptr<GameStartLoadingScreen::ImageResource>> GameStartLoadingScreen::MakeImageResources(
    const cGameStartLoadingImageTable& table) const {
  std::vector<const cGameStartLoadingImage*> rows;
  for (const cGameStartLoadingImage& row : table.table) {
    if (ClientTime::IsInRange(ClientTime::Parse(row.start_at), ClientTime::Parse(row.end_at))) rows.push_back(&row);
  }
  // A stable sort keeps rows with equal sort_order in table order.
  std::stable_sort(rows.begin(), rows.end(), [](const cGameStartLoadingImage* a, const cGameStartLoadingImage* b) {
    return a->sort_order < b->sort_order;
  });
  std::vector<std::shared_ptr<ImageResource>> out;
  out.reserve(rows.size());
  for (const cGameStartLoadingImage* row : rows) {
    out.push_back(std::make_shared<ImageResource>(resourceDirectory + "/" + row->filename, row->message));
  }
  return out;
}

void GameStartLoadingScreen::ClearLayer(engine::Image& layer) {
  layer.SetSprite("");
  SetAlpha(layer, 0.f);
}

void GameStartLoadingScreen::SetGroupAlpha(float alpha) {
  if (m_group != nullptr) m_group->SetAlpha(alpha);
}

engine::Routine GameStartLoadingScreen::ShowTask(engine::Ref<GameStartLoadingScreen> self) {
  if (self->back != nullptr) ClearLayer(*self->back);
  if (self->fore != nullptr) ClearLayer(*self->fore);
  if (self->button != nullptr) self->button->gameObject()->SetActive(true);
  self->SetGroupAlpha(0.f);
  if (self->m_group != nullptr) self->m_group->SetBlocksRaycasts(true);

  // Emptied before the table load, so taps during the wait find no pictures and are ignored.
  self->imageResources.clear();
  engine::Ref<pav::database::DataBaseManager> tables = pav::database::DataBaseManager::Instance();
  if (tables == nullptr) {
    engine::Debug::LogError("game-start loading screen: no table manager; no pictures to show");
  } else {
    engine::Routine load = tables->LoadAsync<cGameStartLoadingImageTable>(
        std::string(pav::database::DataBaseManager::FILE_NAME_GAME_START_LOADING_IMAGE_DATA),
        [self](std::shared_ptr<const cGameStartLoadingImageTable> table) {
          // The screen may have been destroyed before the table arrived.
          if (self == nullptr) return;
          if (table == nullptr) {
            engine::Debug::LogWarning("game-start loading screen: the loading image table is not at hand");
            return;
          }
          self->imageResources = self->MakeImageResources(*table);
        });
    co_yield std::move(load);
  }
  if (self == nullptr) co_return;

  // The first picture is a random one; with none the screen stays empty and taps do nothing.
  const int count = static_cast<int>(self->imageResources.size());
  if (count > 0) self->Change(engine::Random::Range(0, count));

  const float d = self->imageChangeDuration;
  float t = 0.f;
  // A duration of zero or less skips the loop, which also avoids dividing by zero. With d = 0.5
  // and t = 0.2 the alpha is 0.4.
  while (t < d) {
    self->SetGroupAlpha(Clamp01(t / d));
    co_yield nullptr;
    if (self == nullptr) co_return;
    // Unscaled time keeps the fade moving while game time is slowed or paused.
    t += engine::Time::unscaledDeltaTime();
  }
  // The loop ends without having drawn t = d, so the final alpha is set here.
  self->SetGroupAlpha(1.f);
}

engine::Routine GameStartLoadingScreen::ChangeTask(engine::Ref<GameStartLoadingScreen> self, int index) {
  self->imageIndex = index;
  // This local pointer keeps the resource valid across the waits below, whatever happens to the
  // list.
  std::shared_ptr<ImageResource> resource = self->imageResources[static_cast<size_t>(index)];
  if (resource->Picture() == nullptr && !resource->IsLoading()) {
    co_yield ImageResource::Load(resource);
    if (self == nullptr) co_return;
  }
  if (self->fore != nullptr) {
    ShowPicture(*self->fore, resource->Picture());
    // Starts the new picture transparent over the old one on the back layer.
    self->fore->SetColor(engine::Color{1.f, 1.f, 1.f, 0.f});
  }
  if (self->message != nullptr) self->message->SetText(resource->Message);

  const float d = self->imageChangeDuration;
  float t = 0.f;
  while (t < d) {
    if (self->fore != nullptr) SetAlpha(*self->fore, Clamp01(t / d));
    co_yield nullptr;
    if (self == nullptr) co_return;
    t += engine::Time::unscaledDeltaTime();
  }
  // The picture moves from the front to the back layer with no wait in between, so no frame is
  // drawn without it.
  if (self->fore != nullptr) ClearLayer(*self->fore);
  if (self->back != nullptr) {
    ShowPicture(*self->back, resource->Picture());
    self->back->SetColor(engine::Color::white());
  }
}

engine::Routine GameStartLoadingScreen::HideTask(engine::Ref<GameStartLoadingScreen> self) {
  // A show fade still running would fight the hide fade.
  if (self->m_showTask.IsRunning()) self->StopRoutine(self->m_showTask);
  // Taps are cut off before the fade, so the button cannot start another change while hiding.
  if (self->button != nullptr) self->button->gameObject()->SetActive(false);
  if (self->m_group != nullptr) self->m_group->SetBlocksRaycasts(false);

  const float d = self->imageChangeDuration;
  float t = 0.f;
  while (t < d) {
    self->SetGroupAlpha(1.f - Clamp01(t / d));
    co_yield nullptr;
    if (self == nullptr) co_return;
    t += engine::Time::unscaledDeltaTime();
  }
  self->SetGroupAlpha(0.f);

  // A change still running would put its picture on the back layer after the clearing below and
  // could still be using a resource being unloaded.
  while (self->m_changeTask.IsRunning()) {
    co_yield nullptr;
    if (self == nullptr) co_return;
  }
  if (self->back != nullptr) ClearLayer(*self->back);
  if (self->fore != nullptr) ClearLayer(*self->fore);
  // The copy belongs to this coroutine, so the loop can wait between unloads without reading the
  // screen's own list.
  const std::vector<std::shared_ptr<ImageResource>> resources = self->imageResources;
  for (const auto& resource : resources) co_yield ImageResource::Unload(resource);
  if (self == nullptr) co_return;
  // Deactivating comes last: until then Show returns early and cannot rebuild the list during the
  // unloads.
  self->gameObject()->SetActive(false);
}
