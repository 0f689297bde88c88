#pragma once
// While a guard lives, an allocation of at least the given size made through operator new on
// this thread fails with std::bad_alloc, as it does on a machine whose memory is spent. The
// test program's replacement operator new is in DxfListTest.cpp.
#include <cstddef>

class tNedostatekPameti {
public:
    explicit tNedostatekPameti(std::size_t od);
    ~tNedostatekPameti();
    tNedostatekPameti(const tNedostatekPameti &) = delete;
    tNedostatekPameti &operator=(const tNedostatekPameti &) = delete;
    // Allocations refused since the guard began.
    static int Odmitnuto();
};
