#pragma once

#include "toolpath/ToolMove.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace tapergcode {

// The moves of a program, kept in 24 bytes a move: a long program's moves
// weigh about what its text does, not four times more. Each move keeps
// where it ends, its line and its kind; where it starts is where the move
// before it ended (kept apart only where that is not so), the feed and the
// spindle in force are shared by the moves that run under them, and an
// arc's centre is kept beside the arc. A move comes out whole, as a
// ToolMove value.
class MoveList {
public:
    // A move's feed is indexed in 28 bits beside its four flags, and a
    // program may change its feed on every line: a program of more lines is
    // read no further.
    static constexpr std::size_t MostLines = (1u << 28) - 1;

    MoveList() = default;
    MoveList(std::initializer_list<ToolMove> moves);
    explicit MoveList(const std::vector<ToolMove>& moves);

    void push_back(const ToolMove& move);
    void reserve(std::size_t count) { Moves_.reserve(count); }
    void shrink_to_fit();
    std::size_t capacity() const { return Moves_.capacity(); }
    std::size_t size() const { return Moves_.size(); }
    bool empty() const { return Moves_.empty(); }
    ToolMove operator[](std::size_t index) const;
    ToolMove front() const { return (*this)[0]; }
    ToolMove back() const { return (*this)[size() - 1]; }
    // Keeps the first `count` moves.
    void Truncate(std::size_t count);

    // Walks the moves in order, each made whole as it is reached.
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = ToolMove;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ToolMove;

        const_iterator() = default;
        ToolMove operator*() const { return List_->Made(Index_, StartAt_, CentreAt_); }
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator--();
        const_iterator operator--(int)
        {
            const_iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return Index_ == other.Index_; }
        std::size_t Index() const { return Index_; }

    private:
        friend class MoveList;
        const_iterator(const MoveList* list, std::size_t index, std::size_t startAt, std::size_t centreAt)
            : List_(list), Index_(index), StartAt_(startAt), CentreAt_(centreAt)
        {
        }
        const MoveList* List_ = nullptr;
        std::size_t Index_ = 0;
        std::size_t StartAt_ = 0;  // the first kept start at Index_ or after
        std::size_t CentreAt_ = 0; // the first kept centre at Index_ or after
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    const_iterator begin() const { return {this, 0, 0, 0}; }
    const_iterator end() const { return {this, Moves_.size(), Starts_.size(), Centres_.size()}; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

private:
    struct Stored {
        ToolPoint End;
        std::uint32_t Line = 0;
        std::uint32_t State = 0; // the index of its feed and spindle, under the flags below
    };
    static constexpr std::uint32_t FeedFlag = 1u << 31;
    static constexpr std::uint32_t StartKnownFlag = 1u << 30;
    static constexpr std::uint32_t ArcFlag = 1u << 29;
    static constexpr std::uint32_t ClockwiseFlag = 1u << 28;
    static constexpr std::uint32_t StateMask = ClockwiseFlag - 1;

    struct FeedState {
        double Feed = 0;
        double SpindleRpm = 0;
        FeedMode FeedUnit = FeedMode::PerMinute;
    };

    ToolMove Made(std::size_t index, std::size_t startAt, std::size_t centreAt) const;

    std::vector<Stored> Moves_;
    std::vector<FeedState> States_;
    std::vector<std::pair<std::uint32_t, ToolPoint>> Starts_;  // by move, where not the last move's end
    std::vector<std::pair<std::uint32_t, ToolPoint>> Centres_; // by move, of every arc
};

static_assert(std::bidirectional_iterator<MoveList::const_iterator>);

} // namespace tapergcode
