#pragma once
// Setup's folder list: the current folder's path from the drive root down,
// then its subfolders, each row with its folder picture at its indentation.
// Double-clicking a row opens that folder on the machine.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/lists.h"
#include "runtime/win32/machine.h"

namespace setup {

// A drive or folder picture in the two versions a row shows it in: its key
// colour replaced by the row's colour, or by the selection colour.
class TRowPicture {
 public:
  TRowPicture() = default;
  explicit TRowPicture(std::string_view name);  // a name Setup has no picture for gives none
  // The version for a row of `back` (normal) or a selected row; the normal one
  // is made again when the row's colour changes.
  const rt::Bitmap& For(bool selected, rt::Color back);
  // A missing picture takes the room of a 16-pixel one.
  int Width() const { return source_.Empty() ? 16 : source_.Width(); }

 private:
  rt::Bitmap source_, normal_, selected_;
  rt::Color normalBack_ = rt::kInvalidColor;
};

// The picture names of a machine: the "95" set above major version 3.
std::string PictureName(const rt::Machine& machine, std::string_view base);

// A row as both lists draw it: the picture vertically centred with its left
// edge at `x`, the text 4 pixels after it, vertically centred, on one line and
// with "&" shown as it is. In design pixels; `row` holds `scale` device
// pixels for each.
void DrawPictureRow(rt::Bitmap& row, int x, TRowPicture& picture, bool selected, rt::Color back,
                    const std::string& text, const rt::Font& font, rt::Color textColor, double scale = 1);

// Rows as high as the font's line, and never below the pictures' 16 pixels.
int PictureRowHeight(const rt::Font& font);

// How a folder name is shown: in lower case on a volume that does not keep
// case, or when the name has no small letters on a volume whose names do not
// compare by case; else as stored.
std::string DisplayFolderName(std::string_view name, bool preservesCase, bool caseSensitive);

// The list box's onDblClick and onDrawItem are its own.
class TNewDirectoryListBox : public rt::ListBox {
 public:
  enum TFolderPicture { fpOpen, fpCurrent, fpClosed };

  explicit TNewDirectoryListBox(rt::Machine& machine);

  // The current folder ("C:\", "C:\Program Files"); empty before the first change.
  const std::string& Directory() const { return directory_; }
  // Makes `path` (full, or relative to the machine's current folder) the
  // machine's current folder, each name spelt as stored on the disk, and
  // rebuilds the list; the label and the change
  // event follow when the folder differs. False, with nothing changed, when
  // the folder cannot be made current.
  bool SetDirectory(std::string_view path);
  // The drive letter of the current folder (upper case), 0 before the first change.
  char Drive() const { return directory_.empty() ? 0 : directory_[0]; }
  // Goes to the folder last current on that drive (its root the first time);
  // true when the list is on that drive now.
  bool SetDrive(char letter);
  // Opens the folder of row `index`: the path of the rows down to it.
  bool OpenItem(int index);

  // Reads the current folder's rows again; only when the volume can be read.
  void Rebuild();

  TFolderPicture ItemPicture(int index) const { return rows_.at(index).picture; }
  int ItemIndent(int index) const { return rows_.at(index).indent; }
  const std::string& ItemPath(int index) const { return rows_.at(index).path; }

  // What the volume of the current folder told at the last rebuild.
  bool PreservesCase() const { return preservesCase_; }
  bool CaseSensitive() const { return caseSensitive_; }

  rt::Label* DirLabel() const { return dirLabel_; }
  void SetDirLabel(rt::Label* label);
  void FontChanged() { itemHeight = PictureRowHeight(font); }

  // The design's OnChange: the current folder changed. (The list's own
  // onChange reports its selection, as every list's does.)
  std::function<void()> onDirChange;

 private:
  struct Row {
    std::string path;
    TFolderPicture picture;
    int indent;
  };
  void AddRow(std::string text, std::string path, TFolderPicture picture, int indent);
  void DrawRow(int index, rt::Bitmap& row, bool selected, double scale);

  rt::Machine& machine_;
  std::string directory_;
  std::map<char, std::string> driveFolders_;  // the last current folder of each drive
  std::vector<Row> rows_;
  bool preservesCase_ = true, caseSensitive_ = false;
  TRowPicture pictures_[3];
  rt::Label* dirLabel_ = nullptr;
};

}  // namespace setup
