#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "devserver/Router.h"

namespace devserver {

// The platform login path that the platform SDK relays to: a form POST whose "payload" field is
// the RSA envelope of {"cv","cvr","ab"}; the signature is checked against the shared signing
// secret, and the answer is the access token and the API's AES password, sealed for the
// caller's key. Anything malformed is refused with a plain 400.
class PlatformLogin {
 public:
  explicit PlatformLogin(Router& router, std::string path = "/gha/login/os");

  void SetSigningSecret(std::string secret);
  // What a login hands out; the API host must expect the same token and password.
  void SetIssued(std::string accessToken, std::string aesPassword);
  int Logins() const { return logins_.load(); }
  // What the last login that opened carried, for tests.
  struct Versions {
    std::string cv, cvr, ab;
  };
  Versions LastLogin() const;

 private:
  Response Handle(const Request& request);

  mutable std::mutex mutex_;
  std::string secret_;
  std::string token_;
  std::string password_;
  Versions last_;
  std::atomic<int> logins_{0};
};

}  // namespace devserver
