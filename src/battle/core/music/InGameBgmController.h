#pragma once

#include <memory>
#include <vector>

#include "foundation/core/WorldSingleton.h"

// What the music controller needs of the battle: the quest's own music and the sound output.
class IInGameBgmOutput {
 public:
  virtual ~IInGameBgmOutput() = default;
  virtual bool HasMap() const = 0;
  virtual int QuestBgmPrio() const = 0;
  virtual int QuestBgmId() const = 0;
  // Fades the current music out, pauses, starts bgmId without fade-in.
  virtual void ChangeBgm(int bgmId) = 0;
};

// The music requests of talents, newest last. A request plays only when its priority is at least
// the quest music's and the newest standing request's (a larger number is stronger). Without an
// output (the battle scene sets one with its map) every request is refused, as with no map.
class InGameBgmController : public WorldSingleton<InGameBgmController> {
 public:
  struct BgmData {
    int uid = 0;
    int bgmId = 0;
    int prio = 0;
  };

  // False with uid 0 when refused.
  bool PlayBgm(int bgmId, int prio, int& uid);
  // Ending the newest request drops every request and the quest music returns; an older one is
  // only removed.
  void StopBgmFromUID(int uid);

  const std::vector<BgmData>& PlayBgmList() const { return m_playBgmList; }
  void SetOutput(std::shared_ptr<IInGameBgmOutput> output) { m_output = std::move(output); }

 protected:
  void ActClear() override { m_playBgmList.clear(); }

 private:
  std::vector<BgmData> m_playBgmList;
  int m_uid = 0;
  std::shared_ptr<IInGameBgmOutput> m_output;
};
