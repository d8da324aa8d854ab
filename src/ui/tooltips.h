#pragma once

class WidgetManager;

// One line on each option of the Output, Modify and Settings tabs: what it does and when to
// use it. Sets the tooltip of every registered control the table knows.
void applyTooltips(WidgetManager& wm);
