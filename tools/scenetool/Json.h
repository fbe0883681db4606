#pragma once
// A JSON tree that a tool can change and write back: members keep their file order and numbers keep
// their text, so a value the tool did not touch is written exactly as it was read.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace scenetool {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Json() = default;
  static Json boolean(bool b);
  static Json number(double d);  // written in its shortest exact form
  static Json string(std::string s);
  static Json array();
  static Json object();

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool asBool() const { return bool_; }
  double asNumber() const;
  const std::string& asString() const { return text_; }

  // Arrays.
  std::vector<Json>& items() { return items_; }
  const std::vector<Json>& items() const { return items_; }

  // Objects: members in file order. find() is null when absent.
  std::vector<std::pair<std::string, Json>>& members() { return members_; }
  const std::vector<std::pair<std::string, Json>>& members() const { return members_; }
  Json* find(const std::string& key);
  const Json* find(const std::string& key) const;
  // Replaces the member's value, or appends the member.
  void set(const std::string& key, Json value);
  // True when there was such a member.
  bool erase(const std::string& key);

  // Throws JsonError naming `nameForErrors`, the line and the column.
  static Json parse(const std::string& text, const std::string& nameForErrors);
  // Two-space indentation; an array or object that fits on its line is written on it.
  std::string write() const;

 private:
  friend class JsonParser;
  void writeTo(std::string& out, int indent) const;
  void writeCompact(std::string& out) const;

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  std::string text_;  // a string's value, or a number's text
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace scenetool
