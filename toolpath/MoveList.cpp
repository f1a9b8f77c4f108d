#include "toolpath/MoveList.h"

#include <algorithm>
#include <bit>

namespace tapergcode {

namespace {

// The same bits: a start written -0 after an end of +0 is kept as written.
bool Same(const ToolPoint& a, const ToolPoint& b)
{
    return std::bit_cast<std::uint64_t>(a.X) == std::bit_cast<std::uint64_t>(b.X) &&
           std::bit_cast<std::uint64_t>(a.Z) == std::bit_cast<std::uint64_t>(b.Z);
}

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first entry kept for a move at `index` or after.
std::size_t FirstAtOrAfter(const std::vector<std::pair<std::uint32_t, ToolPoint>>& kept, std::size_t index)
{
    return static_cast<std::size_t>(std::lower_bound(kept.begin(), kept.end(), index,
                                                     [](const auto& entry, std::size_t i) { return entry.first < i; }) -
                                    kept.begin());
}

} // namespace

MoveList::MoveList(std::initializer_list<ToolMove> moves)
{
    reserve(moves.size());
    for (const ToolMove& move : moves) {
        push_back(move);
    }
}

MoveList::MoveList(const std::vector<ToolMove>& moves)
{
    reserve(moves.size());
    for (const ToolMove& move : moves) {
        push_back(move);
    }
}

void MoveList::push_back(const ToolMove& move)
{
    const auto index = static_cast<std::uint32_t>(Moves_.size());
    if (move.StartKnown && (Moves_.empty() || !Same(move.Start, Moves_.back().End))) {
        Starts_.emplace_back(index, move.Start);
    }
    if (move.Arc) {
        Centres_.emplace_back(index, move.Centre);
    }
    if (States_.empty() || !SameBits(States_.back().Feed, move.Feed) ||
        !SameBits(States_.back().SpindleRpm, move.SpindleRpm) || States_.back().FeedUnit != move.FeedUnit) {
        States_.push_back({move.Feed, move.SpindleRpm, move.FeedUnit});
    }
    std::uint32_t state = static_cast<std::uint32_t>(States_.size() - 1);
    state |= move.Kind == MoveKind::Feed ? FeedFlag : 0;
    state |= move.StartKnown ? StartKnownFlag : 0;
    state |= move.Arc ? ArcFlag : 0;
    state |= move.Clockwise ? ClockwiseFlag : 0;
    Moves_.push_back({move.End, static_cast<std::uint32_t>(std::min<std::size_t>(move.Line, MostLines)), state});
}

void MoveList::shrink_to_fit()
{
    Moves_.shrink_to_fit();
    States_.shrink_to_fit();
    Starts_.shrink_to_fit();
    Centres_.shrink_to_fit();
}

ToolMove MoveList::operator[](std::size_t index) const
{
    return Made(index, FirstAtOrAfter(Starts_, index), FirstAtOrAfter(Centres_, index));
}

void MoveList::Truncate(std::size_t count)
{
    if (count >= Moves_.size()) {
        return;
    }
    Moves_.resize(count);
    Starts_.resize(FirstAtOrAfter(Starts_, count));
    Centres_.resize(FirstAtOrAfter(Centres_, count));
}

ToolMove MoveList::Made(std::size_t index, std::size_t startAt, std::size_t centreAt) const
{
    const Stored& stored = Moves_[index];
    const FeedState& state = States_[stored.State & StateMask];
    ToolMove move;
    move.Line = stored.Line;
    move.End = stored.End;
    move.Kind = (stored.State & FeedFlag) != 0 ? MoveKind::Feed : MoveKind::Rapid;
    move.StartKnown = (stored.State & StartKnownFlag) != 0;
    move.Arc = (stored.State & ArcFlag) != 0;
    move.Clockwise = (stored.State & ClockwiseFlag) != 0;
    move.Feed = state.Feed;
    move.SpindleRpm = state.SpindleRpm;
    move.FeedUnit = state.FeedUnit;
    if (!move.StartKnown) {
        move.Start = move.End;
    } else if (startAt < Starts_.size() && Starts_[startAt].first == index) {
        move.Start = Starts_[startAt].second;
    } else {
        move.Start = Moves_[index - 1].End;
    }
    if (move.Arc && centreAt < Centres_.size()) {
        move.Centre = Centres_[centreAt].second;
    }
    return move;
}

MoveList::const_iterator& MoveList::const_iterator::operator++()
{
    if (StartAt_ < List_->Starts_.size() && List_->Starts_[StartAt_].first == Index_) {
        ++StartAt_;
    }
    if (CentreAt_ < List_->Centres_.size() && List_->Centres_[CentreAt_].first == Index_) {
        ++CentreAt_;
    }
    ++Index_;
    return *this;
}

MoveList::const_iterator& MoveList::const_iterator::operator--()
{
    --Index_;
    if (StartAt_ > 0 && List_->Starts_[StartAt_ - 1].first == Index_) {
        --StartAt_;
    }
    if (CentreAt_ > 0 && List_->Centres_[CentreAt_ - 1].first == Index_) {
        --CentreAt_;
    }
    return *this;
}

} // namespace tapergcode
