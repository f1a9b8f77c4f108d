#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace tapergcode {

// The title of the application's message boxes.
inline constexpr const char* MessageTitle = "Taper G Code";
inline constexpr const char* WindowTitle = "G Code Generator for Standard Tapers on a CNC Lathe";

// Where the window finds its files, and the seams through which it reaches
// the user and the desktop. The defaults are the real ones; tests replace
// them so that no modal dialog or viewer ever opens.
struct TaperFormOptions {
    QString CataloguePath; // Tapers.csv
    QString SettingsPath;  // Data.ini
    // A Data.ini to start from while SettingsPath has none yet: a portable
    // folder's own, when that folder cannot be written.
    QString StartingSettingsPath;
    QString HelpPath; // ExternalTaperInstructions.pdf

    // Shows an error the way the application shows every error: a critical
    // message box.
    std::function<void(const QString& message)> ReportError;

    // Asks where to save the program; an empty name means the user cancelled.
    // The name to save the program as; `fileType` is the controller's own
    // program file type when it has one ("MPF"), else empty.
    std::function<QString(QWidget* owner, const QString& fileType)> AskSaveFileName;
    // Where to export the setup sheet: a name ending .html or .pdf; empty
    // when the user cancelled.
    std::function<QString(QWidget* owner)> AskSetupSheetName;

    // Ask which job file to open, and where to save one; an empty name means
    // the user cancelled. Each starts in the folder given.
    std::function<QString(QWidget* owner, const QString& folder)> AskOpenJob;
    std::function<QString(QWidget* owner, const QString& folder)> AskSaveJob;
    // Asks a yes-or-no question (a warning box); true for yes.
    std::function<bool(QWidget* owner, const QString& question)> Confirm;

    // Opens a document in the viewer the desktop associates with it, and
    // says whether the desktop took it: false when no viewer is set up.
    std::function<bool(const QString& path)> OpenDocument;

    // The files where the running executable finds them (beside it, or as
    // installed, with Data.ini per user), and the real dialogs.
    static TaperFormOptions BesideExecutable();
};

// The save dialog of the program text: title "Save G Code", G-code files
// first, ".nc" added to a name typed without an extension. The dialog's own
// behaviour asks before an existing file is replaced.
QFileDialog* CreateSaveDialog(QWidget* owner, const QString& fileType = {});

// The dialogs of job files: "Taper jobs (*.taperjob)" first, ".taperjob"
// added to a name typed without an extension when saving.
QFileDialog* CreateJobDialog(QWidget* owner, const QString& folder, bool save);

} // namespace tapergcode
