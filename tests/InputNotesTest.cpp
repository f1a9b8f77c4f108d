#include "generator/InputNotes.h"
#include "catalogue/TaperCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tapergcode {

namespace {

std::vector<std::string> Notes(const ProgramInputs& inputs)
{
    std::vector<std::string> notes;
    for (const InputNote& note : ReadInputNotes(inputs, TaperCatalogue({taper{30, 12, 16, "Small"}}))) {
        notes.push_back(note.Whole());
    }
    return notes;
}

TEST(InputNotesTest, EveryInputReadOtherwiseThanItShowsIsNamed)
{
    ProgramInputs inputs;
    inputs.StartpointX = "20";
    EXPECT_TRUE(Notes(inputs).empty()) << testing::PrintToString(Notes(inputs));

    ProgramInputs typed = inputs;
    typed.RoughingDOC = "1,5"; // a comma typed where a point is read
    typed.FinishDOC = "-0.05"; // used as 0.05
    typed.ClearanceX = "abc";  // no number
    typed.Feedrate = "0";      // refused by the control at every feed move
    typed.WaypointX = "12mm";  // letters dropped
    EXPECT_EQ(Notes(typed), (std::vector<std::string>{
                                "Way Point X: '12mm' is read as 12",
                                "Clearance X: 'abc' is not a number: 1 is used",
                                "Roughing Depth Of Cut: '1,5' is read as 15",
                                "Finish Depth of Cut: -0.05 is used as 0.05",
                                "Feedrate: a feed rate of 0: the control refuses the program's feed moves",
                                "Roughing Depth Of Cut: 15 is more than the whole cut from the bar to the taper's "
                                "small end (4 on the radius)",
                            }));

    // With a decimal comma "0.0" is no number, and its default 0 is used:
    // just what it shows. "-1.0" is no number either, and 0 is not -1.
    ProgramInputs comma = inputs;
    comma.DecimalSeparator = ",";
    comma.StartpointZ = "0.0";
    comma.FaceZ = "-1.0";
    comma.CylinderX = "18,5";
    comma.RoughingDOC = "0,5";
    EXPECT_EQ(Notes(comma), (std::vector<std::string>{"Face Z: '-1.0' is not a number: 0 is used"}));
}

} // namespace

} // namespace tapergcode
