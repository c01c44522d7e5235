/*
 * Turns a control kind into its name and its painter. Callers go through KindInfo, which looks the
 * kind up in a table built from kKinds on first use and shared by later calls. The painters take
 * concrete control types, so each is wrapped to fit one common function pointer signature.
 */
#include "runtime/forms/kinds.h"

#include <array>
#include <stdexcept>
#include <string>

#include "runtime/forms/painters.h"

namespace rt {
namespace {

// Adapts a typed painter to the paint signature of ControlKindInfo. The cast is unchecked, so the
// control handed in must really be a T.
template <class T, void (*Paint)(T&, const Canvas&)>
void PaintAs(Control& control, const Canvas& canvas) {
  Paint(static_cast<T&>(control), canvas);
}

constexpr ControlKindInfo kKinds[] = {
    {ControlKind::PictureBox, "PictureBox", PaintAs<PictureBox, PaintPictureBox>},
    {ControlKind::CommandButton, "CommandButton", PaintAs<CommandButton, PaintCommandButton>},
    {ControlKind::OptionButton, "OptionButton", PaintAs<OptionButton, PaintOptionButton>},
    {ControlKind::CheckBox, "CheckBox", PaintAs<CheckBox, PaintCheckBox>},
    {ControlKind::TextBox, "TextBox", PaintAs<TextBox, PaintTextBox>},
    {ControlKind::UpDown, "UpDown", PaintAs<UpDown, PaintUpDown>},
    {ControlKind::ScrollBar, "ScrollBar", PaintAs<ScrollBar, PaintScrollBar>},
    {ControlKind::Label, "Label", PaintAs<Label, PaintLabel>},
    {ControlKind::Frame, "Frame", PaintAs<Frame, PaintFrame>},
    {ControlKind::Image, "Image", PaintAs<ImageBox, PaintImage>},
    {ControlKind::ListBox, "ListBox", PaintAs<ListBox, PaintListBox>},
    {ControlKind::ComboBox, "ComboBox", PaintAs<ComboBox, PaintComboBox>},
    {ControlKind::Memo, "Memo", PaintAs<Memo, PaintMemo>},
    {ControlKind::Notebook, "Notebook", PaintAs<Notebook, PaintNotebook>},
    {ControlKind::NotebookPage, "NotebookPage", PaintAs<NotebookPage, PaintNotebookPage>},
    {ControlKind::Bevel, "Bevel", PaintAs<Bevel, PaintBevel>},
    {ControlKind::Panel, "Panel", PaintAs<Panel, PaintPanel>},
    {ControlKind::ProgressBar, "ProgressBar", PaintAs<ProgressBar, PaintProgressBar>},
    {ControlKind::Animation, "Animation", PaintAs<Animation, PaintAnimation>},
    {ControlKind::PaintBox, "PaintBox", PaintAs<PaintBox, PaintPaintBox>},
};

}  // namespace

const ControlKindInfo& KindInfo(ControlKind kind) {
  // Built once, on the first call. The slot comes from the kind field, so the order of kKinds is
  // free, and a kind without an entry stays null.
  static const auto byKind = [] {
    std::array<const ControlKindInfo*, kControlKindCount> table{};
    for (const ControlKindInfo& info : kKinds) table[static_cast<std::size_t>(info.kind)] = &info;
    return table;
  }();
  const auto index = static_cast<std::size_t>(kind);
  // The size test comes first, as a kind out of range would read past the table.
  if (index >= byKind.size() || !byKind[index])
    throw std::logic_error("control kind " + std::to_string(index) + " has no entry");
  return *byKind[index];
}

const char* KindName(ControlKind kind) { return KindInfo(kind).name; }

}  // namespace rt
