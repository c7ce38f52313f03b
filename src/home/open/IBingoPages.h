#pragma once

#include <functional>
#include <memory>

class BingoData;

// The bingo page home opens from its campaign button and closes on the way home. The events
// implement it; the composition root binds it.
class IBingoPages {
 public:
  static constexpr const char* kServiceName = "bingo pages of home";
  virtual ~IBingoPages() = default;
  // Asks for the player's cards and opens the campaign's page; opened runs with the page's answer.
  virtual void OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer, std::function<void()> opened) = 0;
  // Closes an open bingo page that is not already closing; answers whether it did.
  virtual bool CloseBingoPage() = 0;
};
