/*
 * Keeps one map per resource kind, keyed by resource id, in a function-local static made on first
 * use. Registering an id again replaces its entry, and looking up an id never registered gives a
 * null pointer.
 */
#include "Resources.h"

#include <map>

namespace {

template <class T>
std::map<UINT, T>& Table()
{
    static std::map<UINT, T> table;
    return table;
}

template <class T>
const T* Find(UINT id)
{
    const auto& table = Table<T>();
    const auto found = table.find(id);
    // The pointer addresses the entry inside the map, so a later registration under the same id
    // changes what it points to.
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void RegisterMenuResource(UINT id, std::vector<MenuTemplateItem> items)
{
    Table<std::vector<MenuTemplateItem>>()[id] = std::move(items);
}

const std::vector<MenuTemplateItem>* FindMenuResource(UINT id)
{
    return Find<std::vector<MenuTemplateItem>>(id);
}

void RegisterToolBarResource(UINT id, ToolBarResource toolbar)
{
    Table<ToolBarResource>()[id] = std::move(toolbar);
}

const ToolBarResource* FindToolBarResource(UINT id)
{
    return Find<ToolBarResource>(id);
}

void RegisterAcceleratorResource(UINT id, std::vector<ACCEL> table)
{
    Table<std::vector<ACCEL>>()[id] = std::move(table);
}

const std::vector<ACCEL>* FindAcceleratorResource(UINT id)
{
    return Find<std::vector<ACCEL>>(id);
}

void RegisterStringResource(UINT id, QString text)
{
    Table<QString>()[id] = std::move(text);
}

const QString* FindStringResource(UINT id)
{
    return Find<QString>(id);
}
