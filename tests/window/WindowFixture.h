#pragma once

#include "../TestFiles.h"
#include "ui/ProgramEditor.h"
#include "ui/Taper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tapergcode {

// A caption as it shows: the mark of its Alt key taken out.
inline QString Shown(QString caption)
{
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&').trimmed();
}

// A window whose files live in a scratch folder and whose errors are
// recorded instead of shown in a message box.
class WindowTest : public testing::Test {
protected:
    virtual TaperFormOptions Options()
    {
        TaperFormOptions options;
        options.CataloguePath = QString::fromStdString((Folder.Path() / "Tapers.csv").string());
        options.SettingsPath = QString::fromStdString((Folder.Path() / "Data.ini").string());
        options.HelpPath = QString::fromStdString((Folder.Path() / "ExternalTaperInstructions.pdf").string());
        options.ReportError = [this](const QString& message) { Errors.push_back(message.toStdString()); };
        options.Confirm = [this](QWidget*, const QString& question) {
            Questions.push_back(question.toStdString());
            return ConfirmAnswer;
        };
        return options;
    }

    TTaperForm& Open()
    {
        Form = std::make_unique<TTaperForm>(Options());
        Form->show();
        Settle();
        return *Form;
    }

    // Closing saves the settings, as the operator's exit does.
    void Close() { Form.reset(); }

    template <typename Control> Control* Find(const char* name)
    {
        auto* control = Form->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QLabel* Label(const char* name) { return Find<QLabel>(name); }
    QCheckBox* Check(const char* name) { return Find<QCheckBox>(name); }
    ProgramEditor* Memo() { return Find<ProgramEditor>("Memo1"); }
    QString Program() { return QString::fromStdString(Memo()->Program()); }
    int CursorLine()
    {
        int line = 0;
        int index = 0;
        Memo()->getCursorPosition(&line, &index);
        return line;
    }
    void CursorToLine(int line) { Memo()->setCursorPosition(line, 0); }
    void CursorToEnd() { Memo()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND); }

    // Replaces an edit's text as a user does: select all, then type; the
    // events the keys leave waiting (the program's paint, then its check)
    // are done, as the event loop does them before the next key.
    void Type(const char* name, const QString& text)
    {
        QLineEdit* edit = Edit(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        Settle();
    }

    // The events waiting, done: a short program's check runs behind its
    // text's paint.
    static void Settle() { QCoreApplication::sendPostedEvents(); }

    ScratchFolder Folder;
    std::vector<std::string> Questions; // asked through the Confirm seam
    bool ConfirmAnswer = true;
    std::vector<std::string> Errors;
    std::unique_ptr<TTaperForm> Form;
};

} // namespace tapergcode
