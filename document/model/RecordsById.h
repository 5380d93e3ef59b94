#pragma once

#include <algorithm>
#include <vector>

// The lists of a message are searched by object id from their head: the first record with the id
// is the one that counts.

template <typename List> auto FindById(List& list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const auto& record) { return record.id == id; });
}

template <typename Record> Record CopyById(const std::vector<Record>& list, int id, Record otherwise)
{
    const auto found = FindById(list, id);
    return found == list.end() ? otherwise : *found;
}

template <typename Record> void ReplaceById(std::vector<Record>& list, const Record& record)
{
    const auto found = FindById(list, record.id);
    if (found != list.end()) *found = record;
}

template <typename Record> void RemoveById(std::vector<Record>& list, int id)
{
    const auto found = FindById(list, id);
    if (found != list.end()) list.erase(found);
}
