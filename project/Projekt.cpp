#include "project/Projekt.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/Dialogy.h"
#include "core/Slozky.h"
#include "core/Stream.h"
#include "core/UNISoubory.h"
#include "core/UNIZpravy.h"

#include <QFile>
#include <cmath>
#include <cstring>

#include "canvas/textury/Material.h"
#include "canvas/textury/VlastniTextury.h"
#include "core/Stream.h"
#include "core/ConfigDat.h"
#include "core/Slozky.h"
#include "core/UNIZpravy.h"
#include "project/ObjektHT.h"
#include "project/Tazeni.h"

namespace {
std::unique_ptr<tMaterial> MaterialBarva(uint8_t index) {
    auto m = std::make_unique<tMaterial>();
    m->SetBarva(index, 0, 0);
    return m;
}

std::unique_ptr<tMaterial> MaterialTextura(int16_t id) {
    auto m = std::make_unique<tMaterial>();
    m->SetTextInt(id);
    return m;
}

bool Je3D(tTypOkna t) { return t == toAxonometrie || t == toPerspektiva; }

// The project is written to memory first and reaches the file through the safe replace in
// one piece: a file stream would take each of its many small fields through a call of its
// own, and a failing write leaves no half-written temporary file behind.
void ZapisBezpecne(tProjekt &p, const QString &soubor, bool zaloha) {
    TMemoryStream m;
    // The file written last time is the best guess of the size; growing by doubling copies
    // everything several times over.
    const int64_t odhad = QFileInfo(soubor).size();
    if (odhad > 0 && odhad < (int64_t(1) << 31)) m.Data().reserve(qsizetype(odhad + odhad / 8));
    p.Put(m);
    UNI::NahradSouborBezpecne(soubor, [&m](TStream &s) { s.WriteBuffer(m.Memory(), m.Size()); }, zaloha);
}
} // namespace

tProjekt::tProjekt()
    : VsechnyPrvky(this), Rozvrzeni(this), Teren(this), Vyber(this) {
    // The folders and the photo folder of the configuration.
    SlozkaFotografieKPrvku = ConfigDat::Config().Projekty_SlozkaFotografieKPrvku;
    // The drawing defaults the user saved, over the built-in ones.
    if (!SlozkaDat.isEmpty()) Vykres.TryToRead(SlozkaDat + tVykres::NazevSouboruVychozichNastaveni());

    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QStringLiteral("Základní vrstva");
    Vrstvy.Add(std::move(v));

    Cislovani = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::Cislovani, this);
    Legenda = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::Legenda, this);
    PripojeneDXF = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PripojeneDxf, this);
    PripojeneWms = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::PripojeneWms, this);
    DrevinyMale = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::DrevinyMale, this);
    VodiciCary = SluzbyProjektu::VytvorZaznam(tDruhZaznamuProjektu::VodiciCary, this);
    VlastniTextury = std::make_unique<tDefiniceVlastnichTextur>(this);

    LastAxonDataObj = std::make_unique<tParAxonometrie0Obj>();
    LastPerspDataObj = std::make_unique<tParPerspektiva0Obj>();

    std::memset(&Stiny, 0, sizeof Stiny);
    Stiny.Cas.Hodiny = 12;
    Stiny.ZSirka.Stupne = 50;
    Stiny.ZDelka.Stupne = 15;
    Stiny.CasovySystem = 2;
    Stiny.AnimaceKrok = 30;
    Stiny.AnimaceCekani = 2;

    Cesta_Material = MaterialBarva(6);
    Zidka_MaterialZidky = MaterialTextura(15);
    Zidka_MaterialVrsku = MaterialTextura(15);
    Podezdeny_MaterialZdi = MaterialBarva(7);
    Podezdeny_VrsekZdi = MaterialBarva(7);
    Podezdeny_MaterialSloupku = MaterialBarva(8);
    Podezdeny_VrsekSloupku = MaterialBarva(8);

    HledatText.Init();
    fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime();
}

