// Fixed tables of the game state with the index rules the game uses: element
// (i0, i1) of a Grid<T, N0, N1> lies at i0 + N0 * i1 (seat + 9 * bet, column + 4 * row),
// and (i0, i1, i2) of a Grid3 at i0 + N0 * (i1 + N1 * i2).
//
// Every index is checked: an index outside the table raises "Subscript out of range"
// instead of touching memory outside it. At() skips the check; it is only for tight
// loops whose bounds are constants inside the table, never for an index from outside.
#pragma once

#include <array>
#include <cstddef>

#include "runtime/run_time_error.h"

namespace kv {

template <typename T, std::size_t N>
struct Array1 {
    std::array<T, N> v{};

    static constexpr std::size_t size() { return N; }
    T& operator()(long long i) { return v[Check(i)]; }
    const T& operator()(long long i) const { return v[Check(i)]; }
    T& operator[](long long i) { return v[Check(i)]; }
    const T& operator[](long long i) const { return v[Check(i)]; }
    void Fill(const T& value) { v.fill(value); }
    friend bool operator==(const Array1&, const Array1&) = default;

private:
    static std::size_t Check(long long i) {
        if (i < 0 || static_cast<unsigned long long>(i) >= N)
            Raise(ErrorNumber::SubscriptOutOfRange);
        return static_cast<std::size_t>(i);
    }
};

template <typename T, std::size_t N0, std::size_t N1>
struct Grid {
    using value_type = T;
    std::array<T, N0 * N1> v{};

    static constexpr std::size_t size() { return N0 * N1; }
    static constexpr std::size_t dim0() { return N0; }
    static constexpr std::size_t dim1() { return N1; }
    T& operator()(long long i0, long long i1) { return v[Index(i0, i1)]; }
    const T& operator()(long long i0, long long i1) const { return v[Index(i0, i1)]; }
    T& At(std::size_t i0, std::size_t i1) { return v[i0 + N0 * i1]; }
    const T& At(std::size_t i0, std::size_t i1) const { return v[i0 + N0 * i1]; }
    void Fill(const T& value) { v.fill(value); }
    friend bool operator==(const Grid&, const Grid&) = default;

    static std::size_t Index(long long i0, long long i1) {
        if (i0 < 0 || i1 < 0 || static_cast<unsigned long long>(i0) >= N0 ||
            static_cast<unsigned long long>(i1) >= N1) {
            Raise(ErrorNumber::SubscriptOutOfRange);
        }
        return static_cast<std::size_t>(i0) + N0 * static_cast<std::size_t>(i1);
    }
};

template <typename T, std::size_t N0, std::size_t N1, std::size_t N2>
struct Grid3 {
    std::array<T, N0 * N1 * N2> v{};

    static constexpr std::size_t size() { return N0 * N1 * N2; }
    T& operator()(long long i0, long long i1, long long i2) { return v[Index(i0, i1, i2)]; }
    const T& operator()(long long i0, long long i1, long long i2) const {
        return v[Index(i0, i1, i2)];
    }
    T& At(std::size_t i0, std::size_t i1, std::size_t i2) { return v[i0 + N0 * (i1 + N1 * i2)]; }
    const T& At(std::size_t i0, std::size_t i1, std::size_t i2) const {
        return v[i0 + N0 * (i1 + N1 * i2)];
    }
    void Fill(const T& value) { v.fill(value); }
    friend bool operator==(const Grid3&, const Grid3&) = default;

    static std::size_t Index(long long i0, long long i1, long long i2) {
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<unsigned long long>(i0) >= N0 ||
            static_cast<unsigned long long>(i1) >= N1 ||
            static_cast<unsigned long long>(i2) >= N2) {
            Raise(ErrorNumber::SubscriptOutOfRange);
        }
        return static_cast<std::size_t>(i0) +
               N0 * (static_cast<std::size_t>(i1) + N1 * static_cast<std::size_t>(i2));
    }
};

}  // namespace kv
