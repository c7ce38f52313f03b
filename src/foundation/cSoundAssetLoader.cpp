/*
 * Loads a clip as a coroutine that polls its request at each resume; a miss is logged and still
 * reaches the callback as null.
 */
#include "foundation/cSoundAssetLoader.h"

engine::Routine cSoundAssetLoader::LoadClip(std::string path, std::function<void(Clip)> onLoaded) {
  Clip clip;
  if (!path.empty()) {
    auto request = engine::Resources::LoadAsync<engine::AudioClip>(WithoutExtension(path));
    while (!request->isDone()) co_yield nullptr;
    clip = request->GetAssetAs<engine::AudioClip>();
  }
  if (clip == nullptr) engine::Debug::LogError(path + " is not found.");
  if (onLoaded) onLoaded(std::move(clip));
}

std::string cSoundAssetLoader::WithoutExtension(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  // A dot counts only after the last slash, so "a.b/c" stays whole and "SE/se_1/se_1.wav" loses
  // ".wav".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) path = path.substr(0, dot);
  return std::string(path);
}
