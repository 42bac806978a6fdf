#pragma once
// One main-section list seen as records: field f of record r lies at r * fields + f. A list
// may be shorter than its count setting claims; records past its end do not exist.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace setup {

class RecordView {
 public:
  // Records `first` .. `first + count - 1` of `list`, as many of them as the list holds.
  RecordView(const std::vector<std::string>& list, int fieldsPerRecord, int64_t first = 0, int64_t count = INT64_MAX)
      : list_(list), fields_(static_cast<size_t>(fieldsPerRecord)) {
    const auto held = static_cast<int64_t>(list.size() / fields_);
    first_ = std::clamp<int64_t>(first, 0, held);
    count_ = std::clamp<int64_t>(count, 0, held - first_);
  }

  size_t Count() const { return static_cast<size_t>(count_); }
  const std::string& Field(size_t record, int field) const {
    return list_[(static_cast<size_t>(first_) + record) * fields_ + static_cast<size_t>(field)];
  }

 private:
  const std::vector<std::string>& list_;
  size_t fields_;
  int64_t first_ = 0;
  int64_t count_ = 0;
};

}  // namespace setup
