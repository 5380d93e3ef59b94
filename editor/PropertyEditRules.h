#pragma once

#include "MsgObject.h"
#include "_VRX_COUNTER_INFO.h"

#include <QString>

// What the values of the property grid must keep, and the one form in which a refused edit tells
// the operator what the value must be.

// A line runs from its first corner to its second in any direction; rectangles and ellipses are
// drawn between their corners too, as a drag leaves them; every other object needs its edges in
// order. None may be empty, and the message file must hold its edges.
bool HoldsBox(const MsgObject& object);
// What the edge of row 1 to 4 (left, top, right, bottom) must be, for an object whose box an
// edit of that row left as HoldsBox refuses it.
QString EdgeRule(const MsgObject& object, int row);

// The current value lies between the minimum and the maximum (so the minimum is not above the
// maximum), and shows in full in the counter's digits.
bool CounterInRange(const _VRX_COUNTER_INFO& counter);
// What the value of row 7 to 10 (digit count, current value, minimum, maximum) must be, for a
// counter that an edit of that row left out of range.
QString CounterRule(const _VRX_COUNTER_INFO& counter, int row);

// The name of the value that a row of edges (1 to 4) or of a counter (7 to 10) holds.
QString EdgeName(int row);
QString CounterValueName(int row);

// Tells the operator that `typed` cannot be the value named, so the object was not changed,
// and what the value must be.
void TellRefusedEdit(const QString& typed, const QString& value, const QString& object, const QString& rule);