tProjekt::~tProjekt() {
    Zaviram_Neukladat = true;
    TazeniGlobal().ProjektKonci(this);
    IHlavniOkno *hlavni = SluzbyProjektu::HlavniOkno();
    if (hlavni && hlavni->AktivniProjekt() == this) hlavni->ZrusAktivniProjekt(this);
    BodPrvek = nullptr;
    Vyber.Clear();
    VsechnyPrvky.FreeObjectsAndClear();
    Teren.FreeObjectsAndClear();
    Rozvrzeni.FreeObjectsAndClear();
    // A project that closes normally needs no recovery copy.
    if (!fAutoSave.Soubor.isEmpty() && QFile::exists(fAutoSave.Soubor)) QFile::remove(fAutoSave.Soubor);
    if (ZadalNazevSouboru && hlavni) hlavni->PridejNedavnySoubor(NazevSouboru);
}

void tProjekt::SetZmeneno(bool zmeneno) {
    if (zmeneno) ++fZmenenoVOperaci;
    if (zmeneno == fZmeneno) return;
    fZmeneno = zmeneno;
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->UkazZmeneno(zmeneno);
}

void tProjekt::SetZmenenoNastaveni() {
    ZmenilaSeNastaveni();
    const int pred = fZmenenoVOperaci;
    SetZmeneno(true);
    fZmenenoVOperaci = pred;
}

void tProjekt::ZacniOperaci() {
    fVyberNaZacatku.clear();
    for (int i = 0; i < Vyber.Count(); ++i)
        if (const tObjektHT *e = Vyber.GetItem(i)) fVyberNaZacatku.push_back(e->IdPrvku());
    fMaVyberNaZacatku = true;
}

std::vector<int32_t> tProjekt::VyberProKrok() const {
    if (fMaVyberNaZacatku && fKrokuVOperaci == 0) return fVyberNaZacatku;
    std::vector<int32_t> ids;
    for (int i = 0; i < Vyber.Count(); ++i)
        if (const tObjektHT *e = Vyber.GetItem(i)) ids.push_back(e->IdPrvku());
    return ids;
}

void tProjekt::EndOp() {
    ++CisloPosledniOperace;
    fMaVyberNaZacatku = false;
    fVyberNaZacatku.clear();
    // The elements the operation's undo steps copied have changed since: told again now that
    // the change is done, to every list a window shows (a look taken between the copy and
    // the change saw them as they were).
    if (!fZalohovaneVOperaci.empty()) {
        std::vector<const tPrvky *> seznamy{&VsechnyPrvky};
        for (IFormularOkna *o : fOkna)
            if (o && o->Okno().Prvky && std::find(seznamy.begin(), seznamy.end(), o->Okno().Prvky) == seznamy.end())
                seznamy.push_back(o->Okno().Prvky);
        for (const tPrvky *l : seznamy)
            for (const tObjektHT *p : fZalohovaneVOperaci) l->Zmeneno(p);
    }
    // The project changed with no undo step to say what: anything may have.
    if (fZmenenoVOperaci > 0 && fKrokuVOperaci == 0) ZmenilySeRozmery();
    // The 3D windows follow every operation that changed the project, or only their own
    // activation, as the settings choose.
    const bool zmena = fZmenenoVOperaci > 0 || fKrokuVOperaci > 0 || !fZalohovaneVOperaci.empty();
    if (zmena && ConfigDat::Config().DalsiOkna3D == 1 && MaOtevrene3D()) PrekresliVsechny3D(false);
    fZalohovaneVOperaci.clear();
    fZmenenoVOperaci = fKrokuVOperaci = 0;
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) {
        h->UpravMenu();
        // An edit may change what the information pane says of the selection.
        h->ObnovStatus();
    }
}

tOdpovedUlozeni tProjekt::MamNejprveUlozit() {
    if (!fZmeneno || Zaviram_Neukladat) return mrNo;
    switch (UNI::DotazAnoNeStorno(QStringLiteral("Projekt »%1« není uložen. Chcete jej uložit?").arg(NazevSouboru))) {
    case 1: return mrYes;
    case 0: return mrNo;
    default: return mrCancel;
    }
}

bool tProjekt::JenProCteni(const QString &soubor) {
    const QFileInfo fi(soubor);
    // The bits themselves: the "user" permissions Qt reports are what this process may do,
    // and an administrator may write anything.
    constexpr auto kZapis = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!fi.exists() || (fi.permissions() & kZapis)) return false;
    UNI::ZobrazUpozorneni(QStringLiteral("Soubor \"%1\" je určen pouze ke čtení, není možné jej přepsat.\r\n\r\n"
                                         "Projekt prosím uložte do jiného souboru.")
                              .arg(soubor));
    return true;
}

