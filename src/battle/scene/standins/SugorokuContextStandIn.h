#pragma once

// STAND-IN for the board-game event's context as a battle started from the board game carries
// it: the transaction id and the deck to fight with. The board-game issue replaces this file.

#include <memory>
#include <string>

class DeckData;


class cSugorokuContext {
 public:
  std::string Txid;
  std::shared_ptr<::DeckData> DeckData;
};
