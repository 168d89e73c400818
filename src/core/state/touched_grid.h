// Seat-by-bet tables that remember which rows were handed out for writing.
//
// TouchedGrid<T, N0, N1> indexes and checks like Grid<T, N0, N1>, and TouchedGrid3 like
// Grid3; every writable access also marks its row i1 as touched. The marks are taken
// away only by the copies below, which keep a table equal to another (or one layer of a
// table equal to another layer): rows that neither side touched since the last copy are
// still equal, so only the touched rows are copied. Every other write, a read through a
// non-const table included, only marks more rows than needed, never fewer.
//
// The elements are reachable read-only through values(); writes go through operator(),
// At or Fill so that they are marked. Two tables compare equal when their elements do,
// whatever their marks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "state/grid.h"
#include "state/marked_grid.h"

namespace kv {

// The touched marks of N1 rows.
template <std::size_t N1>
class RowTouches {
public:
    static constexpr std::size_t kWords = (N1 + 63) / 64;

    void Touch(std::size_t row) { words_[row >> 6] |= std::uint64_t{1} << (row & 63); }
    void TouchAll() { words_.fill(~std::uint64_t{0}); }
    // The marks of rows first to last in word `word`, which are cleared.
    std::uint64_t Take(std::size_t word, std::uint64_t range) {
        const std::uint64_t taken = words_[word] & range;
        words_[word] &= ~range;
        return taken;
    }
    bool Touched(std::size_t row) const {
        return row < N1 && ((words_[row >> 6] >> (row & 63)) & 1) != 0;
    }

    // Calls f(row) for each row from first to last (within the set) touched in this set
    // or in `other`, clearing those marks in both.
    template <typename F>
    void TakeWith(RowTouches* other, std::size_t first, std::size_t last, F&& f) {
        for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
            const std::uint64_t range = marked_grid_detail::RangeMask(word, first, last);
            std::uint64_t rows = Take(word, range);
            if (other) rows |= other->Take(word, range);
            if (rows == range) {
                // Every row of the word, as after a writer of the whole table: in order.
                const std::size_t low = word * 64;
                const std::size_t from = first > low ? first : low;
                const std::size_t to = last < low + 63 ? last : low + 63;
                for (std::size_t row = from; row <= to; ++row) f(row);
                continue;
            }
            while (rows != 0) {
                const std::size_t row = word * 64 + static_cast<std::size_t>(__builtin_ctzll(rows));
                rows &= rows - 1;
                f(row);
            }
        }
    }

private:
    std::array<std::uint64_t, kWords> words_{};
};

template <typename T, std::size_t N0, std::size_t N1>
class TouchedGrid {
public:
    using value_type = T;

    static constexpr std::size_t size() { return N0 * N1; }
    static constexpr std::size_t dim0() { return N0; }
    static constexpr std::size_t dim1() { return N1; }

    T& operator()(long long i0, long long i1) {
        const std::size_t at = Grid<T, N0, N1>::Index(i0, i1);
        touched_.Touch(static_cast<std::size_t>(i1));
        return v_[at];
    }
    const T& operator()(long long i0, long long i1) const {
        return v_[Grid<T, N0, N1>::Index(i0, i1)];
    }
    T& At(std::size_t i0, std::size_t i1) {
        touched_.Touch(i1);
        return v_[i0 + N0 * i1];
    }
    const T& At(std::size_t i0, std::size_t i1) const { return v_[i0 + N0 * i1]; }
    void Fill(const T& value) {
        v_.fill(value);
        touched_.TouchAll();
    }
    const std::array<T, N0 * N1>& values() const { return v_; }
    bool Touched(std::size_t row) const { return touched_.Touched(row); }

    // Every row marked, and the elements given out for a writer that works on many rows
    // at once.
    T* TouchAllRows() {
        touched_.TouchAll();
        return v_.data();
    }

    // The elements of this table and of `twin`, a table that copies of rows from this one
    // keep equal to it, for a writer that stores the same values in the same cells of
    // both: the rows it writes stay equal in the two, so they are not marked in either.
    struct TwinElements {
        T* here;
        T* twin;
    };
    TwinElements ElementsWrittenAlike(TouchedGrid& twin) { return {v_.data(), twin.v_.data()}; }

