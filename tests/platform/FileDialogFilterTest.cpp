/*
 * Checks the conversion of Win32 filter strings into Qt dialog filters and the default extension
 * added to a typed save name.
 */
#include "FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilter, Win32FiltersBecomeDialogFilters)
{
    struct Case
    {
        const char* win32;
        const char* dialog;
    };
    // Each description and pattern pair becomes description (patterns) with semicolons as spaces,
    // pairs are joined by ;;, and a description already ending in its pattern stays as it is.
    const Case cases[] = {
        { "bmp Files (*.bmp)|*.bmp||", "bmp Files (*.bmp)" },
        { "VRX Files (*.VRX)|*.VRX||", "VRX Files (*.VRX)" },
        { "Pictures|*.bmp;*.dib|All|*.*||", "Pictures (*.bmp *.dib);;All (*.*)" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToDialogFilter(QString::fromUtf8(c.win32)), QString::fromUtf8(c.dialog)) << c.win32;
}

TEST(FileDialogFilter, SaveNamesWithoutExtensionGetTheDefault)
{
    struct Case
    {
        const char* typed;
        const char* extension;
        const char* result;
    };
    // The extension may be given as a filter, dotted or bare; it is added only when the name has
    // none, and the dot in the folder v1.0 does not count.
    const Case cases[] = {
        { "/work/abc", "VRX Files (*VRX)", "/work/abc.VRX" },
        { "/work/abc", ".bmp", "/work/abc.bmp" },
        { "/work/abc.VRX", "VRX", "/work/abc.VRX" },
        { "/work/abc.txt", "VRX", "/work/abc.txt" },
        { "/work/v1.0/abc", "VRX", "/work/v1.0/abc.VRX" },
        { "/work/abc", "", "/work/abc" },
        { "", "VRX", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(QString::fromUtf8(c.typed), QString::fromUtf8(c.extension)),
            QString::fromUtf8(c.result))
            << c.typed;
}

} // namespace
