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
    // Large blocks (a long program's text, a check's moves and stock) go back
    // to the system when freed. Left to itself glibc raises this threshold to
    // the largest block freed so far, after which the blocks of every later
    // check stay in the heap of whichever pool thread ran it.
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
