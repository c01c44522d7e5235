#pragma once
// Opening a program's help file in a help window: one service, a real viewer in
// the program and a scripted one in tests. Like the classic help engine, the
// viewer reports a missing or damaged file itself; callers need not look at
// the answer.

#include <string>
#include <vector>

namespace rt {

// The classic command numbers.
enum HelpCommand : unsigned {
  HELP_CONTENTS = 3,  // the contents
  HELP_FINDER = 11,   // the index of keywords
};

class HelpService {
 public:
  virtual ~HelpService() = default;
  // Shows `helpFile` at its contents or its index; false when it could not.
  virtual bool ShowHelp(const std::string& helpFile, HelpCommand command) = 0;
};

class ScriptedHelp : public HelpService {
 public:
  struct Call {
    std::string helpFile;
    HelpCommand command;
    bool operator==(const Call&) const = default;
  };
  bool ShowHelp(const std::string& helpFile, HelpCommand command) override {
    calls.push_back({helpFile, command});
    return succeeds;
  }

  bool succeeds = true;
  std::vector<Call> calls;
};

}  // namespace rt
