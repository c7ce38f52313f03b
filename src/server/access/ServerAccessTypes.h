#pragma once

// The request handle and callback types of the access manager, for headers that take or return
// them without opening the manager and its endpoint list.

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/Task.h"

class ServerAccessManager;
namespace ServerData {
class ResponseDataBase;
}  // namespace ServerData

namespace ServerAccess {

using ErrorCallback = std::function<void(std::exception_ptr)>;
template <class T>
using OnSuccessOf = std::function<void(std::shared_ptr<T>)>;
using OnBase = OnSuccessOf<ServerData::ResponseDataBase>;
// Empty when the manager refused the request.
using Handle = std::optional<engine::Task<void>>;

}  // namespace ServerAccess
