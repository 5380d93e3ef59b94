/*
 * Supplies the face and the text that stand in for Marlett button letters: four letters become
 * look-alike Unicode symbols, one for one, and any other character passes through unchanged.
 */
#include "MarlettGlyphs.h"

QString MarlettStandInFace()
{
    return QStringLiteral("DejaVu Sans");
}

QString MarlettSymbols(const QString& text)
{
    QString symbols;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'r': symbols += QChar(0x2715); break; // close
        case u'0': symbols += QChar(0x2013); break; // minimise
        case u'1': symbols += QChar(0x25A1); break; // maximise
        case u'6': symbols += QChar(0x25BC); break; // arrow down
        default: symbols += c; break;
        }
    }
    return symbols;
}
