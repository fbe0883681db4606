#pragma once
// Assets: shared, read-mostly content (sound clips, materials, meshes, animator controllers,
// templates...) loaded by key and cached. A key is a path relative to content/ (with or without its
// file ending, as each kind decides). Each module registers a loader for its own asset kinds.
//
// A component field of type std::shared_ptr<T>, with T derived from Asset, is written in content as
// the key: "clip": "audio/puerta_abrir".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Registry.h"

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& key() const { return key_; }
  void setKey(std::string key) { key_ = std::move(key); }

 private:
  std::string key_;
};

class Assets {
 public:
  // The content folder: $ENCIERRO_CONTENT, else the one the build was configured with.
  static const std::string& contentRoot();
  static void setContentRoot(std::string root);
  static std::string path(const std::string& relative);  // contentRoot()/relative

  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& key)>;

  template <class T>
  static void registerLoader(Loader<T> loader) {
    loaders()[typeid(T)] = [loader](const std::string& key) -> std::shared_ptr<Asset> { return loader(key); };
  }
  // Cached; throws ContentError naming the key when it cannot be loaded.
  template <class T>
  static std::shared_ptr<T> load(const std::string& key) {
    return std::dynamic_pointer_cast<T>(loadAny(typeid(T), key));
  }
  // Puts an asset made in code under a key (tests, generated content).
  static void put(const std::type_info& type, const std::string& key, std::shared_ptr<Asset> asset);
  static void clearCache();

 private:
  static std::shared_ptr<Asset> loadAny(const std::type_info& type, const std::string& key);
  static std::map<std::type_index, std::function<std::shared_ptr<Asset>(const std::string&)>>& loaders();
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void read(const DataNode& n, std::shared_ptr<T>& out, LoadContext& ctx) {
    if (n.isNull()) {
      out.reset();
      return;
    }
    if (!n.isString()) ctx.fail("expected an asset key, found " + n.kindName());
    try {
      out = Assets::load<T>(n.asString());
    } catch (const ContentError& e) {
      ctx.fail(e.what());
    }
    if (!out) ctx.fail("\"" + n.asString() + "\" is not an asset of the kind this field takes");
  }
  static void copy(const std::shared_ptr<T>& src, std::shared_ptr<T>& dst, const CloneContext&) { dst = src; }
};

}  // namespace engine
