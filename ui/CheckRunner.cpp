#include "ui/CheckRunner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tapergcode {

namespace {

CheckRunner::Result Run(quint64 number, const CheckRunner::Request& request, std::stop_token stop)
{
    return {number,
            std::make_shared<const ToolpathCheck>(CheckProgramText(*request.Text, request.Inputs, request.Tapers,
                                                                   request.RapidRate, std::nullopt, request.Rates,
                                                                   std::move(stop))),
            request.RapidRate};
}

} // namespace

CheckRunner::CheckRunner(QObject* parent) : QObject(parent)
{
    connect(&Watcher_, &QFutureWatcher<Result>::finished, this, &CheckRunner::TakeResult);
}

CheckRunner::~CheckRunner()
{
    Waiting_.reset();
    Stop_.request_stop();
    Watcher_.waitForFinished();
}

quint64 CheckRunner::Check(Request request)
{
    const quint64 number = ++Requested_;
    if (request.Text->size() <= MostBytesCheckedAtOnce) {
        // Whatever runs or waits is older than this.
        Waiting_.reset();
        Stop_.request_stop();
        Delivered_ = number;
        emit Ready(Run(number, request, {}));
        return number;
    }
    if (Running_) {
        Waiting_.emplace(number, std::move(request));
        Stop_.request_stop();
        return number;
    }
    Launch(number, std::move(request));
    return number;
}

void CheckRunner::Launch(quint64 number, Request request)
{
    Stop_ = std::stop_source();
    Running_ = true;
    Watcher_.setFuture(QtConcurrent::run(Run, number, std::move(request), Stop_.get_token()));
}

void CheckRunner::TakeResult()
{
    // Wait() may have taken it before the watcher's signal came.
    if (!Running_) {
        return;
    }
    Running_ = false;
    const Result result = Watcher_.result();
    Watcher_.setFuture(QFuture<Result>()); // the future lets go of its copy
    if (Waiting_) {
        auto [number, request] = std::move(*Waiting_);
        Waiting_.reset();
        Launch(number, std::move(request));
    }
    if (result.Number == Requested_ && !result.Check->Abandoned) {
        Delivered_ = result.Number;
        emit Ready(result);
    }
}

void CheckRunner::Forget()
{
    ++Requested_;
    Waiting_.reset();
    Stop_.request_stop();
}

void CheckRunner::Wait()
{
    while (Running_) {
        Watcher_.waitForFinished();
        TakeResult();
    }
}

} // namespace tapergcode
