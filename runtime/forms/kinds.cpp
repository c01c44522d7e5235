/*
 * Holds one constant table that ties each control kind to its name, its painter and its console
 * fields, and looks entries up by kind. Painters and getters work on concrete control types, so
 * small templates wrap them as plain functions taking a Control, which can be stored in the table.
 * KindInfo builds an index over the table on its first call, and KindName reads through it.
 */
#include "runtime/forms/kinds.h"

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "runtime/forms/painters.h"
#include "runtime/forms/shown_text.h"

namespace rt {
namespace {

using nlohmann::json;

// The painter is a template argument, so each use makes a separate plain function. The cast is
// unchecked: a table row must pair a kind with the class that controls of that kind really have.
template <class T, void (*Paint)(T&, const Canvas&)>
void PaintAs(Control& control, const Canvas& canvas) {
  Paint(static_cast<T&>(control), canvas);
}

// std::invoke accepts a pointer to a member function or to a data member, so one template serves
// both; the result converts to json on return.
template <class T, auto Member>
json Read(const Control& control) {
  return std::invoke(Member, static_cast<const T&>(control));
}

// Only kChecked reads as true, so a check box's other two values both print as false here.
json Checked(const Control& control) { return static_cast<const CheckBox&>(control).Value() == kChecked; }

// Gives ShownCaption the signature that ConsoleField::read needs.
json ShownCaptionJson(const Control& control) { return ShownCaption(control); }
constexpr auto kCaption = ShownCaptionJson;

// What each kind shows in the consoles; the two namings side by side.
constexpr ConsoleField kCaptionOnlyNamed[] = {{nullptr, "caption", kCaption}};
constexpr ConsoleField kCommandButtonFields[] = {{"caption", "caption", kCaption}};
constexpr ConsoleField kOptionButtonFields[] = {
    {"caption", "caption", kCaption},
    {"value", "checked", Read<OptionButton, &OptionButton::Value>},
};
// Two fields rather than one with two keys, because the namings want different types: a number
// under "value", true or false under "checked".
constexpr ConsoleField kCheckBoxFields[] = {
    {"caption", "caption", kCaption},
    {"value", nullptr, Read<CheckBox, &CheckBox::Value>},
    {nullptr, "checked", Checked},
};
constexpr ConsoleField kTextBoxFields[] = {{"value", "text", Read<TextBox, &TextBox::Text>}};
constexpr ConsoleField kUpDownFields[] = {
    {"value", nullptr, Read<UpDown, &UpDown::Value>},
    {nullptr, "caption", kCaption},
};
// Read through the shared base ItemList, so list boxes and combo boxes use the same fields. The
// index is -1 when nothing is selected.
constexpr ConsoleField kListFields[] = {
    {"items", "items", Read<ItemList, &ItemList::Items>},
    {"value", "selected", Read<ItemList, &ItemList::ItemIndex>},
};
// The null first key keeps a memo's text out of the Values naming.
constexpr ConsoleField kMemoFields[] = {{nullptr, "text", Read<Memo, &Memo::Text>}};
constexpr ConsoleField kNotebookFields[] = {{nullptr, "page", Read<Notebook, &Notebook::PageIndex>}};
constexpr ConsoleField kProgressBarFields[] = {
    {nullptr, "position", Read<ProgressBar, &ProgressBar::Position>},
    {nullptr, "max", Read<ProgressBar, &ProgressBar::max>},
};

// Rows may stand in any order, since KindInfo files each by its kind; with two rows for one kind
// the later would win.
constexpr ControlKindInfo kKinds[] = {
    {ControlKind::PictureBox, "PictureBox", PaintAs<PictureBox, PaintPictureBox>, kCaptionOnlyNamed},
    {ControlKind::CommandButton, "CommandButton", PaintAs<CommandButton, PaintCommandButton>,
     kCommandButtonFields},
    {ControlKind::OptionButton, "OptionButton", PaintAs<OptionButton, PaintOptionButton>,
     kOptionButtonFields},
    {ControlKind::CheckBox, "CheckBox", PaintAs<CheckBox, PaintCheckBox>, kCheckBoxFields},
    {ControlKind::TextBox, "TextBox", PaintAs<TextBox, PaintTextBox>, kTextBoxFields},
    {ControlKind::UpDown, "UpDown", PaintAs<UpDown, PaintUpDown>, kUpDownFields},
    {ControlKind::ScrollBar, "ScrollBar", PaintAs<ScrollBar, PaintScrollBar>, kCaptionOnlyNamed},
    {ControlKind::Label, "Label", PaintAs<Label, PaintLabel>, kCaptionOnlyNamed},
    {ControlKind::Frame, "Frame", PaintAs<Frame, PaintFrame>, kCaptionOnlyNamed},
    {ControlKind::Image, "Image", PaintAs<ImageBox, PaintImage>, kCaptionOnlyNamed},
    {ControlKind::ListBox, "ListBox", PaintAs<ListBox, PaintListBox>, kListFields},
    {ControlKind::ComboBox, "ComboBox", PaintAs<ComboBox, PaintComboBox>, kListFields},
    {ControlKind::Memo, "Memo", PaintAs<Memo, PaintMemo>, kMemoFields},
    {ControlKind::Notebook, "Notebook", PaintAs<Notebook, PaintNotebook>, kNotebookFields},
    {ControlKind::NotebookPage, "NotebookPage", PaintAs<NotebookPage, PaintNotebookPage>, kCaptionOnlyNamed},
    {ControlKind::Bevel, "Bevel", PaintAs<Bevel, PaintBevel>, kCaptionOnlyNamed},
    {ControlKind::Panel, "Panel", PaintAs<Panel, PaintPanel>, kCaptionOnlyNamed},
    {ControlKind::ProgressBar, "ProgressBar", PaintAs<ProgressBar, PaintProgressBar>, kProgressBarFields},
    {ControlKind::Animation, "Animation", PaintAs<Animation, PaintAnimation>, kCaptionOnlyNamed},
    {ControlKind::PaintBox, "PaintBox", PaintAs<PaintBox, PaintPaintBox>, kCaptionOnlyNamed},
};

}  // namespace

const ControlKindInfo& KindInfo(ControlKind kind) {
  // Built once, on the first call; C++ makes the initialisation of a local static safe between
  // threads.
  static const auto byKind = [] {
    // The braces start every slot as null, which is how a kind without a row is noticed below. A
    // row's kind has to be below kControlKindCount to fit.
    std::array<const ControlKindInfo*, kControlKindCount> table{};
    for (const ControlKindInfo& info : kKinds) table[static_cast<std::size_t>(info.kind)] = &info;
    return table;
  }();
  const auto index = static_cast<std::size_t>(kind);
  // The range is tested before the slot is read, so a value outside the enum also ends in the
  // exception.
  if (index >= byKind.size() || !byKind[index])
    throw std::logic_error("control kind " + std::to_string(index) + " has no entry");
  return *byKind[index];
}

const char* KindName(ControlKind kind) { return KindInfo(kind).name; }

}  // namespace rt
