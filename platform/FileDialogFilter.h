#pragma once

#include <QString>

// A Win32 filter string ("bmp Files (*.bmp)|*.bmp||", name and pattern pairs, patterns separated
// by ';') as the toolkit's file dialogs want it ("bmp Files (*.bmp);;...").
QString ToDialogFilter(const QString& win32Filter);

// What the save dialog makes of a typed name: a name without an extension gets the default
// extension, of which only the first three characters count (a leading '.' is ignored).
QString WithDefaultExtension(const QString& path, const QString& defaultExtension);
