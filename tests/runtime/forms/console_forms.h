#pragma once
// Two forms for the console: a main window and a dialog it opens modally,
// sharing the name cmdOK, with one control of each kind the console drives.

#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"

namespace rt::demo {

// A dialog with one control of each kind the generic commands drive.
class Dialog : public Form {
 public:
  explicit Dialog(Environment& env) : Form(env) {
    DeclareForm("frmDialog", "Choose", 300, 200);
    Declare(items, "lstItems", nullptr, {8, 8, 120, 80});
    for (const char* item : {"alpha", "beta", "10", "gamma"}) items.AddItem(item);
    items.onDblClick = [this] { opened.push_back(items.Text()); };
    Declare(drive, "cboDrive", nullptr, {140, 8, 120, 22});
    for (const char* item : {"c:", "d:"}) drive.AddItem(item);
    Declare(path, "txtPath", nullptr, {140, 40, 120, 22});
    Declare(shown, "txtShown", nullptr, {140, 70, 120, 22});
    shown.locked = true;
    Declare(count, "udCount", nullptr, {260, 40, 16, 22});
    Declare(ok, "cmdOK", nullptr, {140, 160, 70, 24}, "OK");
    ok.modalResult = static_cast<int>(MsgResult::Ok);
    Declare(hidden, "cmdHidden", nullptr, {8, 160, 70, 24}, "Hidden");
    hidden.visible = false;
  }
  ListBox items;
  ComboBox drive;
  TextBox path, shown;
  UpDown count;
  CommandButton ok, hidden;
  std::vector<std::string> opened;
};

// The main window shares the name cmdOK with the dialog and opens it modally.
class MainForm : public Form {
 public:
  MainForm(Environment& env, Dialog& dialog) : Form(env) {
    DeclareForm("frmMain", "Main", 400, 300);
    Declare(ok, "cmdOK", nullptr, {8, 8, 70, 24}, "OK");
    ok.onClick = [this] { ++okPressed; };
    Declare(open, "cmdOpen", nullptr, {8, 40, 70, 24}, "Open...");
    open.onClick = [this, &dialog] { results.push_back(dialog.ShowModal()); };
    Declare(name, "txtName", nullptr, {8, 72, 200, 22});
    Declare(off, "cmdOff", nullptr, {8, 100, 70, 24}, "Off");
    off.enabled = false;
    DeclareMenu(file, "mnuFile", nullptr, "&File");
    DeclareMenu(exit, "mnuExit", &file, "E&xit");
    exit.onClick = [this] { Close(); };
  }
  CommandButton ok, open, off;
  TextBox name;
  MenuItem file, exit;
  int okPressed = 0;
  std::vector<int> results;
};

}  // namespace rt::demo
