#include "ScriptedPrompts.h"

namespace {

template <typename T> T TakeFront(std::deque<T>& queue, T otherwise)
{
    if (queue.empty()) return otherwise;
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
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
    return TakeFront(messageAnswers, IDOK);
}

std::optional<QString> ScriptedPrompts::OpenFileName(const QString&, const QString&)
{
    return TakeFront(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPrompts::SaveFileName(const QString&, const QString&, const QString&)
{
    return TakeFront(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedPrompts::FolderName(const QString&, const QString&)
{
    return TakeFront(folderAnswers, std::optional<QString>());
}
