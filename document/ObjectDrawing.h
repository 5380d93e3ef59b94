#pragma once

#include "CDC.h"
#include "ImgContent.h"
#include "MsgObject.h"
#include "ObjectRecords.h"

#include <QString>

// Text colour of everything text-like except top-level texts, which are black.
constexpr COLORREF kVariableTextColor = RGB(220, 20, 10);
// Width of the source area of one character of a variable object, in pixels.
constexpr int kVariableCharWidth = 62;

// The one set of rules that turns message objects into pixels and bitmap files into dots. The
// canvas, the printer writers and the previews each hold their own instance with their own
// scale (editor units per pixel); the records come from the given source.
//
// Everything is drawn off-screen at the object's own size and stretched into the object's
// rectangle with SRCAND, so drawing can only darken what the target already holds.
class ObjectDrawing
{
public:
    explicit ObjectDrawing(const ObjectRecords& records, double scale = 2.0);

    double Scale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }

    // Units to pixels, in place: each coordinate divided by the scale and truncated toward zero;
    // a scale below 0.01 leaves the rectangle as it is.
    void UnitsToScreen(CRect& rect) const;

    // Extent of a text in the object's font, in pixels.
    CSize GetTextSize(const QString& text, const MsgObject* object) const;

    // A text-like object: its text in its font, from a source area as wide as the text (type 1)
    // or 62 pixels per character (every variable type) and as high as the font's lfHeight.
    void DrawTextObject(CDC* dc, MsgObject object) const;
    // The dots of the object's image or barcode record, whatever their size.
    void DrawImageObject(CDC* dc, MsgObject object) const;
    void DrawBarcodeObject(CDC* dc, MsgObject object) const;
    // A line from the rectangle's top left to its bottom right, or a rectangle or ellipse
    // outline, in black with the pen of the object's shape record; rectangles and ellipses are
    // filled with the target's current brush.
    void DrawShapeObject(CDC* dc, MsgObject object) const;
    // The pixels that DrawShapeObject may ink: the shape's rectangle put in order and widened on
    // every side by its pen width.
    CRect ShapeReach(const MsgObject& object) const;

    // The folder of the message file, which holds the copies of its pictures; empty while the
    // message has no file.
    QString MessageFolder() const;

    // Reads the image's bitmap file into its dots: a pixel is a dot when its colour value
    // 0x00BBGGRR is at most threshold x 0xFFFFFF / 100. The file is the record's sourcePath (a
    // picked file not yet saved with the message, or the folder's copy); a record without one, as
    // a message file gives it, reads its fileName in the message folder and then keeps that path.
    // Nothing is copied or written. False when the file cannot be read as a bitmap: the record is
    // then left as it was.
    bool LoadImageDots(ImgContent* image) const;

private:
    void DrawDots(CDC* dc, const CRect& rect, int width, int height, const DotRows* rows) const;

    const ObjectRecords& m_records;
    double m_scale;
};
