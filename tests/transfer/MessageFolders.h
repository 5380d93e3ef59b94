#pragma once

#include "CRect.h"
#include "FolderFiles.h"

#include <QString>
#include <QStringList>

// Message files written line by line in the "1.VRX" layout, for folders standing in for the
// work folder's message folders and a drive's slots.

QString RootLine(int line, const char* name);
// A top-level counter; its x coordinates as the file stores them (halved).
QString CounterLine(int line, const CRect& stored, int digits, int current);
QString ShapeLine(int line, int type, const CRect& rect, int mode);
QString ImageLine(int line, const CRect& rect, const char* fileName);

// Writes the lines, each ended by CR LF, as the file name in the folder, made when missing.
void WriteMessageFile(const QString& folder, const QString& fileName, const QStringList& lines);
// A file holding the text.
void WriteTextFile(const QString& path, const QByteArray& text);
// The names in a folder, sorted.
QStringList Entries(const QString& folder);
