/*
 * Turns a request record's constructor arguments into its stored wire settings; the short
 * constructor delegates to the full one.
 */
#include "server/records/RequestBasic.h"

namespace pav::api {

// Only the lowest bit of tokenFlag counts: 3 requires the token, 2 does not.
RequestBasic::RequestBasic(std::string api, ResponseTypeTable responseTypes, std::string method,
                           const std::string& protocolName, std::int32_t tokenFlag)
    : api_(std::move(api)),
      method_(std::move(method)),
      cryptoProtocol_(ProtocolFromName(protocolName)),
      isRequiredAuthToken_((tokenFlag & 1) != 0),
      responseTypes_(std::move(responseTypes)) {}

RequestBasic::RequestBasic(std::string api, ResponseTypeTable responseTypes)
    : RequestBasic(std::move(api), std::move(responseTypes), "post", "", 0) {}

std::int32_t RequestBasic::ProtocolFromName(const std::string& protocolName) {
  if (protocolName == "aes") return 2;
  if (protocolName == "rsa") return 3;
  return 1;
}

}  // namespace pav::api
