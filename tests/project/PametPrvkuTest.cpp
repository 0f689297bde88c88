#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "TestovaciPrvky.h"
#include "project/PametPrvku.h"

namespace {

bool Zarovnany(const void *p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

// Blocks of one size, freed and taken again, with their bytes written through.
struct tBloky {
    std::size_t velikost;
    std::vector<void *> bloky;
    void Vezmi(int pocet) {
        for (int i = 0; i < pocet; ++i) {
            void *b = PametPrvku::Alokuj(velikost);
            std::memset(b, 0xA5, velikost);
            bloky.push_back(b);
        }
    }
    void Vrat() {
        for (void *b : bloky) PametPrvku::Uvolni(b, velikost);
        bloky.clear();
    }
};

} // namespace

// Every size, in the pools or past them: aligned, whole and apart from one another, also
// across the end of a piece.
TEST(PametPrvku, BlocksAreAlignedWholeAndApart) {
    for (std::size_t velikost : {std::size_t(0), std::size_t(1), std::size_t(16), std::size_t(17), std::size_t(240),
                                 std::size_t(1008), std::size_t(1024), std::size_t(1025), std::size_t(5000)}) {
        SCOPED_TRACE(velikost);
        tBloky b{velikost, {}};
        // More than one piece of 256 KB for the larger classes.
        b.Vezmi(velikost >= 240 ? 1500 : 200);
        std::vector<std::uintptr_t> adresy;
        for (void *p : b.bloky) {
            EXPECT_TRUE(Zarovnany(p));
            adresy.push_back(reinterpret_cast<std::uintptr_t>(p));
        }
        std::sort(adresy.begin(), adresy.end());
        for (std::size_t i = 1; i < adresy.size(); ++i) ASSERT_GE(adresy[i] - adresy[i - 1], std::max<std::size_t>(velikost, 1));
        b.Vrat();
    }
}

// A freed block waits for the next one of its class: freeing a project's elements and
// making as many again takes nothing more from the heap, and sizes of one class share.
TEST(PametPrvku, FreedBlocksServeTheNextOfTheirClass) {
    if (!PametPrvku::Zapnuta()) GTEST_SKIP() << "built without the element pools";
    void *a = PametPrvku::Alokuj(232);
    PametPrvku::Uvolni(a, 232);
    void *b = PametPrvku::Alokuj(240);  // 232 and 240 are both in the 240-byte class
    EXPECT_EQ(a, b);
    void *c = PametPrvku::Alokuj(248);  // the next class
    EXPECT_NE(c, b);
    PametPrvku::Uvolni(b, 240);
    PametPrvku::Uvolni(c, 248);

    tBloky bloky{240, {}};
    bloky.Vezmi(20000);
    bloky.Vrat();
    const std::size_t pred = PametPrvku::BajtuVKusech();
    bloky.Vezmi(20000);
    EXPECT_EQ(PametPrvku::BajtuVKusech(), pred);
    bloky.Vrat();
}

// Elements made on one thread may be freed on another, and a thread that ends hands the
// blocks freed on it to the others instead of losing them.
TEST(PametPrvku, ElementsCrossThreadsAndEndedThreadsHandTheirBlocksOn) {
    constexpr int kPocet = 3000;
    std::vector<tObjektHT *> prvky;
    std::thread([&] {
        for (int i = 0; i < kPocet; ++i) {
            auto *l = new tTestLomenice(nullptr);
            const tVrchol v[2] = {{double(i), 0, 0}, {0, double(i), 1}};
            l->VytvorCaru(2, v, 0);
            prvky.push_back(l);
        }
    }).join();
    // Freed here, on the main thread.
    for (int i = 0; i < kPocet; ++i) {
        auto *l = static_cast<tTestLomenice *>(prvky[size_t(i)]);
        ASSERT_TRUE(Zarovnany(l));
        EXPECT_EQ(l->Cara(0).Vrcholy[0].xx, double(i));
        delete l;
    }
    prvky.clear();

    if (!PametPrvku::Zapnuta()) return;
    // Blocks of a class that no element uses, freed on a thread that then ends.
    constexpr std::size_t kVelikost = 1000;
    tBloky naVlakne{kVelikost, {}};
    std::thread([&] {
        naVlakne.Vezmi(kPocet);
        naVlakne.Vrat();
    }).join();
    const std::size_t pred = PametPrvku::BajtuVKusech();
    tBloky zde{kVelikost, {}};
    zde.Vezmi(kPocet);
    EXPECT_EQ(PametPrvku::BajtuVKusech(), pred);
    zde.Vrat();
}

// An element goes back to the class of its own full size when deleted through the base, so
// the next element of that kind takes its place.
TEST(PametPrvku, DeletedElementReturnsToItsOwnClass) {
    if (!PametPrvku::Zapnuta()) GTEST_SKIP() << "built without the element pools";
    tObjektHT *l = new tTestLomenice(nullptr);
    tObjektHT *b = new tTestBod(nullptr);
    ASSERT_GT(sizeof(tTestLomenice), sizeof(tTestBod) + 16);
    delete l;
    tObjektHT *dalsiBod = new tTestBod(nullptr);
    EXPECT_NE(static_cast<void *>(dalsiBod), static_cast<void *>(l));
    tObjektHT *dalsiLomenice = new tTestLomenice(nullptr);
    EXPECT_EQ(static_cast<void *>(dalsiLomenice), static_cast<void *>(l));
    delete b;
    delete dalsiBod;
    delete dalsiLomenice;
}

// A line's vertices grow and shrink across the largest class (42 vertices fill 1008 bytes,
// 43 need 1032 and come from the heap): every step frees its old run with the size it was
// taken with, and the vertices survive copies, moves and comparison with a plain vector.
TEST(PametPrvku, VerticesCrossTheLargestClass) {
    const auto rada = [](int n, double posun) {
        std::vector<tVrchol> v;
        for (int i = 0; i < n; ++i) v.push_back({i + posun, -i * 0.5, uint8_t(i % 2)});
        return v;
    };
    for (const int n : {0, 1, 10, 42, 43, 44, 200}) {
        SCOPED_TRACE(n);
        tLomenaCara c;
        const std::vector<tVrchol> vzor = rada(n, 0.25);
        for (const tVrchol &v : vzor) c.Vrcholy.push_back(v);  // grows through every class below
        EXPECT_TRUE(c.Vrcholy == vzor);
        tLomenaCara kopie = c;
        c.Vrcholy.resize(size_t(n / 2));
        c.Vrcholy.shrink_to_fit();
        EXPECT_TRUE(kopie.Vrcholy == vzor);
        EXPECT_TRUE(c.Vrcholy == std::vector<tVrchol>(vzor.begin(), vzor.begin() + n / 2));
        tLomenaCara presunuta = std::move(kopie);
        EXPECT_TRUE(presunuta.Vrcholy == vzor);
        const std::vector<tVrchol> jina = rada(n + 1, 3);
        presunuta.Vrcholy.assign(jina.begin(), jina.end());
        EXPECT_TRUE(presunuta.Vrcholy == jina);
        EXPECT_FALSE(presunuta.Vrcholy == vzor);
    }
}
