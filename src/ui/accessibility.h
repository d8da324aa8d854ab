#pragma once

class QWidget;

// What keyboard and screen-reader users need from the window's controls.
namespace accessibility {

// Gives every focusable control under `root` an accessible name: its text, the label before
// it in its layout row, its tooltip or its registered id.
void nameControls(QWidget* root);
// Sets the Tab key's order under `root` to the order its layout shows the controls in.
void followLayout(QWidget* root);

}  // namespace accessibility
