// Runs the presenter tests inside a QApplication on the offscreen platform,
// dressed as the programs dress theirs.

#include <gtest/gtest.h>
#include <QApplication>

#include "runtime/qt/look.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  rt::DressApplication();
  return RUN_ALL_TESTS();
}
