/*
 * Lets code that knows just the abstract interface open and close the bingo page.
 */
#pragma once

#include "home/open/IBingoPages.h"

// The bingo page behind IBingoPages.
class BingoHomePages : public IBingoPages {
 public:
  void OpenBingoPage(std::shared_ptr<const BingoData> bingo, int orderInLayer, std::function<void()> opened) override;
  bool CloseBingoPage() override;
};
