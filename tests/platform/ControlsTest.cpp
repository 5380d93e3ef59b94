/*
 * Checks that a modal dialog built from a registered template sizes its controls from dialog units
 * and returns the ID that ended it, and that a button click reaches its parent as a command.
 * ClosingDialog records where OK lands during initialisation and posts Enter so the modal loop
 * ends without outside input.
 */
#include "CButton.h"
#include "CDialog.h"
#include "QtPrinting.h"
#include "SyntheticInput.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class ClosingDialog : public CDialog
{
public:
    using CDialog::CDialog;
    CRect okRect;
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Read after the base call has made the controls, then turned into client coordinates to
        // compare with template positions.
        GetDlgItem(IDOK)->GetWindowRect(&okRect);
        ScreenToClient(&okRect);
        // Pressed as soon as the dialog's loop runs.
        GetDlgItem(IDOK)->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        SetFocus();
        PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        return true;
    }
};

TEST(Dialog, ModalDialogPlacesControlsFromDialogUnitsAndEndsWithItsResult)
{
    DialogTemplate about;
    about.caption = " KORVANE";
    about.size = CSize(235, 55);
    about.controls.push_back({ DialogControlTemplate::Static, 0xFFFF, "KORVANE 3.1.8", 40, 10, 119, 8, 0 });
    about.controls.push_back({ DialogControlTemplate::DefaultButton, static_cast<UINT>(IDOK), "OK", 178, 7, 50, 14, 0 });
    RegisterDialogResource(100, about);

    ClosingDialog dialog(100);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Dialog units from the dialog font's own letters and height, rounded as the platform does.
    const QFontMetrics metrics(QApplication::font());
    // Twice the average letter width, halved with rounding: an advance of 364 gives 14, then 7.
    const int baseX = (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int baseY = metrics.height();
    // Rounded scaling: with baseX 7, 178 units give (1246 + 2) / 4 = 312 pixels.
    const auto across = [baseX](int units) { return (units * baseX + 2) / 4; };
    const auto down = [baseY](int units) { return (units * baseY + 4) / 8; };
    // Right and bottom are 178 + 50 and 7 + 14 in dialog units.
    EXPECT_EQ(dialog.okRect, CRect(across(178), down(7), across(228), down(21)));
    EXPECT_FALSE(IsWindow(&dialog));

    CDialog missing(4242);
    // Nothing is registered under 4242, so no dialog can be made.
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST(Dialog, ButtonClickReachesTheParentAsItsCommand)
{
    struct Parent : CWnd
    {
        std::vector<WPARAM> commands;
        bool OnCommand(WPARAM wParam, LPARAM) override
        {
            commands.push_back(wParam);
            return true;
        }
        using CCmdTarget::OnCommand;
    } parent;
    ASSERT_TRUE(parent.Create(QString(), QString(), 0, CRect(0, 0, 200, 100), nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(10, 10, 80, 40), &parent, 77));
    EXPECT_EQ(button.GetWindowText(), "Go");
    SimulateMouse(&button, WM_LBUTTONDOWN, CPoint(5, 5));
    SimulateMouse(&button, WM_LBUTTONUP, CPoint(5, 5));
    EXPECT_EQ(parent.commands, std::vector<WPARAM> { MAKEWPARAM(77, BN_CLICKED) });
}

} // namespace
