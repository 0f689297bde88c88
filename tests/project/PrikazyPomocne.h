/*
 * Lets editing commands run without a real user interface and leaves behind records that a test
 * can compare. The fakes for the main window, the dialogs and the plant labels install themselves
 * as the current service when constructed and put the previous one back when destroyed, so their
 * lifetimes must nest. A form is tied to one project at construction, but receives its calls as a
 * window only after the test adds it with PridejOkno. The element classes become creatable from a
 * stream while a tRegistracePrikazu exists, so it has to outlive any command that copies, undoes
 * or pastes them. The free functions at the end build elements with fresh ids and hand them to the
 * project's list.
 */
#pragma once
// Recording fakes for the tests of the project's editing commands: the main window, window
// forms, the project's dialogs with scripted answers, and small element classes (a polyline
// with hatching and a reference to another element, a free text).
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

#include "TestovaciPrvky.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "project/DialogyProjektu.h"
#include "project/Okna.h"
#include "project/Projekt.h"
#include "project/RozhraniPrvku.h"
#include "project/SluzbyProjektu.h"
#include "project/SrafovaniVPudorysu.h"

// Calls that matter to the tests are appended to zaznam in the order they arrive, and the rest are
// accepted silently. AktivniProjekt answers null whatever projects the test has created.
class tHlavniOknoZaznam : public IHlavniOkno {
public:
    tHlavniOknoZaznam() { fPredchozi = SluzbyProjektu::NastavHlavniOkno(this); }
    ~tHlavniOknoZaznam() override { SluzbyProjektu::NastavHlavniOkno(fPredchozi); }
    void UkazZmeneno(bool z) override { zaznam << (z ? "Zmeneno" : "Nezmeneno"); }
    void UpravMenu() override { zaznam << "UpravMenu"; }
    void UkazStari(tProjekt *) override {}
    void UkazMesic(tProjekt *) override {}
    void UkazCas(tProjekt *) override {}
    tProjekt *AktivniProjekt() const override { return nullptr; }
    void ZrusAktivniProjekt(tProjekt *) override {}
    void PridejNedavnySoubor(const QString &) override {}
    void UkazVrstvy() override { zaznam << "UkazVrstvy"; }
    void ObnovStatus() override { zaznam << "ObnovStatus"; }
    void ZpravaVeStavu(const QString &text) override { zaznam << "Zprava: " + text; }
    void UpravOvladani(IFormularOkna *) override { zaznam << "UpravOvladani"; }
    // With maPolohu false the caller's s and d are left untouched, so a test can tell a missing
    // position from one at 0, 0.
    bool DejPolohu(double &s, double &d) override {
        if (!maPolohu) return false;
        s = sirka;
        d = delka;
        return true;
    }
    // Only the calls about the selection: UkazVrstvy and UpravMenu.
    QStringList Vyberove() const {
        QStringList l;
        for (const QString &z : zaznam)
            if (z == "UkazVrstvy" || z == "UpravMenu") l << z;
        return l;
    }
    QStringList zaznam;
    bool maPolohu = false;
    double sirka = 0, delka = 0;

private:
    IHlavniOkno *fPredchozi = nullptr;
};

