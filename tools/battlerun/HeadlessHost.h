#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SceneChanger;
class IResourceService;

// The engine around one headless battle: every static reset, the virtual clock, a private data
// folder, the scene services the battle scene asks for (no screen, no menu, templates from text)
// and a scene changer on a boot object. Made fresh for each battle and torn down whole.
class HeadlessHost {
 public:
  HeadlessHost();
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  void Step(int frames = 1, float frameSeconds = 1.f / 30.f);
  // Steps until pred holds (checked before each frame); false when maxFrames ran out.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames, float frameSeconds = 1.f / 30.f);
  // Steps until no scene change runs, then two frames more; false when it did not end in time.
  bool SettleMove(int maxFrames = 200);

  // The source tree the runner was built from, where its default data lies.
  static std::filesystem::path SourceRoot();

 private:
  std::filesystem::path m_dataDir;
  std::shared_ptr<void> m_services;
  engine::Ref<engine::GameObject> m_boot;
  engine::Ref<SceneChanger> m_changer;
};
