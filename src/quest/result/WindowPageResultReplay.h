#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "masterdata/quest/QuestData.h"

// The end of a watched replay: the kill-count page for endless and everyone's-kill quests,
// otherwise the replay page, with the victory animation over it when the battle was won.
class WindowPageResultReplay : public engine::Cloneable<WindowPageResultReplay> {
 public:
  static constexpr const char* EndlessPrefabPath = "UI/Result/Result_EndlessVictory.prefab";
  static constexpr const char* KillEventPrefabPath = "UI/Result/Result_KillEventVictory.prefab";
  static constexpr const char* ReplayPrefabPath = "UI/Result/Result_Replay.prefab";

  static void Open(const QuestData& questData, bool victory, std::function<void()> onClose);
  static void PlayVictory(std::function<void()> onCompleted);
  static void PlayTrainingEventVictory(std::function<void()> onCompleted);
  void OnClose();

  std::function<void()> onClose;
};
