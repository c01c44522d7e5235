/*
 * Fills a combo box with the machine's drives and keeps its selection tied to a folder list.
 * BuildList reads the drives into letters_, kinds_ and the items, all sharing one index, and ends
 * in SetDrive; a user's pick reaches SetDrive through onChange. SetDrive moves the linked list and
 * goes back if the list cannot follow.
 */
#include "setup/ui/drive_combo.h"

#include <algorithm>

#include "runtime/base/ascii.h"
#include "runtime/forms/paint_kit.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

char InCase(char ch, TNewTextCase textCase) {
  if (textCase == tcUpperCase && ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  return textCase == tcLowerCase ? rt::AsciiLower(ch) : ch;
}

std::string InCase(std::string text, TNewTextCase textCase) {
  for (char& ch : text) ch = InCase(ch, textCase);
  return text;
}

std::string VolumeLabel(rt::Machine& machine, const std::string& root) {
  // No box here: a drive without a disk just has no name.
  std::string label;
  if (!machine.GetVolumeInformation(root, &label, nullptr, nullptr)) label.clear();
  return label;
}

}  // namespace

std::string DriveItemText(rt::Machine& machine, char letter, TNewTextCase textCase) {
  const std::string shown(1, InCase(letter, textCase));
  // The machine is asked with a capital letter, whatever case is shown.
  const std::string root = std::string(1, InCase(letter, tcUpperCase)) + ":\\";
  switch (machine.GetDriveType(root)) {
    case rt::DRIVE_REMOVABLE:
      // Returns without asking for a label, so listing the drive needs no disk in it.
      return shown + ":";
    case rt::DRIVE_REMOTE: {
      std::string name;
      // The connection is looked up by "D:", without the root's backslash.
      if (machine.WNetGetConnection(root.substr(0, 2), name) != rt::ERROR_SUCCESS)
        name = VolumeLabel(machine, root);
      return shown + ": " + InCase(name, textCase);
    }
    default:
      return shown + ": " + InCase(VolumeLabel(machine, root), textCase);
  }
}

TNewDriveComboBox::TNewDriveComboBox(rt::Machine& machine) : machine_(machine) {
  ownerDraw = true;
  itemHeight = PictureRowHeight(font);
  // Must stay in the order of TDrivePicture, whose values index pictures_.
  const char* names[] = {"NFC_FLOPPY", "NFC_HARD", "NFC_NETWORK", "NFC_CDROM", "NFC_RAM"};
  for (int i = 0; i < 5; ++i) pictures_[i] = TRowPicture(PictureName(machine, names[i]));
  onDrawItemAtScale = [this](int index, rt::Bitmap& row, bool selected, double scale) {
    DrawRow(index, row, selected, scale);
  };
  onChange = [this] {
    if (ItemIndex() >= 0) SetDrive(letters_[ItemIndex()]);
  };
}

void TNewDriveComboBox::BuildList() {
  letters_.clear();
  kinds_.clear();
  // With no drive recorded, the SetDrive call at the end cannot take its early return and so
  // selects the row anew.
  drive_ = 0;
  Clear();
  const rt::DWORD mask = machine_.GetLogicalDrives();
  for (int bit = 0; bit < 26; ++bit) {
    // Missing letters leave no gap in the rows: a mask of 13 (bits 0, 2 and 3) gives A, C and D as
    // rows 0, 1 and 2, which is why letters_ is needed.
    if (!(mask & (1u << bit))) continue;
    const char letter = static_cast<char>('A' + bit);
    TDrivePicture kind = dpHard;
    switch (machine_.GetDriveType(std::string(1, letter) + ":\\")) {
      case rt::DRIVE_REMOVABLE:
        kind = dpFloppy;
        break;
      case rt::DRIVE_REMOTE:
        kind = dpNetwork;
        break;
      case rt::DRIVE_CDROM:
        kind = dpCdRom;
        break;
      case rt::DRIVE_RAMDISK:
        kind = dpRam;
        break;
      default:
        break;
    }
    letters_.push_back(letter);
    kinds_.push_back(kind);
    AddItem(DriveItemText(machine_, letter, textCase_));
  }
  // The linked list's drive, so that a new reading never moves the list.
  const std::string current = machine_.GetCurrentDirectory();
  const char drive = dirList_ && dirList_->Drive() ? dirList_->Drive() : current.empty() ? 0 : current[0];
  if (drive) SetDrive(drive);
}

void TNewDriveComboBox::SetDrive(char letter) {
  letter = InCase(letter, tcUpperCase);
  const auto found = std::find(letters_.begin(), letters_.end(), letter);
  if (found == letters_.end()) return;
  const int index = static_cast<int>(found - letters_.begin());
  if (letter == drive_ && index == ItemIndex()) return;
  const char previous = drive_;
  // Recorded before the item and the list change, because the list's change event can call
  // SetDrive again; that inner call then finds everything in place and returns.
  drive_ = letter;
  SetItemIndex(index);
  if (dirList_ && !dirList_->SetDrive(letter)) {
    // If A: has no disk while the list is on C:, this selects C: again. The list is already there
    // and agrees at once, so the recursion stops. A list without a folder yet falls back to the
    // previous drive.
    const char listDrive = dirList_->Drive() ? dirList_->Drive() : previous;
    if (listDrive && listDrive != letter) SetDrive(listDrive);
  }
}

void TNewDriveComboBox::SetTextCase(TNewTextCase textCase) {
  if (textCase == textCase_) return;
  textCase_ = textCase;
  const char drive = drive_;
  TNewDirectoryListBox* const list = dirList_;
  dirList_ = nullptr;  // the same drive again: the list stays where it is
  // Rebuilds because the case is part of each item's text. Unlinked, BuildList picks the drive of
  // the machine's current folder, so the earlier drive is selected again afterwards; if it has
  // gone, BuildList's choice stays.
  BuildList();
  SetDrive(drive);
  dirList_ = list;
}

void TNewDriveComboBox::DrawRow(int index, rt::Bitmap& row, bool selected, double scale) {
  if (index < 0 || index >= static_cast<int>(kinds_.size())) return;
  // Every row sits at 4, the indentation of the folder list's root row.
  DrawPictureRow(row, 4, pictures_[kinds_[index]], selected, backColor, Item(index), font,
                 selected ? rt::kSelectionText : foreColor, scale);
}

}  // namespace setup