class tFormularZaznam : public IFormularOkna {
public:
    // Shares the project's own element list instead of copying it, so later additions are visible
    // through the window. A null project leaves the list pointer as tOkno sets it.
    tFormularZaznam(tProjekt *p, tTypOkna typ) {
        fOkno.Projekt = p;
        fOkno.Okno = this;
        fOkno.Info.fTypOkna = typ;
        if (p) fOkno.Prvky = &p->VsechnyPrvky;
    }
    // The project is used here, so it must still exist. A test has to declare the form after its
    // project, or clear fOkno.Projekt first.
    ~tFormularZaznam() override {
        if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
    }
    tOkno &Okno() override { return fOkno; }
    void VyvolejPrekresleni(tCastiObrazu cast) override { prekresleni.push_back(cast); }
    void PrepocitejPlatno(bool) override { ++prepocitani; }
    void Prekresli() override { ++prekresleniCele; }
    // Only marks the form and takes it out of the project. The object is not deleted, so a test
    // can still read its records, and the destructor calls OdeberOkno again while fOkno.Projekt is
    // set.
    void Uvolni() override {
        uvolneno = true;
        if (fOkno.Projekt) fOkno.Projekt->OdeberOkno(this);
    }
    void PostavTitulek() override {
        // Thrown before titulek is assigned, so the earlier title survives the failure and a test
        // can see how the caller copes with it.
        if (chybaTitulku) throw ExHortana(QStringLiteral("titulek"));
        titulek = fOkno.Projekt->TitulekOkna(fOkno);
    }
    // ukazano stays 0 until the form is shown, then holds 1 for a normal and 2 for a maximised
    // window. It keeps the last call, not a count.
    void Ukaz(bool maximalizovat) override { ukazano = maximalizovat ? 2 : 1; }
    void UkazVybranePrvky() override { ++ukazVybrane; }
    std::vector<tCastiObrazu> prekresleni;
    int prepocitani = 0, prekresleniCele = 0, ukazano = 0, ukazVybrane = 0;
    bool uvolneno = false, chybaTitulku = false;
    QString titulek;

private:
    tOkno fOkno;
};

// Scripted dialogs: each answers through its hook; a missing hook answers Cancel.
class tDialogyZaznam : public IDialogyProjektu {
public:
    tDialogyZaznam() { fPredchozi = DialogyProjektu::Nastav(this); }
    ~tDialogyZaznam() override { DialogyProjektu::Nastav(fPredchozi); }

    // A hook gets the command's data by reference. It can check the values offered, change them as
    // a user would, and return true to confirm or false to cancel.
    std::function<bool(double &)> procent;
    std::function<bool(tMnohoUhelnikData &)> mnohoUhelnik;
    std::function<bool(tPosunPrvkuData &)> posun;
    std::function<bool(tOtoceniPrvkuData &)> otoceni;
    std::function<bool(tZmenaVelikostiPrvkuData &)> velikost;
    std::function<bool(tNajitTextData &)> najit;
    std::function<bool(tTextKPrvkumData &)> text;
    std::function<bool(tVyberKategoriiData &)> kategorie;
    std::function<bool(const std::vector<tRadekDruhu> &, uint16_t &)> vyberEditovaneho;
    // This hook returns an int instead of a yes or no, and without it the dialog answers 0.
    std::function<int(uint16_t, tPrvky &)> vlastnosti;
    std::function<bool(tCaraBgra &)> cara;
    std::function<bool(int16_t &)> vrstva;
    // Names of the dialogs asked for, in order, including those that had no hook and so were
    // cancelled.
    QStringList otevrene;

    bool ZmenaVelikostiProcent(double &p) override { return Zavolej("ZmenaVelikostiProcent", procent, p); }
    bool MnohoUhelnik(tProjekt *, tMnohoUhelnikData &d) override { return Zavolej("MnohoUhelnik", mnohoUhelnik, d); }
    bool PosunPrvku(tProjekt *, const tVyber &, tPosunPrvkuData &d) override { return Zavolej("PosunPrvku", posun, d); }
    bool OtoceniPrvku(tProjekt *, const tVyber &, tOtoceniPrvkuData &d) override {
        return Zavolej("OtoceniPrvku", otoceni, d);
    }
    bool ZmenaVelikostiPrvku(tProjekt *, const tVyber &, tZmenaVelikostiPrvkuData &d) override {
        return Zavolej("ZmenaVelikostiPrvku", velikost, d);
    }
    bool NajitText(tNajitTextData &d) override { return Zavolej("NajitText", najit, d); }
    bool TextKPrvkum(tTextKPrvkumData &d) override { return Zavolej("TextKPrvkum", text, d); }
    bool VyberKategorii(tVyberKategoriiData &d) override { return Zavolej("VyberKategorii", kategorie, d); }
    // Written out because its hook takes two arguments, while Zavolej passes only one. The name is
    // still logged first.
    bool VyberEditovaneho(IFormularOkna *, const std::vector<tRadekDruhu> &r, uint16_t &k) override {
        otevrene << "VyberEditovaneho";
        return vyberEditovaneho && vyberEditovaneho(r, k);
    }
    int VlastnostiPrvku(uint16_t kod, tPrvky &prvky, IFormularOkna *) override {
        otevrene << "VlastnostiPrvku";
        return vlastnosti ? vlastnosti(kod, prvky) : 0;
    }
    bool NastaveniCary(tCaraBgra &c) override { return Zavolej("NastaveniCary", cara, c); }
    bool VyberVrstvy(tProjekt *, int16_t &v, IFormularOkna *) override { return Zavolej("VyberVrstvy", vrstva, v); }

private:
    template <typename F, typename T> bool Zavolej(const char *jmeno, F &f, T &data) {
        // Logged before the hook runs, so the entry exists even if the hook throws, and a dialog
        // opened from inside a hook comes after its parent.
        otevrene << jmeno;
        // An empty std::function tests as false, so the call is skipped and data stays unchanged.
        // Calling it empty would throw std::bad_function_call.
        return f && f(data);
    }
    IDialogyProjektu *fPredchozi = nullptr;
};