QString tProjekt::JmenoAutoUlozeni(const QString &slozka, const QString &nazevSouboru) {
    QString pismena;
    for (int i = 0; i < 8; ++i) pismena += QLatin1Char(char('A' + QRandomGenerator::global()->bounded(26)));
    QString jmeno = QFileInfo(nazevSouboru).fileName();
    const qsizetype tecka = jmeno.lastIndexOf(QLatin1Char('.'));
    if (tecka >= 0) jmeno.truncate(tecka);
    QString s = slozka;
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s + pismena + QStringLiteral(" - ") + jmeno + QStringLiteral(".!prj");
}

void tProjekt::Uloz(bool saveAs) {
    for (;;) {
        if (saveAs || !ZadalNazevSouboru) {
            QString jmeno = NazevSouboru;
            if (!jmeno.contains(QLatin1Char('/')) && !SlozkaProjektu.isEmpty())
                jmeno = QDir(SlozkaProjektu).filePath(jmeno);
            IHlavniOkno *hlavni = SluzbyProjektu::HlavniOkno();
            if (!hlavni || !hlavni->DialogUlozit(jmeno)) return;
            if (JenProCteni(jmeno)) {
                saveAs = true;
                continue;
            }
            NazevSouboru = jmeno;
            ZadalNazevSouboru = true;
            // The windows are captioned with the file's name.
            POJMENUJOKNA();
        } else if (JenProCteni(NazevSouboru)) {
            saveAs = true;
            continue;
        }
        tPresypaciHodiny hodiny;
        // The plant numbers and their counts are written as the plan stands now (plants
        // deleted, a layer hidden since they were last counted): a list opened after the save
        // finds nothing to count again, and a window that only shows the project changes
        // nothing in it.
        if (PrepocitejCislaRostlinJeZmena()) PrekresliVsechny(false);
        ZapisBezpecne(*this, NazevSouboru, true);
        SetZmeneno(false);
        fAutoSave.NaposledyUlozeno = QDateTime::currentDateTime();
        if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno()) h->PridejNedavnySoubor(NazevSouboru);
        return;
    }
}

void tProjekt::AutoUloz(int poKolikaMinutach) {
    if (poKolikaMinutach <= 0) return;
    const QDateTime ted = QDateTime::currentDateTime();
    if (fAutoSave.NaposledyUlozeno.isValid() && fAutoSave.NaposledyUlozeno.secsTo(ted) <= int64_t(poKolikaMinutach) * 60)
        return;
    tPresypaciHodiny hodiny;
    // The name is made once. A clash with the project's own file would overwrite the user's
    // work with a recovery copy, and one with a file already there (another project's copy,
    // or the copy this project was recovered from) would overwrite that: such a name is
    // drawn again.
    if (fAutoSave.Soubor.isEmpty() || fAutoSave.Soubor.compare(NazevSouboru, Qt::CaseInsensitive) == 0) {
        QString jmeno;
        do {
            jmeno = JmenoAutoUlozeni(SlozkaAutoSave, NazevSouboru);
        } while (jmeno.compare(NazevSouboru, Qt::CaseInsensitive) == 0 || QFileInfo::exists(jmeno));
        fAutoSave.Soubor = jmeno;
    }
    // Through the safe replace: a crash during an autosave must not spoil the previous copy.
    // A copy the disk refuses (full, the folder gone) is tried again after the interval, not
    // at every tick of the timer nor once for each window of the project: the user hears of
    // it once an interval, in words that say it was the automatic copy that failed.
    try {
        ZapisBezpecne(*this, fAutoSave.Soubor, false);
    } catch (const ExAbort &) {
        throw;
    } catch (const ExHortana &e) {
        fAutoSave.NaposledyUlozeno = ted;
        const QString zprava = QStringLiteral("Automatické uložení projektu »%1« se nezdařilo: %2\r\r"
                                              "Další pokus proběhne za %3 min.")
                                   .arg(QFileInfo(NazevSouboru).fileName(), e.Zprava())
                                   .arg(poKolikaMinutach);
        if (dynamic_cast<const ExStream *>(&e)) throw ExStream(zprava);
        throw ExHortana(zprava);
    }
    fAutoSave.NaposledyUlozeno = ted;
}

