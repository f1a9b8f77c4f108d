// The menu bar and its commands. They work on the program text as it stands,
// hand edits included, and never regenerate it.
#include "text/TextLines.h"
#include "ui/AtomicSave.h"
#include "ui/DeferredIcon.h"
#include "ui/ProgramEditor.h"
#include "ui/Taper.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>

namespace tapergcode {

namespace {

// How long the status bar says a program was saved.
constexpr int SavedMessageMs = 8000;

// The menu's five icons, by index: save, exit, copy, paste, help. The
// desktop theme's own pictures where it has them, the style's otherwise.
QIcon MenuIcon(int index)
{
    const struct {
        const char* ThemeName;
        QStyle::StandardPixmap Fallback;
    } icons[] = {
        {"document-save-as", QStyle::SP_DialogSaveButton},
        {"application-exit", QStyle::SP_DialogCloseButton},
        {"edit-copy", QStyle::SP_FileIcon},
        {"edit-paste", QStyle::SP_FileDialogContentsView},
        {"help-contents", QStyle::SP_DialogHelpButton},
    };
    const auto& icon = icons[index];
    return DeferredThemeIcon(icon.ThemeName, icon.Fallback);
}

QAction* Item(QMenu* menu, const char* objectName, const QString& caption, QKeySequence::StandardKey key,
              int iconIndex = -1)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(key);
    if (iconIndex >= 0) {
        action->setIcon(MenuIcon(iconIndex));
    }
    return action;
}

} // namespace

void TTaperForm::BuildMenu()
{
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    // The captions with their mnemonics (Alt+F opens File) and the
    // desktop's standard shortcuts for each command.
    QMenu* File = MainMenu1->addMenu("&File");
    File->setObjectName("File");
    OpenJob1 = Item(File, "OpenJob1", "&Open Job...", QKeySequence::Open);
    SaveJob1 = Item(File, "SaveJob1", "Save &Job...", QKeySequence::Save);
    RecentJobs1 = File->addMenu("&Recent Jobs");
    RecentJobs1->setObjectName("RecentJobs1");
    File->addSeparator()->setObjectName("N4");
    SaveAs1 = Item(File, "SaveAs1", "Save &As", QKeySequence::SaveAs, 0);
    // Ctrl+Shift+S on every desktop: some platforms' themes bind none.
    if (!SaveAs1->shortcuts().contains(QKeySequence("Ctrl+Shift+S"))) {
        SaveAs1->setShortcuts(SaveAs1->shortcuts() << QKeySequence("Ctrl+Shift+S"));
    }
    // Two saves, two files: say which writes which.
    const std::pair<QAction*, const char*> tips[] = {
        {OpenJob1, "Opens a job file: the job's inputs, the controller and the toolpath view's rates"},
        {SaveJob1, "Saves the job's inputs (a .taperjob file) to open again later; not the G-code program"},
        {SaveAs1, "Saves the G-code program shown, hand edits included, as a file for the machine"},
    };
    for (const auto& [action, tip] : tips) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    ExportSheet1 = Item(File, "ExportSheet1", "Export Setup S&heet...", QKeySequence::UnknownKey);
    ExportSheet1->setStatusTip("Writes the setup sheet for the machine, a web page or a PDF: the program's hash, the "
                               "taper, stock, tool, cutting data, the check and the toolpath");
    File->addSeparator()->setObjectName("N1");
    Exit1 = Item(File, "Exit1", "E&xit", QKeySequence::Quit, 1);

    QMenu* Edit1 = MainMenu1->addMenu("&Edit");
    Edit1->setObjectName("Edit1");
    Undo1 = Item(Edit1, "Undo1", "&Undo", QKeySequence::Undo);
    Edit1->addSeparator()->setObjectName("N3");
    Copy1 = Item(Edit1, "Copy1", "&Copy", QKeySequence::Copy, 2);
    Paste1 = Item(Edit1, "Paste1", "&Paste", QKeySequence::Paste, 3);
    Edit1->addSeparator()->setObjectName("N2");
    SelectAll1 = Item(Edit1, "SelectAll1", "Select &All", QKeySequence::SelectAll);

    QMenu* View1 = MainMenu1->addMenu("&View");
    View1->setObjectName("View1");
    View1->addAction(ToolpathView1);

    QMenu* Help1 = MainMenu1->addMenu("&Help");
    Help1->setObjectName("Help1");
    Help2 = Item(Help1, "Help2", "&Help", QKeySequence::HelpContents, 4);

    connect(OpenJob1, &QAction::triggered, this, &TTaperForm::OpenJob1Click);
    connect(SaveJob1, &QAction::triggered, this, &TTaperForm::SaveJob1Click);
    connect(SaveAs1, &QAction::triggered, this, &TTaperForm::SaveAs1Click);
    connect(ExportSheet1, &QAction::triggered, this, &TTaperForm::ExportSheet1Click);
    connect(Exit1, &QAction::triggered, this, &TTaperForm::Exit1Click);
    connect(Edit1, &QMenu::aboutToShow, this, &TTaperForm::Edit1Click);
    connect(Undo1, &QAction::triggered, this, &TTaperForm::Undo1Click);
    connect(Copy1, &QAction::triggered, this, &TTaperForm::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TTaperForm::Paste1Click);
    connect(SelectAll1, &QAction::triggered, this, &TTaperForm::SelectAll1Click);
    connect(Help2, &QAction::triggered, this, &TTaperForm::Help2Click);
}

