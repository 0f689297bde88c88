// Finding elements by their texts, and free-text labels for the selected elements.
#include <algorithm>
#include <limits>

#include "core/Dialogy.h"
#include "core/UNIZpravy.h"
#include "project/DialogyProjektu.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"

void tProjekt::NajitText(IFormularOkna *Okno, const tPrvky *Prvky) {
    tNajitTextData data = HledatText;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->NajitText(data)) return;
    HledatText = data;
    HledatText.PripravNaHledani();
    const tViditelnostVrstev *vid = Okno ? Okno->ViditelnostVrstev() : nullptr;
    // The place is an index into this window's list: another window's would skip or repeat.
    int32_t &odPrvku = Okno ? Okno->Okno().HledatTextOdPrvku : HledatTextOdPrvku;
    Deselect(Okno);
    if (!Prvky) return;
    const auto hledej = [&](int od) {
        for (int i = std::max(0, od); i < Prvky->Count(); ++i) {
            tObjektHT *e = Prvky->GetItem(i);
            if (!e || !e->JeViditelny(this, vid) || e->JeZamceny(this) || !e->VyhovujeHledani(HledatText)) continue;
            Select(e, Okno, true);
            odPrvku = i + 1;
            if (Okno) Okno->UkazVybranePrvky();
            return true;
        }
        return false;
    };
    if (hledej(odPrvku)) return;
    const QString nenalezen = QStringLiteral("Hledaný text '%1' nebyl nalezen.").arg(HledatText.HledanyText);
    if (odPrvku == 0) {
        UNI::ZobrazUpozorneni(nenalezen);
        return;
    }
    odPrvku = 0;
    if (UNI::DotazAnoNeStorno(QStringLiteral("Hledaný text '%1' již nebyl nalezen. Hledat od znovu od začátku?")
                                  .arg(HledatText.HledanyText)) != 1)
        return;
    if (!hledej(0)) UNI::ZobrazUpozorneni(nenalezen);
}

void tProjekt::TextKPrvkum(IFormularOkna *aOkno) {
    if (Vyber.Count() == 0) {
        UNI::ZobrazUpozorneni(QStringLiteral("Nejsou vybrané žádné prvky."));
        return;
    }
    if (!aOkno || !aOkno->Okno().Prvky) return;
    tTextKPrvkumData data;
    IDialogyProjektu *d = DialogyProjektu::Dialogy();
    if (!d || !d->TextKPrvkum(data) || data.vyb_Text.isEmpty()) return;
    // Busy only while the texts are made: the dialog is filled in under the normal pointer.
    tPresypaciHodiny hodiny;
    const double velikost = std::max(0.1, data.vyb_VelikostPisma);
    tPrvky &l = *aOkno->Okno().Prvky;
    std::vector<tObjektHT *> pracovni;
    for (int i = 0; i < Vyber.Count(); ++i)
        if (tObjektHT *e = Vyber.GetItem(i)) pracovni.push_back(e);
    Deselect(aOkno);
    tTransakceUpravy uprava(*this, aOkno, nullptr, false);
    int vytvoreno = 0;
    for (tObjektHT *e : pracovni) {
        std::unique_ptr<tObjektHT> text(VytvorPrvekPodleKodu(kpVolnyText, this));
        auto *volny = dynamic_cast<IVolnyText *>(text.get());
        if (!volny) break;
        text->SetIdPrvku(l.DejVolneIdPrvku());
        tVolnyTextData t;
        t.Text = data.vyb_Text;
        t.Velikost = velikost;
        t.ZarovnaniX = 1;
        t.ZarovnaniY = 2;
        t.Ramecek = 0;
        t.RamecekTesneKolemTextu = true;
        t.Vynaseci = 0;
        // A label reads as typed: the nominal box of a plant (2 m) is narrower than most
        // words at a letter height of a metre, and wrapping would break them in the middle.
        t.Zalomit = false;
        if (!(e->Param() & parMaCary) || (e->Param() & parBodVlozeni)) {
            t.X = e->GetX() - 1;
            t.Y = e->GetY() + 1;
            t.MaxSirka = t.MaxVyska = 2;
        } else {
            // In double precision: far from zero single precision moves the box by metres.
            double x1 = std::numeric_limits<double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
            for (int16_t c = 0; c < e->DejPocetCar(); ++c)
                for (int32_t b = 0; b < e->DejPocetBodu(c); ++b) {
                    const tBod p = e->DejAbsBodCary(c, b);
                    x1 = std::min(x1, p.xx);
                    x2 = std::max(x2, p.xx);
                    y1 = std::min(y1, p.yy);
                    y2 = std::max(y2, p.yy);
                }
            if (x1 > x2) x1 = x2 = e->GetX(), y1 = y2 = e->GetY();
            t.X = x1;
            t.Y = y2;
            t.MaxSirka = x2 - x1;
            t.MaxVyska = y2 - y1;
        }
        volny->NastavVolnyText(t);
        if (l.Add(text.get()) < 0) throw ExHortana(QStringLiteral("Prvek nelze přidat."));
        tObjektHT *novy = text.release();
        ++vytvoreno;
        Select(novy, aOkno, true);
    }
    if (vytvoreno == 0) {
        // Nothing was added: no empty undo step, nothing changed.
        uprava.Zahod();
        return;
    }
    uprava.DoplnZVyberu(&Vyber, 0);
    uprava.Potvrd(coPrvkyNevybrane);
    EndOp();
}
