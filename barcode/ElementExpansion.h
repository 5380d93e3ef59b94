#pragma once

#include <QString>

// The bar row of a wide/narrow symbology from its element string ('0' narrow, '1' wide; bars and
// spaces alternate, starting with a bar): a quiet zone of 10 narrow elements, each element's
// width in dots ('1' for bars, '0' for spaces), and a quiet zone of 10 narrow elements again.
QString ExpandElements(const QString& elements, int narrow, int wide);
