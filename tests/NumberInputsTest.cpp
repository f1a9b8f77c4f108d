// Every number input, read from the text an operator types, under both
// decimal signs: the table of inputs is walked, so an input added to it is
// read by these cases without a line here.
#include "generator/NumberInputs.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "generator/ModeSwitch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tapergcode {

namespace {

// Every group in use, so that every input is read and noted.
ProgramInputs EveryGroupUsed(const char* separator, bool inches)
{
    ProgramInputs inputs;
    inputs.DecimalSeparator = separator;
    inputs.Units = inches ? 1 : 0;
    inputs.Frame.Enabled = true;
    inputs.Job.Kind = JobKind::Internal;
    return inputs;
}

struct Typed {
    const char* Text;
    double Millimetres; // the value read in a millimetre job
    double Inches;      // in an inch job
    const char* Note;   // part of the note; empty for none
};

bool IsLength(const NumberInput& input)
{
    return input.Meaning == NumberMeaning::Length || input.Meaning == NumberMeaning::Feed;
}

TEST(NumberInputsTest, EveryInputReadsTheTextAsTyped)
{
    // Under either region's sign, in either unit.
    const Typed plain[] = {
        {"1.5", 1.5, 1.5, ""},           {"1,5", 1.5, 1.5, ""}, // one comma: the decimal sign
        {" -2,25 ", -2.25, -2.25, ""},                          // blanks and a sign around it
        {"1,000.5", 0, 0, "is read as"},                        // both signs: noted
        {"7abc", 7, 7, "is read as 7"},  {"abc", 0, 0, "is not a number"},
    };
    const Typed lengths[] = {
        {"12mm", 12, 12 / 25.4, ""}, {"12 MM", 12, 12 / 25.4, ""}, {"0.5in", 12.7, 0.5, ""},
        {"0,5 inch", 12.7, 0.5, ""}, {"0.5\"", 12.7, 0.5, ""},
    };
    for (const char* separator : {".", ","}) {
        for (const bool inches : {false, true}) {
            for (const NumberInput& input : NumberInputTable) {
                SCOPED_TRACE(std::string(input.Caption) + " separator " + separator + (inches ? " inches" : " mm"));
                ProgramInputs inputs = EveryGroupUsed(separator, inches);
                ASSERT_TRUE(NumberInputUsed(inputs, input));
                const auto read = [&](const char* text) {
                    input.Text(inputs) = text;
                    return ReadNumberInput(inputs, input);
                };
                for (const Typed& typed : plain) {
                    SCOPED_TRACE(typed.Text);
                    const NumberReading reading = read(typed.Text);
                    const bool both = std::string(typed.Text) == "1,000.5";
                    // Both signs, as the lenient filter reads them: with a
                    // point the comma is dropped; with a comma the point is
                    // no part of a number and the text none.
                    const bool unreadable = std::string(typed.Text) == "abc" || (both && *separator == ',');
                    const double expected = unreadable ? input.Default : both ? 1000.5 : typed.Millimetres;
                    const char* note = both && unreadable ? "is not a number" : typed.Note;
                    EXPECT_DOUBLE_EQ(reading.Value, expected);
                    EXPECT_FALSE(reading.Error);
                    std::vector<std::string> notes = reading.Notes;
                    if (input.SizeOnly && reading.Value < 0) {
                        ASSERT_FALSE(notes.empty());
                        EXPECT_NE(notes.back().find(" is used as "), std::string::npos) << notes.back();
                        notes.pop_back();
                    }
                    if (*note != '\0') {
                        ASSERT_EQ(notes.size(), 1u) << testing::PrintToString(reading.Notes);
                        EXPECT_NE(notes[0].find(note), std::string::npos) << notes[0];
                    } else {
                        EXPECT_TRUE(notes.empty()) << testing::PrintToString(reading.Notes);
                    }
                }
                for (const Typed& typed : lengths) {
                    SCOPED_TRACE(typed.Text);
                    const NumberReading reading = read(typed.Text);
                    if (!IsLength(input)) {
                        ASSERT_TRUE(reading.Error);
                        EXPECT_EQ(reading.Error->rfind(std::string(input.Caption) + ": '", 0), 0u) << *reading.Error;
                        continue;
                    }
                    EXPECT_FALSE(reading.Error);
                    EXPECT_NEAR(reading.Value, inches ? typed.Inches : typed.Millimetres, 1e-12);
                    const bool converted = (std::string(typed.Text).find('m') != std::string::npos ||
                                            std::string(typed.Text).find('M') != std::string::npos) == inches;
                    EXPECT_EQ(!reading.Notes.empty(), converted) << testing::PrintToString(reading.Notes);
                    if (converted) {
                        EXPECT_NE(reading.Notes[0].find(" is converted to "), std::string::npos);
                    }
                }
            }
        }
    }
}

TEST(NumberInputsTest, AFeedsUnitMustBeTheFeedModes)
{
    ProgramInputs inputs = EveryGroupUsed(".", false);
    const NumberInput& feed = NumberInputOf(NumberField::Feedrate);
    const struct {
        const char* Text;
        int FeedRateMode;
        std::optional<double> Value; // none: an error
    } cases[] = {
        {"100mm/min", 0, 100},      {"4 ipm", 0, 101.6},      {"0.1 mm/rev", 0, std::nullopt},
        {"0.1mm/rev", 1, 0.1},      {"0.004 IPR", 1, 0.1016}, {"100 mm/min", 1, std::nullopt},
        {"0.004in/rev", 1, 0.1016}, {"12mm/min", 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        inputs.Feedrate = c.Text;
        inputs.FeedRateMode = c.FeedRateMode;
        const NumberReading reading = ReadNumberInput(inputs, feed);
        ASSERT_EQ(reading.Error.has_value(), !c.Value.has_value()) << reading.Error.value_or("");
        if (c.Value) {
            EXPECT_NEAR(reading.Value, *c.Value, 1e-12);
        } else {
            EXPECT_NE(reading.Error->find("Feed Rate Mode is per"), std::string::npos) << *reading.Error;
        }
    }
    // A feed's unit after a length is no length.
    inputs.Tool.NoseRadius = "0.4mm/rev";
    EXPECT_TRUE(ReadNumberInput(inputs, NumberInputOf(NumberField::NoseRadius)).Error);
}

TEST(NumberInputsTest, AUnitThatMakesNoSenseOrAFeedOfZeroStopsTheProgramNamingTheInput)
{
    const TaperCatalogue tapers({taper{30, 12, 16, "Small"}});
    ProgramInputs inputs;
    inputs.StartpointX = "20";
    inputs.Frame.Enabled = true;

    ProgramInputs speed = inputs;
    speed.Frame.Speed = "800mm";
    GenerationResult result = GenerateGCode(speed, tapers);
    ASSERT_TRUE(result.Error);
    EXPECT_EQ(result.ErrorInput, "Spindle Speed");
    EXPECT_NE(result.Error->find("'800mm'"), std::string::npos) << *result.Error;

    for (const char* feed : {"0", "-0,1", "abc0"}) {
        ProgramInputs stopped = inputs;
        stopped.Feedrate = feed;
        result = GenerateGCode(stopped, tapers);
        ASSERT_TRUE(result.Error) << feed;
        EXPECT_EQ(result.ErrorInput, "Feedrate");
        EXPECT_EQ(result.Error->rfind("Feedrate: a feed rate of ", 0), 0u) << *result.Error;
        for (const std::string& line : result.Lines) {
            EXPECT_EQ(line.find("G01"), std::string::npos) << "no feed move without a feed: " << line;
        }
    }

    // The nose radius in another unit moves the finishing cut as typed in this one.
    ProgramInputs inch = inputs;
    inch.Units = 1;
    inch.StartpointX = "0.8";
    inch.Tool.Compensation = NoseCompensation::InPath;
    inch.Tool.NoseRadius = "0.4mm";
    ProgramInputs inchTyped = inch;
    inchTyped.Tool.NoseRadius = "0.015748031496062992";
    EXPECT_EQ(GenerateGCode(inch, tapers).Lines, GenerateGCode(inchTyped, tapers).Lines);
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

// Every number of a switched job means what it meant: converted there and
// back, each is the typed value again within the five decimals written.
TEST(ModeSwitchTest, EveryNumberKeepsItsMeaningThereAndBack)
{
    ProgramInputs inputs;
    inputs.StartpointX = "30";
    inputs.ClearanceX = "1";
    inputs.Feedrate = "0,15"; // per turn: still a length per turn
    inputs.FinishDOC = "0.05mm";
    inputs.Frame.SurfaceSpeed = true;
    inputs.Frame.Speed = "150";
    inputs.Frame.MaxRpm = "2000";
    inputs.Tool.NoseRadius = "0.4";
    const ProgramModes mm{true, true, true};
    const ProgramModes inch{false, true, true};
    const ProgramModes radius{true, false, true};

    const ModeSwitchResult inches = SwitchModes(inputs, mm, inch);
    EXPECT_EQ(inches.Inputs.StartpointX, "1.1811");
    EXPECT_EQ(inches.Inputs.Feedrate, "0.00591");
    EXPECT_EQ(inches.Inputs.Frame.Speed, "492.12598") << "m/min to ft/min";
    EXPECT_EQ(inches.Inputs.Frame.MaxRpm, "2000");
    EXPECT_EQ(inches.Inputs.FinishDOC, "0.05mm") << "a text with its own unit means what it says";
    EXPECT_EQ(inches.Kept, (std::vector<std::string>{"Finish Depth of Cut"}));

    const ModeSwitchResult radii = SwitchModes(inputs, mm, radius);
    EXPECT_EQ(radii.Inputs.StartpointX, "15");
    EXPECT_EQ(radii.Inputs.ClearanceX, "0.5");
    EXPECT_EQ(radii.Inputs.Tool.NoseRadius, "0.4");
    EXPECT_EQ(radii.Inputs.Job.PilotDiameter, "16") << "a diameter whatever the X mode";
    EXPECT_EQ(radii.Inputs.Job.WallClearance, "0.5") << "in the X mode, like Clearance X";

    for (const auto& [to, from] : {std::pair{inch, mm}, std::pair{radius, mm}}) {
        const ProgramInputs back = SwitchModes(SwitchModes(inputs, from, to).Inputs, to, from).Inputs;
        for (const NumberInput& input : NumberInputTable) {
            EXPECT_NEAR(ReadNumberInput(back, input).Value, ReadNumberInput(inputs, input).Value, 2e-4)
                << input.Caption;
        }
    }
}

} // namespace

} // namespace tapergcode
