/*
 * Keeps a list of folder rows in step with the machine's current folder. Double-clicks, drive
 * changes and callers all end in SetDirectory, which changes the folder on the machine, records it
 * for its drive, rebuilds the rows and only then tells the label and onDirChange. Rebuild fills
 * rows_ alongside the list box's items, and DrawRow reads both by the same index. The picture and
 * row helpers here also serve the drive combo.
 */
#include "setup/ui/directory_list.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "runtime/base/ascii.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/raster/scaled.h"
#include "runtime/win32/win_path.h"
#include "setup/art/pictures.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Names that differ only in case are ordered by their exact bytes, so their order does not depend
// on the order the disk returned them in.
bool LessCaseBlind(const std::string& a, const std::string& b) {
  const std::string foldedA = rt::FoldName(a), foldedB = rt::FoldName(b);
  return foldedA != foldedB ? foldedA < foldedB : a < b;
}

// The folder with each name spelt as on the disk, whatever case it was given in.
std::string StoredSpelling(rt::Machine& machine, const std::string& folder) {
  // Starts from the root, such as C:\, and looks up one name at a time within the path built so
  // far. A name that cannot be found keeps the spelling it was given.
  std::string path = folder.substr(0, 3);
  for (const std::string& name : rt::PathNames(folder)) {
    rt::WIN32_FIND_DATA data;
    const rt::HANDLE find = machine.FindFirstFile(rt::JoinPath(path, name), data);
    path = rt::JoinPath(path, find == rt::INVALID_HANDLE_VALUE ? name : data.cFileName);
    if (find != rt::INVALID_HANDLE_VALUE) machine.FindClose(find);
  }
  return path;
}

}  // namespace

TRowPicture::TRowPicture(std::string_view name) {
  try {
    source_ = art::Picture(name);
  } catch (const std::invalid_argument&) {
    // Drawn as an empty place of the usual width.
  }
}

// The selection colour is fixed, so that version is made once; the normal one is remade when
// `back` differs from normalBack_. The reference points into this object, and a later call with
// another colour changes what it shows.
const rt::Bitmap& TRowPicture::For(bool selected, rt::Color back) {
  const auto keyed = [this](rt::Color color) {
    rt::Bitmap copy = source_;
    for (int y = 0; y < copy.Height(); ++y)
      for (rt::Color& pixel : std::span(copy.Row(y), copy.Width()))
        if (pixel == art::kKeyColor) pixel = color;
    return copy;
  };
  if (selected) {
    if (selected_.Empty() && !source_.Empty()) selected_ = keyed(rt::kSelection);
    return selected_;
  }
  if (back != normalBack_) {
    normal_ = keyed(back);
    normalBack_ = back;
  }
  return normal_;
}

std::string PictureName(const rt::Machine& machine, std::string_view base) {
  // The low byte holds the major version: 4 gives NFC_OPENFOLDER95, 3 gives NFC_OPENFOLDER.
  const bool newShell = (machine.GetVersion() & 0xFF) > 3;
  return std::string(base) + (newShell ? "95" : "");
}

void DrawPictureRow(rt::Bitmap& row, int x, TRowPicture& picture, bool selected, rt::Color back,
                    const std::string& text, const rt::Font& font, rt::Color textColor, double scale) {
  // Back to design pixels: a row of 24 device pixels at scale 1.5 is 16 high, so a 16-pixel
  // picture starts at 0. Rounding keeps a fractional scale from losing a pixel.
  const int height = static_cast<int>(std::lround(row.Height() / scale));
  const rt::Bitmap& image = picture.For(selected, back);
  if (!image.Empty())
    rt::ScaledBlt(row, scale, {0, 0, row.Width(), row.Height()}, x, (height - image.Height()) / 2,
                  image.Width(), image.Height(), image, 1, 0, 0, rt::RasterOp::SrcCopy);
  rt::DrawTextAtScale(row, scale, x + picture.Width() + 4, (height - rt::TextHeight(font)) / 2, font, text,
                      textColor);
}

int PictureRowHeight(const rt::Font& font) { return std::max(16, rt::TextHeight(font)); }

