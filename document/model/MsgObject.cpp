#include "MsgObject.h"

// The default font is what GDI hands back for "Arial" at height 150, width 50, normal weight.
MsgObject::MsgObject()
{
    font.lfHeight = 150;
    font.lfWidth = 50;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfClipPrecision = 8;
    font.lfPitchAndFamily = FF_SWISS;
    font.SetFaceName(QStringLiteral("Arial"));
}
