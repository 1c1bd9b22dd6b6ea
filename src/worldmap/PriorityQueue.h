#pragma once
// A min-heap of (priority, value) pairs kept in one list: the root at 0, the children of p at 2p + 1 and
// 2p + 2, its parent at (p - 1) / 2. The smallest priority by the comparer is at the root.
//
// Ties: a pair never climbs past an equal priority above it, and of two equal children the left one rises,
// so equal priorities leave in an order the heap's shape decides, not the order they came in.
//
// Errors: an empty queue's Dequeue or Peek throws std::logic_error "Priority queue is empty"; a missing
// comparer throws std::invalid_argument; merging queues whose comparers are not the same object throws
// std::logic_error "Priority queues to be merged must have equal comparers". Queues and pair lists are
// passed by reference here, so they cannot be missing.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Compares two priorities: below 0 when x comes first, 0 when equal, above 0 when y comes first.
template <class T>
class Comparer {
public:
    virtual ~Comparer() = default;
    virtual int Compare(const T& x, const T& y) const = 0;
    // The ascending order of T; one shared object, so two queues made with it have equal comparers.
    static std::shared_ptr<const Comparer<T>> Default() {
        static const std::shared_ptr<const Comparer<T>> ascending = std::make_shared<Ascending>();
        return ascending;
    }
    static int CompareAscending(const T& x, const T& y) { return x < y ? -1 : (y < x ? 1 : 0); }

private:
    class Ascending;
};

template <class T>
class Comparer<T>::Ascending final : public Comparer<T> {
public:
    int Compare(const T& x, const T& y) const override { return Comparer<T>::CompareAscending(x, y); }
};

template <class TPriority, class TValue>
class PriorityQueue {
public:
    using Pair = std::pair<TPriority, TValue>;
    using ComparerPtr = std::shared_ptr<const Comparer<TPriority>>;

    PriorityQueue() : PriorityQueue(Comparer<TPriority>::Default()) {}
    explicit PriorityQueue(int capacity) : PriorityQueue(capacity, Comparer<TPriority>::Default()) {}
    explicit PriorityQueue(ComparerPtr comparer) : _comparer(Checked(std::move(comparer))), _ascending(IsDefault(_comparer)) {}
    PriorityQueue(int capacity, ComparerPtr comparer)
        : _comparer(Checked(std::move(comparer))), _ascending(IsDefault(_comparer)) {
        _baseHeap.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0));
    }
    explicit PriorityQueue(const std::vector<Pair>& data) : PriorityQueue(data, Comparer<TPriority>::Default()) {}
    PriorityQueue(const std::vector<Pair>& data, ComparerPtr comparer)
        : _baseHeap(data), _comparer(Checked(std::move(comparer))), _ascending(IsDefault(_comparer)) {
        for (int pos = Count() / 2 - 1; pos >= 0; --pos) HeapifyFromBeginningToEnd(pos);
    }

    // A new queue of every pair of pq1, then of pq2, with pq1's comparer; the two are not changed.
    static PriorityQueue MergeQueues(const PriorityQueue& pq1, const PriorityQueue& pq2) {
        if (pq1._comparer != pq2._comparer)
            throw std::logic_error("Priority queues to be merged must have equal comparers");
        return MergeQueues(pq1, pq2, pq1._comparer);
    }
    static PriorityQueue MergeQueues(const PriorityQueue& pq1, const PriorityQueue& pq2, ComparerPtr comparer) {
        PriorityQueue result(pq1.Count() + pq2.Count(), std::move(comparer));
        result._baseHeap.insert(result._baseHeap.end(), pq1._baseHeap.begin(), pq1._baseHeap.end());
        result._baseHeap.insert(result._baseHeap.end(), pq2._baseHeap.begin(), pq2._baseHeap.end());
        for (int pos = result.Count() / 2 - 1; pos >= 0; --pos) result.HeapifyFromBeginningToEnd(pos);
        return result;
    }

    void Enqueue(TPriority priority, TValue value) { Insert(std::move(priority), std::move(value)); }
    void Add(const Pair& item) { Insert(item.first, item.second); }
    Pair Dequeue() {
        if (IsEmpty()) throw std::logic_error("Priority queue is empty");
        Pair result = _baseHeap[0];
        DeleteRoot();
        return result;
    }
    TValue DequeueValue() { return Dequeue().second; }
    const Pair& Peek() const {
        if (IsEmpty()) throw std::logic_error("Priority queue is empty");
        return _baseHeap[0];
    }
    const TValue& PeekValue() const { return Peek().second; }

    bool IsEmpty() const { return _baseHeap.empty(); }
    int Count() const { return static_cast<int>(_baseHeap.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() { _baseHeap.clear(); }
    bool Contains(const Pair& item) const { return Find(item) >= 0; }
    // Copies the pairs in storage order into `array` from arrayIndex on; std::out_of_range when they do not fit.
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + _baseHeap.size() > array.size())
            throw std::out_of_range("arrayIndex");
        std::copy(_baseHeap.begin(), _baseHeap.end(), array.begin() + arrayIndex);
    }
    // Takes out the first stored pair equal to `item`; false when there is none.
    bool Remove(const Pair& item) {
        const int pos = Find(item);
        if (pos < 0) return false;
        const int last = Count() - 1;
        _baseHeap[pos] = _baseHeap[last];
        _baseHeap.pop_back();
        if (HeapifyFromEndToBeginning(pos) == pos) HeapifyFromBeginningToEnd(pos);
        return true;
    }

    // Storage order, not priority order.
    typename std::vector<Pair>::const_iterator begin() const { return _baseHeap.begin(); }
    typename std::vector<Pair>::const_iterator end() const { return _baseHeap.end(); }