// A polyline that carries hatching and a reference to another element by id; both travel in
// its stream record, so copies, undo and the clipboard show whether they were kept.
class tTestOdkaz : public tLomenice {
public:
    using tLomenice::tLomenice;
    // The same code is registered in tRegistracePrikazu with a constructor of this class. The two
    // must agree, or an element read back by its code would not be a tTestOdkaz.
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpKresleniKruznice; }
    void Put(TStream &s) const override {
        tLomenice::Put(s);
        WriteValue<int32_t>(s, Odkaz);
        WriteValue<double>(s, Srafy.UhelSrafDeg);
        WriteValue<uint8_t>(s, chraneny);
    }
    // Must read the fields in the order and widths that Put writes them, after the base part. A
    // field added to one needs adding to the other, or whatever follows in the stream is read from
    // the wrong place.
    void Get(TStream &s) override {
        tLomenice::Get(s);
        Odkaz = ReadValueStrict<int32_t>(s);
        Srafy.UhelSrafDeg = ReadValueStrict<double>(s);
        chraneny = ReadValueStrict<uint8_t>(s) != 0;
    }
    void Precisluj(int32_t stare, int32_t nove) override {
        tLomenice::Precisluj(stare, nove);
        // Runs once per pair, so successive calls can chain: a reference to 1 becomes 2 after (1,
        // 2) and then 3 after (2, 3).
        if (Odkaz == stare) Odkaz = nove;
    }
    void PrecislujPodleMapy(const std::unordered_map<int32_t, int32_t> &mapa) override {
        tLomenice::PrecislujPodleMapy(mapa);
        // The old id is looked up once and the result is not looked up again. With the map 1 to 2
        // and 2 to 3, a reference to 1 ends as 2, unlike with successive Precisluj calls. An id
        // absent from the map is kept.
        if (const auto it = mapa.find(Odkaz); it != mapa.end()) Odkaz = it->second;
    }
    tSrafovaniVPudoryseObj *DejSrafovani() override { return &Srafy; }
    bool OchranaProtiKopirovani() const override { return chraneny; }
    void Changed(tTypZmeny zmena, double dx, double dy) override {
        // Recorded before the base class acts, so zmeny shows the order in which the changes were
        // announced.
        zmeny.push_back(zmena);
        tLomenice::Changed(zmena, dx, dy);
    }
    int32_t Odkaz = 0;
    tSrafovaniVPudoryseObj Srafy;
    bool chraneny = false;
    std::vector<tTypZmeny> zmeny;
};

// The free text as the labels create it.
class tTestVolnyText : public tTestBod, public IVolnyText {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi *, const tProjekt *) const override { return kpVolnyText; }
    // The position is held twice, in data and in the element's own X and Y. Both are set here, but
    // a later change of X or Y does not reach data.
    void NastavVolnyText(const tVolnyTextData &d) override {
        data = d;
        X = d.X;
        Y = d.Y;
    }
    // Of data only the two limits are added to the base record. Get therefore leaves the other
    // fields of data, the text among them, as they were in the object being read into.
    void Put(TStream &s) const override {
        tTestBod::Put(s);
        WriteValue<double>(s, data.MaxSirka);
        WriteValue<double>(s, data.MaxVyska);
    }
    void Get(TStream &s) override {
        tTestBod::Get(s);
        data.MaxSirka = ReadValueStrict<double>(s);
        data.MaxVyska = ReadValueStrict<double>(s);
    }
    bool VyhovujeHledani(const tNajitTextData &h) const override { return h.VyhovujeHledani(data.Text); }
    tVolnyTextData data;
};

