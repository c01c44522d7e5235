/*
 * Builds a 520 by 330 wizard dialog entirely in its constructor, ready to be rendered, shown or
 * sent keys. Each control is a member that Declare ties to the form with a name, a parent and a
 * rectangle inside that parent, so containers are declared before what they hold. The two
 * owner-drawn lists share one row-drawing function, which their callbacks reach through the form.
 * Tests rely on these places, captions and names and on the order of declaration, so a change here
 * can shift pixels and the Tab order they expect.
 */
#pragma once
// A form with one of each of the list, text, container and display controls,
// set up the way an installer's wizard page would be. Shared by the software
// rendering and the Qt window tests.

#include <string>

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"
#include "tests/kit/headless.h"

namespace rt::demo {

using Services = kit::Headless<>;

inline constexpr Color kFolderYellow = Rgb(255, 220, 96);

// A folder drawn before the row's text, as a directory list shows it.
inline void DrawFolderRow(const std::string& text, Bitmap& row, bool selected, const Font& font) {
  // The body covers rows 4 to 12 and the tab rows 2 and 3, which fits the 16-pixel rows used
  // below. The folder ends at x = 16, so text from x = 20 leaves a gap. The background is not
  // filled here: the row arrives with it already drawn.
  row.FillRect({3, 4, 13, 9}, kFolderYellow);
  row.FillRect({3, 2, 6, 2}, kFolderYellow);
  DrawText(row, 20, 1, font, text, selected ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
}

// Services must stay the first base: bases are built in this order, and Form(env) needs an env
// that already exists. The row callbacks hold this, so the object has to stay where it was built.
class SetupDemo : public Services, public Form {
 public:
  SetupDemo() : Form(env) {
    DeclareForm("frmSetupDemo", "Setup controls", 520, 330);
    borderStyle = BorderStyle::Dialog;
    startPosition = StartPosition::ScreenCenter;

    Declare(side, "imgSide", nullptr, {8, 8, 100, 240});
    side.picture = Bitmap(2, 24);
    // Blue runs from 96 in the top row to 96 + 23 * 6 = 234 in the last, below the limit of 255.
    // Stretching then spreads these 24 rows over the 240 pixels of the image.
    for (int y = 0; y < 24; ++y) side.picture.FillRect({0, y, 2, 1}, Rgb(0, 0, 96 + y * 6));
    side.stretch = true;

    Declare(book, "nbkPages", nullptr, {116, 8, 396, 240});
    Declare(welcome, "pgWelcome", &book, {});
    Declare(folder, "pgFolder", &book, {});
    Declare(title, "lblTitle", &welcome, {0, 0, 396, 20}, "Select Destination Folder");
    title.font.name = "Arial";
    title.font.size = 12;
    title.font.bold = true;
    Declare(license, "memLicense", &welcome, {0, 24, 250, 96});
    std::string text;
    // Twelve clauses are more than a box 96 pixels high can show, which gives the memo something
    // to scroll.
    for (int i = 1; i <= 12; ++i)
      text += "Clause " + std::to_string(i) + ". The program is given as it is, without any promise.\n";
    license.SetText(text);
    Declare(folders, "lstFolders", &welcome, {258, 24, 138, 96});
    folders.ownerDraw = true;
    folders.itemHeight = 16;
    folders.SetSorted(true);
    for (const char* name : {"games", "Program Files", "c:\\", "Windows", "temp", "users"})
      folders.AddItem(name);
    // The text is looked up by index at drawing time, so the row is right even after sorting has
    // moved the items.
    folders.onDrawItem = [this](int index, Bitmap& row, bool selected) {
      DrawFolderRow(folders.Item(index), row, selected, folders.font);
    };
    // Found by name because the list is sorted: "Program Files" was added second but stands third,
    // at index 2, after "c:\" and "games".
    folders.SetItemIndex(folders.FindItem("Program Files"));
    Declare(drives, "cboDrives", &welcome, {258, 128, 138, 22});
    drives.ownerDraw = true;
    drives.itemHeight = 16;
    for (const char* name : {"c: [system]", "d: [data]"}) drives.AddItem(name);
    drives.onDrawItem = [this](int index, Bitmap& row, bool selected) {
      DrawFolderRow(drives.Item(index), row, selected, drives.font);
    };
    drives.SetItemIndex(0);
    Declare(components, "grpComponents", &welcome, {0, 128, 250, 62}, "Components");
    Declare(parts, "lstParts", &components, {8, 18, 234, 38});
    for (const char* name : {"Main files", "Help files", "Sample wars"}) parts.AddItem(name);
    parts.SetItemIndex(1);
    Declare(progress, "prgCopy", &welcome, {0, 198, 396, 18});
    progress.SetPosition(45);
    Declare(later, "lblLater", &folder, {0, 0, 200, 20}, "A page not shown yet");

    Declare(line, "bvlLine", nullptr, {8, 256, 504, 2});
    line.shape = BevelShape::TopLine;
    Declare(panel, "pnlCopy", nullptr, {8, 264, 230, 58}, "Copying files");
    Declare(clip, "aniCopy", &panel, {4, 8, 40, 42});
    // Four frames of 32 by 32 side by side; each is drawn with its offset of frame * 32.
    clip.strip = Bitmap(4 * 32, 32, kColorButtonFace);
    for (int frame = 0; frame < 4; ++frame) {
      clip.strip.FillRect({frame * 32 + 2, 8, 10, 14}, kFolderYellow);
      clip.strip.FillRect({frame * 32 + 20, 8, 10, 14}, kFolderYellow);
      // The sheet starts at x = 8, 12, 16 and 20 within its frame. The last ends at 26, so it
      // never spills into the next frame.
      clip.strip.FillRect({frame * 32 + 8 + frame * 4, 2, 6, 6}, Rgb(255, 255, 255));  // a sheet in flight
    }
    clip.frameCount = 4;
    clip.frameInterval = 100;
    Declare(box, "pbxDisk", nullptr, {246, 264, 100, 58});
    box.backColor = kColorWindow;
    box.onPaint = [](Bitmap& surface) {
      // A disk gauge: the used part in blue, the free part in magenta.
      for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
          // Squared distances spare a square root. The centre is 50, 29 in a box of 100 by 58, so
          // the circle of radius 24 fits, and its colour changes 8 pixels right of the centre.
          const int dx = x - surface.Width() / 2, dy = y - surface.Height() / 2;
          if (dx * dx + dy * dy <= 24 * 24)
            surface.SetPixel(x, y, dx < 8 ? Rgb(0, 0, 255) : Rgb(255, 0, 255));
        }
    };
    Declare(back, "cmdBack", nullptr, {354, 296, 76, 24}, "< &Back");
    Declare(next, "cmdNext", nullptr, {436, 296, 76, 24}, "&Next >");
    next.isDefault = true;
    // Pressing this button ends a modal showing with this result, without any click handler.
    next.modalResult = static_cast<int>(MsgResult::Ok);
    Declare(cancel, "cmdCancel", nullptr, {436, 266, 76, 24}, "Cancel");
    cancel.isCancel = true;
    cancel.modalResult = static_cast<int>(MsgResult::Cancel);
    // The welcome page has to be the current one for its controls to be in the Tab order and for
    // the label on the other page to stay hidden.
    book.SetPageIndex(0);
  }

  // The form works with these very objects, as Focused() returning their addresses shows, so they
  // are members and live as long as it does.
  ImageBox side;
  Notebook book;
  NotebookPage welcome, folder;
  Label title, later;
  Memo license;
  ListBox folders, parts;
  ComboBox drives;
  GroupBox components;
  ProgressBar progress;
  Bevel line;
  Panel panel;
  Animation clip;
  PaintBox box;
  CommandButton back, next, cancel;
};

}  // namespace rt::demo
