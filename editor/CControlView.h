#pragma once

#include "CDialog.h"

// An empty dialog for template 148, which the program's resources do not hold: nothing makes one.
class CControlView : public CDialog
{
public:
    static constexpr UINT IDD = 148;

    explicit CControlView(CWnd* parent = nullptr);
    ~CControlView() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
