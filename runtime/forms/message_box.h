#pragma once
// Message boxes. Every question a program asks goes through one service: a
// real dialog in a window, a scripted one in tests and headless runs.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The values are the classic answer codes, which callers may compare with.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
  std::string text;
  std::string title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 1;  // 1 to 3, counted from the left
  bool operator==(const MessageBoxRequest&) const = default;
};

// The box in the program's language, as the services show and record it.
MessageBoxRequest Translated(MessageBoxRequest request);

std::vector<MsgResult> ButtonsOf(MsgButtons buttons);          // in their order on the box
const char* ResultName(MsgResult result);                      // "Ok", "Cancel", "Yes", ...
bool ParseResult(const std::string& name, MsgResult& result);  // case-insensitive

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual MsgResult Show(const MessageBoxRequest& request) = 0;
};

// Raised when a box appears that no answer was queued for, or when the queued
// answer is not one of the box's buttons.
class UnexpectedMessageBox : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Records every box and answers each from a queue.
class ScriptedMessageBoxes : public MessageBoxService {
 public:
  void Answer(MsgResult answer) { answers_.push_back(answer); }
  MsgResult Show(const MessageBoxRequest& request) override;

  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
  std::size_t Unanswered() const { return answers_.size(); }  // queued answers not used yet
  void Clear() {
    shown_.clear();
    answers_.clear();
  }

 private:
  std::deque<MsgResult> answers_;
  std::vector<MessageBoxRequest> shown_;
};

}  // namespace rt
