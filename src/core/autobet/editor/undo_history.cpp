// The undo history as a chain of changes. A step keeps, for the lines, the depths and the
// bands separately, the run of elements that differ between the state before and the
// state after (the common beginning and end left out), so undo and redo rebuild exactly
// the full state that was recorded, at the cost of what changed.
#include <algorithm>

#include "autobet/editor/editor_model.h"

namespace kv::editor {
namespace {

template <class T>
std::size_t ElementBytes(const T&) {
    return sizeof(T);
}

std::size_t ElementBytes(const std::string& s) {
    // Short strings live inside the object; longer ones on the heap.
    return sizeof(std::string) + (s.capacity() > 15 ? s.capacity() + 1 : 0);
}

template <class T>
std::size_t VectorBytes(const std::vector<T>& v) {
    std::size_t bytes = sizeof(v) + (v.capacity() - v.size()) * sizeof(T);
    for (const T& e : v) bytes += ElementBytes(e);
    return bytes;
}

// The differing run between `older` and `newer`.
template <class T, class P>
void Diff(const std::vector<T>& older, const std::vector<T>& newer, P& patch) {
    const std::size_t common = std::min(older.size(), newer.size());
    std::size_t first = 0;
    while (first < common && older[first] == newer[first]) ++first;
    std::size_t tail = 0;
    while (tail < common - first &&
           older[older.size() - 1 - tail] == newer[newer.size() - 1 - tail])
        ++tail;
    patch.First = first;
    patch.Before.assign(older.begin() + std::ptrdiff_t(first), older.end() - std::ptrdiff_t(tail));
    patch.After.assign(newer.begin() + std::ptrdiff_t(first), newer.end() - std::ptrdiff_t(tail));
}

// Replaces `from` at patch.First of `v` by `to`.
template <class T>
void Replace(std::vector<T>& v, std::size_t first, const std::vector<T>& from,
             const std::vector<T>& to) {
    const auto at = v.begin() + std::ptrdiff_t(first);
    const std::size_t shared = std::min(from.size(), to.size());
    std::copy(to.begin(), to.begin() + std::ptrdiff_t(shared), at);
    if (to.size() > from.size())
        v.insert(at + std::ptrdiff_t(shared), to.begin() + std::ptrdiff_t(shared), to.end());
    else
        v.erase(at + std::ptrdiff_t(shared), at + std::ptrdiff_t(from.size()));
}

template <class P>
std::size_t PatchBytes(const P& p) {
    return VectorBytes(p.Before) + VectorBytes(p.After);
}

}  // namespace

std::size_t UndoHistory::CurrentBytes() const {
    return VectorBytes(lines_) + VectorBytes(depths_) + VectorBytes(bands_);
}

std::size_t UndoHistory::MemoryBytes() const { return stepBytes_ + CurrentBytes(); }

void UndoHistory::Save(bool init, const std::vector<std::string>& lines,
                       const std::vector<std::int32_t>& depths,
                       const std::vector<std::int32_t>& bands) {
    if (init || position_ == 0) {
        steps_.clear();
        stepBytes_ = 0;
        lines_ = lines;
        depths_ = depths;
        bands_ = bands;
        position_ = 1;
        return;
    }
    // A new change drops every step that could have been redone.
    while (std::int32_t(steps_.size()) > position_ - 1) {
        stepBytes_ -= steps_.back().Bytes;
        steps_.pop_back();
    }
    Step step;
    Diff(lines_, lines, step.Lines);
    Diff(depths_, depths, step.Depths);
    Diff(bands_, bands, step.Bands);
    step.Bytes =
        sizeof(Step) + PatchBytes(step.Lines) + PatchBytes(step.Depths) + PatchBytes(step.Bands);
    Apply(true, step);
    stepBytes_ += step.Bytes;
    steps_.push_back(std::move(step));
    ++position_;
    // Beyond the budget the oldest steps go; the latest one always stays.
    while (steps_.size() > 1 && MemoryBytes() > budget_) {
        stepBytes_ -= steps_.front().Bytes;
        steps_.pop_front();
        --position_;
    }
}

void UndoHistory::Apply(bool forward, const Step& step) {
    if (forward) {
        Replace(lines_, step.Lines.First, step.Lines.Before, step.Lines.After);
        Replace(depths_, step.Depths.First, step.Depths.Before, step.Depths.After);
        Replace(bands_, step.Bands.First, step.Bands.Before, step.Bands.After);
    } else {
        Replace(lines_, step.Lines.First, step.Lines.After, step.Lines.Before);
        Replace(depths_, step.Depths.First, step.Depths.After, step.Depths.Before);
        Replace(bands_, step.Bands.First, step.Bands.After, step.Bands.Before);
    }
}

void UndoHistory::Restore(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
                          std::vector<std::int32_t>& bands) const {
    lines = lines_;
    depths = depths_;
    bands = bands_;
}

bool UndoHistory::Undo(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
                       std::vector<std::int32_t>& bands) {
    if (!CanUndo()) return false;
    Apply(false, steps_[std::size_t(position_ - 2)]);
    --position_;
    Restore(lines, depths, bands);
    return true;
}

bool UndoHistory::Redo(std::vector<std::string>& lines, std::vector<std::int32_t>& depths,
                       std::vector<std::int32_t>& bands) {
    if (!CanRedo()) return false;
    Apply(true, steps_[std::size_t(position_ - 1)]);
    ++position_;
    Restore(lines, depths, bands);
    return true;
}

}  // namespace kv::editor
