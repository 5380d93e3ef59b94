/*
 * Keeps the program's icons in one registry keyed by id for the life of the program:
 * RegisterIconResource fills it, LoadIconResource hands out a pointer into it as the HICON, and
 * DrawIcon paints through that pointer.
 */
#include "Icons.h"

#include "CBitmap.h"

#include <map>
#include <memory>

namespace {

std::map<UINT, std::unique_ptr<IconResource>>& Registry()
{
    static std::map<UINT, std::unique_ptr<IconResource>> icons;
    return icons;
}

} // namespace

bool RegisterIconResource(UINT id, const CBitmap& picture, COLORREF mask)
{
    const CSize size = picture.GetSize();
    auto icon = std::make_unique<IconResource>();
    if (!icon->picture.Create(size.cx, size.cy, ILC_MASK, 1, 0) || icon->picture.Add(&picture, mask) < 0) return false;
    // Registering an id again replaces its earlier icon.
    Registry()[id] = std::move(icon);
    return true;
}

HICON LoadIconResource(UINT id)
{
    const auto found = Registry().find(id);
    return found == Registry().end() ? nullptr : found->second.get();
}

bool DrawIcon(CDC* dc, int x, int y, HICON icon)
{
    return icon && icon->picture.Draw(dc, 0, CPoint(x, y), ILD_NORMAL);
}