void tProjekt::Zavri() {
    switch (MamNejprveUlozit()) {
    case mrCancel: Abort();
    case mrYes:
        Uloz(false);
        if (fZmeneno) Abort();
        break;
    case mrNo: break;
    }
    // Each window takes itself off the list when it is freed.
    while (!fOkna.empty()) {
        IFormularOkna *okno = fOkna.back();
        okno->Uvolni();
        if (!fOkna.empty() && fOkna.back() == okno) fOkna.pop_back();
    }
    IHlavniOkno *hlavni = SluzbyProjektu::HlavniOkno();
    if (hlavni && hlavni->AktivniProjekt() == this) hlavni->ZrusAktivniProjekt(this);
}

void tProjekt::ZMENASEVERU(IFormularOkna *okno, tObjektHT *, double uhel) {
    Vykres.Sever = std::fmod(uhel, 360.0);
    if (okno) okno->VyvolejPrekresleni(coPrvkyNevybrane);
}

void tProjekt::ZmenDatum(int roky, int mesice) {
    if (roky == 0 && mesice == 0) return;
    const int16_t puvodniMesic = Vykres.AktMesic, puvodniStari = Vykres.Stari;
    int mesic = Vykres.AktMesic + mesice;
    int stari = Vykres.Stari;
    if (mesic < 1 || mesic > 12) {
        if (Vykres.Realna) stari += mesic < 1 ? -1 : 1;
        mesic = mesic < 1 ? 12 : 1;
    }
    stari += roky;
    if (roky != 0) Vykres.Realna = true;
    stari = std::clamp(stari, -500, 500);
    Vykres.AktMesic = int16_t(mesic);
    Vykres.Stari = int16_t(stari);
    const bool zmenaMesice = Vykres.AktMesic != puvodniMesic, zmenaStari = Vykres.Stari != puvodniStari;
    if (!zmenaMesice && !zmenaStari) return;
    PrekresliVsechny(Vykres.Realna && zmenaStari);
    UkazDatumACas();
}

void tProjekt::UkazDatumACas() {
    if (IHlavniOkno *h = SluzbyProjektu::HlavniOkno(); h && h->AktivniProjekt() == this) {
        h->UkazStari(this);
        h->UkazMesic(this);
        h->UkazCas(this);
    }
}

void tProjekt::ZmenCas(int minuty) {
    if (minuty == 0) return;
    const tStiny::tCas puvodni = Stiny.Cas;
    int m = Stiny.Cas.Minuty + minuty;
    int h = Stiny.Cas.Hodiny;
    if (m < 0 || m > 59) {
        const int podil = int(std::floor(m / 60.0));
        h += podil;
        m -= podil * 60;
    }
    // Whole days drop out: 0:10 less 90 minutes is 22:40 of the day before.
    h = ((h % 24) + 24) % 24;
    Stiny.Cas.Hodiny = int16_t(h);
    Stiny.Cas.Minuty = int16_t(m);
    if (Stiny.Cas.Hodiny == puvodni.Hodiny && Stiny.Cas.Minuty == puvodni.Minuty) return;
    UkazDatumACas();
    if (Stiny.Akt) PrekresliVsechny3D(false);
}

template <typename F> void tProjekt::ProVsechnaOkna(F f) const {
    // A copy: a window may leave the list while it is being served.
    const tOkna okna = fOkna;
    for (IFormularOkna *o : okna) f(o);
}

void tProjekt::PridejOkno(IFormularOkna *okno) {
    if (okno && std::find(fOkna.begin(), fOkna.end(), okno) == fOkna.end()) fOkna.push_back(okno);
}

void tProjekt::OdeberOkno(IFormularOkna *okno) { std::erase(fOkna, okno); }

void tProjekt::PrekresliVsechny(bool prepocitat) {
    // Asked to recompute after a setting changed.
    if (prepocitat) ZmenilaSeNastaveni();
    ProVsechnaOkna([&](IFormularOkna *o) {
        if (prepocitat) o->PrepocitejPlatno(false);
        o->Prekresli();
    });
}

