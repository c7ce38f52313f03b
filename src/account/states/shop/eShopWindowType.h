#pragma once

// The kind of window a shop tab opens.
enum class eShopWindowType : int {
  None = 0,
  StonePage = 1,
  ExchangePage = 2,
  GachaPointPage = 3,
  Recommend = 4,
  TrainingEvent = 5,
  ItemSale = 99,
};
