/*
 * Raises a menu item's Click unless the item, an ancestor or the form forbids it.
 */
#include "runtime/forms/menu.h"

#include "runtime/forms/form.h"

namespace rt {

void MenuItem::Press() {
  for (const MenuItem* item = this; item; item = item->parent_)
    if (!item->enabled || !item->visible) return;
  if (form_ && !form_->enabled) return;
  if (onClick) onClick();
}

}  // namespace rt