void TTaperForm::SaveAs1Click()
{
    const QStringList reasons = ReasonsNotToSave();
    if (!reasons.isEmpty() &&
        !(Options_.Confirm && Options_.Confirm(this, reasons.join("\n\n") + "\n\nSave the program all the same?"))) {
        return;
    }
    const QString fileType = DialectOf(ReadInputs().Machine.Dialect).ProgramFileType;
    const QString fileName = Options_.AskSaveFileName ? Options_.AskSaveFileName(this, fileType) : QString();
    if (fileName.isEmpty()) {
        return;
    }
    // Every line of the text as it stands, hand edits included; an emptied
    // text has no lines and saves as an empty file.
    const std::vector<std::string> lines = SplitAreaLines(Memo1->Program());
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    if (const auto reason = SaveWholeFile(fileName, QByteArray::fromStdString(ProgramFileText(lines)))) {
        ReportError(QString("Cannot create file \"%1\". %2").arg(fullPath, *reason));
        return;
    }
    ShowNotice(QString("Saved %1").arg(fullPath), SavedMessageMs);
}

void TTaperForm::Exit1Click()
{
    close();
}

void TTaperForm::Edit1Click()
{
    Undo1->setEnabled(Memo1->CanUndo());
    Copy1->setEnabled(Memo1->hasSelectedText());
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    Paste1->setEnabled(clipboard != nullptr && clipboard->hasText());
}

void TTaperForm::SelectAll1Click()
{
    Memo1->selectAll();
}

void TTaperForm::Paste1Click()
{
    Memo1->paste();
}

void TTaperForm::Copy1Click()
{
    // What goes to the clipboard goes to the machine as surely as a file.
    const QStringList reasons = ReasonsNotToSave();
    if (!reasons.isEmpty() &&
        !(Options_.Confirm && Options_.Confirm(this, reasons.join("\n\n") + "\n\nCopy the program all the same?"))) {
        return;
    }
    Memo1->copy();
}

void TTaperForm::Undo1Click()
{
    Memo1->Undo();
}

void TTaperForm::Help2Click()
{
    // A missing document is not worth a message: the operator sees that
    // nothing opened. One the desktop cannot show is: the operator can still
    // open it by hand, from where the message says.
    if (QFileInfo::exists(Options_.HelpPath) && Options_.OpenDocument && !Options_.OpenDocument(Options_.HelpPath)) {
        ReportError(QString("The help document cannot be opened: no program to show PDF documents was found.\n"
                            "It is at %1")
                        .arg(QDir::toNativeSeparators(QFileInfo(Options_.HelpPath).absoluteFilePath())));
    }
}

} // namespace tapergcode
