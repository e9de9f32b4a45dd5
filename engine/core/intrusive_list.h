// A doubly linked list whose nodes live inside their owners and unlink themselves when destroyed.
// Used by waits that must leave every queue the moment their routine is destroyed.
#pragma once

namespace engine {

struct ListNode {
    ListNode* prev = nullptr;
    ListNode* next = nullptr;

    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() { Unlink(); }

    bool linked() const { return next != nullptr; }
    void Unlink() {
        if (!next) return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

// Circular list with a sentinel; T derives from ListNode (through `Tag` when a type sits in two).
template <class T, class Tag = ListNode>
class IntrusiveList {
public:
    IntrusiveList() { _head.prev = _head.next = &_head; }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList() {
        while (!empty()) PopFront();
        _head.prev = _head.next = nullptr;
    }

    bool empty() const { return _head.next == &_head; }
    void PushBack(T* item) {
        Tag* node = static_cast<Tag*>(item);
        node->Unlink();
        node->prev = _head.prev;
        node->next = &_head;
        _head.prev->next = node;
        _head.prev = node;
    }
    T* Front() { return empty() ? nullptr : static_cast<T*>(static_cast<Tag*>(_head.next)); }
    T* PopFront() {
        T* item = Front();
        if (item) static_cast<Tag*>(item)->Unlink();
        return item;
    }
    // Moves every node of `other` to the end of this list.
    void SpliceBack(IntrusiveList& other) {
        while (T* item = other.PopFront()) PushBack(item);
    }
    template <class F>
    void ForEach(F&& f) {
        for (ListNode* n = _head.next; n != &_head;) {
            ListNode* next = n->next;
            f(static_cast<T*>(static_cast<Tag*>(n)));
            n = next;
        }
    }

private:
    Tag _head;
};

}  // namespace engine
