#include "CTitleTip.h"

#include "Cursors.h"

void CTitleTip::Hide()
{
    if (!::IsWindow(GetSafeHwnd())) return;
    if (GetCapture() == this) ReleaseCapture();
    ShowWindow(SW_HIDE);
}
