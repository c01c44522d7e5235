#pragma once
// The dialogs of a war played over the network: Host a War (which armies join
// from other screens, the port, and then where to join and each seat's code),
// Join a War (the host's address and the code), and the Chat window. They are
// laid out here; NetworkPlay (network_window.h) gives them their work.

#include "game/war/war.h"
#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"

namespace kavlor {

class frmHostWar : public rt::Form {
 public:
  explicit frmHostWar(rt::Environment& env);

  rt::Label lblIntro;
  // A row an army (named by the window): played from another screen, its code, how its seat stands,
  // and the button that gives a waiting seat to the computer.
  OneBased<rt::CheckBox, kArmies> chkRemote;
  OneBased<rt::TextBox, kArmies> txtCode;
  OneBased<rt::Label, kArmies> lblSeat;
  OneBased<rt::CommandButton, kArmies> cmdComputer;
  rt::Label lblPort;
  rt::TextBox txtPort;
  rt::Label lblAddress;
  rt::TextBox txtAddress;
  rt::Label lblWatch;
  rt::TextBox txtWatch;  // the code for watchers, who join without a seat
  rt::CommandButton cmdHost, cmdStop, cmdClose;
};

class frmJoinWar : public rt::Form {
 public:
  explicit frmJoinWar(rt::Environment& env);

  rt::Label lblAddress;
  rt::TextBox txtAddress;
  rt::Label lblCode;
  rt::TextBox txtCode;
  rt::CommandButton cmdJoin, cmdCancel;
};

class frmChat : public rt::Form {
 public:
  explicit frmChat(rt::Environment& env);
  // A line said by `who`, shown last.
  void Add(const std::string& who, const std::string& text);

  rt::ListBox lstLines;
  rt::TextBox txtLine;
  rt::CommandButton cmdSend;
};

}  // namespace kavlor
