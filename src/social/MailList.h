#pragma once
// A list of mails that reads like a list of MailInfo values while it holds each mail as a shared object:
// a mail keeps its identity while the list grows or shrinks, so the mail box's rows collect from the stored
// mail itself, and a mail marked for removal is told apart by identity, not by contents.
//
//   for (const MailInfo& m : mails) ...        // the mails themselves
//   mails.Shared(i)                            // the shared object, for a holder that outlives a change
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "social/MailInfo.h"

class MailList {
public:
    using Ptr = std::shared_ptr<MailInfo>;

    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = MailInfo;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const MailInfo&, MailInfo&>;
        using pointer = std::conditional_t<Const, const MailInfo*, MailInfo*>;
        using Base = std::vector<Ptr>::const_iterator;

        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        operator Iterator<true>() const { return Iterator<true>(it_); }

        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        reference operator[](difference_type n) const { return *it_[n]; }
        Iterator& operator++() { return ++it_, *this; }
        Iterator operator++(int) { return Iterator(it_++); }
        Iterator& operator--() { return --it_, *this; }
        Iterator operator--(int) { return Iterator(it_--); }
        Iterator& operator+=(difference_type n) { return it_ += n, *this; }
        Iterator& operator-=(difference_type n) { return it_ -= n, *this; }
        friend Iterator operator+(Iterator a, difference_type n) { return a += n; }
        friend Iterator operator+(difference_type n, Iterator a) { return a += n; }
        friend Iterator operator-(Iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.it_ <=> b.it_; }
        const Base& base() const { return it_; }

    private:
        Base it_;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(mails_.cbegin()); }
    iterator end() { return iterator(mails_.cend()); }
    const_iterator begin() const { return const_iterator(mails_.cbegin()); }
    const_iterator end() const { return const_iterator(mails_.cend()); }
    size_t size() const { return mails_.size(); }
    bool empty() const { return mails_.empty(); }
    MailInfo& operator[](size_t i) { return *mails_[i]; }
    const MailInfo& operator[](size_t i) const { return *mails_[i]; }
    MailInfo& front() { return *mails_.front(); }
    const MailInfo& front() const { return *mails_.front(); }
    MailInfo& back() { return *mails_.back(); }
    const MailInfo& back() const { return *mails_.back(); }

    const Ptr& Shared(size_t i) const { return mails_[i]; }
    const std::vector<Ptr>& Shared() const { return mails_; }
    void push_back(Ptr mail) {
        if (mail) mails_.push_back(std::move(mail));
    }
    void push_back(MailInfo mail) { mails_.push_back(std::make_shared<MailInfo>(std::move(mail))); }
    void clear() { mails_.clear(); }
    static constexpr size_t npos = static_cast<size_t>(-1);
    // The position of that very mail (not of an equal one); npos when it is not listed.
    size_t IndexOf(const MailInfo* mail) const;
    void EraseAt(size_t i) { mails_.erase(mails_.begin() + static_cast<std::ptrdiff_t>(i)); }
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(mails_.begin(), mails_.end(), [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
    }

private:
    std::vector<Ptr> mails_;
};

inline size_t MailList::IndexOf(const MailInfo* mail) const {
    for (size_t i = 0; i < mails_.size(); ++i)
        if (mails_[i].get() == mail) return i;
    return npos;
}
