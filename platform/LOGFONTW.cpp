#include "LOGFONTW.h"

#include <algorithm>

QString LOGFONTW::FaceName() const
{
    qsizetype length = 0;
    while (length < LF_FACESIZE && lfFaceName[length] != u'\0')
        ++length;
    return QString(reinterpret_cast<const QChar*>(lfFaceName), length);
}

void LOGFONTW::SetFaceName(const QString& name)
{
    std::fill(std::begin(lfFaceName), std::end(lfFaceName), u'\0');
    // The name is a C string: a NUL ends it.
    const qsizetype end = name.indexOf(u'\0');
    auto length = std::min<qsizetype>(end < 0 ? name.size() : end, LF_FACESIZE - 1);
    // A cut never leaves half of a character that takes two code units.
    if (length < name.size() && length > 0 && name.at(length - 1).isHighSurrogate()) --length;
    for (qsizetype i = 0; i < length; ++i)
        lfFaceName[i] = name.at(i).unicode();
}
