#pragma once
// The help viewer: a window beside the program with the contents of a help
// file, an index of its keywords and the text of one topic. It stays open
// while the program goes on.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/win32/help_file.h"
#include "runtime/win32/help_service.h"

class QLineEdit;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace rt {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(HelpFile file, QWidget* parent = nullptr);

  const HelpFile& File() const { return file_; }
  void ShowContents();  // the contents, at the first topic
  void ShowIndex();     // the index, ready for typing a keyword
  void ShowTopic(const std::string& id);
  const std::string& CurrentTopic() const { return current_; }
  // Puts the window beside `owner` (see HelpPlacement), or in the middle of
  // the screen without one.
  void PlaceBeside(const QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;  // Escape closes the window

 private:
  void BuildContents();
  void BuildIndex();
  void FilterIndex(const QString& text);
  void OpenIndexItem(QTreeWidgetItem* item);

  HelpFile file_;
  std::string current_;
  QTabWidget* tabs_;
  QTreeWidget* contents_;
  QLineEdit* search_;
  QTreeWidget* index_;
  QTextBrowser* text_;
  QSplitter* splitter_;
};

// Where the help window opens on a screen whose free area is `screen`, given
// the frame the desktop puts around a window: beside the owner window's frame
// on the side with more room, its top level with the owner's, as wide as that
// room allows up to `preferred`. Where neither side has room for `leastWidth`,
// it stands at that width against the screen's edge on the roomier side and
// covers as little of the owner as it can. It is never larger than the screen.
// Without an owner it is centred on the screen.
QRect HelpPlacement(const QRect& screen, const std::optional<QRect>& ownerFrame, QSize preferred,
                    int leastWidth, const QMargins& frame);

// Shows help files in a HelpWindow, one window at a time (kept open and
// brought forward for the same file), and reports a file that cannot be shown
// in a message box of its own.
class QtHelpService : public HelpService {
 public:
  QtHelpService();
  ~QtHelpService() override;
  bool ShowHelp(const std::string& helpFile, HelpCommand command) override;
  HelpWindow* Window() const { return window_.get(); }

  bool reportErrors = true;  // tests turn the message box off
  // The program's main window, which help opens over; may give nothing.
  std::function<QWidget*()> owner;

 private:
  std::unique_ptr<HelpWindow> window_;
  std::string helpFile_;
};

}  // namespace rt
