#pragma once

// Intrusive free list of pooled records: a record is pushed when freed and popped when reused.
template <typename T>
class cLinkNodeBase {
 public:
  T* Next = nullptr;

  static void Push(T*& root, T* node) {
    node->Next = root;
    root = node;
  }
  // Callers test root first; an empty list gives none.
  static T* Pop(T*& root) {
    T* node = root;
    if (node == nullptr) return nullptr;
    root = node->Next;
    node->Next = nullptr;
    return node;
  }
};
