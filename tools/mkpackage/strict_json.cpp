#include "strict_json.h"

#include <set>
#include <vector>

namespace setup::builder {
namespace {

// One open object or array while parsing, to name the path of a duplicated key.
struct OpenValue {
  bool object = false;
  std::set<std::string> keys;
  std::string key;   // object: the member being read
  size_t index = 0;  // array: the item being read
};

class DuplicateKeyCheck {
 public:
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        open_.push_back({event == Json::parse_event_t::object_start, {}, {}, 0});
        break;
      case Json::parse_event_t::key: {
        OpenValue& object = open_.back();
        object.key = parsed.get<std::string>();
        if (!object.keys.insert(object.key).second) Fail(Path(), "given twice in one object");
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open_.pop_back();
        ItemDone();
        break;
      case Json::parse_event_t::value:
        ItemDone();
        break;
    }
    return true;
  }

 private:
  void ItemDone() {
    if (!open_.empty() && !open_.back().object) ++open_.back().index;
  }

  std::string Path() const {
    std::string path;
    for (const OpenValue& value : open_) path = value.object ? Member(path, value.key) : Item(path, value.index);
    return path;
  }

  std::vector<OpenValue> open_;
};

}  // namespace

Json ParseStrictJson(const std::string& text) {
  try {
    return Json::parse(text, DuplicateKeyCheck());
  } catch (const Json::parse_error& error) {
    std::string what = error.what();
    const size_t bracket = what.find("] ");
    throw ProjectError("project file is not valid JSON: " +
                       (bracket == std::string::npos ? what : what.substr(bracket + 2)));
  }
}

}  // namespace setup::builder
