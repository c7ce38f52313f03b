/*
 * Loads sprites into UI images and sprite renderers and casts UI rays at screen or world points.
 * Both loaders hide their target first, hand the path to the shared GeneralResourceLoader and
 * finish in a callback that runs when the load ends. The returned handle belongs to that load; an
 * early exit returns an empty handle. World-position casts are converted to a screen point and go
 * through the screen-point cast.
 */
#include "foundation/utils/cDisplayUtl.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

engine::Vector2 SizeOf(const engine::Sprite& sprite) { return {sprite.Rect().width, sprite.Rect().height}; }

}  // namespace

// Only the alpha of the colour changes, so a tint set on the image survives.
void cImageUtl::SetSpriteShown(engine::Image& image, const engine::Sprite& sprite) {
  image.SetSprite(sprite.Name(), SizeOf(sprite));
  engine::Color shown = image.color();
  shown.a = 1.f;
  image.SetColor(shown);
}

engine::RoutineHandle cImageUtl::LoadStockOfImageSprite(engine::Ref<engine::Image> targetImage, const std::string& path,
                                                        std::function<void(engine::Ref<engine::Image>)> callback,
                                                        bool nativeSize) {
  if (targetImage == nullptr) return {};
  // Hidden before anything else, so the previous picture does not show during the load, and the
  // image stays transparent if no sprite comes.
  engine::Color hidden = targetImage->color();
  hidden.a = 0.f;
  targetImage->SetColor(hidden);
  if (path.empty()) {
    if (callback) callback(targetImage);
    return {};
  }
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("picture not loaded: no resource loader: " + path);
    return {};
  }
  // The lambda holds copies of the target, the callback and the flag, because it may run after
  // this method has returned.
  return loader->LoadAssetAsync<engine::Sprite>(path,
                                                [targetImage, callback, nativeSize](std::shared_ptr<engine::Sprite> sprite) {
                                                  // The image was present at the start but may have
                                                  // been destroyed during the load, so it is tested
                                                  // again before use.
                                                  if (targetImage == nullptr) return;
                                                  if (sprite != nullptr) {
                                                    SetSpriteShown(*targetImage, *sprite);
                                                    // Has to follow SetSpriteShown, which gives the
                                                    // image the sprite's size.
                                                    if (nativeSize) targetImage->SetNativeSize();
                                                  } else {
                                                    // Drops the old sprite name too; alpha is still 0
                                                    // from the start of the load.
                                                    targetImage->SetSprite("");
                                                  }
                                                  if (callback) callback(targetImage);
                                                });
}

engine::RoutineHandle cImageUtl::LoadStockOfImageSprite(engine::Ref<engine::SpriteRenderer> targetImage,
                                                        const std::string& path) {
  if (targetImage == nullptr) return {};
  // Hides by switching off the whole object instead of the alpha, so the renderer's colour is left
  // alone. Without a loader the object stays inactive.
  targetImage->gameObject()->SetActive(false);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("picture not loaded: no resource loader: " + path);
    return {};
  }
  return loader->LoadAssetAsync<engine::Sprite>(path, [targetImage](std::shared_ptr<engine::Sprite> sprite) {
    if (targetImage == nullptr) return;
    if (sprite != nullptr) {
      targetImage->SetSprite(sprite->Name(), SizeOf(*sprite));
    } else {
      targetImage->SetSprite("");
    }
    targetImage->gameObject()->SetActive(sprite != nullptr);
  });
}

thread_local std::vector<engine::RaycastResult> cEventSystemUtl::s_RaycastResults;

engine::RaycastResult cEventSystemUtl::RaycastByScreenPoint(const engine::EventSystem* eventSystem,
                                                            engine::Vector2 screenPoint) {
  if (eventSystem == nullptr) return {};
  engine::PointerEventData data;
  data.position = screenPoint;
  eventSystem->RaycastAll(data, s_RaycastResults);
  // Takes the first entry as the front-most hit, relying on the order RaycastAll leaves. It is
  // copied out before the clear, which destroys the entries but keeps the vector's capacity for
  // the next cast.
  engine::RaycastResult front = s_RaycastResults.empty() ? engine::RaycastResult{} : s_RaycastResults.front();
  s_RaycastResults.clear();
  return front;
}

engine::RaycastResult cEventSystemUtl::RaycastByWorldPosition(const engine::EventSystem* eventSystem,
                                                              engine::Vector3 worldPosition, const engine::Camera* camera) {
  if (eventSystem == nullptr) return {};
  // The main camera may be absent as well, hence the second test before the conversion.
  if (camera == nullptr) camera = engine::Camera::main();
  if (camera == nullptr) return {};
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  // Only x and y matter for a UI cast; the depth in z is dropped.
  return RaycastByScreenPoint(eventSystem, engine::Vector2{screen.x, screen.y});
}
