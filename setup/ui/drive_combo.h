#pragma once
// Setup's drive list: a drop-down of the machine's drives, each with the
// picture of its kind and its volume or network name. Picking a drive moves
// the linked folder list to that drive's current folder.

#include <string>
#include <vector>

#include "runtime/forms/lists.h"
#include "runtime/win32/machine.h"
#include "setup/ui/directory_list.h"

namespace setup {

enum TNewTextCase { tcLowerCase, tcUpperCase };

// A drive's row text: "a:" for a removable drive, else "%s: %s" with the
// network name of a remote drive (its volume label when it has none) or the
// volume label; the name in the letter's case. An unreadable label is empty.
std::string DriveItemText(rt::Machine& machine, char letter, TNewTextCase textCase);

// The combo box's onChange and onDrawItem are its own: a change of the
// selection is a change of drive.
class TNewDriveComboBox : public rt::ComboBox {
 public:
  explicit TNewDriveComboBox(rt::Machine& machine);

  // Reads the drives of the machine's logical-drive mask, a to z, and selects
  // the linked list's drive (without a list, that of the machine's current
  // folder).
  void BuildList();

  // The selected drive (upper case), 0 while none is.
  char Drive() const { return drive_; }
  // Selects the drive and moves the linked list there. Should the list be
  // unable to go there (no disk in the drive), the selection goes back to
  // the list's drive, so the two never disagree.
  void SetDrive(char letter);

  TNewDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TNewDirectoryListBox* list) { dirList_ = list; }
  TNewTextCase TextCase() const { return textCase_; }
  void SetTextCase(TNewTextCase textCase);

  // The row height follows the font: call after changing it.
  void FontChanged() { itemHeight = PictureRowHeight(font); }

  // The drive letter of row `index` (upper case).
  char ItemDrive(int index) const { return letters_.at(index); }

 private:
  enum TDrivePicture { dpFloppy, dpHard, dpNetwork, dpCdRom, dpRam };
  void DrawRow(int index, rt::Bitmap& row, bool selected, double scale);

  rt::Machine& machine_;
  TNewDirectoryListBox* dirList_ = nullptr;
  TNewTextCase textCase_ = tcLowerCase;
  char drive_ = 0;
  std::vector<char> letters_;
  std::vector<TDrivePicture> kinds_;
  TRowPicture pictures_[5];
};

}  // namespace setup
