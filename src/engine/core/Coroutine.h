#pragma once

// The browser's toolchain still has coroutines under std::experimental. Only this header knows that.

#if __has_include(<coroutine>)
#include <coroutine>
#define RAVELNOR_COROUTINE_NAMESPACE std
#else
#include <experimental/coroutine>
#define RAVELNOR_COROUTINE_NAMESPACE std::experimental
#endif

namespace Ravelnor::Engine {

template <class Promise = void>
using CoroutineHandle = RAVELNOR_COROUTINE_NAMESPACE::coroutine_handle<Promise>;
using SuspendAlways = RAVELNOR_COROUTINE_NAMESPACE::suspend_always;

} // namespace Ravelnor::Engine
