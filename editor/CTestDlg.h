#pragma once

#include "CDialog.h"

// An empty dialog for template 153, which the program's resources do not hold: nothing makes one.
class CTestDlg : public CDialog
{
public:
    static constexpr UINT IDD = 153;

    explicit CTestDlg(CWnd* parent = nullptr);
    ~CTestDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