    // Columns firstColumn to lastColumn of rows firstRow to lastRow made equal to
    // `from`'s. With onlyTouched, the rows either table touched since their last copy
    // are copied; without, every row, and the marks stay.
    void CopyRows(TouchedGrid& from, std::size_t firstRow, std::size_t lastRow,
                  std::size_t firstColumn, std::size_t lastColumn, bool onlyTouched) {
        if (firstRow > lastRow || lastRow >= N1 || firstColumn > lastColumn || lastColumn >= N0)
            Raise(ErrorNumber::SubscriptOutOfRange);
        const std::size_t bytes = (lastColumn - firstColumn + 1) * sizeof(T);
        const auto copy = [&](std::size_t row) {
            const std::size_t at = N0 * row + firstColumn;
            std::memcpy(v_.data() + at, from.v_.data() + at, bytes);
        };
        if (!onlyTouched) {
            for (std::size_t row = firstRow; row <= lastRow; ++row) copy(row);
            return;
        }
        touched_.TakeWith(&from.touched_, firstRow, lastRow, copy);
    }

    friend bool operator==(const TouchedGrid& a, const TouchedGrid& b) { return a.v_ == b.v_; }

private:
    static_assert(std::is_trivially_copyable_v<T>);
    std::array<T, N0 * N1> v_{};
    RowTouches<N1> touched_;
};

// A three-index table laid out like Grid3, element (i0, i1, i2) at i0 + N0 * (i1 + N1 * i2),
// whose rows i1 (across every layer i2) are marked when written.
template <typename T, std::size_t N0, std::size_t N1, std::size_t N2>
class TouchedGrid3 {
public:
    using value_type = T;

    static constexpr std::size_t size() { return N0 * N1 * N2; }

    T& operator()(long long i0, long long i1, long long i2) {
        const std::size_t at = Grid3<T, N0, N1, N2>::Index(i0, i1, i2);
        touched_.Touch(static_cast<std::size_t>(i1));
        return v_[at];
    }
    const T& operator()(long long i0, long long i1, long long i2) const {
        return v_[Grid3<T, N0, N1, N2>::Index(i0, i1, i2)];
    }
    T& At(std::size_t i0, std::size_t i1, std::size_t i2) {
        touched_.Touch(i1);
        return v_[i0 + N0 * (i1 + N1 * i2)];
    }
    const T& At(std::size_t i0, std::size_t i1, std::size_t i2) const {
        return v_[i0 + N0 * (i1 + N1 * i2)];
    }
    void Fill(const T& value) {
        v_.fill(value);
        touched_.TouchAll();
    }
    const std::array<T, N0 * N1 * N2>& values() const { return v_; }
    bool Touched(std::size_t row) const { return touched_.Touched(row); }

    // Columns firstColumn to lastColumn of rows firstRow to lastRow of layer `to` made
    // equal to layer `from`'s. With onlyTouched, the rows touched since the last copy
    // are copied; without, every row, and the marks stay.
    void CopyLayer(std::size_t from, std::size_t to, std::size_t firstRow, std::size_t lastRow,
                   std::size_t firstColumn, std::size_t lastColumn, bool onlyTouched) {
        if (from >= N2 || to >= N2 || from == to || firstRow > lastRow || lastRow >= N1 ||
            firstColumn > lastColumn || lastColumn >= N0)
            Raise(ErrorNumber::SubscriptOutOfRange);
        const std::size_t bytes = (lastColumn - firstColumn + 1) * sizeof(T);
        const T* const source = v_.data() + N0 * N1 * from + firstColumn;
        T* const target = v_.data() + N0 * N1 * to + firstColumn;
        const auto copy = [&](std::size_t row) {
            std::memcpy(target + N0 * row, source + N0 * row, bytes);
        };
        if (!onlyTouched) {
            for (std::size_t row = firstRow; row <= lastRow; ++row) copy(row);
            return;
        }
        touched_.TakeWith(nullptr, firstRow, lastRow, copy);
    }

    friend bool operator==(const TouchedGrid3& a, const TouchedGrid3& b) { return a.v_ == b.v_; }

private:
    static_assert(std::is_trivially_copyable_v<T>);
    std::array<T, N0 * N1 * N2> v_{};
    RowTouches<N1> touched_;
};

}  // namespace kv
