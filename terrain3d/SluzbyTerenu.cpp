/*
 * Keeps two replaceable hooks: the function that gives a project's services, and the dialogs the
 * terrain code talks to. Both setters hand back the previous value so that a caller can restore
 * it, and both getters work with nothing installed: one gives nullptr, the other the silent
 * dialogs.
 */
#include "terrain3d/SluzbyTerenu.h"

#include <chrono>
#include <thread>

namespace {
SluzbyTerenu::tPoskytovatel &Poskytovatel() {
    static SluzbyTerenu::tPoskytovatel p;
    return p;
}

class tTicheDialogy : public ITerenDialogy {
public:
    bool PropojeniTerenu(tNastaveniPropojeni &, int, int) override { return false; }
    bool ZmenaVysky(bool, bool &, double &) override { return false; }
    bool OtoceniTerenu(const tPrvky *, double &, double &, double &) override { return false; }
    bool PosunTerenu(double &, double &) override { return false; }
    void CekejNaVypocet(const std::function<void()> &spustit, const std::function<bool()> &hotovo, const std::function<int()> &,
                        const std::function<void()> &) override {
        // The worker starts first, then the calling thread polls every 2 ms; progress and
        // cancelling are not used here.
        spustit();
        while (!hotovo()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

tTicheDialogy gTiche;
ITerenDialogy *gDialogy = nullptr;
} // namespace

namespace SluzbyTerenu {
tPoskytovatel Registruj(tPoskytovatel poskytovatel) {
    tPoskytovatel predchozi = std::move(Poskytovatel());
    // Replaces the moved-from function, so an empty argument uninstalls the provider.
    Poskytovatel() = std::move(poskytovatel);
    return predchozi;
}

ISluzbyTerenu *Dej(tProjekt *projekt) {
    if (!projekt || !Poskytovatel()) return nullptr;
    return Poskytovatel()(projekt);
}
} // namespace SluzbyTerenu

namespace TerenDialogy {
ITerenDialogy &Aktualni() { return gDialogy ? *gDialogy : gTiche; }
ITerenDialogy *Nastav(ITerenDialogy *dialogy) {
    ITerenDialogy *p = gDialogy;
    gDialogy = dialogy;
    return p;
}
} // namespace TerenDialogy
