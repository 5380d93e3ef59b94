/*
 * Builds the empty dialog from template 153, deferring data exchange to the base dialog.
 */
#include "CTestDlg.h"

IMPLEMENT_DYNCREATE(CTestDlg, CDialog)

CTestDlg::CTestDlg(CWnd* parent) : CDialog(IDD, parent) { }

CTestDlg::~CTestDlg() = default;

void CTestDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
}
