#include "FontMapping.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// Glyphs beyond this size are never asked for by a message; a hostile height must not make
// the rasteriser build giant glyphs.
constexpr int kMaxEmPixels = 4096;
// Cell height GDI gives a font that asks for no particular height.
constexpr int kDefaultCellHeight = 16;
// The average character width GDI reports for "Arial", in em units of 2048.
constexpr double kArialAverageWidth = 904.0 / 2048.0;

struct FaceRatios
{
    double ascent = 0.8;
    double descent = 0.2;
    double averageWidth = 0.5;
};

// Ascent, descent and average width of a face per em, measured once per face at a large size.
FaceRatios RatiosOf(const QString& face)
{
    static std::map<QString, FaceRatios> cache;
    const auto found = cache.find(face);
    if (found != cache.end()) return found->second;

    constexpr double kReference = 2048.0;
    QFont font(InstalledFamily(face));
    font.setPixelSize(static_cast<int>(kReference));
    const QFontMetricsF metrics(font);
    FaceRatios ratios;
    if (metrics.ascent() + metrics.descent() > 0) {
        ratios.ascent = metrics.ascent() / kReference;
        ratios.descent = metrics.descent() / kReference;
    }
    ratios.averageWidth = face.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0
        ? kArialAverageWidth
        : std::max(metrics.averageCharWidth(), 1.0) / kReference;
    cache.emplace(face, ratios);
    return ratios;
}

// A Windows face and the installed family that carries it here.
struct StandIn
{
    const char16_t* face;
    const char16_t* family;
};

// The Ming face that the setup installs in place of the Chinese Song face.
constexpr const char16_t* kSongFamily = u"AR PL UMing CN";

// The Windows faces messages name that this machine carries under another family: the classic
// Latin faces as their metric twins, the Song face as the Ming face.
constexpr StandIn kStandIns[] = {
    { u"Arial", u"Liberation Sans" },
    { u"Times New Roman", u"Liberation Serif" },
    { u"Courier New", u"Liberation Mono" },
    { u"宋体", kSongFamily },
};

// Other Windows names of the Song face.
constexpr const char16_t* kSongNames[] = { u"SimSun", u"新宋体", u"NSimSun" };

} // namespace

QString InstalledFamily(const QString& face)
{
    for (const StandIn& standIn : kStandIns)
        if (face.compare(QString::fromUtf16(standIn.face), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(standIn.family);
    for (const char16_t* name : kSongNames)
        if (face.compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0) return QString::fromUtf16(kSongFamily);
    return face;
}

std::vector<QString> StoodInFaces()
{
    std::vector<QString> faces;
    for (const StandIn& standIn : kStandIns)
        faces.push_back(QString::fromUtf16(standIn.face));
    return faces;
}

MappedFont MapLogFont(const LOGFONTW& logFont)
{
    QString face = logFont.FaceName();
    if (face.isEmpty()) face = QStringLiteral("Arial");
    const FaceRatios ratios = RatiosOf(face);
    const double cellPerEm = ratios.ascent + ratios.descent;

    MappedFont mapped;
    int em = 0;
    if (logFont.lfHeight < 0) {
        em = std::clamp(-static_cast<long long>(logFont.lfHeight), 1LL, static_cast<long long>(kMaxEmPixels));
        mapped.ascent = static_cast<int>(std::lround(em * ratios.ascent));
        mapped.descent = static_cast<int>(std::lround(em * ratios.descent));
    } else {
        const int cell = logFont.lfHeight == 0
            ? kDefaultCellHeight
            : std::min(logFont.lfHeight, static_cast<std::int32_t>(kMaxEmPixels * cellPerEm));
        em = std::max(1, static_cast<int>(std::lround(cell / cellPerEm)));
        mapped.ascent = static_cast<int>(std::lround(cell * ratios.ascent / cellPerEm));
        mapped.descent = cell - mapped.ascent;
    }

    QFont& font = mapped.font;
    font.setFamily(InstalledFamily(face));
    font.setPixelSize(em);
    if (logFont.lfWidth != 0) {
        const double average = em * ratios.averageWidth;
        const double width = std::abs(static_cast<double>(logFont.lfWidth));
        font.setStretch(std::clamp(static_cast<int>(std::lround(width * 100.0 / average)), 1, 4000));
    }
    const int weight = logFont.lfWeight <= 0 ? FW_NORMAL : std::min(logFont.lfWeight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return mapped;
}
