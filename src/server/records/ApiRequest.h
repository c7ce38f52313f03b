#pragma once

// One way to declare an endpoint family, so that each family is a few lines:
//
//   struct SetNicknameRequestBody { std::string nickname; };
//   ENGINE_JSON_FIELDS(SetNicknameRequestBody, nickname)
//   PAV_API_FAMILY(SetNickname, "player/nickname/update/", "Post", "aes", 1, void, 200, 400, 503)
//
// declares SetNicknameResponse200/400/503 (the shared answer records; 422 takes the family's own
// SetNicknameResponse422Data), the abstract SetNicknameRequest whose public fields are the body's,
// and the concrete PavSetNicknameRequest (PavRequest) that takes the body fields in order:
//   PavSetNicknameRequest request("name");
//
// The rows themselves (bodies, answer data, refusal reasons) need only ApiRows.h.

#include "engine/json/Record.h"
#include "server/records/ApiRecordFamily.h"
#include "server/records/ApiRows.h"
#include "server/records/RequestBasic.h"
#include "server/records/ResponseType.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pav::api {

// A request whose JSON body is the record Body; Body's fields are the request's public fields.
template <class Body>
class ApiRequest : public RequestBasic, public Body {
 public:
  std::string SerializeBody() const override { return engine::json::ToText(static_cast<const Body&>(*this)); }

 protected:
  ApiRequest(std::string api, ResponseTypeTable responseTypes, std::string method, const std::string& protocolName,
             std::int32_t tokenFlag, Body body)
      : RequestBasic(std::move(api), std::move(responseTypes), std::move(method), protocolName, tokenFlag),
        Body(std::move(body)) {}
};

// T, named through D so that it is only looked at where a template on D is instantiated.
template <class D, class T>
struct DependentType {
  using type = T;
};

// Whether the arguments are exactly one value of type T.
template <class T, class... A>
inline constexpr bool IsOnly = sizeof...(A) == 1 && (std::same_as<std::remove_cvref_t<A>, T> && ...);

}  // namespace pav::api

// The answer record of each status.
#define PAV_API_DETAIL_TYPE_200(Name, Data) ::pav::api::ApiResponse200<Data>
#define PAV_API_DETAIL_TYPE_400(Name, Data) ::pav::api::ApiResponse400
#define PAV_API_DETAIL_TYPE_401(Name, Data) ::pav::api::ApiResponseStatus
#define PAV_API_DETAIL_TYPE_404(Name, Data) ::pav::api::ApiResponse404
#define PAV_API_DETAIL_TYPE_409(Name, Data) ::pav::api::ApiResponseWithData<::pav::api::ApiResourcesData>
#define PAV_API_DETAIL_TYPE_422(Name, Data) ::pav::api::ApiResponseWithData<Name##Response422Data>
#define PAV_API_DETAIL_TYPE_503(Name, Data) ::pav::api::ApiResponse503
#define PAV_API_DETAIL_ALIAS(Name, Data, status) using Name##Response##status = PAV_API_DETAIL_TYPE_##status(Name, Data);
#define PAV_API_DETAIL_ENTRY(Name, Data, status) \
  ::pav::api::StatusEntry<typename ::pav::api::DependentType<B, Name##Response##status>::type>(status),

// The answer records and the abstract request, without a concrete record that could be sent.
#define PAV_API_FAMILY_BASE(Name, path, method, protocol, tokenFlag, Data200, ...)                                      \
  PAV_API_DETAIL_FOR_EACH(PAV_API_DETAIL_ALIAS, Name, Data200, __VA_ARGS__)                                             \
  class Name##Request : public ::pav::api::ApiRequest<Name##RequestBody> {                                              \
   public:                                                                                                              \
    static constexpr const char* kApi = path;                                                                           \
    /* The body fields in declaration order, or the body record itself. */                                              \
    template <class... A>                                                                                               \
    requires(!::pav::api::IsOnly<Name##RequestBody, A...>) && requires(A && ... a) {                                    \
      Name##RequestBody{std::forward<A>(a)...};                                                                         \
    }                                                                                                                   \
    explicit Name##Request(A&&... a) : Name##Request(Name##RequestBody{std::forward<A>(a)...}) {}                       \
    /* A template, so that the answer readers are built only where a request is made. */                                \
    template <std::same_as<Name##RequestBody> B = Name##RequestBody>                                                    \
    explicit Name##Request(B body)                                                                                      \
        : ::pav::api::ApiRequest<Name##RequestBody>(                                                                    \
              path,                                                                                                     \
              ::pav::api::ResponseTypeTable{PAV_API_DETAIL_FOR_EACH(PAV_API_DETAIL_ENTRY, Name, Data200, __VA_ARGS__)}, \
              method, protocol, tokenFlag, std::move(body)) {}                                                          \
  };

#define PAV_API_FAMILY(Name, path, method, protocol, tokenFlag, Data200, ...)        \
  PAV_API_FAMILY_BASE(Name, path, method, protocol, tokenFlag, Data200, __VA_ARGS__) \
  using Pav##Name##Request = ::pav::api::PavRequest<Name##Request>;
