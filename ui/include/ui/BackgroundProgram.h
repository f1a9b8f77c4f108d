#pragma once

#include "catalogue/TaperCatalogue.h"
#include "generator/ProgramInputs.h"
#include "toolpath/ToolpathCheck.h"

#include <QFont>
#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class QTextDocument;

namespace tapergcode {

// Builds a long program's text document and its toolpath check off the GUI
// thread, so typing never waits for them. Requests made while one is built
// are folded into the newest, and the one being built stops early; only the
// newest request's result is handed back, so the program shown is never
// older than the inputs.
class BackgroundProgram : public QObject {
    Q_OBJECT
public:
    struct Request {
        quint64 Sequence = 0;
        std::string Text;
        ProgramInputs Inputs;
        TaperCatalogue Tapers;
        double RapidRate = 0;
        AxisRapidRates Rates;
        QFont Font;
    };

    struct Result {
        quint64 Sequence = 0;
        std::string Text;
        QTextDocument* Document = nullptr; // the receiver owns it
        std::shared_ptr<const ToolpathCheck> Check;
        double RapidRate = 0;
    };

    explicit BackgroundProgram(QObject* parent = nullptr);
    ~BackgroundProgram() override;

    void Start(Request request);
    // Requests wait until Release(): at start-up the window is painted first,
    // without a layout of a long program taking the cores from it.
    void Hold();
    void Release();
    // Whether a request is waiting or being built.
    bool Busy() const;
    // Blocks until the newest request is built and delivered (released first
    // when it is held).
    void Finish();
    // Drops whatever is waiting or being built (a program shown directly
    // is newer than all of it).
    void Forget(quint64 newestSequence);

signals:
    void Ready(const BackgroundProgram::Result& result);

private:
    void Launch(Request request);
    void Deliver();

    QFutureWatcher<Result> Watcher_;
    std::optional<Request> Waiting_;
    // Shared with the builds and checks aside, which stop when it no longer
    // matches theirs (a check still running may outlive this object).
    std::shared_ptr<std::atomic<quint64>> Newest_ = std::make_shared<std::atomic<quint64>>(0);
    bool Held_ = false;
};

} // namespace tapergcode
