// The setup sheet from the window: the program shown (hand edits included,
// as Save As writes it), checked as the view checks it, and the same
// generation's corrections; a web page as the command writes it, or a PDF
// with the view's picture of the toolpath.
#include "generator/GenerateGCode.h"
#include "sheet/SetupSheet.h"
#include "text/TextLines.h"
#include "ui/AtomicSave.h"
#include "ui/ProgramEditor.h"
#include "ui/Taper.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace tapergcode {

namespace {

constexpr int SheetMessageMs = 8000; // as long as a saved program's notice

} // namespace

void TTaperForm::ExportSheet1Click()
{
    const QString fileName = Options_.AskSetupSheetName ? Options_.AskSetupSheetName(this) : QString();
    if (fileName.isEmpty()) {
        return;
    }
    const bool pdf = fileName.endsWith(".pdf", Qt::CaseInsensitive);
    const ProgramInputs inputs = ReadInputs();
    const GenerationResult generated = tapergcode::GenerateGCode(inputs, Tapers);
    const std::string saved = ProgramFileText(SplitAreaLines(Memo1->Program()));
    const double rapidRate = RapidRate(inputs);
    const ToolpathCheck check = CheckProgramText(saved, inputs, Tapers, rapidRate, std::nullopt, AxisRates(inputs));
    SetupSheetSource source{inputs, Tapers, generated, saved, check, rapidRate, {}, {}};
    source.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    source.SvgPictures = !pdf;
    const QString html = QString::fromStdString(SetupSheetHtml(source));
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());

    std::optional<QString> failed;
    if (!pdf) {
        failed = SaveWholeFile(fileName, html.toUtf8());
    } else {
        // One A4 page through Qt's own writer, no print dialog: the sheet is
        // laid out to the page's width and drawn smaller when it would run
        // onto a second page.
        QPdfWriter writer(fileName);
        writer.setTitle("Setup sheet");
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(QFont("DejaVu Sans", 7));
        const QImage picture = Toolpath_->View()->grab().toImage();
        document.addResource(QTextDocument::ImageResource, QUrl("toolpath.png"), picture);
        document.setHtml(html);
        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        document.setTextWidth(page.width());
        double factor = std::min(1.0, page.height() / document.size().height());
        if (factor < 1) {
            // Wider at a smaller scale: the same page's width, fewer lines.
            document.setTextWidth(page.width() / factor);
            factor = std::min(page.width() / document.textWidth(), page.height() / document.size().height());
        }
        QPainter painter(&writer);
        painter.scale(factor, factor);
        document.drawContents(&painter);
        painter.end();
        if (!QFileInfo(fileName).isFile()) {
            failed = QString("The PDF could not be written.");
        }
    }
    if (failed) {
        ReportError(QString("Cannot create file \"%1\". %2").arg(fullPath, *failed));
        return;
    }
    ShowNotice(QString("Setup sheet saved as %1").arg(fullPath), SheetMessageMs);
}

} // namespace tapergcode
