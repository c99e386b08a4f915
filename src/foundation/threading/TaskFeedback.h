#pragma once

#include "foundation/threading/Executor.h"

#include <exception>

namespace Korvalen::Enterprise {

/// The callbacks through which a background task reports to whoever started it. They run on the thread that calls them.
template <class T>
struct TaskFeedback {
    using Callback = std::function<void()>;
    using FinishCallback = std::function<void(T)>;
    using ErrorCallback = std::function<void(std::exception_ptr)>;

    TaskFeedback(Callback onStart, Callback onCancel, FinishCallback onFinish, ErrorCallback onError)
        : OnStart(onStart ? std::move(onStart) : [] {}), OnCancel(std::move(onCancel)), OnFinish(std::move(onFinish)),
          OnError(std::move(onError)) {}

    TaskFeedback(Callback onCancel, FinishCallback onFinish, ErrorCallback onError)
        : TaskFeedback(nullptr, std::move(onCancel), std::move(onFinish), std::move(onError)) {}

    Callback OnStart;
    Callback OnCancel;
    FinishCallback OnFinish;
    ErrorCallback OnError;
};

/// A feedback that any thread may call: each callback is posted, in order, to the thread that made the wrapper.
/// It may be copied into a plain `TaskFeedback`.
template <class T>
struct ExecutorTaskFeedbackWrapper : TaskFeedback<T> {
    explicit ExecutorTaskFeedbackWrapper(const TaskFeedback<T>& feedback,
                                         std::shared_ptr<Executor> executor = std::make_shared<Executor>())
        : TaskFeedback<T>(Posting(feedback.OnStart, executor), Posting(feedback.OnCancel, executor),
                          Posting(feedback.OnFinish, executor), Posting(feedback.OnError, executor)) {}

private:
    template <class... Args>
    static std::function<void(Args...)> Posting(std::function<void(Args...)> callback,
                                                std::shared_ptr<Executor> executor) {
        return [callback, executor](Args... arguments) {
            if (callback) executor->Post([callback, arguments...] { callback(arguments...); });
        };
    }
};

} // namespace Korvalen::Enterprise
