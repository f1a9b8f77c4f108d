// Renders the documents that ship beside the programs, at build time, so
// they always describe the tool they ship with:
//   make-docs guide GUIDE.html OUTPUT.pdf   the operator's guide the Help command opens
//   make-docs icon OUTPUT.png               the desktop icon
//   make-docs diagram OUTPUT.png            the guide's diagram alone, for a look
//   make-docs nose-diagram OUTPUT.png       the nose radius page's diagram alone
//   make-docs socket-diagram OUTPUT.png     the socket page's diagram alone
#include "AppIcon.h"
#include "NoseDiagram.h"
#include "OverRollDiagram.h"
#include "SocketDiagram.h"
#include "TaperDiagram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

int RenderGuide(const QString& guidePath, const QString& pdfPath)
{
    QFile guide(guidePath);
    if (!guide.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-docs: cannot read %s\n", qPrintable(guidePath));
        return 2;
    }
    QPdfWriter pdf(pdfPath);
    pdf.setTitle("Taper G-code generator: operator's guide");
    pdf.setCreator("make-docs");
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                  QPageLayout::Millimeter));

    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl("taper-diagram.png"), DrawTaperDiagram(1240));
    document.addResource(QTextDocument::ImageResource, QUrl("nose-diagram.png"), DrawNoseDiagram(1240));
    document.addResource(QTextDocument::ImageResource, QUrl("socket-diagram.png"), DrawSocketDiagram(1240));
    document.addResource(QTextDocument::ImageResource, QUrl("over-roll-diagram.png"), DrawOverRollDiagram(1240));
    // The window as a laptop shows it, taken by scripts/screenshot.sh beside
    // the guide's folder.
    for (const char* picture : {"window.png", "toolpath.png"}) {
        const QImage image(QFileInfo(guidePath).dir().filePath(QString("../") + picture));
        if (image.isNull()) {
            std::fprintf(stderr, "make-docs: no %s beside %s\n", picture, qPrintable(guidePath));
            return 2;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(picture), image);
    }
    document.setDefaultFont(QFont("DejaVu Sans", 10));
    document.setHtml(QString::fromUtf8(guide.readAll()));
    document.print(&pdf);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 3 && arguments[0] == "guide") {
        return RenderGuide(arguments[1], arguments[2]);
    }
    if (arguments.size() == 2 && arguments[0] == "icon") {
        return DrawAppIcon(256).save(arguments[1]) ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == "diagram") {
        return DrawTaperDiagram(1240).save(arguments[1]) ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == "nose-diagram") {
        return DrawNoseDiagram(1240).save(arguments[1]) ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == "over-roll-diagram") {
        return DrawOverRollDiagram(1240).save(arguments[1]) ? 0 : 1;
    }
    if (arguments.size() == 2 && arguments[0] == "socket-diagram") {
        return DrawSocketDiagram(1240).save(arguments[1]) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: make-docs guide GUIDE.html OUTPUT.pdf | icon OUTPUT.png | diagram OUTPUT.png\n");
    return 2;
}
