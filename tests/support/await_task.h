#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>

// QCoro::waitFor never returns when the awaited task throws, so tests await
// through a coroutine that catches and rethrow once the loop is done.
namespace detail {
template <typename T, typename Out>
QCoro::Task<void> captureTask(QCoro::Task<T> task, Out &out, std::exception_ptr &error)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            // Bound to a local first: GCC 12 mishandles a co_await result passed straight on.
            T value = co_await task;
            out.emplace(std::move(value));
        }
    } catch (...) {
        error = std::current_exception();
    }
}
} // namespace detail

template <typename T> T awaitTask(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        std::optional<int> unused;
        QCoro::waitFor(detail::captureTask(std::move(task), unused, error));
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> out;
        QCoro::waitFor(detail::captureTask(std::move(task), out, error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*out);
    }
}
