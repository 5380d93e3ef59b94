/*
 * Constructs the dialog with template IDD; data exchange adds nothing to CDialog's.
 */
#include "CControlView.h"

IMPLEMENT_DYNCREATE(CControlView, CDialog)

CControlView::CControlView(CWnd* parent) : CDialog(IDD, parent) { }

CControlView::~CControlView() = default;

void CControlView::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
}
