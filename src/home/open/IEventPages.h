#pragma once

#include <functional>
#include <memory>

class BingoData;

// The event pages that home and the quest screens open: the bingo page (closed again on the way
// home) and the bonus pass. The events implement it; the composition root binds it.
class IEventPages {
 public:
  static constexpr const char* kServiceName = "event pages";
  virtual ~IEventPages() = default;
  // Asks for the player's cards and opens the campaign's page; opened runs with the page's answer.
  virtual void OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer, std::function<void()> opened) = 0;
  // Closes an open bingo page that is not already closing; answers whether it did.
  virtual bool CloseBingoPage() = 0;
  virtual void OpenBonusPassPage(int passId, int orderInLayer) = 0;
};
