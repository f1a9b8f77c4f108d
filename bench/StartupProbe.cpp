// One start of a window, ended at its first paint (nothing is saved): `startup_probe empty`
// shows an empty QMainWindow, `startup_probe editor FILE` a main window
// holding only an editor widget with FILE's text, `startup_probe form FOLDER`
// the tool's window with its files in FOLDER. scripts/bench-startup.sh times
// whole processes of each, so loading the libraries counts the same for each.
#include "ui/Taper.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace tapergcode;

namespace {

// Quits the application once the window has painted.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !Seen_) {
            Seen_ = true;
            // Ends the process at once: the time after the first paint,
            // tearing down, is no part of a start.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Seen_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (argc > 2 && std::strcmp(argv[1], "form") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        TaperFormOptions options;
        options.CataloguePath = folder + "/Tapers.csv";
        options.SettingsPath = folder + "/Data.ini";
        options.ReportError = [](const QString&) {};
        window = std::make_unique<TTaperForm>(options);
    } else if (argc > 2 && std::strcmp(argv[1], "editor") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            return 1;
        }
        window = std::make_unique<QMainWindow>();
        auto* editor = new QsciScintilla(window.get());
        editor->setUtf8(true);
        editor->setWrapMode(QsciScintilla::WrapNone);
        editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        editor->setText(QString::fromUtf8(file.readAll()));
        window->setCentralWidget(editor);
        window->resize(1081, 790);
    } else {
        window = std::make_unique<QMainWindow>();
        window->resize(1081, 790);
    }
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
