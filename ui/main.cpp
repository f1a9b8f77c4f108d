#include "ui/Taper.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>
#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    // A file-size limit makes a too-long save fail with EFBIG, reported like
    // any other failed save, instead of killing the window and the
    // operator's unsaved inputs with it.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // Large blocks (a long program's text, lines and moves) go back to the
    // system when freed. Left to itself glibc raises this threshold to the
    // largest block freed so far, after which every later long program stays
    // in the heap of whichever thread built it: 147 MB instead of 128 MB at
    // the largest program, for a few milliseconds of page faults per key.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
