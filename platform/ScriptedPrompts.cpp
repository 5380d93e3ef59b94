/*
 * Plays back queued answers for each prompt, records each message box and runs the whileShown hook
 * before answering; empty queues answer IDOK or cancel. Construction installs the object as the
 * active prompts, and destruction restores the prompts that were active before.
 */
#include "ScriptedPrompts.h"

#include <QPrinter>

namespace {

int TakeAnswer(std::deque<int>& queue)
{
    if (queue.empty()) return IDOK;
    const int answer = queue.front();
    queue.pop_front();
    return answer;
}

// A queued nothing is taken off the queue and answers as a cancelled dialog, just as an empty
// queue does.
std::optional<QString> TakeAnswer(std::deque<std::optional<QString>>& queue)
{
    if (queue.empty()) return std::nullopt;
    const bool given = queue.front().has_value();
    const QString answer = queue.front().value_or(QString());
    queue.pop_front();
    return given ? std::optional<QString>(answer) : std::nullopt;
}

} // namespace

// Installs itself for its lifetime, so a test cannot forget to remove it.
ScriptedPrompts::ScriptedPrompts() : m_previous(&ActivePrompts())
{
    SetActivePrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    SetActivePrompts(m_previous);
}

int ScriptedPrompts::MessageBox(const QString& text, const QString& caption, unsigned style)
{
    messages.push_back({ text, caption, style });
    if (whileShown) whileShown();
    return TakeAnswer(messageAnswers);
}

std::optional<QString> ScriptedPrompts::OpenFileName(const QString&, const QString&)
{
    return TakeAnswer(fileAnswers);
}

// Open and save dialogs draw from the same queue, in the order they are shown.
std::optional<QString> ScriptedPrompts::SaveFileName(const QString&, const QString&, const QString&)
{
    return TakeAnswer(fileAnswers);
}

std::optional<QString> ScriptedPrompts::FolderName(const QString&, const QString&)
{
    return TakeAnswer(folderAnswers);
}

bool ScriptedPrompts::PrintDialog(QPrinter& printer, bool)
{
    const std::optional<QString> file = TakeAnswer(printAnswers);
    if (!file) return false;
    // The file takes the place of the printer; the page stays as set up.
    const QPageLayout page = printer.pageLayout();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    printer.setPageLayout(page);
    return true;
}

bool ScriptedPrompts::PageSetupDialog(QPrinter& printer)
{
    // A missing answer or a queued nothing cancels; otherwise the result is whether the printer
    // accepted the layout.
    if (pageSetupAnswers.empty()) return false;
    const std::optional<QPageLayout> page = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    return page && printer.setPageLayout(*page);
}
