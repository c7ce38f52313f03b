#pragma once

#include <string>
#include <utility>

// A client credential issued by the game server: an id and its password, fixed once made. Only
// the credential login request reads one; the client makes none and never stores one.
class ClientCredential {
 public:
  ClientCredential(std::string id, std::string password) : m_id(std::move(id)), m_password(std::move(password)) {}

  const std::string& Id() const { return m_id; }
  const std::string& Password() const { return m_password; }

 private:
  std::string m_id;
  std::string m_password;
};
