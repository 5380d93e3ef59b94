#pragma once

#include "CDialog.h"

constexpr UINT IDD_ABOUTBOX = 100;

// The About box: the program's name and version, closed with OK.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    ~CAboutDlg() override;

    void DoDataExchange(CDataExchange* exchange) override;

    // Registers dialog template 100.
    static void RegisterTemplate();
};
