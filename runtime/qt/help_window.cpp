/*
 * Shows a loaded help file as a contents tree and a keyword index beside the text of one topic.
 * The constructor fills both trees once from the file, and an item that opens a topic carries that
 * topic's id. Clicks, activated items, links and the search box all end in ShowTopic, which
 * renders the topic, records it as current and selects it in the contents. QtHelpService holds the
 * window between calls: it loads the file when needed, picks the tab, places the window if it is
 * not visible, and brings it forward.
 */
#include "runtime/qt/help_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "runtime/base/translation.h"

namespace rt {
namespace {

// Holds the topic id on a tree item. Section headings and keywords with several topics leave it
// unset, which reads back as an empty string and means there is nothing to open.
constexpr int kTopicRole = Qt::UserRole;
constexpr QSize kPreferredSize(760, 500);
constexpr int kLeastWidth = 400;  // the contents and a topic side by side, still readable
// Room for the title bar and borders the window manager adds around the window.
constexpr QMargins kFrame(8, 32, 8, 8);

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

QTreeWidget* NewTree(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(true);
  return tree;
}

}  // namespace

// Members are initialised in the order of their declaration, so tabs_ must stay declared before
// contents_, which takes it as parent. The widgets made without a parent get one from the layouts,
// tabs and splitter below.
HelpWindow::HelpWindow(HelpFile file, QWidget* parent)
    : QWidget(parent, Qt::Window),
      file_(std::move(file)),
      tabs_(new QTabWidget),
      contents_(NewTree(tabs_)),
      search_(new QLineEdit),
      index_(NewTree(nullptr)),
      text_(new QTextBrowser),
      splitter_(new QSplitter) {
  setWindowTitle(ToQ(file_.title));
  contents_->setObjectName("contents");
  index_->setObjectName("index");
  search_->setObjectName("search");
  text_->setObjectName("topic");
  resize(kPreferredSize);

  auto* indexPage = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPage);
  search_->setPlaceholderText(ToQ(Tr("Type a keyword")));
  indexLayout->addWidget(search_);
  indexLayout->addWidget(index_);
  // The order of these two tabs matters: ShowContents selects tab 0 and ShowIndex tab 1 by number.
  tabs_->addTab(contents_, ToQ(Tr("&Contents")));
  tabs_->addTab(indexPage, ToQ(Tr("&Index")));

  // Otherwise the browser would try to load a clicked link as a document itself; here
  // anchorClicked hands it to ShowTopic.
  text_->setOpenLinks(false);
  splitter_->addWidget(tabs_);
  splitter_->addWidget(text_);
  splitter_->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(splitter_);

  BuildContents();
  BuildIndex();

  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    if (const QString id = item->data(0, kTopicRole).toString(); !id.isEmpty()) ShowTopic(id.toStdString());
  });
  // Activation covers the keyboard. Where one mouse action gives both signals, the topic is just
  // rendered twice.
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (const QString id = item->data(0, kTopicRole).toString(); !id.isEmpty()) ShowTopic(id.toStdString());
  });
  connect(index_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OpenIndexItem(item); });
  connect(index_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenIndexItem(item); });
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { FilterIndex(text); });
  connect(search_, &QLineEdit::returnPressed, this, [this] { OpenIndexItem(index_->currentItem()); });
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A link "topic:intro" has the scheme "topic" and the path "intro", which is the id. Links
    // with another scheme do nothing.
    if (url.scheme() == "topic") ShowTopic(url.path().toStdString());
  });
}

// The result leaves out the window's own frame, as setGeometry expects. With a 1920x1080 screen at
// 0,0, margins 8, 32, 8, 8 and an owner frame from x 100 to 699, the widened owner ends at 707 and
// 1204 columns are free on the right. A preferred width of 760 fits, so the window starts at 708
// and its border at 700, touching the owner.
QRect HelpPlacement(const QRect& screen, const std::optional<QRect>& ownerFrame, QSize preferred,
                    int leastWidth, const QMargins& frame) {
  const QRect free = screen.marginsRemoved(frame);
  QRect placed(QPoint(0, 0), preferred.boundedTo(free.size()));
  if (!ownerFrame) {
    placed.moveCenter(free.center());
    return placed;
  }
  // The window's own frame may come no nearer to the owner's than touching it.
  const QRect owner = ownerFrame->marginsAdded(QMargins(frame.left(), 0, frame.right(), 0));
  const int roomLeft = owner.left() - free.left();
  const int roomRight = free.right() - owner.right();
  const bool right = roomRight >= roomLeft;
  // The inner min keeps the lower bound from exceeding the upper one, which std::clamp requires,
  // when the screen is narrower than leastWidth.
  placed.setWidth(
      std::clamp(right ? roomRight : roomLeft, std::min(leastWidth, placed.width()), placed.width()));
  if (right) {
    // QRect's right edge is the last column inside it, hence the +1. If the room is too small, the
    // second term wins and the window ends at the free area's edge, over part of the owner.
    placed.moveLeft(std::min(owner.right() + 1, free.right() + 1 - placed.width()));
  } else {
    placed.moveRight(std::max(owner.left() - 1, free.left() - 1 + placed.width()));
  }
  placed.moveTop(ownerFrame->top() + frame.top());
  // Pulls a low window up. The top is checked last, and cannot push the bottom out again because
  // the height was bounded by the free area at the start.
  placed.moveBottom(std::min(placed.bottom(), free.bottom()));
  placed.moveTop(std::max(placed.top(), free.top()));
  return placed;
}

