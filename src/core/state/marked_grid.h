// A seat-by-bet table that knows which of its rows can hold anything.
//
// MarkedGrid<T, N0, N1> indexes and checks like Grid<T, N0, N1> (element (i0, i1) at
// i0 + N0 * i1) and also keeps one mark per row i1. Every writable access marks its row,
// and a mark is only taken away by Fill with T{}: a row without a mark holds T{} in
// every column. Code that walks the table, such as the copies the roll takes of the
// bets, then visits the marked rows alone instead of every cell.
//
// The elements are reachable read-only through values(); writes go through
// operator(), At or Fill so that they are marked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "state/grid.h"

namespace kv {

namespace marked_grid_detail {

// The bits of mark word `word` that stand for rows first to last.
inline std::uint64_t RangeMask(std::size_t word, std::size_t first, std::size_t last) {
    const std::size_t low = word * 64, high = low + 63;
    std::uint64_t mask = ~std::uint64_t{0};
    if (first > low) mask &= ~std::uint64_t{0} << (first - low);
    if (last < high) mask &= ~std::uint64_t{0} >> (high - last);
    return mask;
}

}  // namespace marked_grid_detail

template <typename T, std::size_t N0, std::size_t N1>
class MarkedGrid {
public:
    using value_type = T;
    static constexpr std::size_t kMarkWords = (N1 + 63) / 64;

    static constexpr std::size_t size() { return N0 * N1; }
    static constexpr std::size_t dim0() { return N0; }
    static constexpr std::size_t dim1() { return N1; }

    T& operator()(long long i0, long long i1) {
        const std::size_t at = Grid<T, N0, N1>::Index(i0, i1);
        Mark(static_cast<std::size_t>(i1));
        return v_[at];
    }
    const T& operator()(long long i0, long long i1) const {
        return v_[Grid<T, N0, N1>::Index(i0, i1)];
    }
    T& At(std::size_t i0, std::size_t i1) {
        Mark(i1);
        return v_[i0 + N0 * i1];
    }
    const T& At(std::size_t i0, std::size_t i1) const { return v_[i0 + N0 * i1]; }
    void Fill(const T& value) {
        v_.fill(value);
        marks_.fill(value == T{} ? 0 : ~std::uint64_t{0});
    }
    const std::array<T, N0 * N1>& values() const { return v_; }

    bool Marked(std::size_t row) const {
        return row < N1 && ((marks_[row >> 6] >> (row & 63)) & 1) != 0;
    }
    std::uint64_t MarkWord(std::size_t word) const { return marks_[word]; }

    // Columns firstColumn to lastColumn of rows firstRow to lastRow taken from another
    // table of the same row width. Only rows marked in either table can differ, so only
    // those are copied; the rows marked in `from` become marked here.
    template <std::size_t M1>
    void CopyRows(const MarkedGrid<T, N0, M1>& from, std::size_t firstRow, std::size_t lastRow,
                  std::size_t firstColumn, std::size_t lastColumn) {
        if (firstRow > lastRow || lastRow >= N1 || lastRow >= M1 || firstColumn > lastColumn ||
            lastColumn >= N0)
            Raise(ErrorNumber::SubscriptOutOfRange);
        const std::size_t columns = lastColumn - firstColumn + 1;
        for (std::size_t word = firstRow >> 6; word <= lastRow >> 6; ++word) {
            std::uint64_t rows = marks_[word] | from.MarkWord(word);
            marks_[word] |= from.MarkWord(word) & RangeMask(word, firstRow, lastRow);
            rows &= RangeMask(word, firstRow, lastRow);
            while (rows != 0) {
                const std::size_t row = word * 64 + static_cast<std::size_t>(__builtin_ctzll(rows));
                rows &= rows - 1;
                const T* source = from.values().data() + N0 * row + firstColumn;
                T* target = v_.data() + N0 * row + firstColumn;
                if constexpr (std::is_trivially_copyable_v<T>) {
                    // The seats 1 to 8 of the roll's copies: one fixed-size block.
                    if (columns == 8) {
                        std::memcpy(target, source, 8 * sizeof(T));
                        continue;
                    }
                }
                for (std::size_t c = 0; c < columns; ++c) target[c] = source[c];
            }
        }
    }

