#pragma once
// A new element is created at the view centre and selected; the user then puts it where it
// belongs with a click or a drag. Creating and placing are one step for the user: one Ctrl+Z
// takes the placed element away. The plan window remembers the element that waits for its
// place, and the move that places it joins the creating undo step instead of making its own.
#include <cstdint>

#include "project/ObjektHT.h"
#include "project/Projekt.h"
#include "project/Undo.h"

namespace ZobrazeniForm {

struct tNovyKUmisteni {
    const tProjekt *Projekt = nullptr;
    const tUndoZaznam *Zaznam = nullptr;  // the creating step
    int32_t Id = 0;
    double X = 0, Y = 0;                  // where it was created
    bool Umistuje = false;                // the drag in progress places it
};

inline tNovyKUmisteni &NovyKUmisteni() {
    static tNovyKUmisteni n;
    return n;
}

// Remembers the element just created (its creating step is the newest one).
inline void PametujNovy(tProjekt &p, const tObjektHT &prvek) {
    tNovyKUmisteni &n = NovyKUmisteni();
    const tUndoZaznamy &u = p.UndoZaznamy;
    n = {};
    if (u.Count() == 0) return;
    n.Projekt = &p;
    n.Zaznam = u[u.Count() - 1];
    n.Id = prvek.IdPrvku();
    n.X = prvek.GetX();
    n.Y = prvek.GetY();
}

// The element selected alone still waits where it was created, and its creating step is the
// newest one and not undone: a move of it now places it.
inline bool CekaNaUmisteni(const tProjekt &p) {
    const tNovyKUmisteni &n = NovyKUmisteni();
    if (n.Projekt != &p || !n.Zaznam || p.Vyber.Count() != 1) return false;
    const tUndoZaznamy &u = p.UndoZaznamy;
    if (u.Count() == 0 || u.AktPozice != u.Count() || u[u.Count() - 1] != n.Zaznam) return false;
    const tObjektHT *e = p.Vyber.FirstItem();
    return e && e->IdPrvku() == n.Id && e->GetX() == n.X && e->GetY() == n.Y;
}

inline void ZapomenNovy() { NovyKUmisteni() = {}; }

} // namespace ZobrazeniForm
