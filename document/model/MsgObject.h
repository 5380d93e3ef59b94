#pragma once

#include "CRectTracker.h"
#include "LOGFONTW.h"

#include <QString>

#include <cstdint>
#include <vector>

// One object of a message, copied whole by value between the document and the views.
class MsgObject
{
public:
    MsgObject();

    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t cursor = 0;
    std::uint32_t charCount = 0;
    QString text;
    std::int32_t drag = 0;
    CRectTracker tracker;
    QString name;
    std::int32_t days = 0;
    std::int32_t memberFlag = 0;
    std::vector<MsgObject> members;
    LOGFONTW font;

    bool operator==(const MsgObject&) const = default;
};

// memberFlag of the members of a date/time group.
constexpr std::int32_t kGroupMember = 2;
// lfWeight that the message file counts as bold.
constexpr std::int32_t kBoldWeight = 800;
