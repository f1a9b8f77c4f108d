#include "ui/Taper.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>
#include <exception>

int main(int argc, char** argv)
{
    // A file-size limit makes a too-long save fail with EFBIG, reported like
    // any other failed save, instead of killing the window and the
    // operator's unsaved inputs with it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // The name is the folder of the per-user settings (~/.config/taper-gcode).
    QApplication::setApplicationName("taper-gcode");
    try {
        tapergcode::TTaperForm TaperForm;
        TaperForm.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, tapergcode::MessageTitle, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, tapergcode::MessageTitle, QString());
    }
    return 1;
}
