#include "TaperFormOptions.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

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
    return options;
}
