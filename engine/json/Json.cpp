/*
 * Parses text into a JSON value and writes it back, for both Json and OrderedJson. ParseAs() lets
 * nlohmann's SAX parser drive a DomBuilder, which places each value in the tree as it arrives and
 * stops the parse by returning false. Its message then ends up in the result's error, so neither
 * malformed input nor a parser exception reaches the caller as a throw.
 */
#include "engine/json/Json.h"

#include <vector>

namespace engine::json {
namespace {

// Builds the document from SAX events so that repeated keys and depth can be checked on the way.
template <class J>
class DomBuilder final : public nlohmann::json_sax<J> {
 public:
  using typename nlohmann::json_sax<J>::number_integer_t;
  using typename nlohmann::json_sax<J>::number_unsigned_t;
  using typename nlohmann::json_sax<J>::number_float_t;
  using typename nlohmann::json_sax<J>::string_t;
  using typename nlohmann::json_sax<J>::binary_t;

  explicit DomBuilder(const ParseOptions& options) : options_(options) {}

  bool null() override { return Put(J(nullptr)) != nullptr; }
  bool boolean(bool v) override { return Put(J(v)) != nullptr; }
  bool number_integer(number_integer_t v) override { return Put(J(v)) != nullptr; }
  bool number_unsigned(number_unsigned_t v) override { return Put(J(v)) != nullptr; }
  bool number_float(number_float_t v, const string_t&) override { return Put(J(v)) != nullptr; }
  bool string(string_t& v) override { return Put(J(std::move(v))) != nullptr; }
  bool binary(binary_t& v) override { return Put(J::binary(std::move(v))) != nullptr; }

  bool start_object(std::size_t) override { return Open(J::object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(J::array()); }
  bool end_array() override { return Close(); }

  bool key(string_t& k) override {
    J& object = *stack_.back();
    if (options_.rejectDuplicateKeys && object.contains(k)) {
      error_ = "duplicate key \"" + k + "\"";
      return false;
    }
    // Put() fills this slot with the value that follows the key. If repeated keys are allowed,
    // operator[] finds the existing entry and the last value wins.
    slot_ = &object[k];
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error_ = ex.what();
    return false;
  }

  J& Root() { return root_; }
  const std::string& Error() const { return error_; }

 private:
  // An empty stack means the value is the whole document. Otherwise it goes to the end of the
  // innermost open array, or into the slot left by key().
  J* Put(J&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    J* top = stack_.back();
    if (top->is_array()) {
      top->push_back(std::move(value));
      return &top->back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  bool Open(J&& container) {
    // Counts the containers already open: with maxDepth 2, [[1]] passes and the third bracket of
    // [[[1]]] is refused. With 0 only a bare scalar parses.
    if (static_cast<int>(stack_.size()) >= options_.maxDepth) {
      error_ = "nesting deeper than " + std::to_string(options_.maxDepth) + " levels";
      return false;
    }
    J* placed = Put(std::move(container));
    stack_.push_back(placed);
    return true;
  }

  bool Close() {
    stack_.pop_back();
    return true;
  }

  const ParseOptions& options_;
  J root_;
  // Open containers, outermost first. The pointers into the tree stay valid because only the
  // innermost container grows; its parents do not change until it is closed.
  std::vector<J*> stack_;
  J* slot_ = nullptr;
  std::string error_;
};

template <class J>
ParseResult<J> ParseAs(std::string_view text, const ParseOptions& options) {
  ParseResult<J> result;
  DomBuilder<J> builder(options);
  bool ok = false;
  try {
    ok = J::sax_parse(text, &builder);
  } catch (const std::exception& ex) {  // allocation failure or a library error: never escapes
    result.error = ex.what();
    return result;
  }
  if (!ok) {
    result.error = builder.Error().empty() ? "malformed JSON" : builder.Error();
    return result;
  }
  result.value = std::move(builder.Root());
  return result;
}

}  // namespace

ParseResult<Json> Parse(std::string_view text, const ParseOptions& options) { return ParseAs<Json>(text, options); }

ParseResult<OrderedJson> ParseOrdered(std::string_view text, const ParseOptions& options) {
  return ParseAs<OrderedJson>(text, options);
}

// The replace handler writes a substitute character for invalid UTF-8, where the default handler
// would throw.
std::string Dump(const Json& value, int indent) { return value.dump(indent, ' ', false, Json::error_handler_t::replace); }

std::string Dump(const OrderedJson& value, int indent) {
  return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine::json
