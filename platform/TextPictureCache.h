#pragma once

#include "FontMapping.h"

#include <QImage>
#include <QString>

#include <optional>

// Texts in large fonts drawn onto a blank picture, kept. The toolkit keeps the glyphs of small
// fonts itself but fills the outlines of large ones on every call, and the printer files and the
// canvas draw the same digit strips and texts at such sizes onto fresh pictures over and over.
//
// What is kept is the whole picture after the text was drawn, not the glyphs: smoothed pixels
// at the edges depend on how a run's glyphs share pixels and on where the picture's edges cut
// them, so only the picture drawn the same way, from the same blank start, is the same to the
// last byte.
class TextPictureCache
{
public:
    // Everything the drawing depends on.
    struct Key
    {
        QString font;
        QString text;
        unsigned textColor = 0;
        // Filled behind the text, when the context draws an opaque background.
        std::optional<unsigned> background;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        // The one colour of the blank picture.
        unsigned blank = 0;

        bool operator==(const Key&) const = default;
    };

    // True for fonts whose glyph outlines the toolkit fills on every call.
    static bool Keeps(const MappedFont& mapped);

    // The picture drawn for the key, when it is kept.
    static const QImage* Find(const Key& key);
    static void Keep(Key key, const QImage& picture);
};
