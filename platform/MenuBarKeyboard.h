#pragma once

class QMenuBar;

// The menu bar from the keyboard, as the system's menu bar is used. The toolkit's bar already
// opens a menu on Alt with a title's letter, selects its first title on a lone Alt, and moves
// and runs items with the arrows, Enter, letters and Esc; these fill in the rest.

// Selects the bar's first title without dropping its menu, as F10 does.
void SelectMenuBar(QMenuBar& bar);

// F10 on the selected bar leaves it, and once the bar is left the keyboard goes back to the
// window that has the focus.
void CompleteMenuBarKeys(QMenuBar& bar);
