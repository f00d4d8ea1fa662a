#pragma once

#include <cstdint>

#include "sdk/Texmap.h"

// Makes viewport texture handles numbered 1, 2, ... and counts those made and deleted, so a
// test sees when a map renews or frees its texture.
class CountingMaker : public TexHandleMaker {
 public:
  explicit CountingMaker(int size = 2) : size_(size) {}
  int Size() override { return size_; }
  TexHandle* CreateHandle(const ViewportImage&) override { return new Handle(*this, ++made); }

  int made = 0;
  int deleted = 0;

 private:
  class Handle : public TexHandle {
   public:
    Handle(CountingMaker& maker, int number) : maker_(maker), number_(number) {}
    uintptr_t GetHandle() override { return static_cast<uintptr_t>(number_); }
    void DeleteThis() override {
      ++maker_.deleted;
      delete this;
    }

   private:
    CountingMaker& maker_;
    int number_;
  };

  int size_;
};
