#pragma once
// Menu items: a menu bar's titles and the commands under them.

#include <functional>
#include <string>
#include <vector>

namespace rt {

class Form;

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  MenuItem* Parent() const { return parent_; }  // nullptr: a title of the menu bar
  const std::vector<MenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return caption == "-"; }

  // The user's choice: raises Click when the item and its menu are enabled.
  void Press();

  std::string caption;   // & before the access key; "-" for a separator line
  std::string shortcut;  // such as "Ctrl+N" or "F1"; empty for none
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::function<void()> onClick;

 private:
  friend class Form;
  std::string name_;
  Form* form_ = nullptr;
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
};

}  // namespace rt
