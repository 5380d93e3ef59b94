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
    return TakeAnswer(messageAnswers);
}

std::optional<QString> ScriptedPrompts::OpenFileName(const QString&, const QString&)
{
    return TakeAnswer(fileAnswers);
}

std::optional<QString> ScriptedPrompts::SaveFileName(const QString&, const QString&, const QString&)
{
    return TakeAnswer(fileAnswers);
}

std::optional<QString> ScriptedPrompts::FolderName(const QString&, const QString&)
{
    return TakeAnswer(folderAnswers);
}

std::unique_ptr<QPrinter> ScriptedPrompts::PrintDialog(bool)
{
    const std::optional<QString> file = TakeAnswer(printAnswers);
    if (!file) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*file);
    return printer;
}
