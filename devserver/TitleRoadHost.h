#pragma once

#include <string>

#include "devserver/ApiHost.h"
#include "devserver/PlatformLogin.h"
#include "devserver/Router.h"
#include "devserver/TitleRoad.h"

namespace devserver {

// The game-server side of the title road on one router: the platform login, the API host and
// the title road's answers. The access token and the AES password a login hands out are fresh
// random values per host, so none is built in.
class TitleRoadHost {
 public:
  TitleRoadHost(Router& router, std::string signingSecret, TitleRoadAccount account = TitleRoadAccount());

  ApiHost& Api() { return api_; }
  PlatformLogin& Login() { return login_; }
  TitleRoad& Road() { return road_; }

 private:
  ApiHost api_;
  PlatformLogin login_;
  TitleRoad road_;
};

}  // namespace devserver