// With case kept but not compared, PROGRAM is shown as program while Program Files stays as it is.
// Only a to z count as small letters.
std::string DisplayFolderName(std::string_view name, bool preservesCase, bool caseSensitive) {
  const bool hasSmall = std::any_of(name.begin(), name.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
  if (!preservesCase || (!caseSensitive && !hasSmall)) return rt::AsciiLower(name);
  return std::string(name);
}

TNewDirectoryListBox::TNewDirectoryListBox(rt::Machine& machine) : machine_(machine) {
  ownerDraw = true;
  itemHeight = PictureRowHeight(font);
  pictures_[fpOpen] = TRowPicture(PictureName(machine, "NFC_OPENFOLDER"));
  pictures_[fpCurrent] = TRowPicture(PictureName(machine, "NFC_CURRENTFOLDER"));
  pictures_[fpClosed] = TRowPicture(PictureName(machine, "NFC_CLOSEDFOLDER"));
  onDrawItemAtScale = [this](int index, rt::Bitmap& row, bool selected, double scale) {
    DrawRow(index, row, selected, scale);
  };
  onDblClick = [this] {
    if (ItemIndex() >= 0) OpenItem(ItemIndex());
  };
}

bool TNewDirectoryListBox::SetDirectory(std::string_view path) {
  // `path` may view a string in rows_ (from OpenItem) or driveFolders_ (from SetDrive), and both
  // are rewritten below. It must not be read after this call.
  std::string full;
  if (!machine_.GetFullPathName(path, full) || !machine_.SetCurrentDirectory(full)) return false;
  const std::string previous = directory_;
  // Only reached once the machine has accepted the folder, so a refusal leaves the list's own
  // state untouched. The spelling is taken from what the machine reports, then set there again so
  // that both agree.
  directory_ = StoredSpelling(machine_, machine_.GetCurrentDirectory());
  machine_.SetCurrentDirectory(directory_);
  driveFolders_[directory_[0]] = directory_;
  // Always read again: the folder's subfolders may have changed since.
  Rebuild();
  // The same folder again, even in other case, refreshes the rows but raises no event.
  if (rt::SameName(previous, directory_)) return true;
  if (dirLabel_) dirLabel_->caption = directory_;
  if (onDirChange) onDirChange();
  return true;
}

bool TNewDirectoryListBox::SetDrive(char letter) {
  letter = static_cast<char>(rt::FoldName(std::string(1, letter))[0]);
  if (letter == Drive()) return true;
  const auto known = driveFolders_.find(letter);
  // A remembered folder may be gone by now; the drive's root is tried next.
  if (known != driveFolders_.end() && SetDirectory(known->second)) return true;
  return SetDirectory(std::string(1, letter) + ":\\");
}

bool TNewDirectoryListBox::OpenItem(int index) { return SetDirectory(ItemPath(index)); }

void TNewDirectoryListBox::SetDirLabel(rt::Label* label) {
  dirLabel_ = label;
  if (dirLabel_) dirLabel_->caption = directory_;
}

// The only place that adds rows, so that row and item keep the same index. The path has the stored
// spelling even where the text is shown in lower case.
void TNewDirectoryListBox::AddRow(std::string text, std::string path, TFolderPicture picture, int indent) {
  rows_.push_back({std::move(path), picture, indent});
  AddItem(std::move(text));
}

void TNewDirectoryListBox::Rebuild() {
  if (directory_.empty()) return;
  const std::string root = directory_.substr(0, 3);
  rt::DWORD flags = 0;
  // An unreadable volume leaves the old rows and case flags in place.
  if (!machine_.GetVolumeInformation(root, nullptr, nullptr, nullptr, &flags)) return;
  preservesCase_ = flags & rt::FS_CASE_IS_PRESERVED;
  caseSensitive_ = flags & rt::FS_CASE_SENSITIVE;

  rows_.clear();
  Clear();
  AddRow(root, root, fpOpen, 4);
  std::string path = root;
  int indent = 4;
  for (const std::string& name : rt::PathNames(directory_)) {
    path = rt::JoinPath(path, name);
    indent += 4;
    AddRow(DisplayFolderName(name, preservesCase_, caseSensitive_), path, fpOpen, indent);
  }
  // Taken before the subfolders are added, while the last row is still the current folder. At a
  // drive's root that is the root row itself.
  const int current = Count() - 1;
  rows_.back().picture = fpCurrent;

  std::vector<std::string> names;
  rt::WIN32_FIND_DATA data;
  const rt::HANDLE find = machine_.FindFirstFile(rt::JoinPath(directory_, "*.*"), data);
  if (find != rt::INVALID_HANDLE_VALUE) {
    // FindFirstFile has already filled in the first entry, so it is handled before FindNextFile is
    // asked.
    do {
      if ((data.dwFileAttributes & rt::FILE_ATTRIBUTE_DIRECTORY) && data.cFileName != "." &&
          data.cFileName != "..")
        names.push_back(data.cFileName);
    } while (machine_.FindNextFile(find, data));
    machine_.FindClose(find);
  }
  std::sort(names.begin(), names.end(), LessCaseBlind);
  const int subIndent = 4 * static_cast<int>(std::count(directory_.begin(), directory_.end(), '\\') +
                                             (directory_.back() == '\\' ? 0 : 1)) +
                        4;
  for (const std::string& name : names)
    AddRow(DisplayFolderName(name, preservesCase_, caseSensitive_), rt::JoinPath(directory_, name), fpClosed,
           subIndent);

  SetItemIndex(current);
  // Scrolls just far enough to show the current row at the bottom: row 9 with 6 visible rows gives
  // top row 4. A short path gives a negative number, held at 0.
  SetTopIndex(std::max(0, current - VisibleRows() + 1));
}

void TNewDirectoryListBox::DrawRow(int index, rt::Bitmap& row, bool selected, double scale) {
  // While Rebuild runs, the list can still hold items whose rows are already cleared.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  const Row& item = rows_[index];
  DrawPictureRow(row, item.indent, pictures_[item.picture], selected, backColor, Item(index), font,
                 selected ? rt::kSelectionText : foreColor, scale);
}

}  // namespace setup
