#pragma once

class QWidget;

// Where the window's own dialogs open: beside what they belong to, never over it.
namespace placement {

// Moves `second` next to `first`: to its right where the screen has room, else below it;
// always inside the screen. With `fitRoom` (a window that must not cover `first`), `second`
// is first made as wide as the wider side leaves (down to a usable width) and no taller than
// the screen, and goes to the left when the right has no room.
void beside(QWidget* second, const QWidget* first, bool fitRoom = false);

}  // namespace placement
