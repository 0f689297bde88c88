#pragma once
// The undoing of a subsystem's start-up registration. A registration fills registries that
// lower subsystems keep (kind-code factories, project records, drawing sources, dialog
// makers); each entry it sets is recorded together with the entry it replaced, so that the
// undoing puts back exactly what was there before. Tests install a few subsystems and leave
// the registries as they found them, even when a test had put a fake of its own there first.
//
// Registrations nest: each call of a subsystem's registration opens one record, and the
// undoing takes back the last record not yet undone, its entries last first.
#include <functional>
#include <utility>
#include <vector>

class tVraceniRegistraci {
public:
    // What one registration call replaced.
    class tZaznam {
    public:
        // Sets `nova` through `nastav`, which returns the entry it replaced, and records how
        // to put that entry back.
        template <class F, class T>
        void Nastav(F nastav, T nova) {
            auto stara = nastav(std::move(nova));
            fVraceni.push_back([nastav, stara = std::move(stara)]() mutable { nastav(std::move(stara)); });
        }

    private:
        friend class tVraceniRegistraci;
        std::vector<std::function<void()>> fVraceni;
    };

    // Opens the record of a new registration call.
    tZaznam &Zacni() { return fZaznamy.emplace_back(); }

    // Undoes the last registration call that is not undone yet; nothing when none is left.
    void VratPosledni() {
        if (fZaznamy.empty()) return;
        tZaznam z = std::move(fZaznamy.back());
        fZaznamy.pop_back();
        for (auto it = z.fVraceni.rbegin(); it != z.fVraceni.rend(); ++it) (*it)();
    }

    // How many registration calls are not undone.
    int Pocet() const { return int(fZaznamy.size()); }

private:
    std::vector<tZaznam> fZaznamy;
};

// The record of one library's registrations, told apart by its registration function. It is a
// function's static, made at the first registration, so it outlives every object whose
// destructor undoes one (a test's or a fuzz target's global set of registrations).
template <void (*Registrace)()>
tVraceniRegistraci &VraceniRegistraci() {
    static tVraceniRegistraci v;
    return v;
}
