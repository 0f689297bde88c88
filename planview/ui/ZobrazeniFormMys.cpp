// The mouse on a drawing window's paint box: what a press would do, selecting by the right
// button, moving and rotating the selection, dragging and inserting vertices, and the pointer
// that announces it. The drag itself lives in the process-wide drag state; this file decides
// when it begins and ends and keeps one undo step per drag.
#include "planview/ui/ZobrazeniForm.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QCursor>
#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/PlatnoDat.h"
#include "core/Chyby.h"
#include "core/ConfigDat.h"
#include "core/UNIZpravy.h"
#include "core/ui/Kurzory.h"
#include "planview/ui/NovyPrvekUmisteni.h"
#include "planview/ui/Obsluha.h"
#include "project/PodkladyDxf.h"
#include "project/Projekt.h"
#include "project/SouradniceProjektu.h"
#include "project/Prvky.h"
#include "exchange/geodesy/Souradnice.h"
#include "exchange/geodesy/UTM_WGS84.h"
#include "project/SluzbyProjektu.h"
#include "project/Vykres.h"
#include "project/Tazeni.h"
#include "project/VodiciCary.h"
#include "terrain3d/Teren.h"

namespace {

TShiftState StavKlaves(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Qt's own pointers stand in for the program's images until the shell registers them.
QCursor Kurzor(int cislo) {
    if (cislo > 0 && Kurzory::Ma(cislo)) return Kurzory::Dej(cislo);
    static const Qt::CursorShape kNahradni[] = {
        Qt::ArrowCursor,        // 0
        Qt::CrossCursor,        // 1 cross: a vertex will move
        Qt::CrossCursor,        // 2 cross with plus: a vertex will be inserted
        Qt::SizeAllCursor,      // 3 cross with move: a vertex is moving
        Qt::ClosedHandCursor,   // 4 the selection is moving
        Qt::SizeAllCursor,      // 5 the selection is rotating
        Qt::PointingHandCursor, // 6 hand: select or move
        Qt::CrossCursor,        // 7 selection cross with plus
    };
    if (cislo < 0 || cislo >= int(std::size(kNahradni))) cislo = 0;
    return QCursor(kNahradni[cislo]);
}

// The snapping radius in squared plan units.
double PrichyceniSqr(const tPlatno &p) {
    const double px = ConfigDat::Config().VodiciCaryVzdalenostPrichyceniPx / std::fabs(p.fKX);
    return px * px;
}


void ObnovStatus() {
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->ObnovStatus();
}

} // namespace

void TZobrazeniForm::PripravTazeni() {
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    // The drag's feedback is drawn only in the window the drag is shown in.
    CastiObrazu::RegistrujKresleniTazeni([](tKontextCasti &k) {
        const tTazeni &t = TazeniGlobal();
        if (t.Tahne != taNic && t.Zdroj && t.Zdroj->Platno == k.Kde) t.Zobraz(k.Kde);
    });
}

tObjektHT *TZobrazeniForm::PrvekVBode(double x, double y) {
    tProjekt *p = fOkno.Projekt;
    if (!p || !fOkno.Prvky) return nullptr;
    const tViditelnostVrstev *vid = ViditelnostVrstev();
    if (fOkno.Info.fTypOkna == toRozvrzeniTisku) {
        // The items are drawn in the order of the list: the last one under the point is on top.
        // An item drawn as a box that holds the point covers what lies beneath (a title block
        // over the plan area's edge, a legend over the plan); an open line is no box (a pipe's
        // box is not the pipe). Where no box holds the point, the nearest item within reach is
        // taken, of those as near the one on top, so that a flag reaching over a hatching does
        // not hide the hatching the user clicked on.
        const auto otevrenaCara = [](const tObjektHT *e) {
            if (!(e->Param() & parMaCary)) return false;
            for (int16_t c = 0; c < e->DejPocetCar(); ++c)
                if (!(e->DejTypCary(c) & tcUzavrena)) return true;
            return false;
        };
        for (int i = fOkno.Prvky->Count() - 1; i >= 0; --i) {
            tObjektHT *e = fOkno.Prvky->GetItem(i);
            if (!e || otevrenaCara(e) || !e->JeViditelny(p, vid) || e->JeZamceny(p)) continue;
            e->PripravObalku();
            const tObalka &o = e->Obalka;
            if (o.x2 > o.x1 && o.y2 > o.y1 && x >= o.x1 && x <= o.x2 && y >= o.y1 && y <= o.y2) return e;
        }
        tObjektHT *nejblizsi = nullptr;
        double nejmene = fLimity.LimitVyberu;
        for (int i = fOkno.Prvky->Count() - 1; i >= 0; --i) {
            tObjektHT *e = fOkno.Prvky->GetItem(i);
            if (!e || !e->JeViditelny(p, vid) || e->JeZamceny(p)) continue;
            const double d = e->HowFar(x, y);
            if (d < nejmene) {
                nejmene = d;
                nejblizsi = e;
            }
        }
        return nejblizsi;
    }
    int i = -1;
    double d2 = 0;
    if (!fHledani.NajdiNejblizsi(p, *fOkno.Prvky, true, vid, true, fLimity.LimitVyberu, x, y, i, d2)) return nullptr;
    return fOkno.Prvky->GetItem(i);
}

tTypAkce TZobrazeniForm::DejTypAkce(TShiftState, double x, double y, int16_t &cara, tObjektHT *&prvek,
                                    int32_t &bod) {
    cara = -1;
    bod = -1;
    prvek = nullptr;
    tProjekt *p = fOkno.Projekt;
    if (!p || !fOkno.Prvky) return aNic;
    const tPrvky &vyber = p->Vyber;
    if (vyber.Count() == 0) {
        prvek = PrvekVBode(x, y);
        return prvek ? aVyber : aNic;
    }
    tObjektHT *posledni = vyber.LastItem();
    const bool pridavaBody = posledni && (posledni->Param() & parPridavaBody);
    // The nearest editable vertex of a selected element within the limit, unless it is of
    // kind 2 (a vertex that may not be dragged).
    const auto vrchol = [&](double limit) {
        int i = -1;
        int16_t c = -1;
        int32_t b = -1;
        if (!vyber.NAJDINEJBLIZSISUB(0, i, true, b, c, limit, x, y)) return false;
        tObjektHT *e = vyber.GetItem(i);
        if (!e || e->DejBodCary(c, b).kat == 2) return false;
        prvek = e;
        cara = c;
        bod = b;
        return true;
    };
    const tTypAkce vynuceno = p->VynutitTypAkce;
    if (vynuceno == aBodPresun || vynuceno == aBodNovy) {
        if (vrchol(vynuceno == aBodPresun ? 9 * fLimity.LimitVyberuBodu : fLimity.LimitVyberuBodu)) return aBodPresun;
        if (vynuceno == aBodNovy && pridavaBody) {
            prvek = posledni;
            return aBodNovy;
        }
        return aNic;
    }
    if (vynuceno == aPresun) return aPresun;
    if (vrchol(fLimity.LimitVyberuBodu)) return aBodPresun;
    // In a layout the press takes hold of the item under the pointer: one not selected, drawn
    // over the selection or beside it, is selected and moved instead of the selection being
    // moved there. A new item that waits for its place still goes where the user presses.
    if (fOkno.Info.fTypOkna == toRozvrzeniTisku && !ZobrazeniForm::CekaNaUmisteni(*p))
        if (tObjektHT *e = PrvekVBode(x, y); e && !e->Sel) {
            prvek = e;
            return aVyber;
        }
    prvek = nullptr;
    cara = -1;
    bod = -1;
    int i = -1;
    int16_t c = -1;
    int32_t b = -1;
    double d2 = 0;
    if (vyber.NAJDINEJBLIZSICARU(0, i, true, b, c, d2, fLimity.LimitVyberuBodu, x, y)) {
        prvek = vyber.GetItem(i);
        return aPresun;
    }
    if (pridavaBody) {
        prvek = posledni;
        return aBodNovy;
    }
    return aPresun;
}

void TZobrazeniForm::NastavKurzor(TShiftState shift, double x, double y) {
    int16_t cara;
    int32_t bod;
    tObjektHT *prvek;
    int cislo = 0;
    switch (DejTypAkce(shift, x, y, cara, prvek, bod)) {
    case aVyber:
    case aPresun: cislo = 6; break;
    case aBodPresun: cislo = 1; break;
    case aBodNovy: cislo = (shift & ssShift) ? 7 : 2; break;
    default: cislo = 0; break;
    }
    if (cislo == fCisloKurzoru) return;
    fCisloKurzoru = cislo;
    fPaintBox->setCursor(Kurzor(cislo));
}

void TZobrazeniForm::ZacniPresunBodu(tObjektHT *prvek, int16_t cara, int32_t bod, double x, double y) {
    tTazeni &t = TazeniGlobal();
    t.Tahne = taTahneBod;
    t.PresunBoduZacal(prvek, cara, bod, x, y);
    t.AktX = t.fLastX = x;
    t.AktY = t.fLastY = y;
    t.Zdroj = t.Cil = &fOkno;
}

void TZobrazeniForm::VytvorObsluhu(int druh) {
    switch (druh < 0 ? fNovaObsluha : druh) {
    case 0: fObsluha = std::make_unique<tMereniVzdalenosti>(this); break;
    case 1: fObsluha = std::make_unique<tZmenaMeritka>(this); break;
    case 2: fObsluha = std::make_unique<tPosunVykresu>(this); break;
    default: fObsluha = std::make_unique<tObsluhaObdelnikovyVyber>(this); break;
    }
}

void TZobrazeniForm::PaintBoxMouseDown(Qt::MouseButton tlacitko, Qt::MouseButtons drzena, QPointF bod,
                                       Qt::KeyboardModifiers mod) {
    fTlacitka = drzena | tlacitko;
    fLastMouse = bod;
    tProjekt *p = fOkno.Projekt;
    if (!p) return;
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const TShiftState shift = StavKlaves(mod, fTlacitka);
    fLastSState = shift;
    double nx, ny;
    fPlatno->TransPrjXyDouble(bod.x(), bod.y(), nx, ny);
    // Alt holds the press to the grid; the unsnapped point stays for snapping to elements.
    double x = nx, y = ny;
    bool naRastr = false;
    if ((shift & ssAlt) && p->Rastr.Prichyt) {
        p->PrichytKRastru(fPlatno->RastrKrat, x, y);
        naRastr = true;
    }
    // A tool that holds a button takes the other buttons too.
    if (NastrojAktivni()) {
        fObsluha->MouseDown(tlacitko, x, y, mod);
        return;
    }
    tTazeni &t = TazeniGlobal();
    const auto ulozStav = [&](double ax, double ay) {
        t.AktX = ax;
        t.AktY = ay;
        t.MinulyShift = shift;
        t.Zdroj = t.Cil = &fOkno;
    };
    // The rotation centre: the single selected element's insertion point at its own angle,
    // else the press point at angle 0.
    const auto zacniOtaceni = [&] {
        if (p->Vyber.Count() == 1) {
            tObjektHT *e = p->Vyber.FirstItem();
            t.OtaceniZacalo(e->GetX(), e->GetY(), e->GetU());
        } else {
            t.OtaceniZacalo(x, y, 0);
        }
        fCisloKurzoru = 5;
        fPaintBox->setCursor(Kurzor(5));
    };

    if (tlacitko == Qt::MiddleButton) {
        if (p->Vyber.Count() == 0 || ConfigDat::Config().KoleckoStiskVzdyPosouva) {
            VytvorObsluhu(2);
            fObsluha->MouseDown(tlacitko, x, y, mod);
        } else if (t.Tahne == taNic) {
            t.Pohnul = false;
            t.Tahne = taOtaci;
            zacniOtaceni();
            ulozStav(x, y);
            t.OtevriUpravu(*p, this);
            t.ZacalMenit();
            t.Pohnul = true;
        }
        return;
    }

    // A click-started terrain edge: the next left press ends it on the point there, the right
    // button lets it go.
    if (fUseckaKlepnutim && (t.Tahne == taTvoriUseckuHrana || t.Tahne == taTvoriUseckuOblouk) && t.Zdroj == &fOkno) {
        fUseckaKlepnutim = false;
        // An edge tool switched off meanwhile makes no edge: the press only lets it go.
        const tTeren *ter = TerenOkna();
        if (tlacitko == Qt::LeftButton && ter && (ter->Zadavani == ztUseckaHrana || ter->Zadavani == ztUseckaOblouk)) {
            t.TvorbaUseckyProbiha(x, y);
            DokonciUseckuTerenu();
        }
        UkonciTazeni();
        VyvolejPrekresleni(coPrvkyNevybrane);
        ObnovStatus();
        NastavKurzor(shift, x, y);
        return;
    }
    fUseckaKlepnutim = false;

    if (tlacitko == Qt::RightButton) {
        if (t.Tahne == taNic) {
            const bool ctrl = shift & ssCtrl;
            const tObjektHT *od = ctrl && p->Vyber.Count() > 0 ? p->Vyber.LastItem() : nullptr;
            int i = -1;
            double d2 = 0;
            tObjektHT *e = nullptr;
            // In a layout the item drawn on top under the pointer is the one pointed at; Ctrl
            // still steps through those in reach in the order of the list.
            if (!ctrl && fOkno.Info.fTypOkna == toRozvrzeniTisku) {
                e = PrvekVBode(x, y);
            } else if (p->NajdiNejblizsi(x, y, fLimity.LimitVyberu, 0, true, ViditelnostVrstev(), true, i, fOkno.Prvky,
                                         d2, od)) {
                e = fOkno.Prvky->GetItem(i);
                // Elements drawn over one another (a palisade on the plot's boundary, a plant
                // on a bed or in a frame that is hit all over) lie as near as the screen can
                // tell: the list's first would win, and the right button on the element
                // selected alone would select the other one instead of opening its
                // properties. Within a pixel of the nearest, the one selected is the one
                // pointed at.
                const double pixel = fPlatno->fKX != 0 ? 1 / std::fabs(fPlatno->fKX) : 0;
                if (tObjektHT *s = p->Vyber.Count() == 1 ? p->Vyber.FirstItem() : nullptr;
                    !ctrl && s && s != e && fOkno.Prvky->IndexOf(s) >= 0 && s->JeViditelny(p, ViditelnostVrstev()) &&
                    !s->JeZamceny(p) && std::sqrt(std::max(s->HowFar(x, y), 0.0)) <= std::sqrt(std::max(d2, 0.0)) + pixel)
                    e = s;
            }
            // A handle of the element selected alone is that element, also where its handle
            // lies off what it draws (a legend's height reaches below its last row): exactly
            // where the left button would take hold of the handle, where the pointer shows so.
            if (tObjektHT *s = p->Vyber.Count() == 1 ? p->Vyber.FirstItem() : nullptr;
                !ctrl && s && s != e && fOkno.Prvky->IndexOf(s) >= 0) {
                int16_t cara = -1;
                int32_t bod = -1;
                tObjektHT *uchop = nullptr;
                if (DejTypAkce(shift, x, y, cara, uchop, bod) == aBodPresun && uchop == s) e = s;
            }
            if (e) {
                p->OznacilX = x;
                p->OznacilY = y;
                if (!ctrl && p->Vyber.Count() == 1 && p->Vyber.FirstItem() == e) {
                    ProvedPrikaz(pkVlastnostiPrvku, 0);
                    return;
                }
                if (!(shift & ssShift)) p->Deselect(this);
                p->Select(e, this, e->Sel == 0);
            } else if (!(shift & ssShift)) {
                // The first click on empty space clears the selection; one with nothing
                // selected opens the plan's own menu there.
                const bool nicVybrano = p->Vyber.Count() == 0;
                p->Deselect(this);
                if (nicVybrano && fOkno.Info.fTypOkna == toPudorys)
                    UkazNabidkuPlanu(fPaintBox->mapToGlobal(bod.toPoint()));
            }
        } else if (t.Tahne == taTahne && p->Vyber.Count() > 0) {
            // The right button turns a move into a rotation; a move already made is a step of
            // its own, and the rotation opens the next one when it moves.
            if (t.Uprava) {
                // The move that placed a new element belongs to the step that created it.
                if (ZobrazeniForm::NovyKUmisteni().Umistuje && t.Pohnul) t.Uprava->Zahod();
                else t.Uprava->Potvrd();
                t.Uprava.reset();
            }
            if (t.Pohnul) ZobrazeniForm::ZapomenNovy();
            t.Tahne = taOtaci;
            t.Pohnul = false;
            t.MinulyShift = shift;
            zacniOtaceni();
        }
        return;
    }

    if (tlacitko != Qt::LeftButton || t.Tahne != taNic) return;
    // The edge tool draws edges whatever is selected: a point entered just before, or one the
    // user picked, must not turn the press into a move of the selection.
    tTeren *terenOkna = TerenOkna();
    const bool kresliHranu =
        terenOkna && (terenOkna->Zadavani == ztUseckaHrana || terenOkna->Zadavani == ztUseckaOblouk);
    if (p->Vyber.Count() == 0 || kresliHranu) {
        if (tTeren *teren = terenOkna; teren && teren->Zadavani == ztBod) {
            ZadejBodTerenu(*teren, x, y);
            return;
        } else if (kresliHranu) {
            tBodTerenu *odkud = nullptr;
            double d2 = 0;
            teren->NajdiBod(odkud, d2, x, y);
            if (!odkud) {
                UNI::Pipni();
                return;
            }
            t.Pohnul = false;
            t.Tahne = teren->Zadavani == ztUseckaHrana ? taTvoriUseckuHrana : taTvoriUseckuOblouk;
            t.TvorbaUseckyZacala(odkud->X, odkud->Y);
            ulozStav(x, y);
            fCisloKurzoru = 4;
            fPaintBox->setCursor(Kurzor(4));
            t.TvorbaUseckyProbiha(x, y);
            return;
        }
        VytvorObsluhu();
        if (fObsluha->ChceSouradniceProjektu()) fObsluha->MouseDown(tlacitko, x, y, mod);
        else fObsluha->MouseDown(tlacitko, bod.x(), bod.y(), mod);
        return;
    }

    t.Pohnul = false;
    int16_t cara;
    int32_t vrchol;
    tObjektHT *prvek;
    // A move starts from the grabbed point snapped as the move will snap it.
    const auto zacniPresun = [&](double &ux, double &uy) {
        double vzd = PrichyceniSqr(*fPlatno);
        tPrichytavaniCil cil = pcNic;
        p->PrichytUchopeni(this, ux, uy, ux, uy, vzd, cil);
        t.PresunZacal(ux, uy);
        ulozStav(x, y);
        fCisloKurzoru = 4;
        fPaintBox->setCursor(Kurzor(4));
    };
    switch (DejTypAkce(shift, x, y, cara, prvek, vrchol)) {
    case aVyber: {
        // A layout item taken hold of: it becomes the selection (joins it with Shift) and
        // moves with the pointer from where it was grabbed.
        if (!prvek) break;
        ZobrazeniForm::ZapomenNovy();
        if (!(shift & ssShift)) p->Deselect(this);
        p->Select(prvek, this, true);
        if (p->Vyber.Count() == 0) break;
        t.Tahne = taTahne;
        ZobrazeniForm::NovyKUmisteni().Umistuje = false;
        double ux = x, uy = y;
        zacniPresun(ux, uy);
        break;
    }
    case aPresun: {
        t.Tahne = taTahne;
        // A new element still at the view centre: this move places it.
        ZobrazeniForm::NovyKUmisteni().Umistuje = ZobrazeniForm::CekaNaUmisteni(*p);
        tObjektHT *prvni = p->Vyber.FirstItem();
        const bool zaBodVlozeni = p->Vyber.Count() <= 1 && prvni && (prvni->Param() & parBodVlozeni);
        double ux = zaBodVlozeni ? prvni->GetX() : x, uy = zaBodVlozeni ? prvni->GetY() : y;
        zacniPresun(ux, uy);
        // A press away from a single element with an insertion point moves it there at once.
        const double dx = x - ux, dy = y - uy;
        if (zaBodVlozeni && dx * dx + dy * dy > fLimity.LimitTazeni) {
            t.OtevriUpravu(*p, this);
            t.ZacalMenit();
            t.Pohnul = true;
            t.PresunProbiha(x, y);
        }
        break;
    }
    case aBodPresun:
        t.OtevriUpravu(*p, this, prvek);
        prvek->Changed(chZacinaMenit, 0, 0);
        prvek->AktivujBod(cara, vrchol, &fOkno, true);
        ZacniPresunBodu(prvek, cara, vrchol, nx, ny);
        t.MinulyShift = shift;
        fCisloKurzoru = 3;
        fPaintBox->setCursor(Kurzor(3));
        break;
    case aBodNovy: {
        if (!naRastr) {
            double vzd = PrichyceniSqr(*fPlatno);
            tPrichytavaniCil cil = pcNic;
            p->PrichytKPrvkum(this, x, y, x, y, vzd, cil);
            VodiciCary::PrichytKVodicimCaram(p, this, x, y, vzd, x, y);
        }
        t.OtevriUpravu(*p, this, prvek);
        prvek->Changed(chZacinaMenit, 0, 0);
        int16_t novaCara = -1;
        int32_t novyBod = -1;
        prvek->PridejBod(x, y, novaCara, novyBod);
        if (novaCara >= 0 && novyBod >= 0) {
            prvek->AktivujBod(novaCara, novyBod, &fOkno, true);
            const tBod b = prvek->DejAbsBodCary(novaCara, novyBod);
            ZacniPresunBodu(prvek, novaCara, novyBod, b.xx, b.yy);
            t.MinulyShift = shift;
            // The vertex exists already: releasing without a move still keeps it.
            t.Pohnul = true;
            fCisloKurzoru = 3;
            fPaintBox->setCursor(Kurzor(3));
            VyvolejPrekresleni(coPrvkyVybrane);
        } else if (t.Uprava) {
            // No vertex came in: there is no drag to carry the step.
            t.Uprava->Zahod();
            t.Uprava.reset();
        }
        break;
    }
    default: break;
    }
}

bool TZobrazeniForm::PrehrajZmenuKlaves(int klavesa, Qt::KeyboardModifiers mod, bool stisk) {
    // The event of a modifier key itself does not always carry that key's own change.
    const Qt::KeyboardModifier vlastni = klavesa == Qt::Key_Alt     ? Qt::AltModifier
                                         : klavesa == Qt::Key_Shift ? Qt::ShiftModifier
                                                                    : Qt::NoModifier;
    if (vlastni != Qt::NoModifier) mod = stisk ? (mod | vlastni) : (mod & ~vlastni);
    const TShiftState predtim = fLastSState, nyni = StavKlaves(mod, fTlacitka);
    fLastSState = nyni;
    if (!fOkno.Projekt) return false;
    const tTazeni &t = TazeniGlobal();
    const bool tahne = t.Tahne != taNic && t.Zdroj == &fOkno;
    // Alt during a drag snaps to the grid (or lets go of it) at once, where the pointer is.
    if (((predtim ^ nyni) & ssAlt) && tahne) {
        PaintBoxMouseMove(fTlacitka, fLastMouse, mod);
        return true;
    }
    // Shift changes what a click would do (insert a vertex): the pointer shows it at once.
    if (((predtim ^ nyni) & ssShift) && !tahne) {
        double x, y;
        fPlatno->TransPrjXyDouble(fLastMouse.x(), fLastMouse.y(), x, y);
        NastavKurzor(nyni, x, y);
        return true;
    }
    return false;
}

void TZobrazeniForm::PaintBoxMouseMove(Qt::MouseButtons drzena, QPointF bod, Qt::KeyboardModifiers mod) {
    fTlacitka = drzena;
    fLastMouse = bod;
    tProjekt *p = fOkno.Projekt;
    if (!p) return;
    const TShiftState shift = StavKlaves(mod, fTlacitka);
    fLastSState = shift;
    double x, y;
    fPlatno->TransPrjXyDouble(bod.x(), bod.y(), x, y);
    tTazeni &t = TazeniGlobal();
    bool tahne = t.Tahne != taNic && t.Zdroj == &fOkno;
    // A drag with no button held lost its release somewhere else: it ends here rather than
    // carrying the selection along with the pointer.
    if (tahne && !(drzena & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) && !fUseckaKlepnutim) {
        UkonciTazeni();
        tahne = false;
    }
    if ((shift & ssAlt) && p->Rastr.Prichyt) {
        p->PrichytKRastru(fPlatno->RastrKrat, x, y);
    } else if ((shift & ssShift) && t.Tahne == taTahneBod && tahne) {
        const bool otoceni = ConfigDat::Config().OrtoZohlednitOtoceniRastru && p->Rastr.JeZapnuty() &&
                             fOkno.Info.fTypOkna != toRozvrzeniTisku;
        t.BOD_ORTO(x, y, otoceni ? p->Rastr.OtoceniStupne * M_PI / 180 : 0);
    } else if (tahne) {
        double vzd = PrichyceniSqr(*fPlatno);
        tPrichytavaniCil cil = pcNic;
        p->PrichytKPrvkum(this, x, y, x, y, vzd, cil);
        if (cil == pcNic) VodiciCary::PrichytKVodicimCaram(p, this, x, y, vzd, x, y);
    }
    if (IHlavniOknoPlanu *h = ZobrazeniForm::HlavniOkno();
        h && fOkno.Info.fTypOkna != toAxonometrie && fOkno.Info.fTypOkna != toPerspektiva)
        h->UkazSouradnice(TextPolohy(x, y));
    if (NastrojAktivni()) {
        if (fObsluha->ChceSouradniceProjektu()) fObsluha->MouseMove(mod, x, y);
        else fObsluha->MouseMove(mod, bod.x(), bod.y());
        ObnovStatus();
    }
    if (!tahne) {
        NastavKurzor(shift, x, y);
        return;
    }
    t.AktX = x;
    t.AktY = y;
    t.MinulyShift = shift;
    if (!t.Pohnul) {
        const double dx = x - t.StartX(), dy = y - t.StartY();
        if (dx * dx + dy * dy <= fLimity.LimitTazeni) return;
        t.Pohnul = true;
        if (t.Tahne == taTahne || t.Tahne == taOtaci) t.OtevriUpravu(*p, this);
        t.ZacalMenit();
    }
    switch (t.Tahne) {
    case taTahne: t.PresunProbiha(x, y); break;
    case taOtaci: t.OtaceniProbiha(x, y, shift); break;
    case taTahneBod: t.PresunBoduProbiha(x, y, shift); break;
    case taTvoriUseckuHrana:
    case taTvoriUseckuOblouk: t.TvorbaUseckyProbiha(x, y); break;
    default: break;
    }
}

void TZobrazeniForm::PaintBoxMouseUp(Qt::MouseButton tlacitko, Qt::MouseButtons drzena, QPointF bod,
                                     Qt::KeyboardModifiers mod) {
    fTlacitka = drzena & ~Qt::MouseButtons(tlacitko);
    fLastMouse = bod;
    const TShiftState shift = StavKlaves(mod, fTlacitka);
    fLastSState = shift;
    double x, y;
    fPlatno->TransPrjXyDouble(bod.x(), bod.y(), x, y);
    if (NastrojAktivni()) {
        if (fObsluha->ChceSouradniceProjektu()) fObsluha->MouseUp(tlacitko, x, y, mod);
        else fObsluha->MouseUp(tlacitko, bod.x(), bod.y(), mod);
    }
    if (shift & (ssLeft | ssRight | ssMiddle)) return;
    tTazeni &t = TazeniGlobal();
    if ((t.Tahne == taTvoriUseckuHrana || t.Tahne == taTvoriUseckuOblouk) && t.Zdroj == &fOkno) {
        // A click on a point without a drag: the edge goes on to the point clicked next.
        if (!t.Pohnul && tlacitko == Qt::LeftButton) {
            fUseckaKlepnutim = true;
            ObnovStatus();
            return;
        }
        DokonciUseckuTerenu();
    }
    UkonciTazeni();
    ObnovStatus();
    if (fOkno.Projekt) NastavKurzor(shift, x, y);
}

void TZobrazeniForm::UkonciTazeni() {
    tTazeni &t = TazeniGlobal();
    if (t.Tahne == taNic || t.Zdroj != &fOkno) return;
    if (t.Pohnul) {
        if (t.Tahne == taTahne && ZobrazeniForm::NovyKUmisteni().Umistuje) {
            // Placing a new element is part of creating it: the move leaves no step of its
            // own, and one undo takes the placed element away.
            if (t.Uprava) t.Uprava->Zahod();
            t.Uprava.reset();
            ZobrazeniForm::ZapomenNovy();
        }
        switch (t.Tahne) {
        case taTahne: t.PresunDokoncen(); break;
        case taOtaci: t.OtaceniDokonceno(); break;
        case taTahneBod: t.PresunBoduDokoncen(); break;
        default: break;
        }
    } else if (t.Tahne == taTahneBod) {
        // A press that never moved beyond the threshold changed nothing: it leaves no undo
        // step and does not mark the project modified.
        if (t.Uprava) t.Uprava->Zahod();
        if (t.Prvek) t.Prvek->Changed(chPresunBodu, 0, 0);
    }
    ZobrazeniForm::NovyKUmisteni().Umistuje = false;
    // A step still open here belongs to a drag that did not end normally: it goes back.
    t.Uprava.reset();
    t.Tahne = taNic;
    t.Pohnul = false;
    t.Prvek = nullptr;
    VyvolejPrekresleni(coTazeni);
}

tTeren *TZobrazeniForm::TerenOkna() const {
    return fOkno.Info.fTypOkna == toTeren ? dynamic_cast<tTeren *>(fOkno.Info.fTer) : nullptr;
}

void TZobrazeniForm::DokonciUseckuTerenu() {
    const tTazeni &t = TazeniGlobal();
    // The edge joins the points nearest to where it began and where it ends.
    tTeren *teren = TerenOkna();
    tBodTerenu *a = nullptr, *b = nullptr;
    double d2 = 0;
    if (teren) {
        teren->NajdiBod(a, d2, t.StartX(), t.StartY());
        teren->NajdiBod(b, d2, t.LastX(), t.LastY());
    }
    if (teren && a && b && teren->MuzeUsecku(a, b)) {
        if (tUseckaTerenu *u = PridejUseckuTerenu(*teren, a, b, t.Tahne == taTvoriUseckuOblouk)) {
            u->DoplnTrojuhelniky();
            if (fOkno.Projekt) fOkno.Projekt->EndOp();
            VyvolejPrekresleni(coPrvkyNevybrane);
        }
    } else {
        UNI::Pipni();
    }
}

namespace {
// The edge that joins a point just entered to the one before goes into the point's own undo
// step: one undo takes the point back with its join.
tObjektHT *PridejDoKrokuBodu(tOkno &okno, tObjektHT *prvek) {
    tProjekt *p = okno.Projekt;
    tPrvky *seznam = okno.Prvky ? okno.Prvky : &p->VsechnyPrvky;
    prvek->SetIdPrvku(seznam->DejVolneIdPrvku());
    seznam->Add(prvek);
    prvek->Changed(chNovy, 0, 0);
    okno.VyvolejPrekresleni(coPrvkyNevybrane);
    p->SetZmeneno(true);
    p->BACKUP_DOPLNJEDEN(prvek);
    return prvek;
}
// Set while a point entry joins its point to the one before.
bool gUseckaDoKrokuBodu = false;
} // namespace

tUseckaTerenu *TZobrazeniForm::PridejUseckuTerenu(tTeren &teren, tBodTerenu *a, tBodTerenu *b, bool oblouk) {
    const bool doKrokuBodu = std::exchange(gUseckaDoKrokuBodu, false);
    auto *u = new tUseckaTerenu(fOkno.Projekt);
    u->b1 = a->IdPrvku();
    u->b2 = b->IdPrvku();
    u->Vyhladit = oblouk;
    tObjektHT *vlozena = nullptr;
    try {
        vlozena = doKrokuBodu ? PridejDoKrokuBodu(fOkno, u)
                              : ZobrazeniForm::PridejNovyPrvek(fOkno, u, false, nullptr, true, false);
    } catch (const ExHortana &) {
        // An edge that could not be inserted is dropped without a word: the user simply
        // sees no edge and may draw it again.
        teren.Prvky.Remove(u);
        delete u;
        return nullptr;
    }
    if (!vlozena) return nullptr;
    u->DohledejBody();
    for (tBodTerenu *k : {a, b})
        if (k->DEJINDEXUSECKY(u->IdPrvku()) < 0) k->PridejUseckuDoSeznamu(u->IdPrvku(), true);
    return u;
}

void TZobrazeniForm::ZadejBodTerenu(tTeren &teren, double x, double y) {
    tProjekt *p = fOkno.Projekt;
    double vzd = PrichyceniSqr(*fPlatno);
    VodiciCary::PrichytKVodicimCaram(p, this, x, y, vzd, x, y);
    auto *bod = new tBodTerenu(p);
    bod->X = x;
    bod->Y = y;
    bod->Z = teren.LastZ;
    const bool sDialogem = teren.PtatNaVysku;
    tObjektHT *vlozen = ZobrazeniForm::PridejNovyPrvek(fOkno, bod, sDialogem, nullptr, true, false);
    if (vlozen && !sDialogem) vlozen->Changed(chVlastnosti, 0, 0);
    VyvolejPrekresleni(coPrvkyNevybrane);
    if (!vlozen) return;
    if (teren.AutoPropojit) {
        const int i = teren.Prvky.NajdiPoradiPrvku(teren.MinulyBod);
        auto *minuly = i >= 0 ? dynamic_cast<tBodTerenu *>(teren.Prvky.GetItem(i)) : nullptr;
        // The first point of a run has nothing to join; a join that cannot be made beeps.
        if (minuly && teren.MuzeUsecku(minuly, bod)) {
            gUseckaDoKrokuBodu = true;
            if (PridejUseckuTerenu(teren, minuly, bod, teren.AutoPropojitVyhladit))
                VyvolejPrekresleni(coPrvkyNevybrane);
        } else if (minuly) {
            UNI::Pipni();
        }
    }
    teren.MinulyBod = bod->IdPrvku();
    p->EndOp();
}

QString TZobrazeniForm::TextPolohy(double x, double y) {
    tProjekt *p = fOkno.Projekt;
    if (!p) return {};
    const tVykres &v = p->Vykres;
    const QString cislo = QStringLiteral("%.%1n").arg(ConfigDat::Config().DesMistaSouradnic);
    QString text = SouradniceProjektu::PrevedSouradniceNaText(*p, x, y);
    tTeren *teren = TerenOkna();
    if (!teren && fOkno.Info.fTypOkna == toPudorys) {
        const int i = v.AktTerenIndex;
        if (i >= 0 && i < p->Teren.Count()) teren = dynamic_cast<tTeren *>(p->Teren.GetItem(i));
    }
    if (teren) {
        bool chyba = true;
        const double z = teren->ZjistiVysku(&fLastTroj, false, chyba, x, y);
        // Twelve significant digits at most, then the decimals of coordinates.
        if (!chyba) text += QStringLiteral(" Z=") + UNI::FormatCisla(cislo, {QString::number(z, 'g', 12).toDouble()});
    }
    return text;
}

QMenu *TZobrazeniForm::UkazNabidkuPlanu(const QPoint &kde) {
    tProjekt *p = fOkno.Projekt;
    if (!p) return nullptr;
    // Built anew each time: the attached drawings change.
    auto *m = new QMenu(this);
    m->setObjectName(QStringLiteral("mNabidkaPlanu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    // Each item's command opens a dialog: it runs once the menu, deleted on close, has finished
    // its own trigger, never with the menu's activation still under the dialog's loop.
    const auto polozka = [this, m](const QString &text, tKodPrikazu kod, int parametr) {
        connect(m->addAction(text), &QAction::triggered, this, [this, kod, parametr] { ProvedPrikaz(kod, parametr); },
                Qt::QueuedConnection);
    };
    polozka(QStringLiteral("&Připojit podklad DXF..."), pkPripojitPodkladDxf, 0);
    if (auto *dxf = dynamic_cast<tPodkladyDxf *>(p->PripojeneDXF.get()); dxf && dxf->Count() > 0) {
        m->addSeparator();
        for (int i = 0; i < dxf->Count(); ++i)
            // The first nine by their number, as a list of files is.
            polozka((i < 9 ? QStringLiteral("&%1 Podklad DXF: %2...").arg(i + 1) : QStringLiteral("Podklad DXF: %2..."))
                        .arg(UNI::TextPolozky(dxf->NazevPodkladu(i))),
                    pkUpravitPodkladDxf, i + 1);
    }
    m->popup(kde);
    return m;
}

void TZobrazeniForm::contextMenuEvent(QContextMenuEvent *e) {
    // The menu key and Shift+F10; the mouse opens the menu through its right button above.
    if (e->reason() != QContextMenuEvent::Keyboard || fOkno.Info.fTypOkna != toPudorys) return;
    UkazNabidkuPlanu(fPaintBox->mapToGlobal(fPaintBox->rect().center()));
    e->accept();
}
