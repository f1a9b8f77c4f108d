#pragma once

#include "catalogue/TaperCatalogue.h"
#include "generator/ControllerDialect.h"
#include "generator/CutParameters.h"
#include "generator/GenerateGCode.h"
#include "generator/InputTable.h"
#include "generator/ProgramInputs.h"
#include "settings/IniEdit.h"
#include "settings/ToolpathSettings.h"
#include "toolpath/ToolpathCheck.h"
#include "ui/CheckRunner.h"
#include "ui/TaperFormOptions.h"

#include <QMainWindow>
#include <QStringList>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;

class QScrollArea;
class QSplitter;

namespace tapergcode {

class CorrectionGroup;
class FrameGroup;
class MachineGroup;
class ProgramEditor;
class SocketGroup;
class ToolGroup;
class RadioGroup;
class ToolpathPanel;

// The one window: every input of the generator above, the program text
// below, rebuilt after every change of any input.
class TTaperForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TTaperForm(TaperFormOptions options = TaperFormOptions::BesideExecutable(), QWidget* parent = nullptr);
    ~TTaperForm() override;

    // The inputs as the controls hold them now.
    ProgramInputs ReadInputs() const;

    // Rebuilds the program text from the inputs (the window's only way of
    // writing Memo1).
    void GenerateGCode();

    // Whether the check of the program shown is still running aside.
    bool CheckPending() const { return Checks_->Pending() || FirstCheck_.has_value(); }

    // Handlers, named after their control and event.
    void FormCreate();
    void NumberLinesClick();
    void WaypointClick();
    void UnitsClick();
    void ClearanceXChange();
    void FormDestroy();
    void FacedClick();
    void CylinderClick();
    void ControllerChange();
    // Units or Diameter/Radius Mode clicked: the numbers keep their meaning.
    void ModesClick();

    // Checks the program text as it stands, hand edits included, and shows
    // the result in the toolpath panel.
    void CheckShownProgram();

    // Menu commands.
    void OpenJob1Click();
    void SaveJob1Click();
    // Opens a job file: its inputs and toolpath settings replace the
    // window's; false (said) when it cannot be read.
    bool OpenJob(const QString& path);
    void SaveAs1Click();
    // The setup sheet of the program shown, as a web page or a PDF (TaperSheet.cpp).
    void ExportSheet1Click();
    void Exit1Click();
    void Edit1Click();
    void SelectAll1Click();
    void Paste1Click();
    void Copy1Click();
    void Undo1Click();
    void Help2Click();

protected:
    // The first paint lets the check of a long program start.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The toolpath panel takes its share of a wider or narrower window.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename Control> Control* ControlOf(const InputEntry& entry) const;
    // The control of that object name and type, found once: every key reads
    // and marks every input, which would otherwise search the window's whole
    // tree for each of them.
    template <typename Control> Control* NamedControl(const char* name) const;

    // Why the program shown should not be saved without asking: a
    // generation that stopped, a hazard, a program not checked to its end.
    QStringList ReasonsNotToSave();

    void BuildControls();
    // Shrinks and moves the window so that all of it is on its screen.
    void FitOnScreen();
    void BuildMenu();
    void SizeAndCentre();
    void ApplyDesignValues();
    void FillTaperList();
    void LoadSettings();
    void ApplyInputs(const ProgramInputs& inputs);
    // Writes what changed of the settings since they were last read or
    // written; the message when they cannot be written.
    std::optional<QString> KeepSettings();
    // The settings written a moment after the last change, so a kill or a
    // logout loses nothing; a failure is said in the status bar.
    void KeepSettingsSoon();
    // Names in the status bar each setting read otherwise than written.
    void ShowSettingsNotes(const std::vector<std::string>& notes);
    void ShowPendingNotice();
    // The job the window named when it closed, named again if its file is
    // still there, marked where the inputs now differ from it.
    void RestoreCurrentJob(const std::string& path);
    // A job file's inputs as the window shows them: the taper it names, its
    // numbers with the region's decimal sign.
    ProgramInputs JobAsShown(ProgramInputs job, std::vector<std::string>& notes) const;
    void ConnectInputs();
    // Enables a group of optional inputs or disables them (the field marks
    // follow), then regenerates.
    void SwitchInputs(bool enabled, std::initializer_list<QLabel*> labels, std::initializer_list<QLineEdit*> edits);
    void ReportError(const QString& message);
    void CentreOnScreen();

