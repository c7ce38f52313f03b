#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// A certificate and its private key, both PEM text.
struct PemCertificate {
  std::string certificate;
  std::string privateKey;
  // Writes "<stem>.crt" and "<stem>.key" into the folder; false when a file cannot be written.
  bool WriteFiles(const std::filesystem::path& folder, const std::string& stem) const;
};

// What a server certificate is made for.
struct ServerCertificateSpec {
  std::vector<std::string> dnsNames = {"localhost"};
  std::vector<std::string> ipAddresses = {"127.0.0.1"};
  // Validity, in days from now (negative: in the past).
  int notBeforeDays = -1;
  int notAfterDays = 30;
  // Signed with its own key instead of the authority's.
  bool selfSigned = false;
};

// A certificate authority made for one test run: its key is made fresh on construction and
// never leaves memory, save for the files a test writes itself. Throws when OpenSSL fails.
class TestCertificateAuthority {
 public:
  TestCertificateAuthority();
  ~TestCertificateAuthority();
  TestCertificateAuthority(const TestCertificateAuthority&) = delete;
  TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

  // The authority's own certificate: what a client trusts.
  const std::string& CertificatePem() const { return m_certificatePem; }
  PemCertificate Issue(const ServerCertificateSpec& spec) const;

  struct Keys;

 private:
  std::unique_ptr<Keys> m_keys;
  std::string m_certificatePem;
};

}  // namespace engine::testing
