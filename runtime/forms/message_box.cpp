/*
 * Supplies the button sets, names and translation that message boxes share, and answers boxes from
 * a queue instead of a user. A scripted Show translates the request, records it, takes the oldest
 * queued answer and accepts it only if that button is on the box, so answers must be queued before
 * the box appears.
 */
#include "runtime/forms/message_box.h"

#include <algorithm>

#include "runtime/base/ascii.h"
#include "runtime/base/translation.h"

namespace rt {

std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
  using R = MsgResult;
  switch (buttons) {
    case MsgButtons::Ok:
      return {R::Ok};
    case MsgButtons::OkCancel:
      return {R::Ok, R::Cancel};
    case MsgButtons::AbortRetryIgnore:
      return {R::Abort, R::Retry, R::Ignore};
    case MsgButtons::YesNoCancel:
      return {R::Yes, R::No, R::Cancel};
    case MsgButtons::YesNo:
      return {R::Yes, R::No};
    case MsgButtons::RetryCancel:
      return {R::Retry, R::Cancel};
  }
  // Reached only by a value outside the enumeration, which is treated as a plain Ok box.
  return {R::Ok};
}

const char* ResultName(MsgResult result) {
  switch (result) {
    case MsgResult::Ok:
      return "Ok";
    case MsgResult::Cancel:
      return "Cancel";
    case MsgResult::Abort:
      return "Abort";
    case MsgResult::Retry:
      return "Retry";
    case MsgResult::Ignore:
      return "Ignore";
    case MsgResult::Yes:
      return "Yes";
    case MsgResult::No:
      return "No";
  }
  return "?";
}

bool ParseResult(const std::string& name, MsgResult& result) {
  // Relies on the answer codes running from 1 to 7 without a gap; on failure the caller's result
  // is left untouched.
  for (int code = 1; code <= 7; ++code) {
    const std::string candidate = ResultName(static_cast<MsgResult>(code));
    if (std::equal(name.begin(), name.end(), candidate.begin(), candidate.end(),
                   [](char a, char b) { return AsciiLower(a) == AsciiLower(b); })) {
      result = static_cast<MsgResult>(code);
      return true;
    }
  }
  return false;
}

MessageBoxRequest Translated(MessageBoxRequest request) {
  request.text = Tr(request.text);
  request.title = Tr(request.title);
  return request;
}

MsgResult ScriptedMessageBoxes::Show(const MessageBoxRequest& asked) {
  const MessageBoxRequest request = Translated(asked);
  shown_.push_back(request);
  // The box is already recorded here, so Shown() includes one that ends in an exception.
  if (answers_.empty())
    throw UnexpectedMessageBox("unexpected message box \"" + request.title + "\": " + request.text);
  const MsgResult answer = answers_.front();
  // Removed before it is checked, so a refused answer is used up too.
  answers_.pop_front();
  const std::vector<MsgResult> buttons = ButtonsOf(request.buttons);
  if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
    throw UnexpectedMessageBox(std::string("the answer ") + ResultName(answer) +
                               " is not a button of the message box: " + request.text);
  return answer;
}

}  // namespace rt
