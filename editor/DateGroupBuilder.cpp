#include "DateGroupBuilder.h"

#include "CDravixDoc.h"
#include "MsgObjectType.h"
#include "ObjectDrawing.h"
#include "PrintLineMode.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Width of one digit of a variable member, in units, before the print-line mode.
constexpr int kDigitWidth = 62;
// memberFlag of a group itself.
constexpr int kGroupFlag = 1;

// One member to lay out: its type and text, and its width before the print-line mode; a
// literal has no width of its own and takes the extent of its text.
struct MemberSpec
{
    int type;
    QString text;
    std::optional<int> width;
};

// The members that one token or literal run of the format gives, and where it starts.
struct Piece
{
    qsizetype position;
    std::vector<MemberSpec> members;
};

struct Token
{
    const char16_t* spelling;
    std::vector<MemberSpec> members;
};

bool IsTokenLetter(QChar c)
{
    return c == u'D' || c == u'M' || c == u'Y' || c == u'H' || c == u'N';
}

void AddLiteralRuns(const QString& format, std::vector<Piece>& pieces)
{
    for (qsizetype i = 0; i < format.size();) {
        if (IsTokenLetter(format[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < format.size() && !IsTokenLetter(format[i]))
            ++i;
        const QString run = format.mid(start, i - start);
        pieces.push_back({ start, { { OBJ_TEXT, run, std::nullopt } } });
    }
}

// Each token counts at its first occurrence only; within a group of choices the first one the
// format holds wins, so "YYYY" is not also read as "YY", nor "MMM" as "MM" ("MMM" adds nothing).
void AddTokens(const QString& format, std::vector<Piece>& pieces)
{
    const MemberSpec year { OBJ_YEAR, QStringLiteral("00"), 2 * kDigitWidth };
    auto twoDigits = [](int type) { return MemberSpec { type, QStringLiteral("00"), 2 * kDigitWidth }; };
    const std::vector<std::vector<Token>> choices = {
        {
            { u"YYYY", { { OBJ_TEXT, QStringLiteral("20"), std::nullopt }, year } },
            { u"YY", { year } },
            { u"Y", { { OBJ_YEAR_DIGIT, QStringLiteral("0"), kDigitWidth } } },
        },
        { { u"MMM", {} }, { u"MM", { twoDigits(OBJ_MONTH) } } },
        { { u"DD", { twoDigits(OBJ_DAY) } } },
        { { u"HH", { twoDigits(OBJ_HOUR) } } },
        { { u"NN", { twoDigits(OBJ_MINUTE) } } },
    };
    for (const std::vector<Token>& group : choices)
        for (const Token& token : group) {
            const qsizetype at = format.indexOf(QString::fromUtf16(token.spelling));
            if (at < 0) continue;
            pieces.push_back({ at, token.members });
            break;
        }
}

} // namespace

MsgObject BuildDateGroup(CDravixDoc& doc, int x, int y, int mode, QString format)
{
    MsgObject group;
    group.id = doc.TakeNextId();
    group.type = OBJ_DATETIME_GROUP;
    group.memberFlag = kGroupFlag;
    group.name = doc.GetObjectName(OBJ_DATETIME_GROUP);
    group.cursor = mode;
    group.text = format;
    group.charCount = static_cast<std::uint32_t>(format.size());
    group.drag = 1;
    const int height = ScaledByMode(group.font.lfHeight, mode);
    group.tracker.m_rect = CRect(x, y, x, y + height);

    // Tokens start at token letters and literal runs elsewhere, so no two pieces share a position.
    std::vector<Piece> pieces;
    AddLiteralRuns(format, pieces);
    AddTokens(format, pieces);
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.position < b.position; });

    const ObjectDrawing measure(doc);
    for (const Piece& piece : pieces)
        for (const MemberSpec& spec : piece.members) {
            MsgObject member;
            member.type = spec.type;
            member.text = spec.text;
            member.charCount = static_cast<std::uint32_t>(spec.text.size());
            member.memberFlag = kGroupMember;
            const int width = spec.width ? *spec.width : measure.GetTextSize(spec.text, &group).cx;
            const int left = group.tracker.m_rect.right;
            member.tracker.m_rect = CRect(left, y, left + ScaledByMode(width, mode), y + height);
            group.tracker.m_rect.right = member.tracker.m_rect.right;
            group.members.push_back(member);
        }
    return group;
}
