#pragma once

namespace zorvel {

// Qt Quick tells assistive technology that every item is enabled; a Mac reader must hear a dimmed control as
// dimmed. Installs, once per process, an accessibility factory whose Qt Quick items add the disabled state
// (and drop the focusable one) while the item is not enabled.
void installAccessibleItems();

}  // namespace zorvel
