#pragma once

#include <unordered_set>
#include <vector>

class tObjektHT;

// Watches elements while a command works through them one by one: deleting one element may
// free others with it (a terrain point takes its edges and their triangles along), and an
// element freed meanwhile drops out here, so the command never touches it again. Freed memory
// goes back to the pools and is soon handed to a new element: only this record tells a freed
// element from a new one at the same address.
class tStrazPrvku {
public:
    explicit tStrazPrvku(std::vector<tObjektHT *> prvky);
    ~tStrazPrvku();
    tStrazPrvku(const tStrazPrvku &) = delete;
    tStrazPrvku &operator=(const tStrazPrvku &) = delete;

    bool Zije(const tObjektHT *prvek) const { return fZive.count(prvek) != 0; }
    // The elements still alive, in their order.
    std::vector<tObjektHT *> Zive() const;
    // Called by every element as it is freed.
    static void Uvolneno(const tObjektHT *prvek);

private:
    std::vector<tObjektHT *> fPrvky;
    std::unordered_set<const tObjektHT *> fZive;
    tStrazPrvku *fPredchozi;
};
