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
// A closed set of wire strings inside a record:
//   PAV_API_ENUM_STRINGS(EnumProvider, provider, ProviderIs, zuv, play_store, app_store)
// declares `enum class EnumProvider`, its table EnumProviderData (0 is "unknown") and ProviderIs().

#include "engine/json/Record.h"
#include "server/records/ApiRecordFamily.h"
#include "server/records/ApiResponses.h"
#include "server/records/EnumString.h"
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

using EnumStringEntry = std::pair<int, std::string_view>;

// T, named through D so that it is only looked at where a template on D is instantiated.
template <class D, class T>
struct DependentType {
  using type = T;
};

// Whether the arguments are exactly one value of type T.
template <class T, class... A>
inline constexpr bool IsOnly = sizeof...(A) == 1 && (std::same_as<std::remove_cvref_t<A>, T> && ...);

}  // namespace pav::api

#define PAV_API_DETAIL_PARENS ()
#define PAV_API_DETAIL_EXPAND(...) \
  PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(PAV_API_DETAIL_EXPAND3(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND3(...) \
  PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(PAV_API_DETAIL_EXPAND2(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND2(...) \
  PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(PAV_API_DETAIL_EXPAND1(__VA_ARGS__))))
#define PAV_API_DETAIL_EXPAND1(...) __VA_ARGS__
// M(A, B, x) for each x of the list.
#define PAV_API_DETAIL_FOR_EACH(M, A, B, ...) \
  __VA_OPT__(PAV_API_DETAIL_EXPAND(PAV_API_DETAIL_FOR_EACH_HELPER(M, A, B, __VA_ARGS__)))
#define PAV_API_DETAIL_FOR_EACH_HELPER(M, A, B, x, ...) \
  M(A, B, x) __VA_OPT__(PAV_API_DETAIL_FOR_EACH_AGAIN PAV_API_DETAIL_PARENS(M, A, B, __VA_ARGS__))
#define PAV_API_DETAIL_FOR_EACH_AGAIN() PAV_API_DETAIL_FOR_EACH_HELPER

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

#define PAV_API_DETAIL_ENUM_VALUE(Enum, unused, name) {static_cast<int>(Enum::name), #name},
// A nested enumeration whose value names are its wire strings, its table and its lookup.
#define PAV_API_ENUM_STRINGS(Enum, field, Is, ...)                                                 \
  enum class Enum : std::int32_t { unknown = 0, __VA_ARGS__ };                                     \
  static constexpr auto Enum##Data = std::to_array<::pav::api::EnumStringEntry>(                   \
      {{0, "unknown"}, PAV_API_DETAIL_FOR_EACH(PAV_API_DETAIL_ENUM_VALUE, Enum, _, __VA_ARGS__)}); \
  std::int32_t Is() const { return ::pav::api::EnumStringIs(Enum##Data, field); }

// The data of a family's 422 answer: a refusal reason out of the listed strings, numbered from 1.
#define PAV_API_REJECTED_REASON(Name, ...)                                                   \
  struct Name##Response422Data {                                                             \
    PAV_API_ENUM_STRINGS(EnumRejectedReason, rejected_reason, RejectedReasonIs, __VA_ARGS__) \
    std::string rejected_reason;                                                             \
  };                                                                                         \
  ENGINE_JSON_FIELDS(Name##Response422Data, rejected_reason)
