#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Router.h"

namespace devserver {

// The platform's side of the nickname and the point payment, and the game server's payment
// procedure path: "/platform/people" answers the player's nickname; "/platform/payment" issues
// numbered payment ids for one item; "/platform/payment/dialog" answers the purchase dialog of an
// issued payment with the set status; "/gha/payment/procedure" accepts only the procedure of an
// issued payment whose item, price and quantity match. Form bodies in, JSON out; anything
// malformed or unknown is a plain 400.
class PlatformStore {
 public:
  struct Payment {
    std::string id;
    std::string itemId;
    std::string itemName;
    int unitPrice = 0;
    int quantity = 0;
    std::string callbackUrl;
    bool procedure = false;  // the game server was told of it
    bool paid = false;       // its dialog answered success
  };

  explicit PlatformStore(Router& router);

  void SetNickname(std::string nickname);
  // The dialog's status for the next dialogs: 0 none, 1 success, 2 cancel, 3 error.
  void SetDialogStatus(int status);
  std::vector<Payment> Payments() const;
  // The item id of a payment that was paid and of which the game server was told; none otherwise.
  std::optional<std::string> PaidItem(const std::string& paymentId) const;

 private:
  Response People(const Request& request);
  Response Publish(const Request& request);
  Response Dialog(const Request& request);
  Response Procedure(const Request& request);

  mutable std::mutex mutex_;
  std::string nickname_ = "Player";
  int dialogStatus_ = 1;
  std::vector<Payment> payments_;
};

}  // namespace devserver
