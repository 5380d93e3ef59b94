/*
 * Builds the empty dialog from template 149; data exchange only defers to the base dialog.
 */
#include "CSettingView.h"

IMPLEMENT_DYNCREATE(CSettingView, CDialog)

CSettingView::CSettingView(CWnd* parent) : CDialog(IDD, parent) { }

CSettingView::~CSettingView() = default;

void CSettingView::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
}
