#pragma once

#include "Prompts.h"

#include <QPageLayout>

#include <deque>
#include <functional>
#include <vector>

// Prompts for tests: answers come from queues filled beforehand, and every message box is recorded.
// An empty queue answers as a cancelled dialog (or IDOK for a message box).
class ScriptedPrompts final : public Prompts
{
public:
    struct Message
    {
        QString text;
        QString caption;
        unsigned style = 0;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    std::deque<int> messageAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // Each print dialog takes one: a PDF file that the print goes to, or nothing for Cancel.
    std::deque<std::optional<QString>> printAnswers;
    // Each page-setup dialog takes one: the page chosen, or nothing for Cancel.
    std::deque<std::optional<QPageLayout>> pageSetupAnswers;
    std::vector<Message> messages;
    // Runs while each message box shows, as the operator's hands would (a button released over it).
    std::function<void()> whileShown;

    int MessageBox(const QString& text, const QString& caption, unsigned style) override;
    std::optional<QString> OpenFileName(const QString& filter, const QString& initialFolder) override;
    std::optional<QString> SaveFileName(
        const QString& filter, const QString& defaultExtension, const QString& initialFolder) override;
    std::optional<QString> FolderName(const QString& title, const QString& initialFolder) override;
    bool PrintDialog(QPrinter& printer, bool direct) override;
    bool PageSetupDialog(QPrinter& printer) override;

private:
    Prompts* m_previous = nullptr;
};