void HelpWindow::PlaceBeside(const QWidget* owner) {
  const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  std::optional<QRect> ownerFrame;
  QMargins frame = kFrame;
  if (owner && owner->isVisible()) {
    // This window will most likely get the frame the desktop gave the owner.
    const QRect outer = owner->frameGeometry(), inner = owner->geometry();
    // Equal rectangles mean no frame is known for the owner, so the default margins stay.
    ownerFrame = outer;
    if (outer != inner)
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  }
  setGeometry(HelpPlacement(screen->availableGeometry(), ownerFrame,
                            kPreferredSize.expandedTo(minimumSizeHint()), kLeastWidth, frame));
  // The topic keeps the larger part, also in a narrow window.
  const int contentsWidth = std::min(230, width() * 2 / 5);
  // A width of 760 gives 230 and 530; a width of 400 gives 160 and 240.
  splitter_->setSizes({contentsWidth, width() - contentsWidth});
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A heading starts when the section name differs from the last one, so sections A, B, A make three
// headings. A topic without a section stands at the top level and does not end the section before
// it.
void HelpWindow::BuildContents() {
  QTreeWidgetItem* section = nullptr;
  std::string sectionName;
  for (const HelpTopic& topic : file_.Topics()) {
    if (!topic.section.empty() && (!section || topic.section != sectionName)) {
      section = new QTreeWidgetItem(contents_, {ToQ(topic.section)});
      QFont bold = section->font(0);
      bold.setBold(true);
      section->setFont(0, bold);
      section->setExpanded(true);
      sectionName = topic.section;
    }
    auto* item = topic.section.empty() ? new QTreeWidgetItem(contents_, {ToQ(topic.title)})
                                       : new QTreeWidgetItem(section, {ToQ(topic.title)});
    item->setData(0, kTopicRole, ToQ(topic.id));
  }
}

void HelpWindow::BuildIndex() {
  for (const HelpIndexEntry& entry : file_.Index()) {
    auto* item = new QTreeWidgetItem(index_, {ToQ(entry.keyword)});
    if (entry.topicIds.size() == 1) {
      item->setData(0, kTopicRole, ToQ(entry.topicIds.front()));
      continue;
    }
    // A keyword of several topics lists them under it.
    for (const std::string& id : entry.topicIds) {
      auto* child = new QTreeWidgetItem(item, {ToQ(file_.Find(id)->title)});
      child->setData(0, kTopicRole, ToQ(id));
    }
  }
}

// Matches the start of the keyword, so "pr" keeps "Print" but hides "Reprint"; empty text shows
// all keywords again. The first match becomes current, which is what Return opens.
void HelpWindow::FilterIndex(const QString& text) {
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < index_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = index_->topLevelItem(i);
    const bool match = item->text(0).startsWith(text, Qt::CaseInsensitive);
    item->setHidden(!match);
    if (match && !first) first = item;
  }
  if (first) index_->setCurrentItem(first);
}

// The item is null when Return is pressed with no current item. A keyword without an id of its own
// unfolds to show its topics.
void HelpWindow::OpenIndexItem(QTreeWidgetItem* item) {
  if (!item) return;
  if (const QString id = item->data(0, kTopicRole).toString(); !id.isEmpty()) {
    ShowTopic(id.toStdString());
  } else {
    item->setExpanded(true);
  }
}

void HelpWindow::ShowContents() {
  tabs_->setCurrentIndex(0);
  // Only a window that has shown no topic yet goes to the first one; later calls keep the topic
  // being read.
  if (current_.empty() && !file_.Topics().empty()) ShowTopic(file_.Topics().front().id);
}

void HelpWindow::ShowIndex() {
  tabs_->setCurrentIndex(1);
  search_->setFocus();
  search_->selectAll();
  if (current_.empty() && !file_.Topics().empty()) ShowTopic(file_.Topics().front().id);
}

// An unknown id leaves the topic and the selection as they were. Selecting the item in code sends
// neither itemClicked nor itemActivated, so this does not call itself again.
void HelpWindow::ShowTopic(const std::string& id) {
  const HelpTopic* topic = file_.Find(id);
  if (!topic) return;
  current_ = id;
  text_->setHtml(ToQ(TopicHtml(file_, *topic)));
  // Keep the contents in step with the topic shown, also after a link.
  for (QTreeWidgetItemIterator it(contents_); *it; ++it)
    if ((*it)->data(0, kTopicRole).toString() == ToQ(id)) contents_->setCurrentItem(*it);
}

QtHelpService::QtHelpService() = default;
QtHelpService::~QtHelpService() = default;

bool QtHelpService::ShowHelp(const std::string& helpFile, HelpCommand command) {
  // Names are compared as plain text. Closing the window only hides it, so asking for the same
  // file again brings it back with its last topic.
  if (!window_ || helpFile != helpFile_) {
    try {
      window_ = std::make_unique<HelpWindow>(LoadHelpFile(helpFile));
      helpFile_ = helpFile;
    } catch (const HelpFileError& error) {
      // A failed load also drops the window of the file shown before. helpFile_ may still name
      // that file, but the missing window forces a fresh load next time.
      window_.reset();
      if (reportErrors) QMessageBox::warning(nullptr, ToQ(Tr("Help")), ToQ(error.what()));
      return false;
    }
  }
  if (command == HELP_FINDER) {
    window_->ShowIndex();
  } else {
    window_->ShowContents();
  }
  // A window already open stays where the user put it.
  if (!window_->isVisible()) window_->PlaceBeside(owner ? owner() : nullptr);
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

}  // namespace rt
