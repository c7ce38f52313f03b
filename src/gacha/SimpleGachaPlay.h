#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "gacha/GachaDrawContext.h"
#include "gacha/cGachaStateData.h"

// One ticket draw outside the Gacha screen: the server draw, then the simple draw page over
// whatever screen is open. The caller polls IsEnd and plays the next ticket gacha after it.
class SimpleGachaPlay {
 public:
  SimpleGachaPlay() = default;
  SimpleGachaPlay(const SimpleGachaPlay&) = delete;
  SimpleGachaPlay& operator=(const SimpleGachaPlay&) = delete;
  ~SimpleGachaPlay() { *m_alive = false; }

  static constexpr const char* BackgroundPathFormat = "BackGround/MenuBack_{0}/MenuBack_{0}.prefab";

  // Prepares and sends the draw; IsEnd becomes false.
  void StartGacha(const cGachaEnclosureData& gacha);
  void StartGachaAction(std::shared_ptr<cGachaStateData> data, int bgmId, std::function<void(int64_t)> onRedrawAction,
                        std::function<void()> onCloseAction, bool isPickup);
  static std::vector<std::shared_ptr<cGachaStateData::Data>> GetMainPrizes(const ServerData::ItemDataList& prizes,
                                                                           std::map<int, int>& awakening) {
    return GachaDrawContext::GetMainPrizes(prizes, awakening);
  }
  bool IsEnd() const { return *m_isEnd; }
  // Set when the draw request ended without an answer: the caller stops waiting then.
  bool IsFailed() const { return *m_isFailed; }
  const std::shared_ptr<cGachaStateData>& StateData() const { return m_gachaStateData; }

  // The gachas a ticket plays: open, in term, with that ticket as their effective cost, at most
  // as many as the tickets held allow (one each, in table order).
  static std::vector<const cGachaEnclosureData*> TicketGachas(const std::string& ticketName, int64_t held);

 private:
  static engine::Routine Road(SimpleGachaPlay* self, std::shared_ptr<bool> alive, std::string gachaId);

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::shared_ptr<GachaDrawContext> m_context;
  std::shared_ptr<cGachaStateData> m_gachaStateData;
  std::shared_ptr<engine::Ref<engine::GameObject>> m_Bg = std::make_shared<engine::Ref<engine::GameObject>>();
  std::shared_ptr<bool> m_isEnd = std::make_shared<bool>(true);
  std::shared_ptr<bool> m_isFailed = std::make_shared<bool>(false);
};
