#pragma once

#include "Prompts.h"

// The prompts of the running editor: modal message boxes and the toolkit's file and folder
// dialogs, parented to the active window.
class QtPrompts final : public Prompts
{
public:
    int MessageBox(const QString& text, const QString& caption, unsigned style) override;
    std::optional<QString> OpenFileName(const QString& filter, const QString& initialFolder) override;
    std::optional<QString> SaveFileName(
        const QString& filter, const QString& defaultExtension, const QString& initialFolder) override;
    std::optional<QString> FolderName(const QString& title, const QString& initialFolder) override;
    bool PrintDialog(QPrinter& printer, bool direct) override;
    bool PageSetupDialog(QPrinter& printer) override;
};
