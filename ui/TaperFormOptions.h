#pragma once

#include <QString>

#include <functional>

// Where the window finds its files, and the seams through which it reaches
// the user and the desktop. The defaults are the real ones; tests replace
// them so that no modal dialog or viewer ever opens.
struct TaperFormOptions {
    QString CataloguePath; // Tapers.csv
    QString SettingsPath;  // Data.ini
    QString HelpPath;      // ExternalTaperInstructions.pdf

    // Shows an error the way the application shows every error: a critical
    // message box.
    std::function<void(const QString& message)> ReportError;

    // The three files beside the running executable, and the real dialogs.
    static TaperFormOptions BesideExecutable();
};
