/*
 * Checks the property grid's values for an object's box and for a counter, and builds the warning
 * shown when an edit is refused. HoldsBox and CounterInRange decide whether an edit stands.
 * EdgeRule and CounterRule then say what the edited row's value must be. TellRefusedEdit joins
 * that rule with a name from EdgeName or CounterValueName into one message box.
 */
#include "PropertyEditRules.h"

#include "MessageLineFormat.h"
#include "MsgObjectType.h"
#include "Prompts.h"

namespace {

// The edges of rows 1 to 4, and the values of a counter's rows 7 to 10.
constexpr const char* kEdgeNames[] = { "left edge", "top edge", "right edge", "bottom edge" };
constexpr const char* kCounterValueNames[] = { "digit count", "current value", "minimum", "maximum" };

int EdgeValue(const CRect& rect, int row)
{
    // Row 1 is left, 2 top, 3 right and 4 bottom, in the order of kEdgeNames, so row 3 yields
    // rect.right.
    const int edges[] = { rect.left, rect.top, rect.right, rect.bottom };
    return edges[row - 1];
}

// The row of the edge across from a row's edge: left and right, top and bottom.
int OppositeRow(int row)
{
    // Row 1 (left) gives 3 (right), and row 4 (bottom) gives 2 (top).
    return row <= 2 ? row + 2 : row - 2;
}

} // namespace

bool HoldsBox(const MsgObject& object)
{
    const CRect& rect = object.tracker.m_rect;
    // A line needs only its two corners to differ, and a shape needs nonzero width and height in
    // either direction. Any other object needs left below right and top below bottom, so a
    // reversed text box is refused.
    const bool box = object.type == OBJ_LINE ? rect.TopLeft() != rect.BottomRight()
        : IsShape(object.type)               ? rect.left != rect.right && rect.top != rect.bottom
                                             : rect.left < rect.right && rect.top < rect.bottom;
    return box && LineHoldsRect(object);
}

QString EdgeRule(const MsgObject& object, int row)
{
    // When the line cannot hold the edges, the rule gives the stored range instead of a relation
    // between edges.
    if (!LineHoldsRect(object)) {
        const QString range = QStringLiteral("from %1 to %2").arg(Fields::Left.Lowest()).arg(Fields::Left.Highest());
        // Counters and days of the year are stored in printer columns of two units.
        if (StoredX(object.type, false) != XStorage::InColumns)
            return QStringLiteral("A message file holds edges %1.").arg(range);
        // Column-stored objects are allowed twice the field range, widened by one at each end:
        // from 2 × Left.Lowest() − 1 to 2 × Right.Highest() + 1.
        return QStringLiteral("A message file holds the top and bottom edges %1, and the left and right edges of "
                              "this object from %2 to %3.")
            .arg(range)
            .arg(Fields::Left.Lowest() * 2 - 1)
            .arg(Fields::Right.Highest() * 2 + 1);
    }
    if (object.type == OBJ_LINE) return QStringLiteral("The two ends of a line must not be the same point.");
    // For row 1 the sentence names the right edge and its value, and says the left must be less
    // than it.
    const int opposite = OppositeRow(row);
    const QString across
        = QStringLiteral("the %1, %2").arg(EdgeName(opposite)).arg(EdgeValue(object.tracker.m_rect, opposite));
    if (IsShape(object.type)) return QStringLiteral("It must differ from %1.").arg(across);
    return QStringLiteral("It must be %1 than %2.")
        .arg(row <= 2 ? QStringLiteral("less") : QStringLiteral("greater"), across);
}

bool CounterInRange(const _VRX_COUNTER_INFO& counter)
{
    // The digit check counts the written characters, so a negative value also needs room for its
    // sign: −5 needs 2 digits.
    return counter.min <= counter.cur && counter.cur <= counter.max
        && QString::number(counter.cur).size() <= counter.digits;
}

QString CounterRule(const _VRX_COUNTER_INFO& counter, int row)
{
    const QString current = QString::number(counter.cur);
    switch (row) {
    case 7:
        // With a current value of 123, the digit count must be at least 3.
        return QStringLiteral("It must be at least %1, to show the current value, %2.")
            .arg(current.size())
            .arg(current);
    case 8:
        return QStringLiteral("It must lie from the minimum, %1, to the maximum, %2, with at most %3 digits.")
            .arg(counter.min)
            .arg(counter.max)
            .arg(counter.digits);
    case 9:
        return QStringLiteral("It must not be above the current value, %1.").arg(current);
    default:
        return QStringLiteral("It must not be below the current value, %1.").arg(current);
    }
}

QString EdgeName(int row)
{
    return row >= 1 && row <= 4 ? QString::fromLatin1(kEdgeNames[row - 1]) : QString();
}

QString CounterValueName(int row)
{
    return row >= 7 && row <= 10 ? QString::fromLatin1(kCounterValueNames[row - 7]) : QString();
}

void TellRefusedEdit(const QString& typed, const QString& value, const QString& object, const QString& rule)
{
    // The four arguments fill the sentence in order: the typed text, the value's name, the
    // object's name, then the rule.
    AfxMessageBox(
        QStringLiteral("\"%1\" cannot be the %2, so the %3 was not changed. %4").arg(typed, value, object, rule),
        MB_OK | MB_ICONWARNING);
}