    // CopyRows of seats 1 to 8 (columns 1 to 8), after which each visited row that holds
    // nothing in any column, here or in `from`, loses its mark in that table: a mark left
    // by a write of T{} (or by a read through a writable table) is taken back, so that
    // later walks visit the rows that hold something.
    template <std::size_t M1>
    void CopySeatsUnmarkingEmpty(MarkedGrid<T, N0, M1>& from, std::size_t firstRow,
                                 std::size_t lastRow) {
        static_assert(N0 == 9 && sizeof(T) == sizeof(std::uint64_t) &&
                      std::is_trivially_copyable_v<T>);
        if (firstRow > lastRow || lastRow >= N1 || lastRow >= M1)
            Raise(ErrorNumber::SubscriptOutOfRange);
        for (std::size_t word = firstRow >> 6; word <= lastRow >> 6; ++word) {
            const std::uint64_t range = RangeMask(word, firstRow, lastRow);
            std::uint64_t rows = (marks_[word] | from.marks_[word]) & range;
            std::uint64_t keepHere = marks_[word] | rows, keepThere = from.marks_[word];
            while (rows != 0) {
                const unsigned bit = static_cast<unsigned>(__builtin_ctzll(rows));
                rows &= rows - 1;
                const std::size_t row = word * 64 + bit;
                const T* source = from.v_.data() + N0 * row;
                T* target = v_.data() + N0 * row;
                // Seats 1 to 8 as four pairs of lanes (SSE2 on x86-64), copied and tested
                // together. All-zero bytes are T{} for the tables of amounts; any other
                // row keeps its mark.
                using Lanes = std::uint64_t __attribute__((vector_size(16)));
                Lanes a, b, c, d;
                std::memcpy(&a, source + 1, sizeof a);
                std::memcpy(&b, source + 3, sizeof b);
                std::memcpy(&c, source + 5, sizeof c);
                std::memcpy(&d, source + 7, sizeof d);
                std::memcpy(static_cast<void*>(target + 1), &a, sizeof a);
                std::memcpy(static_cast<void*>(target + 3), &b, sizeof b);
                std::memcpy(static_cast<void*>(target + 5), &c, sizeof c);
                std::memcpy(static_cast<void*>(target + 7), &d, sizeof d);
                const Lanes any = (a | b) | (c | d);
                std::uint64_t first, theirs;
                std::memcpy(&first, target, sizeof first);
                std::memcpy(&theirs, source, sizeof theirs);
                const std::uint64_t seats = any[0] | any[1];
                if ((seats | first) == 0) keepHere &= ~(std::uint64_t{1} << bit);
                if ((seats | theirs) == 0) keepThere &= ~(std::uint64_t{1} << bit);
            }
            marks_[word] = keepHere;
            from.marks_[word] = keepThere;
        }
    }

    friend bool operator==(const MarkedGrid& a, const MarkedGrid& b) { return a.v_ == b.v_; }

private:
    template <typename, std::size_t, std::size_t>
    friend class MarkedGrid;

    void Mark(std::size_t row) { marks_[row >> 6] |= std::uint64_t{1} << (row & 63); }
    static std::uint64_t RangeMask(std::size_t word, std::size_t first, std::size_t last) {
        return marked_grid_detail::RangeMask(word, first, last);
    }

    std::array<T, N0 * N1> v_{};
    std::array<std::uint64_t, kMarkWords> marks_{};
};

// A three-index table (i0, i1, i2) that marks its rows i1 like MarkedGrid and keeps the
// third index innermost: element (i0, i1, i2) lies at i2 + N2 * (i0 + N0 * i1). For the
// bet statistics, (column, bet, section), the sections of one column and bet then share
// a cache line, and a bet's columns lie together.
template <typename T, std::size_t N0, std::size_t N1, std::size_t N2>
class MarkedGrid3 {
public:
    using value_type = T;

    static constexpr std::size_t size() { return N0 * N1 * N2; }
    static constexpr std::size_t dim0() { return N0; }
    static constexpr std::size_t dim1() { return N1; }
    static constexpr std::size_t dim2() { return N2; }

    T& operator()(long long i0, long long i1, long long i2) {
        const std::size_t at = Index(i0, i1, i2);
        Mark(static_cast<std::size_t>(i1));
        return v_[at];
    }
    const T& operator()(long long i0, long long i1, long long i2) const {
        return v_[Index(i0, i1, i2)];
    }
    T& At(std::size_t i0, std::size_t i1, std::size_t i2) {
        Mark(i1);
        return v_[i2 + N2 * (i0 + N0 * i1)];
    }
    const T& At(std::size_t i0, std::size_t i1, std::size_t i2) const {
        return v_[i2 + N2 * (i0 + N0 * i1)];
    }
    void Fill(const T& value) {
        v_.fill(value);
        marks_.fill(value == T{} ? 0 : ~std::uint64_t{0});
    }

    bool Marked(std::size_t row) const {
        return row < N1 && ((marks_[row >> 6] >> (row & 63)) & 1) != 0;
    }

    // The N0 * N2 elements of row i1 in layout order, (0, i1, 0) first; marks the row.
    T* Row(std::size_t i1) {
        if (i1 >= N1) Raise(ErrorNumber::SubscriptOutOfRange);
        Mark(i1);
        return v_.data() + N0 * N2 * i1;
    }

    // Calls f(i1) for each marked row i1 from first to last, in order, walking the set
    // bits of the marks (as they stand when their word is reached).
    template <typename F>
    void ForEachMarkedRow(std::size_t first, std::size_t last, F&& f) const {
        if (last >= N1) last = N1 - 1;
        if (first > last) return;
        for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
            std::uint64_t rows = marks_[word] & marked_grid_detail::RangeMask(word, first, last);
            while (rows != 0) {
                const std::size_t row = word * 64 + static_cast<std::size_t>(__builtin_ctzll(rows));
                rows &= rows - 1;
                f(row);
            }
        }
    }

    friend bool operator==(const MarkedGrid3& a, const MarkedGrid3& b) { return a.v_ == b.v_; }

    static std::size_t Index(long long i0, long long i1, long long i2) {
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<unsigned long long>(i0) >= N0 ||
            static_cast<unsigned long long>(i1) >= N1 || static_cast<unsigned long long>(i2) >= N2)
            Raise(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(i2) +
               N2 * (static_cast<std::size_t>(i0) + N0 * static_cast<std::size_t>(i1));
    }

private:
    void Mark(std::size_t row) { marks_[row >> 6] |= std::uint64_t{1} << (row & 63); }

    std::array<T, N0 * N1 * N2> v_{};
    std::array<std::uint64_t, (N1 + 63) / 64> marks_{};
};

}  // namespace kv