    // The rules the controller brings (TaperMachine.cpp): radius
    // programming is not offered while the controller reads X only as a
    // diameter (the operator's choice is kept for a switch back), nor the
    // control's compensation where it has none.
    void ApplyControllerRules();

    // The dialect of the controller chosen in the list.
    const ControllerDialect& ChosenDialect() const;

    // The socket's inputs (TaperSocket.cpp): a group that shows its fields
    // only while a socket is bored, and takes facing and the cylinder away
    // meanwhile.
    void ConnectSocket();
    void ApplySocketRules();

    // The toolpath panel (TaperToolpath.cpp).
    void BuildToolpathPanel();
    void ConnectToolpathPanel();
    void RestoreToolpathPanel(const ToolpathSettings& settings);
    ToolpathSettings CurrentToolpathSettings() const;
    // Checks a text, aside when it is long; the markers and the panel follow
    // when its check comes back.
    void CheckProgram(std::shared_ptr<const std::string> text);
    void ShowCheck(const CheckRunner::Result& result);
    double RapidRate(const ProgramInputs& inputs) const;
    // The X and Z slides' own rapid rates from the settings, 0 where not given.
    AxisRapidRates AxisRates(const ProgramInputs& inputs) const;
    // Waits for the check of the program as it stands (typing paused or not).
    void FinishCheck();
    void StartFirstCheck();
    void ShowProgramText(std::shared_ptr<const std::string> text);
    void ShowProgramLine(int line);
    // The title names the job and says whether the program shown was edited
    // by hand.
    void ShowTitle();
    void RememberJob(const QString& path);
    void FillRecentJobs();

    // What the window says of the inputs and the program besides the text
    // (TaperFeedback.cpp): the error line, the marks on fields read
    // otherwise than they show, the taper's figures, every warning.
    void BuildFeedback();
    void ShowGenerationError(const GenerationResult& result);
    // What the job read of each number, on its field.
    void MarkNumericFields(const Job& job);
    void ShowTaperData(const Job& job);
    void ShowWarnings();
    void SetAccessibleNames();
    // Alt+letter moves to each field (see Mnemonics.h).
    void GiveFieldMnemonics();
    void RestorePlacement(const std::optional<WindowPlacement>& placement);
    WindowPlacement CurrentPlacement() const;

    TaperFormOptions Options_;
    mutable std::map<std::pair<std::string, const QMetaObject*>, QObject*> NamedControls_;
    TaperCatalogue Tapers;
    bool StartingUp_ = false;
    bool Destroyed_ = false;

