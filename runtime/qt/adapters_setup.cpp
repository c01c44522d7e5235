// Adapters of the list, text, container and display controls.

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/lists.h"
#include "runtime/qt/adapters_list.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {
namespace {

// Rows of an owner-drawn list, painted by the model's draw callback.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(ItemList& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The widget can still hold more rows than the model between a change of the items and the
    // next sync; such a row is left unpainted.
    if (index.row() >= model_.Count()) return;
    const bool selected = option.state & QStyle::State_Selected;
    const double scale = model_.ItemScale(option.widget ? DeviceScale(*option.widget) : 1);
    QImage row = ToQImage(model_.DrawItem(index.row(), option.rect.width(), selected, scale));
    // The ratio matches the scale the row was drawn at, which brings its pixels back to widget
    // units: at 2, a picture 400 pixels wide covers 200 units.
    row.setDevicePixelRatio(scale);
    painter->drawImage(option.rect.topLeft(), row);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The height is the same for each row, which the uniform item sizes set in BuildListBox depend
    // on.
    return {option.rect.width(), model_.RowHeight()};
  }

 private:
  ItemList& model_;
};

// A closed owner-drawn drop-down shows its chosen row as the model draws it
// (a picture and a text), not the item's text alone.
class OwnerDrawComboBox : public QComboBox {
 public:
  OwnerDrawComboBox(ComboBox& model, QWidget* parent) : QComboBox(parent), model_(model) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    // Draws the frame and the arrow. The style has a separate element for the current item's
    // label, which is not drawn here, so the row below takes its place.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int index = model_.ItemIndex();
    // With no item chosen, or an index past the items, the field stays empty inside its frame.
    if (index < 0 || index >= model_.Count()) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const double scale = model_.ItemScale(DeviceScale(*this));
    QImage row = ToQImage(model_.DrawItem(index, field.width(), hasFocus(), scale));
    row.setDevicePixelRatio(scale);
    // Centres the row in the field: a field 24 high and a row of 16 leave 4 above it. A row taller
    // than the field starts above the field's top by half the excess.
    painter.drawImage(field.left(), field.top() + (field.height() - model_.RowHeight()) / 2, row);
  }

 private:
  ComboBox& model_;
};

// The widget's rows become the model's items when they differ.
template <class Widget>
void SyncItems(ItemList& model, Widget* widget) {
  // Comparing first spares the user's place in the list, since a refill loses the current row. The
  // loop ends at the first difference and is not entered when the counts differ, so no row past
  // the end is read.
  bool same = widget->count() == model.Count();
  for (int i = 0; same && i < model.Count(); ++i)
    same = widget->itemText(i).toStdString() == model.Items()[i];
  if (same) return;
  widget->clear();
  for (const std::string& item : model.Items()) widget->addItem(QString::fromStdString(item));
}

// QListWidget names its rows differently from QComboBox.
class ListRows {
 public:
  // Gives a QListWidget the four calls SyncItems makes. The list is borrowed, and the wrapper is
  // needed only during one sync.
  explicit ListRows(QListWidget* list) : list_(list) {}
  int count() const { return list_->count(); }
  QString itemText(int i) const { return list_->item(i)->text(); }
  void clear() { list_->clear(); }
  void addItem(const QString& text) { list_->addItem(text); }

 private:
  QListWidget* list_;
};

