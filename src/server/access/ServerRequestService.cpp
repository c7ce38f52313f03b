#include "server/access/ServerRequestService.h"

#include "server/api/transport/SecretMask.h"

std::string DescribeException(const std::exception_ptr& error) {
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // The description goes to logs and error texts: credential values never do.
    return pav::api::SecretMask::MaskText(e.what());
  } catch (...) {
    return "unknown error";
  }
}
