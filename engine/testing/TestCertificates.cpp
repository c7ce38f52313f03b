/*
 * Makes short-lived P-256 certificates with OpenSSL in memory and hands them out as PEM text. The
 * constructor builds a self-signed authority, and Issue then signs server certificates with the
 * authority's key or, on request, with their own. On both paths NewCertificate fills the basic
 * fields, AddExtension adds to them and Sign comes last, because the signature covers all that was
 * set before it. Require turns a failed OpenSSL call into an exception.
 */
#include "engine/testing/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <stdexcept>

namespace engine::testing {

namespace {

// These deleters let unique_ptr release the OpenSSL objects when Require throws part way through.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

KeyPtr NewKey() {
  KeyPtr key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "cannot make a key");
  return key;
}

std::string BioText(BIO* bio) {
  char* data = nullptr;
  // The pointer leads into the BIO's own buffer, which has no terminating zero, so the text is
  // copied by length while the BIO is still alive.
  const long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(n));
}

std::string CertificateText(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  Require(bio && PEM_write_bio_X509(bio.get(), cert) == 1, "cannot write a certificate");
  return BioText(bio.get());
}

std::string KeyText(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // The null cipher leaves the key unencrypted, so it can be loaded without a password.
  Require(bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "cannot write a key");
  return BioText(bio.get());
}

// The value uses OpenSSL's configuration syntax, where a leading "critical," marks the extension
// critical. The context supplies the certificates that "hash" (subject) and "keyid" (issuer) take
// their data from.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  Require(ext != nullptr, "cannot make an extension");
  const bool added = X509_add_ext(cert, ext, -1) == 1;
  // X509_add_ext stores a copy, so this one is freed in either case, before Require can throw.
  X509_EXTENSION_free(ext);
  Require(added, "cannot add an extension");
}

// An unsigned certificate for subjectKey named commonName, valid between the two day offsets,
// issued by issuer (its own subject when none).
CertPtr NewCertificate(EVP_PKEY* subjectKey, const std::string& commonName, int notBeforeDays, int notAfterDays,
                       X509* issuer) {
  CertPtr cert(X509_new());
  Require(cert != nullptr, "cannot make a certificate");
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  Require(X509_set_version(cert.get(), 2) == 1, "cannot set the version");
  unsigned char serial[16];
  Require(RAND_bytes(serial, sizeof serial) == 1, "no random serial");
  // Clearing the top bit keeps the encoded integer within 16 bytes, as DER would put a zero byte
  // before a first byte of 0x80 or more. For example, 0xff becomes 0x7f.
  serial[0] &= 0x7f;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  Require(bn != nullptr && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr, "cannot set the serial");
  BN_free(bn);
  constexpr long kDay = 24L * 60 * 60;
  // Offsets are seconds from now: -1 day is -86400 and 30 days is 2592000.
  Require(X509_gmtime_adj(X509_getm_notBefore(cert.get()), notBeforeDays * kDay) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(cert.get()), notAfterDays * kDay) != nullptr,
          "cannot set the validity");
  // This name belongs to the certificate, so the entry added below changes the certificate
  // directly. It must be filled before it serves as the issuer name of a self-issued certificate.
  X509_NAME* name = X509_get_subject_name(cert.get());
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                     -1, -1, 0) == 1,
          "cannot set the name");
  Require(X509_set_issuer_name(cert.get(), issuer != nullptr ? X509_get_subject_name(issuer) : name) == 1,
          "cannot set the issuer");
  Require(X509_set_pubkey(cert.get(), subjectKey) == 1, "cannot set the key");
  return cert;
}

// X509_sign returns the signature's size, and zero on failure, hence the test for more than zero.
void Sign(X509* cert, EVP_PKEY* key) { Require(X509_sign(cert, key, EVP_sha256()) > 0, "cannot sign"); }

}  // namespace

struct TestCertificateAuthority::Keys {
  KeyPtr key;
  CertPtr certificate;
};

bool PemCertificate::WriteFiles(const std::filesystem::path& folder, const std::string& stem) const {
  std::ofstream cert(folder / (stem + ".crt"), std::ios::binary | std::ios::trunc);
  cert << certificate;
  std::ofstream key(folder / (stem + ".key"), std::ios::binary | std::ios::trunc);
  key << privateKey;
  // Flushing first brings out errors still held in the buffers. A stream that failed to open stays
  // failed, so this one check covers opening and writing.
  return static_cast<bool>(cert.flush()) && static_cast<bool>(key.flush());
}

TestCertificateAuthority::TestCertificateAuthority() : m_keys(std::make_unique<Keys>()) {
  m_keys->key = NewKey();
  m_keys->certificate = NewCertificate(m_keys->key.get(), "Test Authority", -1, 30, nullptr);
  X509* ca = m_keys->certificate.get();
  AddExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Issue needs this identifier on the authority, because "keyid:always" copies it from the
  // issuer.
  AddExtension(ca, ca, NID_subject_key_identifier, "hash");
  Sign(ca, m_keys->key.get());
  m_certificatePem = CertificateText(ca);
}

// Defined here, where Keys is complete, as the unique_ptr member needs that to delete it.
TestCertificateAuthority::~TestCertificateAuthority() = default;

PemCertificate TestCertificateAuthority::Issue(const ServerCertificateSpec& spec) const {
  KeyPtr key = NewKey();
  const std::string commonName = !spec.dnsNames.empty() ? spec.dnsNames.front() : "test server";
  // Issuer and signer are chosen by the same flag, so the issuer named in the certificate is the
  // one whose key signs it.
  X509* issuer = spec.selfSigned ? nullptr : m_keys->certificate.get();
  EVP_PKEY* signer = spec.selfSigned ? key.get() : m_keys->key.get();
  CertPtr cert = NewCertificate(key.get(), commonName, spec.notBeforeDays, spec.notAfterDays, issuer);
  X509* extIssuer = issuer != nullptr ? issuer : cert.get();
  std::string names;
  for (const std::string& dns : spec.dnsNames) names += (names.empty() ? "DNS:" : ",DNS:") + dns;
  for (const std::string& ip : spec.ipAddresses) names += (names.empty() ? "IP:" : ",IP:") + ip;
  if (!names.empty()) AddExtension(cert.get(), extIssuer, NID_subject_alt_name, names);
  AddExtension(cert.get(), extIssuer, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert.get(), extIssuer, NID_key_usage, "critical,digitalSignature");
  AddExtension(cert.get(), extIssuer, NID_ext_key_usage, "serverAuth");
  // A self-signed certificate gets no subject key identifier here, so there would be none to refer
  // to.
  if (issuer != nullptr) AddExtension(cert.get(), extIssuer, NID_authority_key_identifier, "keyid:always");
  Sign(cert.get(), signer);
  return PemCertificate{CertificateText(cert.get()), KeyText(key.get())};
}

}  // namespace engine::testing