QWidget* BuildListBox(Control& control, QWidget* parent, const AdapterContext& context) {
  auto& model = static_cast<ListBox&>(control);
  auto* list = new QListWidget(parent);
  // A view does not take ownership of its delegate, so the list is also made the delegate's parent
  // and deletes it.
  if (model.ownerDraw) list->setItemDelegate(new OwnerDrawDelegate(model, list));
  list->setUniformItemSizes(true);
  const bool* syncing = context.syncing;
  QObject::connect(list, &QListWidget::currentRowChanged, context.receiver, [syncing, &model](int row) {
    // Row -1 means that no row is current, as after clear(), and is not a choice. The flag keeps
    // the setCurrentRow of a sync from reaching Pick.
    if (!*syncing && row >= 0) Presenter::Deliver([&model, row] { model.Pick(row); });
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, context.receiver, [&model] {
    // Usable is asked inside the delivered action, so it is the control's state at that moment
    // that counts. A list without a handler ignores the double click.
    Presenter::Deliver([&model] {
      if (model.Usable() && model.onDblClick) model.onDblClick();
    });
  });
  return list;
}
void SyncListBox(Control& control, QWidget* widget) {
  auto* list = static_cast<QListWidget*>(widget);
  auto& model = static_cast<ListBox&>(control);
  ListRows rows(list);
  SyncItems(model, &rows);
  // Follows SyncItems, because a refill loses the current row and the model's index fits only the
  // new rows.
  if (list->currentRow() != model.ItemIndex()) list->setCurrentRow(model.ItemIndex());
  list->viewport()->update();  // owner-drawn rows may look different now
}

QWidget* BuildComboBox(Control& control, QWidget* parent, const AdapterContext& context) {
  auto& model = static_cast<ComboBox&>(control);
  QComboBox* combo = model.ownerDraw ? new OwnerDrawComboBox(model, parent) : new QComboBox(parent);
  if (model.ownerDraw) combo->setItemDelegate(new OwnerDrawDelegate(model, combo));
  const bool* syncing = context.syncing;
  // QComboBox emits activated for a choice by the user, also when the row chosen is already the
  // current one, so Pick can be given the index the model has.
  QObject::connect(combo, &QComboBox::activated, context.receiver, [syncing, &model](int index) {
    if (!*syncing) Presenter::Deliver([&model, index] { model.Pick(index); });
  });
  return combo;
}
void SyncComboBox(Control& control, QWidget* widget) {
  auto* combo = static_cast<QComboBox*>(widget);
  auto& model = static_cast<ComboBox&>(control);
  SyncItems(model, combo);
  // A QComboBox that was empty makes its first added item current, so the index is compared after
  // the refill; a model with nothing chosen then gets its empty field back.
  if (combo->currentIndex() != model.ItemIndex()) combo->setCurrentIndex(model.ItemIndex());
}

QWidget* BuildMemo(Control& control, QWidget* parent, const AdapterContext& context) {
  auto& model = static_cast<Memo&>(control);
  auto* edit = new QPlainTextEdit(parent);
  const bool* syncing = context.syncing;
  QObject::connect(edit, &QPlainTextEdit::textChanged, context.receiver, [syncing, edit, &model] {
    // Unlike a line edit's textEdited, textChanged is also emitted when the program sets the text,
    // so the flag is needed here. The text is read when the action runs, not when the signal
    // arrives.
    if (!*syncing) Presenter::Deliver([edit, &model] { model.Type(edit->toPlainText().toStdString()); });
  });
  // The vertical scroll bar of a QPlainTextEdit counts lines and not pixels, so its value serves
  // as the top line. It goes straight to the model, without Deliver.
  QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, context.receiver,
                   [syncing, &model](int line) {
                     if (!*syncing) model.SetTopLine(line);
                   });
  return edit;
}
void SyncMemo(Control& control, QWidget* widget) {
  auto* edit = static_cast<QPlainTextEdit*>(widget);
  auto& model = static_cast<Memo&>(control);
  const QString text = QString::fromStdString(model.Text());
  // Setting the text resets the cursor and clears the undo history, so it is done only when the
  // two differ.
  if (edit->toPlainText() != text) edit->setPlainText(text);
  edit->setReadOnly(model.readOnly);
  edit->setLineWrapMode(model.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  edit->setVerticalScrollBarPolicy(model.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The text is drawn on the viewport, a child of the edit, so that is the widget to colour. Only
  // the back colour is passed on.
  SyncColors(control, edit->viewport(), false);
}

// Containers: a plain area in the control's colour; the children lie on it.
QWidget* BuildArea(Control&, QWidget* parent, const AdapterContext&) {
  auto* area = new QWidget(parent);
  area->setAutoFillBackground(true);
  return area;
}
void SyncArea(Control& control, QWidget* widget) {
  // The kind is tested because notebook pages come through here too, and for them the cast would
  // be wrong. A notebook is laid out again at each sync.
  if (control.Kind() == ControlKind::Notebook) static_cast<Notebook&>(control).Layout();
  SyncColors(control, widget, false);
}

QWidget* BuildPainted(Control& control, QWidget* parent, const AdapterContext&) {
  return new PaintedWidget(control, parent);
}
// Cheap to call often: the widget repaints only when its key has changed.
void SyncPainted(Control&, QWidget* widget) { static_cast<PaintedWidget*>(widget)->Sync(); }

QWidget* BuildProgressBar(Control&, QWidget* parent, const AdapterContext&) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  return bar;
}
void SyncProgressBar(Control& control, QWidget* widget) {
  auto* bar = static_cast<QProgressBar*>(widget);
  auto& model = static_cast<ProgressBar&>(control);
  // Ends given the wrong way round are swapped, as for the scroll bar: min 100 and max 0 give 0 to
  // 100. The range is set before the position because Qt resets a bar whose value falls outside
  // the new range.
  bar->setRange(std::min(model.min, model.max), std::max(model.min, model.max));
  if (bar->value() != model.Position()) bar->setValue(model.Position());
}

}  // namespace

void AddSetupAdapters(std::vector<ControlAdapter>& adapters) {
  // One pair of functions may serve several kinds: four are painted and two are plain areas. Of
  // the painted ones, Animation alone has no click on release.
  adapters.insert(adapters.end(), {
                                      {ControlKind::ListBox, BuildListBox, SyncListBox},
                                      {ControlKind::ComboBox, BuildComboBox, SyncComboBox},
                                      {ControlKind::Memo, BuildMemo, SyncMemo},
                                      {ControlKind::Notebook, BuildArea, SyncArea},
                                      {ControlKind::NotebookPage, BuildArea, SyncArea},
                                      {ControlKind::Bevel, BuildPainted, SyncPainted, true},
                                      {ControlKind::Panel, BuildPainted, SyncPainted, true},
                                      {ControlKind::ProgressBar, BuildProgressBar, SyncProgressBar},
                                      {ControlKind::Animation, BuildPainted, SyncPainted},
                                      {ControlKind::PaintBox, BuildPainted, SyncPainted, true},
                                  });
}

}  // namespace rt
