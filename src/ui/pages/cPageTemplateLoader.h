#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/tasks/Routine.h"

// Loads screen templates by path (".prefab" paths of the built-in resources) into a stock: a
// template in the stock is delivered inside the call, any other on a later frame. A path that
// names nothing delivers none, with the path logged.
class cPageTemplateLoader {
 public:
  using Callback = std::function<void(std::shared_ptr<const engine::Template>)>;

  // True when the template was in the stock and the callback has run already; otherwise the
  // returned routine (run it on a host) delivers it.
  static bool TryFromStock(const std::string& path, const Callback& callback);
  static engine::Routine Load(std::string path, Callback callback);
  // Templates of an event's own folder ("Event/<name>/...") come with the downloaded assets, not
  // with the client: Load takes them from there.
  static constexpr const char* DownloadedFolder = "Event/";
  static bool IsDownloadedPath(const std::string& path);
  // Loads now and keeps it in the stock; none when missing.
  static std::shared_ptr<const engine::Template> Preload(const std::string& path);
  static std::shared_ptr<const engine::Template> FromStock(const std::string& path);
  // The resource path of a template path ("UI/A.prefab" -> "UI/A").
  static std::string ResourcePath(const std::string& path);
};
