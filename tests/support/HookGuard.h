#pragma once

#include "ReplaceableHook.h"

#include <type_traits>

// A process-wide hook replaced while this lives; the default comes back however the test ends.
template <class Hook>
class HookGuard
{
public:
    HookGuard(ReplaceableHook<Hook>& hook, std::type_identity_t<Hook> replacement) : m_hook(hook)
    {
        m_hook.Replace(std::move(replacement));
    }
    ~HookGuard() { m_hook.Replace(nullptr); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

private:
    ReplaceableHook<Hook>& m_hook;
};
