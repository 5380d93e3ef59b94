#pragma once

#include "CDialog.h"

// An empty dialog for template 149, which the program's resources do not hold: nothing makes one.
class CSettingView : public CDialog
{
public:
    static constexpr UINT IDD = 149;

    explicit CSettingView(CWnd* parent = nullptr);
    ~CSettingView() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
