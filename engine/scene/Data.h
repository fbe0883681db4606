#pragma once
// DataNode: a read-only view of one node of a content file (scenes, templates, controllers...).
// Content files are JSON; this view keeps the parser's header out of everything that reads them.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileRead.h"

namespace engine {

// Content that cannot be used: the message names the file and, where it applies, the object,
// component and field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most the first `limit` bytes of a text (whole characters), marked when cut: messages quote bad
// values with it, so that a huge value cannot flood the log.
std::string excerpt(std::string_view text, std::size_t limit = 200);

class DataNode {
 public:
  DataNode() = default;
  bool valid() const { return node_ != nullptr; }
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;

  // Each accessor throws ContentError when the node is of another kind.
  bool asBool() const;
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;

  std::size_t size() const;  // array elements or object members
  DataNode operator[](std::size_t index) const;
  bool has(const std::string& key) const;
  DataNode operator[](const std::string& key) const;  // invalid node when absent
  std::vector<std::string> keys() const;               // in file order
  std::string dump() const;
  std::string kindName() const;

  const void* raw() const { return node_; }
  static DataNode fromRaw(const void* node) {
    DataNode d;
    d.node_ = node;
    return d;
  }

 private:
  const void* node_ = nullptr;
};

// A parsed content file that owns its tree.
class DataDocument {
 public:
  // Content files nest at most this deep; deeper ones are refused before they are walked.
  static constexpr std::size_t kMaxNesting = 512;
  // Throws ContentError naming the path when the file is missing, cannot be read (not a regular
  // file, over `maxBytes`) or is not valid JSON.
  static DataDocument load(const std::string& path, std::size_t maxBytes = FileRead::kContent);
  static DataDocument parse(const std::string& text, const std::string& nameForErrors);
  DataNode root() const;
  const std::string& path() const { return path_; }

 private:
  std::shared_ptr<const void> tree_;
  std::string path_;
};

}  // namespace engine
