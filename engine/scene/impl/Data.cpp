/*
 * Reads JSON text into a tree and gives checked, read-only access to it. A load goes through the
 * file read, a nesting check and the parser, and failures come out as ContentError with the path
 * in front. Nodes are plain pointers into the tree that the document owns, so they work only while
 * a document still holds that tree. Look-ups that find nothing give an absent node, while the
 * as...() readers throw on an absent node or a wrong kind.
 */
#include "engine/scene/Data.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"

namespace engine {
using json = nlohmann::ordered_json;

namespace {
// Dereferences without a check, so callers test node_ first, directly or through one of the
// is...() tests.
const json& J(const void* p) { return *static_cast<const json*>(p); }
[[noreturn]] void wrongKind(const DataNode& n, const char* wanted) {
  throw ContentError(std::string("expected ") + wanted + ", found " + n.kindName());
}
}  // namespace

// An absent node and a JSON null both count as null here; has() tells them apart, being true for a
// key whose value is null.
bool DataNode::isNull() const { return !node_ || J(node_).is_null(); }
bool DataNode::isBool() const { return node_ && J(node_).is_boolean(); }
bool DataNode::isNumber() const { return node_ && J(node_).is_number(); }
// Goes by how the number was written: 3 is an integer, 3.0 is not, though asInt() takes both.
bool DataNode::isInteger() const { return node_ && J(node_).is_number_integer(); }
bool DataNode::isString() const { return node_ && J(node_).is_string(); }
bool DataNode::isArray() const { return node_ && J(node_).is_array(); }
bool DataNode::isObject() const { return node_ && J(node_).is_object(); }

bool DataNode::asBool() const {
  if (!isBool()) wrongKind(*this, "true or false");
  return J(node_).get<bool>();
}
int DataNode::asInt() const {
  if (!isNumber()) wrongKind(*this, "a number");
  // Out of range is an error, never a silent wrap (4294967297 must not read as 1).
  const json& j = J(node_);
  const double d = j.get<double>();
  // Non-negative integers are parsed as unsigned and compared as such: 3000000000 exceeds
  // 2147483647 and throws. Negative and fractional numbers are compared as doubles, in a form that
  // refuses NaN too.
  if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                             : !(d >= INT_MIN && d <= INT_MAX))
    throw ContentError("the number " + excerpt(j.dump()) + " is out of range");
  // A fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2.
  return j.is_number_integer() ? static_cast<int>(j.get<long long>()) : static_cast<int>(d);
}
float DataNode::asFloat() const {
  const double d = asDouble();
  // A finite double can still be too large for a float: 1e39 passes asDouble() but is above
  // FLT_MAX, about 3.4e38, and throws here.
  if (!(std::fabs(d) <= FLT_MAX)) throw ContentError("the number " + excerpt(J(node_).dump()) + " is out of range");
  return static_cast<float>(d);
}
double DataNode::asDouble() const {
  if (!isNumber()) wrongKind(*this, "a number");
  // Never an infinity: the parser refuses 1e400, and a tree built in code is checked the same way.
  const double d = J(node_).get<double>();
  if (!std::isfinite(d)) throw ContentError("the number " + excerpt(J(node_).dump()) + " is out of range");
  return d;
}
std::string DataNode::asString() const {
  if (!isString()) wrongKind(*this, "a text");
  return J(node_).get<std::string>();
}

std::size_t DataNode::size() const {
  if (!node_) return 0;
  const json& j = J(node_);
  // The library reports size 1 for a lone number or text, so those are turned into 0 and a loop up
  // to size() skips them.
  return (j.is_array() || j.is_object()) ? j.size() : 0;
}

DataNode DataNode::operator[](std::size_t index) const {
  if (!isArray() || index >= J(node_).size()) return {};
  return fromRaw(&J(node_)[index]);
}

bool DataNode::has(const std::string& key) const { return isObject() && J(node_).contains(key); }

// Giving an absent node instead of throwing lets look-ups be chained, as in node["a"]["b"]; a
// missing step shows up at the final read as "found nothing".
DataNode DataNode::operator[](const std::string& key) const {
  if (!isObject()) return {};
  auto it = J(node_).find(key);
  if (it == J(node_).end()) return {};
  return fromRaw(&*it);
}

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (!isObject()) return out;
  // ordered_json keeps keys in the order of the file, not sorted.
  for (auto it = J(node_).begin(); it != J(node_).end(); ++it) out.push_back(it.key());
  return out;
}

std::string DataNode::dump() const { return node_ ? excerpt(J(node_).dump()) : "(absent)"; }

std::string DataNode::kindName() const {
  if (!node_) return "nothing";
  switch (J(node_).type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "true/false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

std::string excerpt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // With limit 2, "añb" is 4 bytes and byte 2 is the second half of ñ, so the cut steps back to 1
  // and the result is "a... (4 bytes)".
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

namespace {
// The deepest nesting of arrays and objects in a JSON text, counted without parsing it, so that a
// hostile file is refused before any recursive walk of its tree.
std::size_t nestingDepth(const std::string& text, std::size_t stopAbove) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    // Brackets inside a text don't nest, so strings are skipped; an escaped quote must not end
    // one.
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      // The exact depth no longer matters past the limit, so the result is then stopAbove + 1. A
      // depth equal to the limit is accepted.
      if (deepest > stopAbove) break;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}
}  // namespace

DataDocument DataDocument::parse(const std::string& text, const std::string& name) {
  DataDocument d;
  d.path_ = name;
  if (nestingDepth(text, kMaxNesting) > kMaxNesting)
    throw ContentError(name + ": nested more than " + std::to_string(kMaxNesting) + " arrays and objects deep");
  try {
    auto tree = std::make_shared<json>(json::parse(text));
    // Shares ownership with the typed pointer, so the json is still destroyed as json although the
    // document only holds a const void.
    d.tree_ = std::shared_ptr<const void>(tree, tree.get());
  } catch (const json::exception& e) {
    throw ContentError(name + ": not valid JSON: " + e.what());
  }
  return d;
}

DataDocument DataDocument::load(const std::string& path, std::size_t maxBytes) {
  const FileRead file = FileRead::whole(path, maxBytes);
  if (file.status == FileRead::Status::Missing) throw ContentError(path + ": cannot open the file (" + file.reason + ")");
  if (!file.ok()) throw ContentError(path + ": cannot be read (" + file.reason + ")");
  return parse(file.bytes, path);
}

DataNode DataDocument::root() const { return DataNode::fromRaw(tree_.get()); }

}  // namespace engine
