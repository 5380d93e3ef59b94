#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Reads a .bmp file as Format_RGB32 after checking it: the headers must be complete and sane,
// the file must hold every byte of the pixel data (or a complete run-length stream), and the
// dimensions must be reasonable. Rows stored bottom-up or top-down both come out top row first.
// Every pixel of an accepted file is set: pixels that a run-length stream skips are the first
// colour of the table, and an index past the end of the table is black.
std::optional<QImage> LoadBmpFile(const QString& path);

// The same on bytes already in memory.
std::optional<QImage> DecodeBmp(const QByteArray& bytes);

// The two steps of DecodeBmp, for a caller that brings its own image: the size the headers
// give, nothing when they are not sound; then the pixels into a Format_RGB32 image of that size,
// each one of them written, false when the pixel data is not sound.
std::optional<QSize> BmpImageSize(const QByteArray& bytes);
bool DecodeBmpInto(const QByteArray& bytes, QImage& image);
