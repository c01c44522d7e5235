/*
 * Checks message boxes that are answered by a script and not by a person. Answer queues a result,
 * Show takes it and records the request, and Shown and Unanswered tell afterwards what was asked
 * and what was left over.
 */
#include "runtime/forms/message_box.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(ScriptedMessageBoxesTest, AnswersFromTheQueueAndRecordsEveryBox) {
  ScriptedMessageBoxes boxes;
  boxes.Answer(MsgResult::No);
  const MessageBoxRequest quit{"Do you really want to QUIT?", "Kavlor", MsgButtons::YesNo, MsgIcon::Question,
                               2};
  EXPECT_EQ(boxes.Show(quit), MsgResult::No);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0], quit);
  EXPECT_EQ(boxes.Unanswered(), 0u);
}

TEST(ScriptedMessageBoxesTest, UnexpectedBoxOrImpossibleAnswerIsAnError) {
  ScriptedMessageBoxes boxes;
  // With nothing queued, Show throws and does not make up an answer.
  EXPECT_THROW(boxes.Show({"Surprise", "Kavlor"}), UnexpectedMessageBox);
  boxes.Answer(MsgResult::Yes);
  // An answer is queued, but this box has no Yes button.
  EXPECT_THROW(boxes.Show({"Only OK here", "Kavlor", MsgButtons::Ok}), UnexpectedMessageBox);
}

TEST(ScriptedMessageBoxesTest, AnswerNamesParseBothWays) {
  for (int code = 1; code <= 7; ++code) {
    MsgResult parsed{};
    ASSERT_TRUE(ParseResult(ResultName(static_cast<MsgResult>(code)), parsed));
    EXPECT_EQ(static_cast<int>(parsed), code);
  }
  MsgResult parsed{};
  // Lower case is accepted as well.
  EXPECT_TRUE(ParseResult("yes", parsed));
  EXPECT_EQ(parsed, MsgResult::Yes);
  EXPECT_FALSE(ParseResult("maybe", parsed));
}

}  // namespace
}  // namespace rt
