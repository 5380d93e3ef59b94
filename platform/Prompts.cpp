/*
 * Keeps one process-wide pointer to the installed prompts and falls back to a built-in silent
 * implementation while none is installed. AfxMessageBox goes through whichever prompts are active.
 */
#include "Prompts.h"

#include "CWinApp.h"

namespace {

// Answers each message box with IDOK and cancels each picker, print dialog and page-setup dialog,
// so nothing waits on a person.
class SilentPrompts final : public Prompts
{
public:
    int MessageBox(const QString&, const QString&, unsigned) override { return IDOK; }
    std::optional<QString> OpenFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> FolderName(const QString&, const QString&) override { return std::nullopt; }
    bool PrintDialog(QPrinter&, bool) override { return false; }
    bool PageSetupDialog(QPrinter&) override { return false; }
};

Prompts* g_activePrompts = nullptr;

} // namespace

Prompts& ActivePrompts()
{
    static SilentPrompts silent;
    return g_activePrompts ? *g_activePrompts : silent;
}

void SetActivePrompts(Prompts* prompts)
{
    g_activePrompts = prompts;
}

int AfxMessageBox(const QString& text, unsigned style)
{
    return ActivePrompts().MessageBox(text, AfxGetAppName(), style);
}
