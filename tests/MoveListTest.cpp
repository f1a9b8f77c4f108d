// The compact move list gives back every move exactly as it was put in,
// walked forward, backward or by index, and cut short at any move.
#include "toolpath/MoveList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tapergcode {

namespace {

bool Same(const ToolMove& a, const ToolMove& b)
{
    return a.Line == b.Line && a.Start == b.Start && a.End == b.End && a.Kind == b.Kind &&
           a.StartKnown == b.StartKnown && a.Feed == b.Feed && a.FeedUnit == b.FeedUnit &&
           a.SpindleRpm == b.SpindleRpm && a.Arc == b.Arc && a.Clockwise == b.Clockwise && a.Centre == b.Centre &&
           std::signbit(a.Start.X) == std::signbit(b.Start.X);
}

ToolMove Move(std::size_t line, ToolPoint start, ToolPoint end, MoveKind kind = MoveKind::Feed)
{
    ToolMove move;
    move.Line = line;
    move.Start = start;
    move.End = end;
    move.Kind = kind;
    return move;
}

// Moves of every kind the reader makes: an unknown start, moves that start
// where the last ended, a jump (a coordinate setting between two moves), a
// start of -0 after an end of +0, arcs both ways, feeds and spindles that
// change, rapids.
std::vector<ToolMove> EveryKind()
{
    std::vector<ToolMove> moves;
    ToolMove first = Move(2, {31, 1}, {31, 1}, MoveKind::Rapid);
    first.StartKnown = false;
    moves.push_back(first);
    moves.push_back(Move(3, {31, 1}, {20, 0}));
    moves.back().Feed = 100;
    moves.back().SpindleRpm = 800;
    moves.push_back(Move(4, {20, 0}, {24, -80}));
    moves.back().Feed = 100;
    moves.back().SpindleRpm = 800;
    moves.push_back(Move(6, {50, 5}, {50, 2}, MoveKind::Rapid)); // after G92: not where the last ended
    moves.back().Feed = 100;
    moves.back().SpindleRpm = 800;
    ToolMove arc = Move(7, {50, 2}, {50, 0});
    arc.Arc = true;
    arc.Clockwise = true;
    arc.Centre = {50, 1};
    arc.Feed = 0.1;
    arc.FeedUnit = FeedMode::PerRevolution;
    moves.push_back(arc);
    ToolMove zero = Move(8, {0.0, 0}, {0.0, -1});
    moves.push_back(zero);
    ToolMove negativeZero = Move(9, {-0.0, -1}, {10, -1});
    moves.push_back(negativeZero);
    arc = Move(10, {10, -1}, {10, -3});
    arc.Arc = true;
    arc.Centre = {10, -2};
    moves.push_back(arc);
    moves.push_back(Move(11, {10, -3}, {31, 1}, MoveKind::Rapid));
    return moves;
}

TEST(MoveListTest, GivesBackEveryMoveExactly)
{
    const std::vector<ToolMove> moves = EveryKind();
    const MoveList list(moves);
    ASSERT_EQ(list.size(), moves.size());
    std::size_t i = 0;
    for (const ToolMove& move : list) {
        EXPECT_TRUE(Same(move, moves[i])) << "forward, move " << i;
        EXPECT_TRUE(Same(list[i], moves[i])) << "by index, move " << i;
        ++i;
    }
    i = moves.size();
    for (auto move = list.rbegin(); move != list.rend(); ++move) {
        --i;
        EXPECT_TRUE(Same(*move, moves[i])) << "backward, move " << i;
    }
    EXPECT_TRUE(Same(list.back(), moves.back()));
}

TEST(MoveListTest, CutShortAtAnyMoveKeepsTheMovesBefore)
{
    const std::vector<ToolMove> moves = EveryKind();
    for (std::size_t keep = 0; keep <= moves.size(); ++keep) {
        MoveList list(moves);
        list.Truncate(keep);
        ASSERT_EQ(list.size(), keep);
        for (std::size_t i = 0; i < keep; ++i) {
            EXPECT_TRUE(Same(list[i], moves[i])) << "kept " << keep << ", move " << i;
        }
        // What comes after is new, as the reader would add it.
        list.push_back(moves.back());
        EXPECT_TRUE(Same(list.back(), moves.back())) << "kept " << keep;
    }
}

} // namespace

} // namespace tapergcode
