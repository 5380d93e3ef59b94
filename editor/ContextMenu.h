#pragma once

class CIni;
class CWnd;

// The object menu of the canvas and the object tree (delete, movable, font) at the cursor, its
// captions from section [Item12] of "Language.ini"; the chosen command goes to owner.
void ShowContextMenu(CWnd* owner, const CIni& texts);