private:
    static ComparerPtr Checked(ComparerPtr comparer) {
        if (!comparer) throw std::invalid_argument("comparer");
        return comparer;
    }
    static bool IsDefault(const ComparerPtr& comparer) { return comparer == Comparer<TPriority>::Default(); }
    // The default order is compared in place: a path search sifts hundreds of thousands of times.
    int ComparePriorities(const TPriority& x, const TPriority& y) const {
        return _ascending ? Comparer<TPriority>::CompareAscending(x, y) : _comparer->Compare(x, y);
    }
    int Find(const Pair& item) const {
        for (int i = 0; i < Count(); ++i)
            if (ComparePriorities(_baseHeap[i].first, item.first) == 0 && _baseHeap[i].second == item.second) return i;
        return -1;
    }
    // The pair being placed is held aside and the pairs it passes move into the hole it leaves: the same
    // moves as exchanging at each step, without reading back a pair just written.
    void Insert(TPriority priority, TValue value) {
        Pair moving(std::move(priority), std::move(value));
        const int last = Count();
        if (last > 0 && ComparePriorities(_baseHeap[(last - 1) / 2].first, moving.first) > 0) {
            const int parent = (last - 1) / 2;
            Pair down = std::move(_baseHeap[parent]);
            _baseHeap.push_back(std::move(down));
            const int pos = RiseFrom(parent, moving.first);
            _baseHeap[pos] = std::move(moving);
        } else {
            _baseHeap.push_back(std::move(moving));
        }
    }
    // Sift up; the final position, or -1 for a position outside the heap.
    int HeapifyFromEndToBeginning(int pos) {
        if (pos >= Count()) return -1;
        Pair moving = std::move(_baseHeap[pos]);
        pos = RiseFrom(pos, moving.first);
        _baseHeap[pos] = std::move(moving);
        return pos;
    }
    // Where a pair of `priority` rises to from the hole at pos; the parents it passes move down.
    int RiseFrom(int pos, const TPriority& priority) {
        while (pos > 0) {
            const int parent = (pos - 1) / 2;
            if (ComparePriorities(_baseHeap[parent].first, priority) <= 0) break;
            _baseHeap[pos] = std::move(_baseHeap[parent]);
            pos = parent;
        }
        return pos;
    }
    // Sift down.
    void HeapifyFromBeginningToEnd(int pos) {
        if (pos >= Count()) return;
        Pair moving = std::move(_baseHeap[pos]);
        SinkFrom(pos, std::move(moving));
    }
    // Puts `moving` into the hole at pos, or below it where its children are smaller.
    void SinkFrom(int pos, Pair moving) {
        const int count = Count();
        if constexpr (std::is_integral_v<TPriority>) {
            if (_ascending) {
                // The child that would rise, picked without a branch (the left one of two equal): the
                // search's open list sinks a pair through every level of the heap at each expansion.
                for (;;) {
                    const int left = 2 * pos + 1;
                    if (left >= count) break;
                    const int right = left + 1;
                    const int child = right < count && _baseHeap[right].first < _baseHeap[left].first ? right : left;
                    if (!(_baseHeap[child].first < moving.first)) break;
                    _baseHeap[pos] = std::move(_baseHeap[child]);
                    pos = child;
                }
                _baseHeap[pos] = std::move(moving);
                return;
            }
        }
        for (;;) {
            const int left = 2 * pos + 1, right = 2 * pos + 2;
            int smallest = pos;
            const TPriority* least = &moving.first;
            if (left < count && ComparePriorities(*least, _baseHeap[left].first) > 0) {
                smallest = left;
                least = &_baseHeap[left].first;
            }
            if (right < count && ComparePriorities(*least, _baseHeap[right].first) > 0) smallest = right;
            if (smallest == pos) break;
            _baseHeap[pos] = std::move(_baseHeap[smallest]);
            pos = smallest;
        }
        _baseHeap[pos] = std::move(moving);
    }
    void DeleteRoot() {
        if (Count() <= 1) {
            _baseHeap.clear();
            return;
        }
        Pair last = std::move(_baseHeap.back());
        _baseHeap.pop_back();
        SinkFrom(0, std::move(last));
    }

    std::vector<Pair> _baseHeap;
    ComparerPtr _comparer;
    bool _ascending;  // _comparer is the shared default order
};