    QCheckBox* NumberLines = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* LineNumberIncrement = nullptr;
    QCheckBox* HideComments = nullptr;
    RadioGroup* Units = nullptr;
    RadioGroup* MeasurementMode = nullptr;
    RadioGroup* FeedRateMode = nullptr;
    QLabel* Label10 = nullptr;
    QPlainTextEdit* Header = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* TaperComboBox = nullptr;
    QCheckBox* Waypoint = nullptr;
    QLabel* X = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* WaypointX = nullptr;
    QLineEdit* WaypointZ = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* StartpointX = nullptr;
    QLineEdit* StartpointZ = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* ClearanceX = nullptr;
    QLineEdit* ClearanceZ = nullptr;
    QCheckBox* Faced = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* FaceZ = nullptr;
    QCheckBox* Cylinder = nullptr;
    QLineEdit* CylinderX = nullptr;
    QLineEdit* CylinderZ = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Feedrate = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* RoughingDOC = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* FinishDOC = nullptr;
    QLabel* Label11 = nullptr;
    QPlainTextEdit* Footer = nullptr;
    ProgramEditor* Memo1 = nullptr;
    MachineGroup* Machine_ = nullptr; // the controller and how the machine moves
    ToolGroup* Tool_ = nullptr;       // the cutting tool, beside the feed and depths
    SocketGroup* Socket_ = nullptr;   // a socket bored instead of a shank turned
    FrameGroup* Frame_ = nullptr;     // the program frame
    QComboBox* RoughingPassesList = nullptr;
    CorrectionGroup* Correction_ = nullptr; // a measured part and the overall length
    QLabel* RoughingPassesLabel = nullptr;
    QLabel* ErrorLine = nullptr;
    QLabel* StartpointHint = nullptr; // "← the bar's Ø" beside Start Point X
    // The inputs' scrolling area and the splitter that shares the height
    // between them and the program.
    QWidget* InputsPanel = nullptr;
    QScrollArea* InputsArea = nullptr;
    QSplitter* ProgramSplitter = nullptr;
    bool HeightShared_ = false;
    std::optional<QString> PendingNotice_; // a settings notice waiting for the window's first show
    int NormalPanelWidth_ = 0;             // the toolpath panel's width before the window was maximised
    int RestorePanelWidth_ = 0;            // that width, until the restored window has its size
    void ShareHeight();
    static QString FirstStepText(bool diameterMode);
    // A message that matters (saved, opened, converted, a hand edit kept):
    // in the status bar and on the line above the program, where the eye
    // is, for `ms` milliseconds; an error takes the line while it stands.
    void ShowNotice(const QString& text, int ms);
    QLabel* NoticeLine = nullptr; // over the error line's place
    QTimer* NoticeTimer_ = nullptr;
    QLabel* TaperData = nullptr;
    QLabel* WarningLine = nullptr;
    std::vector<std::string> GenerationWarnings_;
    std::vector<std::string> CheckWarnings_;
    int MeasurementModeKept_ = 0;
    // The unit and X mode of the program shown, and each number's text as
    // the operator typed it, in the modes it was typed in: every switch
    // converts from it, so a switch back to those modes shows it as typed.
    // A field edited since the last switch is typed anew.
    struct TypedNumber {
        std::string Typed;
        ProgramModes Modes;
        std::string Shown; // the text the last switch showed
    };
    std::optional<ProgramModes> ShownModes_;
    std::vector<TypedNumber> TypedNumbers_; // in the order of the number table; empty before a switch
    void KeepMeaningAcrossModes();

    QAction* OpenJob1 = nullptr;
    QAction* SaveJob1 = nullptr;
    QMenu* RecentJobs1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* ExportSheet1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* ToolpathView1 = nullptr;

    ToolpathPanel* Toolpath_ = nullptr;
    ToolpathSettings ToolpathSettings_;
    // Hand edits are checked once typing pauses, not at every key.
    QTimer* HandEditPause_ = nullptr;
    bool WritingProgram_ = false;
    // The program text as the generator last wrote it into Memo1 (whether
    // the operator has edited it since, Memo1 knows), shared with its check.
    std::shared_ptr<const std::string> ShownProgram_ = std::make_shared<const std::string>();
    // The job the shown program was generated from, and the part it asks
    // for: a program edited by hand is checked against them.
    std::shared_ptr<const Job> ShownJob_ = std::make_shared<const Job>();
    FinishedShapeResult ShownPart_;
    CheckRunner* Checks_ = nullptr;
    // A long program's first check, held until the window has been painted:
    // at start-up it would take a core from the first frame.
    std::optional<CheckRunner::Request> FirstCheck_;
    bool Painted_ = false;

    // The settings as last read from or written to the file: a save writes
    // only what differs, over the file as it is then.
    std::vector<IniValue> SavedValues_;
    QTimer* KeepSettingsPause_ = nullptr;
    QString KeepSettingsError_; // the last failure said in the status bar

    QString JobPath_; // the job file opened or saved last, empty for none
    // The job's inputs as last opened or saved: the title marks any change.
    std::optional<ProgramInputs> JobInputs_;
    bool ApplyingJob_ = false;
    std::vector<std::string> RecentJobs_;
};

} // namespace tapergcode
