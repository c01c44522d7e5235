#pragma once
// A position set up by hand, as a war file would bring it: the war's data,
// changed through the edit, is taken up by the war when the edit ends (for a
// temporary, at the end of the statement). The view is told nothing.

#include "game/war/war.h"

namespace kavlor::test {

class Edit {
 public:
  explicit Edit(War& war) : war_(war), data_(war.State()) {}
  ~Edit() { war_.TakeUp(data_); }
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;
  WarData* operator->() { return &data_; }
  WarData& operator*() { return data_; }

 private:
  War& war_;
  WarData data_;
};

}  // namespace kavlor::test
