#pragma once
// The software painter of each control kind. A painter draws the control
// alone, in its own coordinates; the renderer draws the children on top.

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/lists.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/forms/picture_box.h"

namespace rt {

void PaintPictureBox(PictureBox& box, const Canvas& c);
void PaintCommandButton(CommandButton& button, const Canvas& c);
void PaintOptionButton(OptionButton& option, const Canvas& c);
void PaintCheckBox(CheckBox& box, const Canvas& c);
void PaintTextBox(TextBox& box, const Canvas& c);
void PaintUpDown(UpDown& upDown, const Canvas& c);
void PaintScrollBar(ScrollBar& bar, const Canvas& c);
void PaintLabel(Label& label, const Canvas& c);
void PaintFrame(Frame& frame, const Canvas& c);
void PaintImage(ImageBox& image, const Canvas& c);

void PaintListBox(ListBox& list, const Canvas& c);
void PaintComboBox(ComboBox& combo, const Canvas& c);
void PaintMemo(Memo& memo, const Canvas& c);
void PaintNotebook(Notebook& book, const Canvas& c);
void PaintNotebookPage(NotebookPage& page, const Canvas& c);
void PaintBevel(Bevel& bevel, const Canvas& c);
void PaintPanel(Panel& panel, const Canvas& c);
void PaintProgressBar(ProgressBar& bar, const Canvas& c);
void PaintAnimation(Animation& animation, const Canvas& c);
void PaintPaintBox(PaintBox& box, const Canvas& c);

}  // namespace rt
