#pragma once

#include <utility>

// A process-wide call that tests replace (a URL opener, a drag runner); an empty replacement
// brings the default back.
template <class Hook>
class ReplaceableHook
{
public:
    explicit ReplaceableHook(Hook fallback) : m_default(fallback), m_active(std::move(fallback)) { }

    // Answers the hook it replaces.
    Hook Replace(Hook hook)
    {
        Hook previous = std::move(m_active);
        m_active = hook ? std::move(hook) : m_default;
        return previous;
    }
    const Hook& Active() const { return m_active; }

private:
    Hook m_default;
    Hook m_active;
};
