#include "ui/TaperFormOptions.h"

#include "settings/FileLocations.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <memory>

namespace tapergcode {

TaperFormOptions TaperFormOptions::BesideExecutable()
{
    const FileLocations files =
        LocateFiles(QCoreApplication::applicationDirPath().toStdString(), ThisUsersConfigFolder());
    TaperFormOptions options;
    options.CataloguePath = QString::fromStdString(files.Catalogue.string());
    options.SettingsPath = QString::fromStdString(files.Settings.string());
    options.StartingSettingsPath = QString::fromStdString(files.StartingSettings.string());
    options.HelpPath = QString::fromStdString(files.Help.string());
    options.ReportError = [](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), MessageTitle, message);
    };
    options.AskSaveFileName = [](QWidget* owner, const QString& fileType) {
        const std::unique_ptr<QFileDialog> dialog(CreateSaveDialog(owner, fileType));
        return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    };
    options.AskSetupSheetName = [](QWidget* owner) {
        return QFileDialog::getSaveFileName(owner, "Export Setup Sheet", QString(),
                                            "Web page (*.html);;PDF document (*.pdf)");
    };
    const auto askJob = [](bool save) {
        return [save](QWidget* owner, const QString& folder) {
            const std::unique_ptr<QFileDialog> dialog(CreateJobDialog(owner, folder, save));
            return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        };
    };
    options.AskOpenJob = askJob(false);
    options.AskSaveJob = askJob(true);
    options.Confirm = [](QWidget* owner, const QString& question) {
        return QMessageBox::warning(owner, MessageTitle, question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    options.OpenDocument = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return options;
}

QFileDialog* CreateSaveDialog(QWidget* owner, const QString& fileType)
{
    auto* dialog = new QFileDialog(owner, "Save G Code");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (fileType.isEmpty()) {
        dialog->setNameFilters({"G Code (*.nc)", "All Files (*.*)"});
        dialog->selectNameFilter("G Code (*.nc)");
        dialog->setDefaultSuffix("nc");
        return dialog;
    }
    // The controller's own type first: a Sinumerik main program is an .MPF.
    const QString own = QString("Main program (*.%1)").arg(fileType);
    dialog->setNameFilters({own, "G Code (*.nc)", "All Files (*.*)"});
    dialog->selectNameFilter(own);
    dialog->setDefaultSuffix(fileType);
    return dialog;
}

QFileDialog* CreateJobDialog(QWidget* owner, const QString& folder, bool save)
{
    auto* dialog = new QFileDialog(owner, save ? "Save Job" : "Open Job", folder);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters({"Taper jobs (*.taperjob)", "All Files (*)"});
    dialog->selectNameFilter("Taper jobs (*.taperjob)");
    dialog->setDefaultSuffix("taperjob");
    return dialog;
}

} // namespace tapergcode