void tProjekt::PrekresliVsechnyTereny(bool prepocitat) {
    ProVsechnaOkna([&](IFormularOkna *o) {
        if (o->Okno().Info.fTypOkna != toTeren) return;
        if (prepocitat) o->PrepocitejPlatno(false);
        o->Prekresli();
    });
}

void tProjekt::PrekresliVsechny3D(bool prepocitat) {
    ProVsechnaOkna([&](IFormularOkna *o) {
        if (!Je3D(o->Okno().Info.fTypOkna)) return;
        if (prepocitat) o->PrepocitejPlatno(false);
        o->Prekresli();
    });
}

void tProjekt::PrekresliVybranePrvky() {
    ProVsechnaOkna([](IFormularOkna *o) { o->VyvolejPrekresleni(coPrvkyVybrane); });
}

bool tProjekt::MaOtevrene3D() const {
    for (IFormularOkna *o : fOkna)
        if (Je3D(o->Okno().Info.fTypOkna)) return true;
    return false;
}

IFormularOkna *tProjekt::DejOknoSPudorysem() const {
    for (IFormularOkna *o : fOkna)
        if (o->Okno().Info.fTypOkna == toPudorys) return o;
    return nullptr;
}

TAlphaColor tProjekt::SadHodnotyBarvaBgra(int stupen) const {
    if (!SadHodnotyObj.Zobrazit || stupen < 0 || stupen > 9) return 0;
    return SadHodnotyObj.BarvyCary[size_t(stupen)].BarvaBgra;
}

void tProjekt::SadHodnotyCara(int stupen, tCaraBgra &cara) const { SadHodnotyObj.DejCaruStupne(stupen, cara); }

uint8_t tProjekt::SadHodnotyTloustkaCary(int stupen) const {
    if (!SadHodnotyObj.Zobrazit || stupen < 0 || stupen > 9) return kTloustkaNechat;
    return SadHodnotyObj.BarvyCary[size_t(stupen)].Tloustka;
}

TAlphaColor tProjekt::BarvaSekceZavlahBgra(const QString &sekce) const {
    return OznaceniZavlah.ZobrazitBarvySekci ? OznaceniZavlah.DejBarvuSekceBgra(sekce) : 0;
}

void tProjekt::SekceZavlahCara(const QString &sekce, tCaraBgra &cara) const {
    cara.Init_Nevim();
    // A section without a colour keeps the element's own colour: 0 would mean no colour at
    // all and hide the element.
    if (const TAlphaColor b = BarvaSekceZavlahBgra(sekce)) cara.BarvaBgra = b;
}

void tProjekt::DejNazvySekciZavlah(QStringList &seznam, bool pridatDefinovane) const {
    VsechnyPrvky.DejNazvySekciZavlah(seznam);
    if (!pridatDefinovane) return;
    for (int i = 0; i < OznaceniZavlah.PocetBarevSekci(); ++i) {
        const QString &s = OznaceniZavlah.BarvaSekce(i).Sekce;
        if (!seznam.contains(s)) seznam.append(s);
    }
}

void tProjekt::DejNazvyMulcovacihoMaterialu(QStringList &seznam) const {
    for (int i = 0; i < VsechnyPrvky.Count(); ++i) {
        QString material;
        double plocha = 0, objem = 0;
        VsechnyPrvky[i]->DejVlastnostiMulce(material, plocha, objem);
        if (!material.isEmpty() && !seznam.contains(material)) seznam.append(material);
    }
}

void tProjekt::DejPouziteVlozeneDxf(QStringList &seznam) const {
    const_cast<tPrvkyOptimalizovane &>(VsechnyPrvky).DejPouziteVlozeneDxf(seznam);
    const_cast<tPrvky &>(Rozvrzeni).DejPouziteVlozeneDxf(seznam);
}

void tProjekt::PouzilMulcovaciMaterial(const QString &nazev) {
    if (!nazev.isEmpty()) MinulyMulcovaciMaterial = nazev;
}

tCislovaniRostlinZaklad *tProjekt::DejCislovani() const {
    return dynamic_cast<tCislovaniRostlinZaklad *>(Cislovani.get());
}