// The label records of planted elements, held by the test instead of a plant databank; installed
// for the test's lifetime.
class tStitkyRostlinTest : public IUdajeRostliny {
public:
    tStitkyRostlinTest() { fPredchozi = RozhraniPrvku::NastavUdajeRostliny(this); }
    ~tStitkyRostlinTest() override { RozhraniPrvku::NastavUdajeRostliny(fPredchozi); }
    // at throws std::out_of_range for a plant without an entry, so a test must store a label
    // before anything asks for it.
    tStitekRostliny DejStitek(const tRostlinaObj *r) const override { return stitky.at(r); }
    void NastavStitek(tRostlinaObj *r, const tStitekRostliny &s) const override { stitky[r] = s; }
    // Mutable because the interface's setter is const. The keys are plain addresses and the map
    // does not own the plants, so an entry remains after its plant is deleted.
    mutable std::map<const tRostlinaObj *, tStitekRostliny> stitky;

private:
    IUdajeRostliny *fPredchozi = nullptr;
};

// Registers the classes above next to those of TestovaciPrvky.h.
class tRegistracePrikazu {
public:
    tRegistracePrikazu() {
        // Registering returns the constructor that held the code before, which is kept so that the
        // destructor can put it back.
        fStare[0] = KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, [](tProjekt *p) { return new tTestOdkaz(p); });
        fStare[1] = KodyPrvku::RegistrujKonstruktor(kpVolnyText, [](tProjekt *p) { return new tTestVolnyText(p); });
    }
    ~tRegistracePrikazu() {
        KodyPrvku::RegistrujKonstruktor(kpKresleniKruznice, fStare[0]);
        KodyPrvku::RegistrujKonstruktor(kpVolnyText, fStare[1]);
    }

private:
    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body. The registrations here are thus undone first and the basic ones last.
    tRegistraceTestu fZaklad;
    KodyPrvku::tKonstruktor fStare[2];
};

// The element-list stream of a list: what undo must give back byte for byte.
inline QByteArray ProudSeznamu(const tPrvky &l) {
    TMemoryStream m;
    l.Put(m, true);
    return m.Data();
}

// The id is taken and set before Add, so the element enters the list already numbered. The
// returned pointer is for the test's use only: the element stays in the list and is freed through
// it, as with FreeObjectsAndClear.
inline tTestOdkaz *PridejLomenici(tProjekt &p, std::vector<tVrchol> v, int32_t tCary = tcBodObycejny | tcBodKrivky,
                                  double x = 0, double y = 0) {
    auto *e = new tTestOdkaz(&p);
    e->X = x;
    e->Y = y;
    e->VytvorCaru(int32_t(v.size()), v.data(), tCary);
    e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(e);
    return e;
}

// Works like PridejLomenici for an element without lines. The layer is set before the element
// joins the list.
inline tTestBod *PridejBod(tProjekt &p, double x, double y, int16_t vrstva = 0) {
    auto *e = new tTestBod(&p);
    e->X = x;
    e->Y = y;
    e->Vrstva = vrstva;
    e->SetIdPrvku(p.VsechnyPrvky.DejVolneIdPrvku());
    p.VsechnyPrvky.Add(e);
    return e;
}

// A zigzag of ordinary vertices one unit apart in x: Rada(4) gives (0, 0), (1, 1), (2, 0), (3, 1).
// No three neighbours lie on one line, and n of 0 or less gives an empty vector.
inline std::vector<tVrchol> Rada(int n) {
    std::vector<tVrchol> v;
    for (int i = 0; i < n; ++i) v.push_back({double(i), double(i % 2), 0});
    return v;
}
