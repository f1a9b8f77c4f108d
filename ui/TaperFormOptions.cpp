#include "TaperFormOptions.h"

#include <QApplication>
#include <QDir>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <memory>

TaperFormOptions TaperFormOptions::BesideExecutable()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    TaperFormOptions options;
    options.CataloguePath = folder.filePath("Tapers.csv");
    options.SettingsPath = folder.filePath("Data.ini");
    options.HelpPath = folder.filePath("ExternalTaperInstructions.pdf");
    options.ReportError = [](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
    };
    options.AskSaveFileName = [](QWidget* owner) {
        const std::unique_ptr<QFileDialog> dialog(CreateSaveDialog(owner));
        return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    };
    options.OpenDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return options;
}

QFileDialog* CreateSaveDialog(QWidget* owner)
{
    auto* dialog = new QFileDialog(owner, "Save G Code");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({"G Code (*.nc)", "All Files (*.*)"});
    dialog->selectNameFilter("G Code (*.nc)");
    dialog->setDefaultSuffix("nc");
    return dialog;
}
