#include "ui/BackgroundProgram.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>
#include <string_view>

namespace tapergcode {

namespace {

// The text put into a new document a piece at a time, each piece ending at a
// line break: the same document setPlainText makes, without a second whole
// copy of the program in UTF-16 beside it. Between pieces it stops when a
// newer request has come: a stale program's layout would only hold back the
// newest one. Returns whether the whole text went in.
bool InsertInPieces(QTextDocument& document, std::string_view text, const std::function<bool()>& superseded)
{
    constexpr std::size_t PieceBytes = 64 * 1024;
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    while (!text.empty()) {
        if (superseded()) {
            cursor.endEditBlock();
            return false;
        }
        std::size_t end = std::min(text.size(), PieceBytes);
        if (end < text.size()) {
            const std::size_t lineEnd = text.find('\n', end);
            end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        }
        cursor.insertText(QString::fromUtf8(text.data(), static_cast<qsizetype>(end)));
        text.remove_prefix(end);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return true;
}

BackgroundProgram::Result Build(BackgroundProgram::Request request, QThread* guiThread,
                                std::shared_ptr<const std::atomic<quint64>> newest)
{
    BackgroundProgram::Result result;
    result.Sequence = request.Sequence;
    result.RapidRate = request.RapidRate;
    const auto superseded = [newest, sequence = request.Sequence] {
        return newest->load(std::memory_order_relaxed) != sequence;
    };
    // The check runs beside the layout, on the other core. It owns what it
    // reads, so a superseded layout returns at once instead of waiting for
    // it; a check that has not begun by then is skipped.
    auto shared = std::make_shared<BackgroundProgram::Request>(std::move(request));
    QFuture<std::shared_ptr<const ToolpathCheck>> check =
        QtConcurrent::run([shared, superseded]() -> std::shared_ptr<const ToolpathCheck> {
            if (superseded()) {
                return nullptr;
            }
            return std::make_shared<const ToolpathCheck>(CheckProgramText(
                shared->Text, shared->Inputs, shared->Tapers, shared->RapidRate, std::nullopt, shared->Rates));
        });
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setDefaultFont(shared->Font);
    if (!InsertInPieces(*document, shared->Text, superseded)) {
        return result; // without a document: the delivery drops it
    }
    result.Check = check.result();
    if (!result.Check) {
        return result;
    }
    document->moveToThread(guiThread);
    result.Document = document.release();
    result.Text = std::move(shared->Text); // the check is done with it
    return result;
}

} // namespace

BackgroundProgram::BackgroundProgram(QObject* parent) : QObject(parent)
{
    connect(&Watcher_, &QFutureWatcher<Result>::finished, this, &BackgroundProgram::Deliver);
}

BackgroundProgram::~BackgroundProgram()
{
    Waiting_.reset();
    Watcher_.waitForFinished();
    if (Watcher_.future().isValid() && Watcher_.future().resultCount() > 0) {
        delete Watcher_.result().Document;
    }
}

void BackgroundProgram::Start(Request request)
{
    *Newest_ = request.Sequence;
    if (Held_ || Watcher_.isRunning()) {
        Waiting_ = std::move(request);
        return;
    }
    Launch(std::move(request));
}

void BackgroundProgram::Hold()
{
    Held_ = true;
}

void BackgroundProgram::Release()
{
    Held_ = false;
    if (Waiting_ && !Watcher_.isRunning()) {
        Request next = std::move(*Waiting_);
        Waiting_.reset();
        Launch(std::move(next));
    }
}

void BackgroundProgram::Launch(Request request)
{
    QThread* guiThread = thread();
    Watcher_.setFuture(QtConcurrent::run(Build, std::move(request), guiThread, Newest_));
}

bool BackgroundProgram::Busy() const
{
    return Watcher_.isRunning() || Waiting_.has_value();
}

void BackgroundProgram::Deliver()
{
    // Finish() may have taken the result before the watcher's signal came.
    if (!Watcher_.future().isValid() || Watcher_.future().resultCount() == 0) {
        return;
    }
    Result result = Watcher_.future().takeResult(); // moved out: the text is not copied
    Watcher_.setFuture(QFuture<Result>());          // the result is taken: nothing left to free
    if (Waiting_ && !Held_) {
        Request next = std::move(*Waiting_);
        Waiting_.reset();
        Launch(std::move(next));
    }
    if (result.Sequence != *Newest_ || !result.Document) {
        delete result.Document;
        return;
    }
    emit Ready(result);
}

void BackgroundProgram::Finish()
{
    Release();
    while (Busy()) {
        Watcher_.waitForFinished();
        Deliver();
    }
}

void BackgroundProgram::Forget(quint64 newestSequence)
{
    *Newest_ = newestSequence;
    Waiting_.reset();
}

} // namespace tapergcode
