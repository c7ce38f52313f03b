#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/ApiHost.h"

namespace devserver {

struct TitleRoadWallet {
  std::string category;
  std::string name;
  int value = 0;
};
// The sample account the title road answers with.
struct TitleRoadAccount {
  std::string code = "P-SAMPLE-1";
  std::string nickname = "Sample Player";
  int tutorial = 9999;
  std::vector<int> unitCards = {1001, 1002, 1003};
  std::vector<int> decks = {1, 2};
  std::vector<TitleRoadWallet> wallets = {{"money", "free_coin", 1500}, {"money", "paid_coin", 0}};
  int items = 150;
};


// The answers of the title road for one sample account: player initialisation, the player
// read, and the account lists the user-data load asks for, the paged ones split into pages of
// the size the client asks for with continuation tokens. Every answer is sealed with the
// request's envelope and requires the access token.
class TitleRoad {
 public:
  explicit TitleRoad(ApiHost& api, TitleRoadAccount account = TitleRoadAccount());

  // Requests answered, by path, in order.
  std::vector<std::string> Paths() const;
  int Initializations() const { return initializations_.load(); }

 private:
  void Add(const std::string& path, std::string (TitleRoad::*answer)(const ApiCall&));
  std::string Init(const ApiCall& call);
  std::string Player(const ApiCall& call);
  std::string Units(const ApiCall& call);
  std::string Boms(const ApiCall& call);
  std::string Teams(const ApiCall& call);
  std::string Wallets(const ApiCall& call);
  std::string Items(const ApiCall& call);
  std::string ItemsContinue(const ApiCall& call);
  std::string EmptyPage(const ApiCall& call);
  std::string ItemPage(int from, int perView) const;

  ApiHost& api_;
  TitleRoadAccount account_;
  std::atomic<int> initializations_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

}  // namespace devserver
